#include "widgets/LoadBox.h"

#include "ConfigManager.h"

#include <QLabel>
#include <QMovie>
#include <QTimer>
#include <QVBoxLayout>

const char* const LoadBox::kMoviePath = "/resoures/messagecenter/loading.gif";

namespace {

const int kSpinnerSize = 40;

} // namespace

LoadBox::LoadBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    InitView();
}

LoadBox::~LoadBox()
{
    delete m_pMask.data();
}

void LoadBox::InitView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(21);
    layout->setContentsMargins(20, 36, 20, 36);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_pLabelLoading = new QLabel(this);
    m_pLabelLoading->setFixedSize(kSpinnerSize, kSpinnerSize);
    m_pMovie = new QMovie(ConfigManager::getInstance()->m_strSkinPath + QLatin1String(kMoviePath), QByteArray(), this);
    m_pMovie->setScaledSize(QSize(kSpinnerSize, kSpinnerSize));
    m_pLabelLoading->setMovie(m_pMovie);
    layout->addWidget(m_pLabelLoading, 0, Qt::AlignHCenter);
}

void LoadBox::StartLoad(QWidget* maskParent, bool roundedBottom)
{
    if (!m_pMask && maskParent) {
        m_pMask = new QLabel(maskParent);
        m_pMask->setObjectName(roundedBottom ? QStringLiteral("label_mask_ex") : QStringLiteral("label_mask_no"));
    }
    if (m_pMask)
        m_pMask->show();
    if (m_pMovie->state() != QMovie::Running)
        m_pMovie->start();
    if (!m_pTimer) {
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, &LoadBox::SlotTimeOut);
    }
    if (!m_pTimer->isActive())
        m_pTimer->start(kTimeOutMs);
}

void LoadBox::SlotTimeOut()
{
    hide();
    if (m_pMask)
        m_pMask->hide();
    if (m_pMovie->state() == QMovie::Running)
        m_pMovie->stop();
    m_pTimer->stop();
}

void LoadBox::StopLoad()
{
    if (m_pMask)
        m_pMask->hide();
    if (m_pMovie->state() == QMovie::Running)
        m_pMovie->stop();
    if (m_pTimer && m_pTimer->isActive())
        m_pTimer->stop();
}

void LoadBox::AdjustParentSize()
{
    QWidget* parent = parentWidget();
    if (!parent || !m_pMask || !isVisible() || !m_pMask->isVisible())
        return;
    move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
    m_pMask->resize(parent->size());
}
