#include "engine/TitleHandler.h"

#include "engine/RecordOptionKeys.h"
#include "engine/RecordOptions.h"
#include "engine/RecordingParts.h"
#include "jobs/FFmpegTool.h"
#include "common/error_define.h"
#include "common/headers_ffmpeg.h"
#include "muxer/muxer_file.h"
#include "capture/record_audio.h"
#include "capture/record_desktop_factory.h"

#include <QFile>
#include <QFileInfo>
#include <QRect>


namespace {

// The camera part records at this rate whatever the window's.
const int kWebcamFrameRate = 30;
// How much shorter than the window recording a merged file may be and still
// count as complete: the two recordings start a moment apart.
const qint64 kMergeSlackUs = 1500000;

void fillSetting(am::MUX_SETTING_T& setting, const RecordOptions& o, int frameRate, int width, int height,
                 const RECORD_DESKTOP_RECT& rect)
{
    o.fillVideo(setting);
    setting.v_frame_rate = frameRate;
    setting.v_width = width;
    setting.v_height = height;
    FFmpegTool::get_valid_out_resolution(width, height, &setting.v_out_width, &setting.v_out_height);
    // The window recording takes its sound unfiltered.
    setting.a_filter_input = 0;
    setting.a_filter_output = 0;
    setting.v_region_x = rect.left;
    setting.v_region_y = rect.top;
}

// The keys the window recording and its camera part read.
RecordOptions readOptions(const QMap<QString, QVariant>& option)
{
    namespace k = RecordOptionKey;
    return RecordOptions::parse(option, "TitleHandler",
                                {k::rec_rect, k::window_title, k::frame_rate, k::v_bit_rate, k::qb, k::sample_rate,
                                 k::a_bit_rate, k::output_name, k::output_suffix, k::input_name,
                                 k::location_webcam});
}

QSize evenSize(int width, int height)
{
    int w = 0, h = 0;
    FFmpegTool::get_valid_out_resolution(width, height, &w, &h);
    return QSize(w, h);
}

// A merge cut off at its time limit leaves a file that opens but stops
// short; only a whole one may replace its inputs.
bool mergeComplete(const QString& input, const QString& merged)
{
    if (QFileInfo(merged).size() <= 0)
        return false;
    const qint64 in = FFmpegTool::MediaDurationUs(input);
    const qint64 out = FFmpegTool::MediaDurationUs(merged);
    return out >= 0 && (in < 0 || out + kMergeSlackUs >= in);
}

QString beforeLastDot(const QString& path)
{
    const int dot = path.lastIndexOf('.');
    return dot < 0 ? path : path.left(dot);
}

struct FinishJob
{
    QString recorded;
    QSize windowSize;
    QSize cameraSize;
    int seconds = 0;
    QString final;
    QString cameraPath;
    int corner = 0;
    QString outputSuffix;
    int audioBitRate = 0;
};

// Lays the camera file over the window recording; the file to go on with.
QString mergeCamera(const FinishJob& job)
{
    QString current = job.recorded;
    if (!job.cameraPath.isEmpty()) {
        const QString merged = beforeLastDot(current) + "_.mp4";
        const QSize overlay = TitleHandler::overlaySize(job.windowSize, job.cameraSize);
        const bool ran =
            FFmpegTool::MergeTwoVideoFiles(current, job.windowSize, job.cameraPath, overlay, merged, job.corner);
        if (ran && mergeComplete(current, merged)) {
            QFile::remove(current);
            QFile::remove(job.cameraPath);
            current = merged;
        } else {
            QFile::remove(merged);
        }
    }
    return current;
}

} // namespace

QString changesuffix(const QString& path)
{
    // Only the file name's own dot counts, never one of a folder.
    const int slash = path.lastIndexOf('/');
    const int dot = path.lastIndexOf('.');
    return (dot > slash ? path.left(dot) : path) + ".mkv";
}

QSize TitleHandler::overlaySize(const QSize& windowSize, const QSize& cameraSize)
{
    const QSize bound(windowSize.width() / 3, windowSize.height() / 3);
    const QSize scaled = cameraSize.scaled(bound, Qt::KeepAspectRatio);
    return cameraSize.width() < scaled.width() ? cameraSize : scaled;
}

