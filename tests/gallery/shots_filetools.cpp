// The compressor's and the denoiser's windows: drop page, settings page,
// the export panel's three pages over the window (the failure page with
// causes), the compressor's refusal of sound alone and the denoiser's of a
// video without sound.
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "GalleryRegistry.h"
#include "PXMessageBox.h"
#include "export/CExportWidget.h"
#include "window/CompWindow.h"
#include "window/DenoiseWindow.h"

namespace {

// The failure page with its cause named (the compressor's only: the page
// is set from here, where the compressor's panel code is the one reached).
const int kFailureNoSpace = 100;
const int kFailureIncomplete = 101;
const int kFailureNoVideo = 102;

// A file for the windows to open, in a folder that lives as long as the
// gallery: a one-second clip, as the windows probe what they open.
QString sampleFile(const QString& name)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (!QFile::exists(path)) {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), {"-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                                                "testsrc=size=64x48:rate=25", "-f", "lavfi", "-i", "sine", "-t", "1", path});
        ffmpeg.waitForFinished(60000);
    }
    return path;
}

template <typename Window>
Window* withFile(const QString& name)
{
    auto* window = new Window;
    window->OpenTargetFile(sampleFile(name));
    return window;
}

// The window's own panel, brought up by a start that finds no ffmpeg
// program (the search path is empty for that moment), then set to a page.
template <typename Window>
Window* withPanel(const QString& name, int page)
{
    Window* window = withFile<Window>(name);
    const QByteArray searchPath = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    window->template findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
    qputenv("PATH", searchPath);
    CExportWidget* panel = window->ExportWidget();
    if (!panel)
        return window;
    if (page == CExportWidget::ProgressPage) {
        panel->SetExportStart();
        panel->SetExportProcess(42);
    } else if (page == CExportWidget::SuccessPage) {
        panel->SetExportSucess();
    } else if (page == kFailureNoSpace) {
        panel->SetExportFailed(JobFailure::NoSpace);
    } else if (page == kFailureIncomplete) {
        panel->SetExportFailed(JobFailure::OutputIncomplete);
    } else if (page == kFailureNoVideo) {
        panel->SetExportFailed(JobFailure::NoPictureWritten);
    }
    return window;
}

const char* const kVideo = "Holiday in the mountains.mp4";
const char* const kAudio = "Interview with the mayor.m4a";

} // namespace

PX_GALLERY_SHOT(QStringLiteral("compressor_drop"), [] { return static_cast<QWidget*>(new CompWindow); });
PX_GALLERY_SHOT(QStringLiteral("compressor_settings"), [] { return static_cast<QWidget*>(withFile<CompWindow>(kVideo)); });
PX_GALLERY_SHOT(QStringLiteral("compressor_progress"),
                [] { return static_cast<QWidget*>(withPanel<CompWindow>(kVideo, CExportWidget::ProgressPage)); });
PX_GALLERY_SHOT(QStringLiteral("compressor_failure"),
                [] { return static_cast<QWidget*>(withPanel<CompWindow>(kVideo, CExportWidget::FailurePage)); });
PX_GALLERY_SHOT(QStringLiteral("compressor_failure_no_space"),
                [] { return static_cast<QWidget*>(withPanel<CompWindow>(kVideo, kFailureNoSpace)); });
PX_GALLERY_SHOT(QStringLiteral("compressor_failure_incomplete"),
                [] { return static_cast<QWidget*>(withPanel<CompWindow>(kVideo, kFailureIncomplete)); });
PX_GALLERY_SHOT(QStringLiteral("compressor_failure_no_video"),
                [] { return static_cast<QWidget*>(withPanel<CompWindow>(kVideo, kFailureNoVideo)); });
// As the compressor shows it over itself when sound alone is opened.
PX_GALLERY_SHOT(QStringLiteral("compressor_no_video"), [] {
    auto* box =
        new PXMessageBox(nullptr, QString(), QObject::tr("This file has no video to compress."), QMessageBox::Ok);
    box->SetBoxWidth(380);
    return static_cast<QWidget*>(box);
});
PX_GALLERY_SHOT(QStringLiteral("compressor_success"),
                [] { return static_cast<QWidget*>(withPanel<CompWindow>(kVideo, CExportWidget::SuccessPage)); });
PX_GALLERY_SHOT(QStringLiteral("denoiser_drop"), [] { return static_cast<QWidget*>(new DenoiseWindow); });
PX_GALLERY_SHOT(QStringLiteral("denoiser_settings"), [] { return static_cast<QWidget*>(withFile<DenoiseWindow>(kAudio)); });
PX_GALLERY_SHOT(QStringLiteral("denoiser_progress"),
                [] { return static_cast<QWidget*>(withPanel<DenoiseWindow>(kAudio, CExportWidget::ProgressPage)); });
PX_GALLERY_SHOT(QStringLiteral("denoiser_failure"),
                [] { return static_cast<QWidget*>(withPanel<DenoiseWindow>(kAudio, CExportWidget::FailurePage)); });
PX_GALLERY_SHOT(QStringLiteral("denoiser_success"),
                [] { return static_cast<QWidget*>(withPanel<DenoiseWindow>(kAudio, CExportWidget::SuccessPage)); });
// As the denoiser shows it over itself when a video without sound is
// opened (its box waits for the answer, so it is made here).
PX_GALLERY_SHOT(QStringLiteral("denoiser_no_sound"), [] {
    auto* box = new PXMessageBox(nullptr, QString(), QObject::tr("This video has no sound track to denoise."),
                                 QMessageBox::Ok);
    box->SetBoxWidth(380);
    return static_cast<QWidget*>(box);
});
