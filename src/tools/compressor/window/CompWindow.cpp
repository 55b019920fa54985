#include "window/CompWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <QFileInfo>

#include "CClearEdit.h"
#include "job/VideoCompressor.h"
#include "jobs/MediaProbe.h"
#include "output/OutputSpace.h"

namespace {

const QStringList kVideoSuffixes{"mp4", "wmv", "avi", "mkv", "mov", "flv", "mpeg", "mpg", "asf", "ts"};
// There is no pattern for mpg; such files come through "All Files".
const QStringList kDialogSuffixes{"mp4", "wmv", "avi", "mkv", "mov", "flv", "mpeg", "asf", "ts"};
const char* const kVideoFormats = "MP4, WMV, AVI, MKV, MOV, FLV, MPEG, ASF, TS";

CToolFileWindow::Traits compressorTraits()
{
    return {CompWindow::ToolId, QT_TRANSLATE_NOOP("QObject", "Video Compressor"), QSize(640, 524), QSize(640, 525),
            "Compress", kVideoSuffixes, kDialogSuffixes};
}

} // namespace

CompWindow::CompWindow(QWidget* parent)
    : CToolFileWindow(parent, &m_ui, compressorTraits())
{
    m_ui.setupUi(this);
    InitToolWindow();
    m_ui.radio_medium->setChecked(true);
    connect(m_ui.button_ok, &QPushButton::clicked, this, &CompWindow::SlotClickedCompress);
    for (QRadioButton* radio : {m_ui.radio_high, m_ui.radio_medium, m_ui.radio_low})
        connect(radio, &QRadioButton::clicked, this, &CompWindow::SlotLevelChanged);
    UpdateText();
}

CompressLevel CompWindow::SelectedLevel() const
{
    if (m_ui.radio_high->isChecked())
        return CompressLevel::High;
    if (m_ui.radio_low->isChecked())
        return CompressLevel::Low;
    return CompressLevel::Medium;
}

QString CompWindow::DefaultName(const QString& inputPath) const
{
    return CompressDefaultName(inputPath, SelectedLevel());
}

QString CompWindow::ToolRefusal(const MediaProbeInfo& info) const
{
    if (info.videoStream >= 0)
        return QString();
    return QObject::tr("This file has no video to compress.");
}

qint64 CompWindow::NeededBytes(const QFileInfo& input, const MediaProbeInfo& info) const
{
    const qint64 whole = CToolFileWindow::NeededBytes(input, info);
    const qint64 estimate = CompressLevelOutputBytes(SelectedLevel(), info.width, info.height, info.durationUs,
                                                     info.hasAudio);
    return estimate > 0 ? qMin(whole, estimate + kOutputSpareBytes) : whole;
}

bool CompWindow::IsJobFinished() const
{
    return !m_pCompressor || m_pCompressor->IsCompressFinished();
}

void CompWindow::StopRunningJob()
{
    if (m_pCompressor)
        m_pCompressor->StopCompress();
}

bool CompWindow::StartJob()
{
    return StartCompressVideo();
}

void CompWindow::StartPressed()
{
    SendEvent("Video");
}

void CompWindow::SlotClickedCompress()
{
    StartFromUser();
}

bool CompWindow::StartCompressVideo()
{
    const QString output = PrepareOutput();
    if (output.isEmpty())
        return false;
    if (!m_pCompressor) {
        m_pCompressor = new VideoCompressor(this);
        connect(m_pCompressor, &VideoCompressor::SignalCompressFinished, this, &CompWindow::SlotCompressFinished);
        connect(m_pCompressor, &VideoCompressor::SignalCompressProcess, this, &CompWindow::SlotCompressProgress);
    }
    const int crf = CompressLevelCrf(SelectedLevel());
    MarkJobStarted();
    return m_pCompressor->StartCompress(InputPath(), output, crf);
}

void CompWindow::SlotLevelChanged()
{
    m_ui.line_edit->setText(CompressRetagName(m_ui.line_edit->text(), SelectedLevel()));
}

void CompWindow::SlotCancelCompress()
{
    CancelJob();
}

void CompWindow::SlotCompressFinished(bool bSuccess, bool bDelete)
{
    JobFinished(bSuccess, bDelete, m_pCompressor->Failure());
}

void CompWindow::SlotCompressProgress(int nProcess)
{
    JobProgress(nProcess);
}

void CompWindow::ResetWidget()
{
    CToolFileWindow::ResetWidget();
    m_ui.radio_high->setChecked(true);
}

void CompWindow::UpdateText()
{
    CToolFileWindow::UpdateText();
    m_ui.label_subtitle->setText(QObject::tr("Reduce the video size without losing quality"));
    m_ui.label_formats->setText(
        QStringLiteral("%1 %2").arg(QObject::tr("Supported Video Format:"), QLatin1String(kVideoFormats)));
    m_ui.label_level->setText(QObject::tr("Compression Level"));
    m_ui.radio_high->setText(QObject::tr(CompressLevelText(CompressLevel::High)));
    m_ui.radio_medium->setText(QObject::tr(CompressLevelText(CompressLevel::Medium)));
    m_ui.radio_low->setText(QObject::tr(CompressLevelText(CompressLevel::Low)));
    m_ui.button_ok->setText(QObject::tr("Compress"));
}
