#include "engine/WebcamHandler.h"

#include "engine/RecordOptionKeys.h"
#include "engine/RecordingParts.h"
#include "jobs/FFmpegTool.h"
#include "common/error_define.h"
#include "common/headers_ffmpeg.h"
#include "muxer/muxer_audio_ffmpeg.h"
#include "muxer/muxer_file.h"
#include "capture/record_audio.h"
#include "capture/record_desktop_factory.h"
#include "convert/sws_helper.h"

#include <QFile>
#include <QFileInfo>
#include <QRect>


namespace {

namespace k = RecordOptionKey;

// The preview's keys; a recording reads these and the writer's.
RecordOptions readSampleOptions(const QMap<QString, QVariant>& option)
{
    return RecordOptions::parse(option, "WebcamHandler preview",
                                {k::input_name, k::rec_rect, k::frame_rate, k::shape_code, k::flip_code,
                                 k::recognize_code, k::background_path});
}

RecordOptions readRecordOptions(const QMap<QString, QVariant>& option)
{
    return RecordOptions::parse(option, "WebcamHandler",
                                {k::input_name, k::rec_rect, k::frame_rate, k::shape_code, k::flip_code,
                                 k::recognize_code, k::background_path, k::v_bit_rate, k::qb, k::sample_rate,
                                 k::a_bit_rate, k::a_filter_input, k::a_filter_output, k::output_name,
                                 k::output_suffix});
}

} // namespace

QString operateInputName(const QString& name)
{
    if (!name.contains(':'))
        return name;
    return name.split(':', Qt::KeepEmptyParts).first();
}

std::string changesuffix(const char* path)
{
    // Only the file name's own dot counts, never one of a folder.
    const std::string text = path ? path : "";
    const size_t slash = text.rfind('/');
    const size_t dot = text.rfind('.');
    const bool ownDot = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (ownDot ? text.substr(0, dot) : text) + ".aac";
}

WebcamHandler::WebcamHandler(QObject* parent)
    : BaseHandler(parent)
    , m_strRecordSuffix(QStringLiteral("mp4"))
{
}

WebcamHandler::~WebcamHandler()
{
    StopSample();
    CancelRecord();
    endPostProcessing();
}

int WebcamHandler::openCamera(const RecordOptions& o, am::record_desktop** out)
{
    return openCaptureSource(DT_DESKTOP_FFMPEG_DSHOW, operateInputName(o.input_name), o.captureRect(), o.frame_rate,
                             out);
}

int WebcamHandler::StartSample(const QMap<QString, QVariant>& option)
{
    StopSample();

    const RecordOptions o = readSampleOptions(option);
    const int shape = o.shape_code;
    const int flip = o.flip_code;
    const int recognize = o.recognize_code;
    const std::string background = o.background_path.toUtf8().toStdString();

    int ret = openCamera(o, &m_pDesktop);
    if (ret != am::AE_NO)
        return reported("StartSample", ret);
    const int width = record_rect_width(m_pDesktop->rect);
    const int height = record_rect_height(m_pDesktop->rect);

    m_pDesktop->cb_data = [this](AVFrame* frame) { on_webcam_data(frame); };
    m_pDesktop->cb_error = [this](int error) { on_webcam_error(error); };

    int outWidth = 0;
    int outHeight = 0;
    FFmpegTool::get_valid_out_resolution(width, height, &outWidth, &outHeight);
    m_pSwsHelper = new am::sws_helper;
    ret = m_pSwsHelper->init(AVPixelFormat(m_pDesktop->pixel_fmt), width, height, AV_PIX_FMT_YUV420P, outWidth,
                             outHeight, m_pDesktop->rect.left, m_pDesktop->rect.top, false, shape, flip, recognize,
                             background);
    if (ret != am::AE_NO)
        return reported("StartSample", ret);
    return reported("StartSample", m_pDesktop->start());
}

int WebcamHandler::StopSample()
{
    // The capture thread ends before the converter it uses goes.
    record_desktop_destroy(&m_pDesktop);
    delete m_pSwsHelper;
    m_pSwsHelper = nullptr;
    return 0;
}

void WebcamHandler::on_webcam_data(AVFrame* frame)
{
    if (!m_pDesktop || !m_pSwsHelper)
        return;
    unsigned char* yuv = nullptr;
    unsigned char* mask = nullptr;
    int size = 0;
    if (m_pSwsHelper->convert(frame, &yuv, &mask, &size) == am::AE_NO && yuv && size)
        emit SignalYUVData(yuv, mask, size, m_pSwsHelper->output_width(), m_pSwsHelper->output_height(), 0);
}

