/*
 * Runs a camera for a live preview and for a recording, keeping the opening of devices off the GUI
 * thread. Each preview start gets a generation number; the camera thread builds source and
 * converter, the GUI thread installs them, and frames go out while that number is the shown one.
 * InitRecord ends the preview and builds camera and writer, whose own frames then feed the preview
 * window. m_pDesktop serves both uses, and a set m_pSwsHelper marks it as the preview's.
 * StartRecord needs a successful InitRecord, and init_record_audio comes after InitRecord because
 * it uses the options read there. StopRecord hands the whole pipeline to post-processing.
 */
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
#include <QScopeGuard>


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
    // "Cam:1" gives "Cam". With the empty parts kept, ":1" gives an empty name rather than "1", so
    // text after the colon is never taken for the device.
    if (!name.contains(':'))
        return name;
    return name.split(':', Qt::KeepEmptyParts).first();
}

std::string changesuffix(const char* path)
{
    // Only the file name's own dot counts, never one of a folder.
    const std::string text = path ? path : "";
    // Worked through: in "v1.2/cam" the dot at 2 lies before the slash at 4, so the result is
    // "v1.2/cam.aac"; in "v1.2/cam.mp4" the last dot is at 8, so the text is cut there and gives
    // the same result. Only forward slashes count as separators. A null path gives ".aac".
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
    // Both calls work on what the handler still holds. A recording already passed to StopRecord is
    // no longer among it, so CancelRecord does not discard that one.
    StopSample();
    CancelRecord();
    // What the camera thread still has to do (closing the preview, or a
    // start that was on its way) ends before the handler goes.
    m_camera.Wait();
    // Entries left here are previews whose queued takePreview never ran. The wait above ended the
    // jobs that add to the map, so it is walked without m_openedLock. The source goes before the
    // converter its capture thread uses.
    for (auto& opened : m_opened) {
        record_desktop_destroy(&opened.second.desktop);
        delete opened.second.sws;
    }
    m_opened.clear();
    endPostProcessing();
}

// Shared by preview and recording, both of which call it off the GUI thread; it therefore works
// from o alone and leaves storing the source to the caller.
int WebcamHandler::openCamera(const RecordOptions& o, am::record_desktop** out)
{
    return openCaptureSource(DT_DESKTOP_FFMPEG_DSHOW, operateInputName(o.input_name), o.captureRect(), o.frame_rate,
                             out);
}

int WebcamHandler::beginSample(const QMap<QString, QVariant>& option, RecordOptions& o)
{
    StopSample();
    o = readSampleOptions(option);
    // Starts with the "set" flags cleared: the codes copied below also reach the converter through
    // openPreview, so only later Set calls need to be applied again by installPreview.
    m_effects = Effects();
    m_effects.shape = o.shape_code;
    m_effects.flip = o.flip_code;
    m_effects.recognize = o.recognize_code;
    m_effects.background = o.background_path.toUtf8().toStdString();
    // On a new handler StopSample raises the counter from 0 to 1 and this line makes it 2. A
    // second start ends at 4, so a late result for 2 is recognised as outdated. 0 stays free to
    // mean no preview.
    const int generation = ++m_nSampleGeneration;
    m_nLiveGeneration = generation;
    return generation;
}

int WebcamHandler::StartSample(const QMap<QString, QVariant>& option)
{
    RecordOptions o;
    const int generation = beginSample(option, o);
    Preview preview;
    // The camera thread closes what ran before first.
    m_camera.Post([this, &preview, &o, generation] { preview = openPreview(o, generation); });
    // The posted job refers to the locals preview and o, so this function must not go on before
    // the job has ended.
    m_camera.Wait();
    installPreview(preview);
    // Set only after installPreview, so that no frame goes out before the converter has its latest
    // effects.
    m_nShownGeneration = generation;
    return reported("StartSample", preview.code);
}

void WebcamHandler::StartSampleAsync(const QMap<QString, QVariant>& option)
{
    RecordOptions o;
    const int generation = beginSample(option, o);
    // The options are captured by value, as this function returns before the job runs.
    m_camera.Post([this, o, generation] {
        const Preview preview = openPreview(o, generation);
        {
            // The result is stored before the call is queued, so takePreview finds it. If the
            // handler goes first, the queued call is dropped and the destructor frees the entry.
            std::lock_guard<std::mutex> guard(m_openedLock);
            m_opened[generation] = preview;
        }
        QMetaObject::invokeMethod(this, [this, generation] { takePreview(generation, true); }, Qt::QueuedConnection);
    });
}