TitleHandler::TitleHandler(QObject* parent)
    : BaseHandler(parent)
{
}

TitleHandler::~TitleHandler()
{
    CancelRecord();
    endPostProcessing();
}

void TitleHandler::releaseWindowPair()
{
    if (m_pMuxer)
        m_pMuxer->stop();
    delete m_pMuxer;
    m_pMuxer = nullptr;
    record_desktop_destroy(&m_pDesktop);
    m_vecBorrowed.clear();
}

void TitleHandler::releaseCameraPair()
{
    if (m_pWebcamMuxer)
        m_pWebcamMuxer->stop();
    delete m_pWebcamMuxer;
    m_pWebcamMuxer = nullptr;
    record_desktop_destroy(&m_pWebcam);
}

int TitleHandler::InitRecord(const QMap<QString, QVariant>& option)
{
    if (m_pMuxer || m_pWebcamMuxer)
        CancelRecord();

    am::record_audio* sources[2] = {nullptr, nullptr};
    SourceHold hold;
    const int count = holdRunningSources(sources, hold);

    const RecordOptions o = readOptions(option);
    m_nAudioBitRate = o.a_bit_rate;
    const RECORD_DESKTOP_RECT rect = o.captureRect();
    const QString input = QStringLiteral("title=%1").arg(o.window_title);
    const int fps = o.frame_rate;

    int ret = openCaptureSource(DT_DESKTOP_WIN_TITLE, input, rect, fps, &m_pDesktop);
    if (ret != am::AE_NO)
        return reported("InitRecord", ret);
    const int width = record_rect_width(m_pDesktop->rect);
    const int height = record_rect_height(m_pDesktop->rect);

    am::MUX_SETTING_T setting;
    fillSetting(setting, o, fps, width, height, rect);

    const QString outputName = o.output_name;
    ret = openVideoWriter(QStringLiteral("%1.%2").arg(outputName, QStringLiteral("mp4")), &m_pDesktop, sources, count,
                          setting, &m_pMuxer);
    if (ret != am::AE_NO)
        return reported("InitRecord", ret);
    m_pMuxer->registe_cb_error([this](bool video, int error) {
        reportRunningError(video, error);
        emit SignalRecordError(video, error);
    });
    m_pMuxer->registe_duration([this](long long seconds) { emit SignalVideoRecordDuration(int(seconds)); });
    m_pMuxer->cb_yuv = [this](const uint8_t* data, const uint8_t* mask, int size, int w, int h, int type) {
        emit SignalYUVData(data, mask, size, w, h, type);
    };
    m_pMuxer->preview_enabled = true;
    m_vecBorrowed = std::move(hold);

    // Without a camera the window is recorded alone.
    initCameraPart(o);

    m_strOutputName = outputName;
    m_strOutputSuffix = o.output_suffix;
    return am::AE_NO;
}

int TitleHandler::init_record_webcam(const QMap<QString, QVariant>& option)
{
    return reported("init_record_webcam", initCameraPart(readOptions(option)));
}

int TitleHandler::initCameraPart(const RecordOptions& o)
{
    m_strWebcamPath.clear();
    releaseCameraPair();
    const RECORD_DESKTOP_RECT rect = o.captureRect();
    const QString input = QStringLiteral("video=%1").arg(o.input_name);
    int ret = openCaptureSource(DT_DESKTOP_FFMPEG_DSHOW, input, rect, kWebcamFrameRate, &m_pWebcam);
    if (ret != am::AE_NO)
        return ret;
    am::MUX_SETTING_T setting;
    fillSetting(setting, o, kWebcamFrameRate, record_rect_width(m_pWebcam->rect),
                record_rect_height(m_pWebcam->rect), rect);
    const QString outputName = o.output_name;
    QString path = changesuffix(outputName);
    // A recording finished as MKV would take the camera file's name.
    if (path == QStringLiteral("%1.%2").arg(outputName, o.output_suffix))
        path = outputName + "_camera.mkv";
    ret = openVideoWriter(path, &m_pWebcam, nullptr, 0, setting, &m_pWebcamMuxer);
    if (ret != am::AE_NO)
        return ret;
    m_strWebcamPath = path;
    m_nWebcamLocation = o.location_webcam;
    return am::AE_NO;
}

