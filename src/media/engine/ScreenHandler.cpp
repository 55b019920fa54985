#include "engine/ScreenHandler.h"

#include "engine/RecordOptionKeys.h"
#include "engine/RecordOptions.h"
#include "jobs/FFmpegTool.h"
#include "muxer/mux_define.h"
#include "muxer/muxer_ffmpeg.h"
#include "capture/record_audio.h"
#include "capture/record_desktop.h"
#include "capture/record_desktop_factory.h"

#include <QColor>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// The encoder's smallest picture side: a region one pixel wide still records.
constexpr int kMinEvenSide = 2;

unsigned int colorValue(const QString& name)
{
    // A name that does not parse is an invalid colour, read as opaque black.
    return QColor(name).rgba();
}

} // namespace

void InnerEvenSize(int width, int height, int* outWidth, int* outHeight)
{
    // The region is cut from the whole screen: a side taken up to even
    // would reach one pixel beyond it, into the frame drawn around it.
    *outWidth = std::max(kMinEvenSide, width & ~1);
    *outHeight = std::max(kMinEvenSide, height & ~1);
}

RECORD_DESKTOP_RECT toRecordDesktopRect(const QRect& rect, int& index, int screen)
{
    index = screen;
    static const double dpiScale = [] {
        const QScreen* primary = QGuiApplication::primaryScreen();
        const double ratio = primary ? primary->devicePixelRatio() : 1.0;
        return ratio > 0 ? ratio : 1.0;
    }();
    double ratio = dpiScale;
    const QList<QScreen*> screens = QGuiApplication::screens();
    // An index past the list keeps the primary scale; the capture source
    // then finds no such screen and the whole-desktop input takes over.
    if (screen >= 0 && screen < screens.size())
        ratio = screens.at(screen)->devicePixelRatio();

    RECORD_DESKTOP_RECT r;
    r.left = int32_t(rect.left() * ratio / dpiScale);
    r.top = int32_t(rect.top() * ratio / dpiScale);
    r.right = int32_t(rect.width() * ratio / dpiScale + r.left);
    r.bottom = int32_t(rect.height() * ratio / dpiScale + r.top);
    return r;
}

ScreenHandler::ScreenHandler(QObject* parent)
    : BaseHandler(parent)
    , m_strRecordSuffix(QStringLiteral("mp4"))
{
}

ScreenHandler::~ScreenHandler()
{
    StopRecord(-1, QString(), true);
    endPostProcessing();
}

