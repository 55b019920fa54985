#include "window/DenoiseWindow.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "output/OutputName.h"
#include "job/DenoiseOutputSize.h"
#include "job/VideoDenoiser.h"
#include "jobs/MediaProbe.h"

const QStringList DenoiseWindow::s_videoFilters{"mp4", "wmv", "avi", "mkv", "mov", "flv", "mpeg", "mpg", "asf", "ts"};
const QStringList DenoiseWindow::s_audioFilters{"mp3", "wav", "aac", "wma", "flac", "ogg", "mp2", "m4a", "ac3"};

namespace {

const char* const kNameTag = "_Denoised";
const char* const kVideoFormats = "MP4, WMV, AVI, MKV, MOV, FLV, MPEG, ASF, TS";
const char* const kAudioFormats = "MP3, WAV, AAC, WMA, FLAC, OGG, MP2, M4A, AC3";

CToolFileWindow::Traits denoiserTraits()
{
    QStringList dialog = DenoiseWindow::s_videoFilters + DenoiseWindow::s_audioFilters;
    // There is no pattern for mpg; such files come through "All Files".
    dialog.removeAll(QStringLiteral("mpg"));
    return {DenoiseWindow::ToolId,
            QT_TRANSLATE_NOOP("QObject", "Denoiser"),
            QSize(640, 384),
            QSize(640, 385),
            "Denoise",
            DenoiseWindow::s_videoFilters + DenoiseWindow::s_audioFilters,
            dialog};
}

} // namespace

DenoiseWindow::DenoiseWindow(QWidget* parent)
    : CToolFileWindow(parent, &m_ui, denoiserTraits())
{
    m_ui.setupUi(this);
    InitToolWindow();
    connect(m_ui.button_ok, &QPushButton::clicked, this, &DenoiseWindow::SlotClickedDenoise);
    UpdateText();
}

QString DenoiseWindow::DefaultName(const QString& inputPath) const
{
    const QFileInfo info(inputPath);
    const QString tag = QLatin1String(kNameTag);
    return FitNameStem(info.completeBaseName(), tag + QLatin1Char('.') + info.suffix()) + tag;
}

QString DenoiseWindow::ToolRefusal(const MediaProbeInfo& info) const
{
    if (info.hasAudio)
        return QString();
    return QObject::tr("This video has no sound track to denoise.");
}

qint64 DenoiseWindow::NeededBytes(const QFileInfo& input, const MediaProbeInfo& info) const
{
    if (info.videoStream < 0) {
        const qint64 sound = DenoiseSoundOutputBytes(input.suffix(), info.sampleRate, info.channels, info.durationUs);
        if (sound > 0)
            return sound;
    }
    return CToolFileWindow::NeededBytes(input, info);
}

bool DenoiseWindow::IsJobFinished() const
{
    return !m_pDenoiser || m_pDenoiser->IsDenoiseFinished();
}

void DenoiseWindow::StopRunningJob()
{
    if (m_pDenoiser)
        m_pDenoiser->StopDenoise();
}

bool DenoiseWindow::StartJob()
{
    return StartDenoiseFile();
}

void DenoiseWindow::SlotClickedDenoise()
{
    StartFromUser();
}

bool DenoiseWindow::StartDenoiseFile()
{
    const QString output = PrepareOutput();
    if (output.isEmpty())
        return false;
    if (!m_pDenoiser) {
        m_pDenoiser = new VideoDenoiser(this);
        connect(m_pDenoiser, &VideoDenoiser::SignalDenoiseFinished, this, &DenoiseWindow::SlotDenoiseFinished);
        connect(m_pDenoiser, &VideoDenoiser::SignalDenoiseProcess, this, &DenoiseWindow::SlotDenoiseProgress);
    }
    MarkJobStarted();
    return m_pDenoiser->StartDenoise(InputPath(), output);
}

void DenoiseWindow::SlotCancelDenoise()
{
    CancelJob();
}

void DenoiseWindow::AfterCancel()
{
    m_ui.label_tip->setFocus();
}

void DenoiseWindow::SlotDenoiseFinished(bool bSuccess, bool bDelete)
{
    JobFinished(bSuccess, bDelete, m_pDenoiser->Failure());
}

void DenoiseWindow::SlotDenoiseProgress(int nProcess)
{
    JobProgress(nProcess);
}

void DenoiseWindow::UpdateText()
{
    CToolFileWindow::UpdateText();
    m_ui.label_subtitle->setText(QObject::tr("Eliminate the noise in your video and audio"));
    m_ui.label_formats->setText(QStringLiteral("%1 %2\n%3 %4")
                                    .arg(QObject::tr("Supported Video Format:"), QLatin1String(kVideoFormats),
                                         QObject::tr("Supported Audio Format:"), QLatin1String(kAudioFormats)));
    m_ui.button_ok->setText(QObject::tr("Denoise"));
}