int TitleHandler::StartRecord()
{
    const int ret = m_pMuxer ? m_pMuxer->start() : -1;
    if (ret != am::AE_NO) {
        releaseWindowPair();
        releaseCameraPair();
        return reported("StartRecord", ret);
    }
    if (!m_pWebcamMuxer || m_pWebcamMuxer->start() != am::AE_NO) {
        releaseCameraPair();
        m_strWebcamPath.clear();
    }
    return am::AE_NO;
}

int TitleHandler::PauseRecord()
{
    pauseWriters({m_pWebcamMuxer, m_pMuxer});
    return 0;
}

int TitleHandler::ResumeRecord()
{
    resumeWriters({m_pWebcamMuxer, m_pMuxer});
    return 0;
}

int TitleHandler::StopRecord(int seconds, const QString& text, bool discard)
{
    Q_UNUSED(text);
    const bool hadRecording = m_pMuxer != nullptr;
    FinishJob job;
    job.recorded = QStringLiteral("%1.%2").arg(m_strOutputName, QStringLiteral("mp4"));
    job.final = QStringLiteral("%1.%2").arg(m_strOutputName, m_strOutputSuffix);
    job.windowSize = m_pDesktop ? evenSize(record_rect_width(m_pDesktop->rect), record_rect_height(m_pDesktop->rect))
                                : QSize(-1, -1);
    job.cameraSize = m_pWebcam ? QSize(record_rect_width(m_pWebcam->rect) / 2, record_rect_height(m_pWebcam->rect) / 2)
                               : QSize(-1, -1);
    job.seconds = seconds;
    job.cameraPath = m_pWebcamMuxer ? m_strWebcamPath : QString();
    job.corner = m_nWebcamLocation;
    job.outputSuffix = m_strOutputSuffix;
    job.audioBitRate = m_nAudioBitRate;

    releaseCameraPair();
    releaseWindowPair();
    m_strWebcamPath.clear();
    if (!hadRecording) {
        if (!job.cameraPath.isEmpty())
            QFile::remove(job.cameraPath);
        return 0;
    }
    if (discard) {
        QFile::remove(job.recorded);
        if (!job.cameraPath.isEmpty())
            QFile::remove(job.cameraPath);
        return 0;
    }
    m_post.Run(
        [job]() {
            // The cut goes straight into the chosen container.
            return FinishRecordedFile(mergeCamera(job), job.final, job.outputSuffix, job.outputSuffix, job.seconds,
                                      [suffix = job.outputSuffix, rate = job.audioBitRate](const QString& in,
                                                                                           const QString& out) {
                                          return convertVideo(suffix, in, out, false, rate);
                                      });
        },
               [this, target = job.final](const QString& result) { emit SignalOperateFinished(result, target); });
    return 0;
}

int TitleHandler::CancelRecord()
{
    discardWriter(m_pMuxer, [this] { releaseWindowPair(); }, QStringLiteral("mp4"));
    return cancel_record_webcam();
}

int TitleHandler::start_record_webcam()
{
    // Without a writer there is no camera pair either.
    return startWriter(
        m_pWebcamMuxer,
        [this] {
            releaseCameraPair();
            m_strWebcamPath.clear();
        },
        "start_record_webcam");
}

int TitleHandler::pause_record_webcam()
{
    pauseWriters({m_pWebcamMuxer});
    return 0;
}

int TitleHandler::resume_record_webcam()
{
    resumeWriters({m_pWebcamMuxer});
    return 0;
}

int TitleHandler::stop_record_webcam()
{
    releaseCameraPair();
    return 0;
}

int TitleHandler::cancel_record_webcam()
{
    const bool had = m_pWebcamMuxer != nullptr;
    releaseCameraPair();
    if (had && !m_strWebcamPath.isEmpty())
        QFile::remove(m_strWebcamPath);
    m_strWebcamPath.clear();
    return 0;
}