// Returns whatever was built along with the code: both pointers are null or partly filled when
// opening fails, and both are set when only the converter or the start fails. The caller must take
// over or close the parts in either case.
WebcamHandler::Preview WebcamHandler::openPreview(const RecordOptions& o, int generation)
{
    Preview p;
    p.code = openCamera(o, &p.desktop);
    if (p.code != am::AE_NO)
        return p;
    // The converter is sized from the opened source's rectangle, not from the requested one.
    const int width = record_rect_width(p.desktop->rect);
    const int height = record_rect_height(p.desktop->rect);
    am::sws_helper* sws = new am::sws_helper;
    p.sws = sws;
    // Both callbacks are in place before start(), which may deliver frames at once. The converter
    // is captured directly because m_pSwsHelper is not set until the GUI thread installs the
    // preview.
    p.desktop->cb_data = [this, sws, generation](AVFrame* frame) { on_webcam_data(sws, generation, frame); };
    p.desktop->cb_error = [this, generation](int error) {
        // Errors are checked against the live generation, not the shown one, so a failure while
        // the preview is still waiting to be installed is reported too.
        if (m_nLiveGeneration.load() == generation)
            on_webcam_error(error);
    };
    int outWidth = 0;
    int outHeight = 0;
    FFmpegTool::get_valid_out_resolution(width, height, &outWidth, &outHeight);
    p.code = sws->init(AVPixelFormat(p.desktop->pixel_fmt), width, height, AV_PIX_FMT_YUV420P, outWidth, outHeight,
                       p.desktop->rect.left, p.desktop->rect.top, false, o.shape_code, o.flip_code, o.recognize_code,
                       o.background_path.toUtf8().toStdString());
    if (p.code == am::AE_NO)
        p.code = p.desktop->start();
    return p;
}

// Runs on the GUI thread, queued by StartSampleAsync. Taking the entry out of the map moves the
// duty to free it here: it is either installed or closed.
void WebcamHandler::takePreview(int generation, bool announce)
{
    Preview preview;
    {
        std::lock_guard<std::mutex> guard(m_openedLock);
        const auto it = m_opened.find(generation);
        if (it == m_opened.end())
            return;
        preview = it->second;
        m_opened.erase(it);
    }
    // Stopped or replaced while it opened.
    if (generation != m_nSampleGeneration || m_nLiveGeneration.load() != generation) {
        // Closing is posted to the camera thread like any other, so it keeps its place before a
        // camera opened by a later start.
        closePreview(preview);
        return;
    }
    installPreview(preview);
    m_nShownGeneration = generation;
    reported("StartSample", preview.code);
    if (announce)
        emit SignalSampleStarted(preview.code, GetWebcamSize());
}

void WebcamHandler::installPreview(const Preview& preview)
{
    // What a failed start built stays until the next stop or start, as the
    // size it reports does.
    m_pDesktop = preview.desktop;
    m_pSwsHelper = preview.sws;
    // There is no converter only when the camera itself could not be opened.
    if (!m_pSwsHelper)
        return;
    // Changes asked for while the camera opened.
    if (m_effects.shapeSet)
        m_pSwsHelper->set_shape(m_effects.shape);
    if (m_effects.flipSet)
        m_pSwsHelper->set_flip(m_effects.flip);
    if (m_effects.recognizeSet)
        m_pSwsHelper->set_recognize(m_effects.recognize);
    if (m_effects.backgroundSet)
        m_pSwsHelper->set_background(m_effects.background);
}

void WebcamHandler::closePreview(const Preview& preview)
{
    if (!preview.desktop && !preview.sws)
        return;
    // The pointers are copied into the job, so the caller can clear its members at once while the
    // closing is still pending.
    m_camera.Post([desktop = preview.desktop, sws = preview.sws]() mutable {
        // The capture thread ends before the converter it uses goes.
        record_desktop_destroy(&desktop);
        delete sws;
    });
}

int WebcamHandler::StopSample()
{
    // No frame or error of the running preview, or of one still opening,
    // goes out from here on.
    m_nLiveGeneration = 0;
    m_nShownGeneration = 0;
    // Makes a start that is still opening outdated, so takePreview closes it instead of installing
    // it.
    ++m_nSampleGeneration;
    // Only the preview's own parts: a recording's camera is its writer's.
    if (m_pSwsHelper) {
        closePreview({m_pDesktop, m_pSwsHelper, 0});
        m_pDesktop = nullptr;
        m_pSwsHelper = nullptr;
    }
    return 0;
}