int ScreenHandler::InitRecord(const QMap<QString, QVariant>& option)
{
    m_mapOption = option;
    // A second init would lose the pipeline that is already there (or is
    // being built while the first init waits for the writer).
    if (m_pMuxer || m_bInitialising)
        return 0;
    // A recording still being stopped lets go of the sound sources first.
    m_bInitialising = true;
    waitForReleases();
    m_bInitialising = false;

    am::record_audio* sources[2] = {nullptr, nullptr};
    SourceHold hold;
    const int count = holdRunningSources(sources, hold);

    namespace k = RecordOptionKey;
    const RecordOptions o = RecordOptions::parse(
        option, "ScreenHandler",
        {k::is_desktop, k::screen_index, k::rec_rect, k::frame_rate, k::v_bit_rate, k::qb, k::sample_rate,
         k::a_bit_rate, k::a_filter_input, k::a_filter_output, k::output_name, k::output_suffix, k::mouse_cursor,
         k::mouse_click, k::mouse_highlight, k::color_highlight, k::color_left, k::color_right});
    const bool isDesktop = o.is_desktop;
    const int screen = o.screen_index;
    const QRect rect = o.rec_rect;
    const int fps = o.frame_rate;
    const bool cursor = o.mouse_cursor;
    const bool click = o.mouse_click;
    if (rect.left() < 0 || rect.top() < 0 || rect.width() < 1 || rect.height() < 1)
        return reported("InitRecord", -1);

    int index = 0;
    const RECORD_DESKTOP_RECT area = toRecordDesktopRect(rect, index, screen);

    int err = 0;
    if (index >= 0) {
        err = record_desktop_new(DT_DESKTOP_FFMPEG_DSHOW, &m_pDesktop);
        if (err != 0)
            return reported("InitRecord", err);
        m_pDesktop->set_output_index(screen);
        m_pDesktop->set_mouse_setting(cursor, click);
        m_pDesktop->set_device_name(QStringLiteral("Capture screen %1").arg(screen).toStdString());
        err = m_pDesktop->init(area, fps);
        if (err != 0)
            record_desktop_destroy(&m_pDesktop);
    }
    if (!m_pDesktop) {
        err = record_desktop_new(DT_DESKTOP_FFMPEG_GDI, &m_pDesktop);
        if (err != 0)
            return reported("InitRecord", err);
        m_pDesktop->set_mouse_setting(cursor, click);
        err = m_pDesktop->init(area, fps);
        if (err != 0) {
            record_desktop_destroy(&m_pDesktop);
            return reported("InitRecord", err);
        }
    }

    am::MUX_SETTING_T setting;
    o.fillVideo(setting);
    setting.v_width = record_rect_width(m_pDesktop->rect);
    setting.v_height = record_rect_height(m_pDesktop->rect);
    if (isDesktop)
        FFmpegTool::get_valid_out_resolution(setting.v_width, setting.v_height, &setting.v_out_width,
                                             &setting.v_out_height);
    else
        InnerEvenSize(record_rect_width(area), record_rect_height(area), &setting.v_out_width,
                      &setting.v_out_height);
    setting.v_region_x = m_pDesktop->rect.left;
    setting.v_region_y = m_pDesktop->rect.top;
    setting.v_is_region = !isDesktop;

    const QString suffix = o.output_suffix;
    m_strRecordSuffix = RecordOptions::recordSuffixFor(suffix);

    setSourceFilters(setting.a_filter_input, setting.a_filter_output);

    const QString outputName = o.output_name;
    const QByteArray path = QStringLiteral("%1.%2").arg(outputName, m_strRecordSuffix).toUtf8();
    // Opening the encoders and the file takes tens of milliseconds: too
    // long for the windows to stand still at the start.
    auto* muxer = new am::muxer_ffmpeg();
    m_bInitialising = true;
    runOffGuiThread([&] { err = muxer->init(path.constData(), m_pDesktop, sources, count, setting); });
    m_bInitialising = false;
    if (err != 0) {
        delete muxer;
        record_desktop_destroy(&m_pDesktop);
        return reported("InitRecord", err);
    }
    m_pMuxer = muxer;
    m_pMuxer->registe_cb_error([this](bool video, int error) { on_record_error(video, error); });
    m_pMuxer->registe_duration([this](long long seconds) { on_duration(seconds); });
    // The sources belong to the sampling: the writer must leave them running.
    m_pMuxer->own_sources = false;
    m_vecBorrowed = std::move(hold);
    m_strOutputName = outputName;
    m_strOutputSuffix = suffix;

    m_pDesktop->set_mouse_setting(cursor, o.mouse_highlight, click, colorValue(o.color_highlight),
                                  colorValue(o.color_left), colorValue(o.color_right));
    return 0;
}

void ScreenHandler::ReleasePipeline(bool stop)
{
    // A stop or cancel that arrives while the init waits for the writer
    // finds nothing built yet; the capture source is the init's own.
    if (m_bInitialising)
        return;
    // Taken from the handler first: a stop, cancel or new recording asked
    // for while this one is being stopped finds no pipeline to touch.
    am::muxer_file* muxer = m_pMuxer;
    am::record_desktop* desktop = m_pDesktop;
    SourceHold borrowed = std::move(m_vecBorrowed);
    m_pMuxer = nullptr;
    m_pDesktop = nullptr;
    m_vecBorrowed.clear();
    // Stopping joins the capture and encodes what is queued: on a loaded
    // machine that takes hundreds of milliseconds, too long for the windows
    // to stand still.
    runOffGuiThread([&] {
        if (muxer && stop) {
            muxer->stop();
            logFrameCounts(muxer);
        }
        // The writer goes first: it still holds the capture source and the
        // sound sources until it is deleted.
        delete muxer;
        record_desktop_destroy(&desktop);
        borrowed.clear();
    });
}