void WebcamHandler::on_webcam_error(int error)
{
    reportRunningError(true, error);
    emit SignalSampleError(error);
}

QSize WebcamHandler::GetWebcamSize()
{
    if (m_pSwsHelper)
        return QSize(m_pSwsHelper->output_width(), m_pSwsHelper->output_height());
    if (m_pMuxer)
        return QSize(m_pMuxer->get_out_width(), m_pMuxer->get_out_height());
    return QSize(-1, -1);
}

int WebcamHandler::InitRecord(const QMap<QString, QVariant>& option)
{
    // A camera opens once: a preview still running would keep the device.
    StopSample();
    if (m_pMuxer)
        releaseRecording();

    m_mapOption = option;
    m_options = readRecordOptions(option);
    const RecordOptions& o = m_options;
    m_strAudioPath.clear();

    am::record_audio* sources[2] = {nullptr, nullptr};
    SourceHold hold;
    const int count = holdRunningSources(sources, hold);

    const QString outputSuffix = o.output_suffix;
    m_strRecordSuffix = RecordOptions::recordSuffixFor(outputSuffix);

    int ret = openCamera(o, &m_pDesktop);
    if (ret != am::AE_NO)
        return reported("InitRecord", ret);
    const int width = record_rect_width(m_pDesktop->rect);
    const int height = record_rect_height(m_pDesktop->rect);

    am::MUX_SETTING_T setting;
    o.fillVideo(setting);
    setting.v_width = width;
    setting.v_height = height;
    FFmpegTool::get_valid_out_resolution(width, height, &setting.v_out_width, &setting.v_out_height);
    setting.v_region_x = m_pDesktop->rect.left;
    setting.v_region_y = m_pDesktop->rect.top;
    setting.v_shape = o.shape_code;
    setting.v_flip = o.flip_code;
    setting.v_recognize = o.recognize_code;
    setting.v_background = o.background_path.toUtf8().toStdString();

    setSourceFilters(setting.a_filter_input, setting.a_filter_output);

    const QString outputName = o.output_name;
    ret = openVideoWriter(QStringLiteral("%1.%2").arg(outputName, m_strRecordSuffix), &m_pDesktop, sources, count,
                          setting, &m_pMuxer);
    if (ret != am::AE_NO)
        return reported("InitRecord", ret);
    m_pMuxer->registe_cb_error([this](bool video, int error) { on_record_error(video, error); });
    m_pMuxer->registe_duration([this](long long seconds) { on_duration(seconds); });
    m_pMuxer->cb_yuv = [this](const uint8_t* data, const uint8_t* mask, int size, int w, int h, int type) {
        on_yuv_data(data, mask, size, w, h, type);
    };
    // The preview window keeps showing the camera from the recording's
    // frames.
    m_pMuxer->preview_enabled = true;
    m_vecBorrowed = std::move(hold);

    m_strOutputName = outputName;
    m_strOutputSuffix = outputSuffix;
    return am::AE_NO;
}

void WebcamHandler::on_record_error(bool video, int error)
{
    reportRunningError(video, error);
    emit SignalRecordError(video, error);
}

void WebcamHandler::on_duration(long long seconds)
{
    emit SignalVideoRecordDuration(int(seconds));
}

void WebcamHandler::on_yuv_data(const uint8_t* data, const uint8_t* mask, int size, int width, int height, int type)
{
    emit SignalYUVData(data, mask, size, width, height, type);
}

void WebcamHandler::releaseAudioMuxer()
{
    delete m_pAudioMuxer;
    m_pAudioMuxer = nullptr;
    m_vecAudioBorrowed.clear();
}

// Stops the writer (which stops the camera), then frees both.
void WebcamHandler::releaseRecording()
{
    if (m_pMuxer)
        m_pMuxer->stop();
    // The writer goes first: it holds the camera and the sound sources
    // until it is deleted.
    delete m_pMuxer;
    m_pMuxer = nullptr;
    record_desktop_destroy(&m_pDesktop);
    m_vecBorrowed.clear();
}

int WebcamHandler::StartRecord()
{
    if (!m_pMuxer) {
        record_desktop_destroy(&m_pDesktop);
        releaseAudioMuxer();
        return reported("StartRecord", -1);
    }
    const int ret = m_pMuxer->start();
    if (ret != am::AE_NO) {
        releaseRecording();
        releaseAudioMuxer();
        return reported("StartRecord", ret);
    }
    if (m_pAudioMuxer && m_pAudioMuxer->start() != am::AE_NO)
        releaseAudioMuxer();
    return am::AE_NO;
}

