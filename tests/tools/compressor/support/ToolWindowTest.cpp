#include "ToolWindowTest.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "PXApplication.h"
#include "export/CExportWidget.h"
#include "window/CToolFileWindow.h"

namespace ToolWindowTest {

namespace {

// How often a pending answer looks for its box, and for how long.
const int kPollMs = 50;
const int kPollTimes = 400;

QString boxText(QWidget* box)
{
    QLabel* text = box->findChild<QLabel*>(QStringLiteral("box_text"));
    return text ? text->text() : QString();
}

void answerWhenOpen(const std::shared_ptr<QString>& text, int triesLeft)
{
    QTimer::singleShot(kPollMs, [text, triesLeft]() {
        // Nobody waits for this answer any more.
        if (text.use_count() == 1)
            return;
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) {
            if (triesLeft > 0)
                answerWhenOpen(text, triesLeft - 1);
            return;
        }
        *text = boxText(box);
        box->done(0);
    });
}

} // namespace

void isolateUserData()
{
    static QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    QDir().mkpath(dir.path() + QStringLiteral("/config"));
}

void touch(const QString& path)
{
    // The windows probe what they open: a media name gets a real clip, made
    // once a suffix by the real ffmpeg program and copied.
    static const QStringList audio{"mp3", "wav", "aac", "wma", "flac", "ogg", "mp2", "m4a", "ac3"};
    static const QStringList video{"mp4", "wmv", "avi", "mkv", "mov", "flv", "mpeg", "mpg", "asf", "ts"};
    static QTemporaryDir made;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (audio.contains(suffix) || video.contains(suffix)) {
        const QString sample = made.filePath(QStringLiteral("sample.") + suffix);
        if (!QFile::exists(sample)) {
            QStringList args{"-nostdin", "-y", "-loglevel", "error"};
            if (video.contains(suffix))
                args << "-f" << "lavfi" << "-i" << "testsrc=size=64x48:rate=25";
            args << "-f" << "lavfi" << "-i" << "sine=frequency=440:sample_rate=44100" << "-t" << "1" << sample;
            QProcess ffmpeg;
            ffmpeg.start(QStringLiteral("ffmpeg"), args);
            ffmpeg.waitForFinished(60000);
        }
        QFile::remove(path);
        if (QFile::copy(sample, path))
            return;
    }
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("x");
}

void openShown(CToolFileWindow* window, const QString& path)
{
    if (!QFile::exists(path))
        touch(path);
    window->show();
    window->OpenTargetFile(path);
}

void clickWithoutFFmpeg(QPushButton* button)
{
    QTemporaryDir empty;
    const QByteArray searchPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(empty.path()));
    QTest::mouseClick(button, Qt::LeftButton);
    qputenv("PATH", searchPath);
}

void savePanelShots(CToolFileWindow* window, const QString& prefix, const QString& suffix, int percent)
{
    auto* panel = new CExportWidget(window);
    panel->setProperty("margin", false);
    panel->setGeometry(window->rect());
    panel->show();
    panel->SetExportStart();
    panel->SetExportProcess(percent);
    saveShot(window, prefix + QStringLiteral("_progress") + suffix);
    panel->SetExportFailed();
    saveShot(window, prefix + QStringLiteral("_failure") + suffix);
    panel->SetExportSucess();
    saveShot(window, prefix + QStringLiteral("_success") + suffix);
    delete panel;
}

LanguageGuard::LanguageGuard(const QString& language)
{
    PXApplication::s_instance->SetCurrentLanguage(language);
}

LanguageGuard::~LanguageGuard()
{
    PXApplication::s_instance->SetCurrentLanguage(QStringLiteral("English"));
}

std::shared_ptr<QString> answerNextBox()
{
    auto text = std::make_shared<QString>();
    answerWhenOpen(text, kPollTimes);
    return text;
}

QPushButton* visibleButton(QWidget* root, const QString& text)
{
    for (QPushButton* button : root->findChildren<QPushButton*>()) {
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

QString takeChildBox(QWidget* window)
{
    for (QDialog* box : window->findChildren<QDialog*>()) {
        if (box->isVisible()) {
            const QString text = boxText(box);
            box->done(0);
            return text;
        }
    }
    return QString();
}

void saveShot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("PX_GALLERY_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // Layouts follow text changes on the next pass of the event loop.
    QApplication::processEvents();
    window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

UrlSink::UrlSink()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

UrlSink::~UrlSink()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void UrlSink::open(const QUrl& url)
{
    opened << url;
}

} // namespace ToolWindowTest