void ScreenHandler::logFrameCounts(const am::muxer_file* muxer)
{
    const auto* writer = dynamic_cast<const am::muxer_ffmpeg*>(muxer);
    if (!writer)
        return;
    const am::muxer_ffmpeg::frame_counts counts = writer->get_frame_counts();
    qInfo().noquote() << QStringLiteral("video frames: %1 captured; dropped: %2 at the capture, %3 at the converter, "
                                        "%4 in the encoder queue")
                             .arg(counts.captured)
                             .arg(counts.capture_missed)
                             .arg(counts.converter)
                             .arg(counts.encoder_queue);
}

int ScreenHandler::StartRecord()
{
    if (m_pMuxer)
        m_bFirstFrameLogged.exchange(false);
    return startWriter(m_pMuxer, [this] { ReleasePipeline(false); });
}

int ScreenHandler::PauseRecord()
{
    pauseWriters({m_pMuxer});
    return 0;
}

int ScreenHandler::ResumeRecord()
{
    resumeWriters({m_pMuxer});
    return 0;
}

int ScreenHandler::CancelRecord()
{
    discardWriter(m_pMuxer, [this] { ReleasePipeline(false); }, m_strRecordSuffix);
    return 0;
}

int ScreenHandler::StopRecord(int cutSeconds, const QString&, bool discard)
{
    // Without a pipeline there is no file of this recording: whatever has
    // the names now belongs to an earlier one.
    if (!m_pMuxer || m_bInitialising)
        return 0;
    const RecordingFiles files = recordingFiles(m_strRecordSuffix);
    // Taken from the handler first: a stop, cancel or new recording asked
    // for meanwhile finds no pipeline to touch. Stopping joins the capture
    // and encodes what is queued: on a loaded machine that takes hundreds
    // of milliseconds, which the post-processing thread spends instead of
    // the windows (a wait for it held the user's clicks back as long).
    am::muxer_file* muxer = m_pMuxer;
    am::record_desktop* desktop = m_pDesktop;
    auto borrowed = std::make_shared<SourceHold>(std::move(m_vecBorrowed));
    m_pMuxer = nullptr;
    m_pDesktop = nullptr;
    m_vecBorrowed.clear();
    finishStoppedRecording(
        files, cutSeconds, discard,
        [suffix = files.outputSuffix, rate = m_mapOption.value(RecordOptionKey::a_bit_rate).toInt()](
            const QString& in, const QString& out) { return convertVideo(suffix, in, out, true, rate); },
        [this, target = files.finalFile](const QString& result) { emit SignalOperateFinished(result, target); },
        [muxer, desktop, borrowed]() mutable {
            muxer->stop();
            logFrameCounts(muxer);
            // The writer goes first: it still holds the capture source and
            // the sound sources until it is deleted.
            delete muxer;
            record_desktop_destroy(&desktop);
            borrowed.reset();
        });
    return 0;
}

int ScreenHandler::ReRecord()
{
    discardWriter(m_pMuxer, [this] { ReleasePipeline(true); }, m_strRecordSuffix);
    return recordAgain(m_mapOption);
}

void ScreenHandler::OnMouseClicked(unsigned int button)
{
    if (m_pDesktop)
        m_pDesktop->on_mouse_clicked(button);
}

void ScreenHandler::start_count()
{
}

void ScreenHandler::stop_count()
{
}

void ScreenHandler::SlotTimeOut()
{
    if (m_pMuxer)
        emit SignalVideoRecordDuration(int(m_pMuxer->get_record_duration()));
}

void ScreenHandler::on_record_error(bool video, int error)
{
    reportRunningError(video, error);
    emit SignalRecordError(video, error);
}

void ScreenHandler::on_duration(long long seconds)
{
    // The first report comes with the first picture written: start-up
    // latency is read off this line.
    if (!m_bFirstFrameLogged.exchange(true))
        qInfo("first video frame written");
    emit SignalVideoRecordDuration(int(seconds));
}