int WebcamHandler::PauseRecord()
{
    pauseWriters({m_pMuxer, m_pAudioMuxer});
    return 0;
}

int WebcamHandler::ResumeRecord()
{
    resumeWriters({m_pMuxer, m_pAudioMuxer});
    return 0;
}

int WebcamHandler::StopRecord(int seconds, const QString& text, bool discard)
{
    Q_UNUSED(text);
    const RecordingFiles files = recordingFiles(m_strRecordSuffix);
    releaseAudioMuxer();
    const bool hadRecording = m_pMuxer != nullptr;
    releaseRecording();
    if (!hadRecording)
        return 0;
    if (discard && !m_strAudioPath.isEmpty())
        QFile::remove(m_strAudioPath);
    finishStoppedRecording(
        files, seconds, discard,
        [suffix = files.outputSuffix, rate = m_options.a_bit_rate](const QString& in, const QString& out) {
            return convertVideo(suffix, in, out, false, rate);
        },
        [this, target = files.finalFile](const QString& result) { emit SignalOperateFinished(result, target); });
    return 0;
}

int WebcamHandler::CancelRecord()
{
    discardWriter(m_pMuxer, [this] { releaseRecording(); }, m_strRecordSuffix);
    return cancel_record_audio();
}

int WebcamHandler::ReRecord()
{
    if (m_pMuxer) {
        releaseAudioMuxer();
        releaseRecording();
        QFile::remove(recordFilePath(m_strRecordSuffix));
        if (!m_strAudioPath.isEmpty())
            QFile::remove(m_strAudioPath);
    }
    return recordAgain(m_mapOption);
}

int WebcamHandler::ReRecord(const QMap<QString, QVariant>& map)
{
    for (const QLatin1String& key : {k::recognize_code, k::shape_code, k::flip_code, k::background_path})
        m_mapOption[key] = map.value(key);
    return ReRecord();
}

void WebcamHandler::SetShape(int shape)
{
    if (m_pSwsHelper)
        m_pSwsHelper->set_shape(shape);
    if (m_pMuxer)
        m_pMuxer->set_shape(shape);
}

void WebcamHandler::SetFlip(int flip)
{
    if (m_pSwsHelper)
        m_pSwsHelper->set_flip(flip);
    if (m_pMuxer)
        m_pMuxer->set_flip(flip);
}

void WebcamHandler::SetRecognize(int code)
{
    if (m_pSwsHelper)
        m_pSwsHelper->set_recognize(code);
    if (m_pMuxer)
        m_pMuxer->set_recognize(code);
}

void WebcamHandler::SetBackground(const QString& path)
{
    const std::string utf8 = path.toUtf8().toStdString();
    if (m_pSwsHelper)
        m_pSwsHelper->set_background(utf8);
    if (m_pMuxer)
        m_pMuxer->set_background(utf8);
}

int WebcamHandler::init_record_audio(const char* path)
{
    if (m_pAudioMuxer)
        return reported("init_record_audio", -1);
    am::record_audio* sources[2] = {nullptr, nullptr};
    SourceHold hold;
    const int count = holdRunningSources(sources, hold);
    if (count == 0)
        return reported("init_record_audio", -1);
    am::MUX_SETTING_T setting;
    m_options.fillAudio(setting);
    const std::string file = changesuffix(path);
    am::muxer_audio_ffmpeg* muxer = new am::muxer_audio_ffmpeg;
    const int ret = muxer->init(file.c_str(), nullptr, sources, count, setting);
    if (ret != am::AE_NO) {
        delete muxer;
        return reported("init_record_audio", ret);
    }
    muxer->own_sources = false;
    m_pAudioMuxer = muxer;
    m_vecAudioBorrowed = std::move(hold);
    // The file actually written, so that a cancel removes the sound file and
    // never the video of the same name.
    m_strAudioPath = QString::fromUtf8(file.c_str());
    return am::AE_NO;
}

int WebcamHandler::start_record_audio()
{
    return startWriter(m_pAudioMuxer, [this] { releaseAudioMuxer(); }, "start_record_audio");
}

int WebcamHandler::pause_record_audio()
{
    pauseWriters({m_pAudioMuxer});
    return 0;
}

int WebcamHandler::resume_record_audio()
{
    resumeWriters({m_pAudioMuxer});
    return 0;
}

int WebcamHandler::stop_record_audio()
{
    releaseAudioMuxer();
    return 0;
}

int WebcamHandler::cancel_record_audio()
{
    const bool had = m_pAudioMuxer != nullptr;
    releaseAudioMuxer();
    if (had && !m_strAudioPath.isEmpty())
        QFile::remove(m_strAudioPath);
    return 0;
}