// Runs on the capture thread and uses the converter passed in, since the GUI thread may clear
// m_pSwsHelper meanwhile. That converter stays valid because closePreview ends the capture thread
// before deleting it.
void WebcamHandler::on_webcam_data(am::sws_helper* sws, int generation, AVFrame* frame)
{
    if (m_nShownGeneration.load() != generation)
        return;
    unsigned char* yuv = nullptr;
    unsigned char* mask = nullptr;
    int size = 0;
    if (sws->convert(frame, &yuv, &mask, &size) == am::AE_NO && yuv && size)
        emit SignalYUVData(yuv, mask, size, sws->output_width(), sws->output_height(), 0);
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
    // The event loop runs during the waits below, so a second call can arrive here; it returns 0
    // without building anything. The scope guard clears the flag on each way out.
    if (m_bInitialising)
        return 0;
    m_bInitialising = true;
    const auto initialised = qScopeGuard([this] { m_bInitialising = false; });
    // A camera opens once: a preview still running would keep the device.
    StopSample();
    if (m_pMuxer)
        releaseRecording();
    // A recording still being stopped lets go of the sound sources first.
    waitForReleases();

    m_mapOption = option;
    m_options = readRecordOptions(option);
    const RecordOptions& o = m_options;
    // Forgets the sound file of the previous recording, so that discarding this one cannot delete
    // it. A sound file must therefore be set up after this call.
    m_strAudioPath.clear();

    am::record_audio* sources[2] = {nullptr, nullptr};
    SourceHold hold;
    // The hold keeps the sources for the writer being built. It moves to m_vecBorrowed only on
    // success; on an early return it ends with this function.
    const int count = holdRunningSources(sources, hold);

    const QString outputSuffix = o.output_suffix;
    m_strRecordSuffix = RecordOptions::recordSuffixFor(outputSuffix);
    setSourceFilters(o.a_filter_input, o.a_filter_output);

    const QString outputName = o.output_name;
    const QString path = QStringLiteral("%1.%2").arg(outputName, m_strRecordSuffix);
    am::record_desktop* camera = nullptr;
    am::muxer_file* muxer = nullptr;
    int ret = am::AE_NO;
    // Opening the camera and the encoders takes tens of milliseconds, after
    // the camera thread has closed the preview.
    runOffGuiThread([&] {
        // StopSample only posted the closing, so the device is free for the recording once the
        // camera thread has finished.
        m_camera.Wait();
        ret = openCamera(o, &camera);
        if (ret != am::AE_NO)
            return;
        const int width = record_rect_width(camera->rect);
        const int height = record_rect_height(camera->rect);
        am::MUX_SETTING_T setting;
        o.fillVideo(setting);
        setting.v_width = width;
        setting.v_height = height;
        FFmpegTool::get_valid_out_resolution(width, height, &setting.v_out_width, &setting.v_out_height);
        setting.v_region_x = camera->rect.left;
        setting.v_region_y = camera->rect.top;
        setting.v_shape = o.shape_code;
        setting.v_flip = o.flip_code;
        setting.v_recognize = o.recognize_code;
        setting.v_background = o.background_path.toUtf8().toStdString();
        ret = openVideoWriter(path, &camera, sources, count, setting, &muxer);
    });
    if (ret != am::AE_NO)
        return reported("InitRecord", ret);
    // The members are set only after everything has succeeded, so code run by the event loop
    // during the wait sees no half-built recording.
    m_pDesktop = camera;
    m_pMuxer = muxer;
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
    // Deleting the writer finishes its file. The hold is cleared afterwards, because the writer
    // uses the sound sources until it is gone.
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
    // A sound file that cannot be started is given up without failing the recording, which goes on
    // and still returns success.
    if (m_pAudioMuxer && m_pAudioMuxer->start() != am::AE_NO)
        releaseAudioMuxer();
    return am::AE_NO;
}

