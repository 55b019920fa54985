/*
 * Holds the caller in a nested event loop, with a small dialog on the screen, while a
 * caller-supplied test says that work goes on. WaitWhile makes the dialog on the stack, so it is
 * gone on return; a timer asks busy() at each tick and ends the loop. The constructor lays the
 * dialog out through InitView, which also settles the size WaitWhile needs to centre it.
 */
#include "shell/FinishingNotice.h"

#include "ConfigManager.h"
#include "widgets/LoadBox.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <QTimer>

namespace {

const int kBoxWidth = 420;

} // namespace

FinishingNotice::FinishingNotice(QWidget* parent)
    : PXDialog(parent)
{
    setObjectName(QStringLiteral("FinishingNotice"));
    setWindowTitle(QObject::tr("Finishing the recording"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setCloseBtnEnabled(false);
    // Nothing else may start while the program is on its way out.
    setWindowModality(Qt::ApplicationModal);
    InitView();
}

FinishingNotice::~FinishingNotice() = default;

void FinishingNotice::InitView()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    m_pLabelSpinner = new QLabel(this);
    m_pLabelSpinner->setObjectName(QStringLiteral("label_spinner"));
    m_pMovie = new QMovie(ConfigManager::getInstance()->m_strSkinPath + QLatin1String(LoadBox::kMoviePath),
                          QByteArray(), this);
    m_pLabelSpinner->setMovie(m_pMovie);
    m_pMovie->start();
    layout->addWidget(m_pLabelSpinner, 0, Qt::AlignTop);

    m_pLabelText = new QLabel(
        QObject::tr("A recording is being finished. The program will close as soon as it is saved."), this);
    m_pLabelText->setObjectName(QStringLiteral("label_finishing"));
    m_pLabelText->setWordWrap(true);
    layout->addWidget(m_pLabelText, 1);

    // The width comes first: the height of the wrapped text depends on it, and adjustSize() then
    // fits the box to that height.
    setFixedWidth(kBoxWidth);
    adjustSize();
}

bool FinishingNotice::WaitWhile(const std::function<bool()>& busy, int boundMs, QWidget* parent)
{
    // With nothing to wait for, no dialog appears and no event loop runs.
    if (!busy())
        return true;
    FinishingNotice notice(parent);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        notice.move(area.center() - QPoint(notice.width() / 2, notice.height() / 2));
    }
    notice.show();

    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    bool ended = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
        // The test comes before the clock, so work found done at the last tick still counts as
        // ended in time. The bound is looked at only on ticks: with boundMs 120 the loop gives up
        // at about 150 ms.
        ended = !busy();
        if (ended || clock.elapsed() >= boundMs)
            loop.quit();
    });
    poll.start(kPollMs);
    loop.exec();
    poll.stop();
    // The finished file is announced through a queued signal posted before
    // the work counted itself done: deliver it before the program goes.
    QCoreApplication::sendPostedEvents();
    notice.hide();
    return ended;
}