int WebcamHandler::PauseRecord()
{
    // The sound writer is null when no separate sound file is being made.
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
    if (!m_pMuxer) {
        releaseAudioMuxer();
        return 0;
    }
    const RecordingFiles files = recordingFiles(m_strRecordSuffix);
    // Taken from the handler: the writer's stop encodes what is queued,
    // hundreds of milliseconds on a loaded machine, on the post-processing
    // thread before the file is finished.
    am::muxer_file* muxer = m_pMuxer;
    am::record_desktop* camera = m_pDesktop;
    am::muxer_file* audioMuxer = m_pAudioMuxer;
    // Shared ownership lets the closure below be copied without duplicating the holds; the sources
    // are let go by its reset() once the writers are deleted.
    auto holds = std::make_shared<std::pair<SourceHold, SourceHold>>(std::move(m_vecBorrowed),
                                                                     std::move(m_vecAudioBorrowed));
    // The path stays empty unless the recording is discarded, which keeps the sound file.
    // m_strAudioPath outlives its writer, so a discard also removes a sound file already finished
    // by stop_record_audio.
    const QString audioPath = discard ? m_strAudioPath : QString();
    m_pMuxer = nullptr;
    m_pDesktop = nullptr;
    m_pAudioMuxer = nullptr;
    // A moved-from container has no guaranteed content, so both are emptied explicitly before the
    // next recording fills them.
    m_vecBorrowed.clear();
    m_vecAudioBorrowed.clear();
    // The closures carry copies of the suffix, bit rate, target and pointers, because a new
    // InitRecord may replace the members while this work is still running.
    finishStoppedRecording(
        files, seconds, discard,
        [suffix = files.outputSuffix, rate = m_options.a_bit_rate](const QString& in, const QString& out) {
            return convertVideo(suffix, in, out, false, rate);
        },
        [this, target = files.finalFile](const QString& result) { emit SignalOperateFinished(result, target); },
        [muxer, camera, audioMuxer, holds, audioPath]() mutable {
            // The sound file's writer finishes its file as it goes.
            delete audioMuxer;
            muxer->stop();
            // The writer goes first: it holds the camera and the sound
            // sources until it is deleted.
            delete muxer;
            record_desktop_destroy(&camera);
            holds.reset();
            if (!audioPath.isEmpty())
                QFile::remove(audioPath);
        });
    return 0;
}

int WebcamHandler::CancelRecord()
{
    discardWriter(m_pMuxer, [this] { releaseRecording(); }, m_strRecordSuffix);
    return cancel_record_audio();
}

int WebcamHandler::ReRecord()
{
    // Only a recording still held is thrown away with its files; after StopRecord there is no
    // writer here, so the finished files stay and a new recording simply begins.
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
    // A key missing from map replaces the stored value with an invalid QVariant, so map should
    // carry all four. The Set functions do not change m_mapOption, so effects changed live are
    // kept for the new recording only when passed here.
    for (const QLatin1String& key : {k::recognize_code, k::shape_code, k::flip_code, k::background_path})
        m_mapOption[key] = map.value(key);
    return ReRecord();
}

void WebcamHandler::SetShape(int shape)
{
    // Remembered even without a converter: while a preview is opening, m_pSwsHelper is null and
    // installPreview applies the value later. The next preview start resets it. The other Set
    // functions follow the same pattern.
    m_effects.shape = shape;
    m_effects.shapeSet = true;
    if (m_pSwsHelper)
        m_pSwsHelper->set_shape(shape);
    if (m_pMuxer)
        m_pMuxer->set_shape(shape);
}

void WebcamHandler::SetFlip(int flip)
{
    m_effects.flip = flip;
    m_effects.flipSet = true;
    if (m_pSwsHelper)
        m_pSwsHelper->set_flip(flip);
    if (m_pMuxer)
        m_pMuxer->set_flip(flip);
}

void WebcamHandler::SetRecognize(int code)
{
    m_effects.recognize = code;
    m_effects.recognizeSet = true;
    if (m_pSwsHelper)
        m_pSwsHelper->set_recognize(code);
    if (m_pMuxer)
        m_pMuxer->set_recognize(code);
}

void WebcamHandler::SetBackground(const QString& path)
{
    const std::string utf8 = path.toUtf8().toStdString();
    m_effects.background = utf8;
    m_effects.backgroundSet = true;
    if (m_pSwsHelper)
        m_pSwsHelper->set_background(utf8);
    if (m_pMuxer)
        m_pMuxer->set_background(utf8);
}

int WebcamHandler::init_record_audio(const char* path)
{
    // Fails with -1 when a sound file is already set up, and below when no sound source is
    // running.
    if (m_pAudioMuxer)
        return reported("init_record_audio", -1);
    am::record_audio* sources[2] = {nullptr, nullptr};
    SourceHold hold;
    const int count = holdRunningSources(sources, hold);
    if (count == 0)
        return reported("init_record_audio", -1);
    am::MUX_SETTING_T setting;
    // Uses the options of the last InitRecord, so the sound file is encoded with the recording's
    // own settings.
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
    // A sound writer that exists when StartRecord runs is already started there.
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
    // The file is kept, and so is its path, for a later discard of the recording.
    releaseAudioMuxer();
    return 0;
}

int WebcamHandler::cancel_record_audio()
{
    // Noted before the release clears the pointer: only a sound file still being written is
    // removed, while one already stopped is left alone.
    const bool had = m_pAudioMuxer != nullptr;
    releaseAudioMuxer();
    if (had && !m_strAudioPath.isEmpty())
        QFile::remove(m_strAudioPath);
    return 0;
}
