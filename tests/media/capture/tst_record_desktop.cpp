/*
 * Tests the desktop, screen, camera and window sources, both through the factory and as objects
 * made directly. A typical case names a device, calls init, attaches a Frames collector, starts
 * the source, polls the collector until enough pictures have come, and stops or destroys the
 * source before looking at the details. Frames is filled on the capture thread and read on the
 * test thread, so its mutex guards everything they share. ScriptedSource replaces the packet read
 * to force failures, and describe turns a capture request into text that a table can hold. Cases
 * that grab from X skip themselves without a display, while the camera cases use a generated test
 * camera.
 */
#include "capture_input/capture_input.h"
#include "common/error_define.h"
#include "capture/record_desktop_factory.h"
#include "capture/record_desktop_ffmpeg_dshow.h"
#include "capture/record_desktop_ffmpeg_gdi.h"
#include "capture/record_desktop_ffmpeg_title.h"

#include "PxTestEnv.h"

#include <QDir>
#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

#include <sched.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using namespace am;

namespace {

// Plain copies of the frame's fields, so that nothing of the AVFrame is needed after the callback
// returns. Both pts and received are compared with av_gettime_relative, and thread tells which
// thread made the call.
struct Shot
{
    int width;
    int height;
    int format;
    int64_t pts;
    int64_t received;
    std::thread::id thread;
};

// Collects what a source delivers, on its capture thread.
struct Frames
{
    std::mutex lock;
    std::vector<Shot> shots;
    std::vector<int> errors;

    // Both callbacks keep the address of this object, so it must stay in place until the source
    // has stopped. Attach before start, or the first pictures are missed.
    void attach(record_desktop& source)
    {
        source.cb_data = [this](AVFrame* f) {
            std::lock_guard<std::mutex> g(lock);
            shots.push_back({f->width, f->height, f->format, f->pts, av_gettime_relative(), std::this_thread::get_id()});
        };
        source.cb_error = [this](int e) {
            std::lock_guard<std::mutex> g(lock);
            errors.push_back(e);
        };
    }
    // Takes the lock itself so that a test can poll it while pictures arrive. Do not call it with
    // the lock held: std::mutex is not recursive.
    int count()
    {
        std::lock_guard<std::mutex> g(lock);
        return int(shots.size());
    }
    int errorCount()
    {
        std::lock_guard<std::mutex> g(lock);
        return int(errors.size());
    }
};

// Generous: shared machines run up to eight test sessions at once.
const int kWaitMs = 20000;

// Writes a request as one line, leaving out the name, rate, cursor and clicks when they are not
// set. A table row can thus also check that something is absent. Screen 1 at 1920x1080 with both
// mouse options reads "screen 1 0,0 1920x1080 30 fps cursor clicks".
QString describe(const capture_request& r)
{
    // Indexed by the value of the kind, so the order here must follow the source_kind enumeration,
    // and a new kind needs an entry.
    static const char* const kinds[] = {"desktop", "screen", "camera", "window"};
    QString text = QString::fromLatin1(kinds[int(r.kind)]);
    if (r.kind == capture_request::source_kind::screen)
        text += QStringLiteral(" %1").arg(r.screen);
    if (!r.name.empty())
        text += QLatin1Char(' ') + QString::fromStdString(r.name);
    text += QStringLiteral(" %1,%2 %3x%4").arg(r.x).arg(r.y).arg(r.width).arg(r.height);
    if (r.frame_rate)
        text += QStringLiteral(" %1 fps").arg(*r.frame_rate);
    if (r.cursor)
        text += QStringLiteral(" cursor");
    if (r.clicks)
        text += QStringLiteral(" clicks");
    return text;
}

// A camera source whose reads are scripted: the first `empty` reads answer
// `answer`, later ones read the real test camera (or keep answering when
// `endless`).
template <typename Base>
class ScriptedSource : public Base
{
public:
    ScriptedSource(int empty, int answer, bool endless)
        : _empty(empty), _answer(answer), _endless(endless)
    {
        // Takes the sleep out of the retries, as the scripts run to thousands of failed reads. The
        // member is reached through this because Base is a template parameter.
        this->retry_sleep_us = 0;
    }
    // Raised on the capture thread and read by the test thread, hence atomic.
    std::atomic<int> reads{0};

protected:
    // Counts the call before deciding, so n starts at 1. With `empty` at 9999, reads 1 to 9999
    // give the scripted answer and read 10000 is the first to reach the camera. A scripted answer
    // leaves the packet untouched.
    int read_packet(AVPacket* packet) override
    {
        const int n = ++reads;
        if (_endless || n <= _empty)
            return _answer;
        return Base::read_packet(packet);
    }

private:
    const int _empty;
    const int _answer;
    const bool _endless;
};

// Linux lists each thread of the process as a directory under /proc/self/task. The dot entries
// must be left out, or the count would be two too high.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// The name must be set before init, which opens the device. As the rectangle starts at 0,0, its
// right and bottom are the width and height.
bool initTestCamera(record_desktop& source, int w, int h, int fps)
{
    source.set_device_name(capture_input::kTestCameraName);
    return source.init(RECORD_DESKTOP_RECT{0, 0, w, h}, fps) == 0;
}

} // namespace

class TestRecordDesktop : public QObject
{
    Q_OBJECT

private slots:
    void factory_creates_the_three_kinds();
    // Qt Test does not run a slot ending in _data as a test. It calls it to fill the table for the
    // slot of the same name, which then runs once for each row.
    void option_table_data();
    void option_table();
    void device_name_field_refuses_overlong_names();
    void start_before_init_and_failed_init();
    void screen_source_delivers_full_screen_frames_with_rising_stamps();
    void periods_since_the_open_come_as_one_picture();
    void second_init_changes_nothing();
    void desktop_fallback_records_the_region();
    void camera_at_odd_size_gives_frames();
    void test_camera_opens_without_a_thread_pool();
    void window_source_records_the_titled_window();
    void try_again_rule_data();
    void try_again_rule();
    void blocking_kinds_end_at_the_first_failed_read();
    void restarts_after_stop_and_keeps_running_while_paused();
};

void TestRecordDesktop::factory_creates_the_three_kinds()
{
    // A marker that is never dereferenced. It shows that a refused kind leaves the caller's
    // pointer alone instead of clearing it.
    record_desktop* out = reinterpret_cast<record_desktop*>(0x1);
    QCOMPARE(record_desktop_new(RECORD_DESKTOP_TYPES(0), &out), int(AE_UNSUPPORT));
    QCOMPARE(record_desktop_new(RECORD_DESKTOP_TYPES(4), &out), int(AE_UNSUPPORT));
    QCOMPARE(out, reinterpret_cast<record_desktop*>(0x1));

    out = nullptr;
    QCOMPARE(record_desktop_new(DT_DESKTOP_FFMPEG_GDI, &out), 0);
    QVERIFY(dynamic_cast<record_desktop_ffmpeg_gdi*>(out));
    record_desktop_destroy(&out);
    QVERIFY(!out);
    QCOMPARE(record_desktop_new(DT_DESKTOP_FFMPEG_DSHOW, &out), 0);
    QVERIFY(dynamic_cast<record_desktop_ffmpeg_dshow*>(out));
    QCOMPARE(out->time_base.den, 1000000);
    QCOMPARE(out->pixel_fmt, int(AV_PIX_FMT_NONE));
    QVERIFY(out->draw_cursor && !out->draw_click && !out->draw_highlight);
    QCOMPARE(out->color_highlight, 0xff0000ffu);
    record_desktop_destroy(&out);
    QCOMPARE(record_desktop_new(DT_DESKTOP_WIN_TITLE, &out), 0);
    QVERIFY(dynamic_cast<record_desktop_ffmpeg_title*>(out));
    record_desktop_destroy(&out);
    record_desktop_destroy(&out); // an empty pointer is only cleared
    QVERIFY(!out);
}

void TestRecordDesktop::option_table_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QRect>("rect"); // left, top, right, bottom as x, y, width, height fields
    QTest::addColumn<bool>("cursor");
    QTest::addColumn<bool>("click");
    QTest::addColumn<QString>("request");

    QTest::newRow("2 camera, no extent") << 2 << "Cam" << QRect(0, 0, 0, 0) << true << false
                                         << "camera Cam 0,0 0x0 30 fps cursor";
    // The size is right minus left and bottom minus top: 650 - 10 = 640 and 500 - 20 = 480. The
    // corner 10,20 is dropped for a camera, and so is the "video=" prefix.
    QTest::newRow("2 camera, extent, cursor and click")
        << 2 << "video=Cam" << QRect(10, 20, 650, 500) << true << true << "camera Cam 0,0 640x480 30 fps cursor clicks";
    // Clicks are drawn only along with the cursor, so this request has neither.
    QTest::newRow("2 click without cursor") << 2 << "Cam" << QRect(0, 0, 1280, 720) << false << true
                                            << "camera Cam 0,0 1280x720 30 fps";
    // The number moves into the screen field and the name is left empty, so the text shows no
    // name.
    QTest::newRow("2 screen") << 2 << "Capture screen 1" << QRect(0, 0, 1920, 1080) << true << true
                              << "screen 1 0,0 1920x1080 30 fps cursor clicks";
    QTest::newRow("2 screen number with a tail is a camera")
        << 2 << "Capture screen 0x" << QRect(0, 0, 0, 0) << false << false << "camera Capture screen 0x 0,0 0x0 30 fps";
    QTest::newRow("2 screen number too long is a camera")
        << 2 << "Capture screen 1234567890" << QRect(0, 0, 0, 0) << false << false
        << "camera Capture screen 1234567890 0,0 0x0 30 fps";
    QTest::newRow("1 no extent") << 1 << "" << QRect(0, 0, 0, 0) << true << true << "desktop 0,0 0x0 30 fps";
    // Unlike kind 2, this kind keeps the corner: 100,50 stays, and the size is 900 - 100 = 800 by
    // 650 - 50 = 600.
    QTest::newRow("1 region, the name not used") << 1 << "Capture screen 0" << QRect(100, 50, 900, 650) << true
                                                 << false << "desktop 100,50 800x600 30 fps";
    // The "title=" prefix goes, and the rectangle and both mouse options are ignored.
    QTest::newRow("3 never a size") << 3 << "title=Win" << QRect(0, 0, 640, 480) << true << true
                                    << "window Win 0,0 0x0 30 fps";
}

void TestRecordDesktop::option_table()
{
    QFETCH(int, kind);
    QFETCH(QString, device);
    QFETCH(QRect, rect);
    QFETCH(bool, cursor);
    QFETCH(bool, click);
    QFETCH(QString, request);
    record_desktop* source = nullptr;
    QCOMPARE(record_desktop_new(RECORD_DESKTOP_TYPES(kind), &source), 0);
    source->set_mouse_setting(cursor, click);
    QVERIFY(source->set_device_name(device.toStdString()));
    // The QRect only carries four numbers, so they are read back from the fields they were put in.
    // Calling right() would compute a different value: 10 + 650 - 1 = 659 instead of 650.
    const RECORD_DESKTOP_RECT r{rect.x(), rect.y(), rect.width(), rect.height()};
    // The cast is unchecked and relies on all three kinds deriving from record_desktop_ffmpeg. The
    // request is worked out without init, so these rows need neither a camera nor a display.
    QCOMPARE(describe(static_cast<record_desktop_ffmpeg*>(source)->request_for(r, 30)), request);
    record_desktop_destroy(&source);
}

void TestRecordDesktop::device_name_field_refuses_overlong_names()
{
    record_desktop_ffmpeg_dshow source;
    // The longest name that is taken: 259 characters and the closing zero make 260 bytes. One more
    // is refused, and the earlier name stays, as the 'a' below shows.
    QVERIFY(source.set_device_name(std::string(259, 'a')));
    QCOMPARE(strlen(source.device_name), size_t(259));
    QVERIFY(!source.set_device_name(std::string(260, 'b')));
    QCOMPARE(source.device_name[0], 'a');
}

void TestRecordDesktop::start_before_init_and_failed_init()
{
    record_desktop_ffmpeg_dshow source;
    QCOMPARE(source.start(), int(AE_NEED_INIT));
    source.set_device_name("No Such Camera 4000");
    QCOMPARE(source.init(RECORD_DESKTOP_RECT{0, 0, 640, 480}, 30), int(AE_FFMPEG_OPEN_INPUT_FAILED));
    QVERIFY(!source.inited.load());
    QCOMPARE(source.start(), int(AE_NEED_INIT));
    // The same source can be initialised once a device exists.
    QVERIFY(initTestCamera(source, 320, 240, 30));
    QVERIFY(source.inited.load());
}

void TestRecordDesktop::screen_source_delivers_full_screen_frames_with_rising_stamps()
{
    if (!PxTest::hasDisplay())
        QSKIP("no X display");
    record_desktop* source = nullptr;
    QCOMPARE(record_desktop_new(DT_DESKTOP_FFMPEG_DSHOW, &source), 0);
    QVERIFY(source->set_device_name("Capture screen 0"));
    source->set_mouse_setting(true, true);
    // Whatever size is asked, a screen is captured whole.
    QCOMPARE(source->init(RECORD_DESKTOP_RECT{0, 0, 1280, 720}, 20), 0);
    // The expected size is that of the test display, so these cases need a 1920x1080 screen.
    QCOMPARE(source->rect.right - source->rect.left, 1920);
    QCOMPARE(source->rect.bottom - source->rect.top, 1080);
    QCOMPARE(source->time_base.num, 1);
    QCOMPARE(source->time_base.den, 1000000);
    QCOMPARE(source->pixel_fmt, int(AV_PIX_FMT_BGR0));

    Frames frames;
    frames.attach(*source);
    // Taken before start, so no stamp may be earlier. Together with the time of receipt it
    // encloses each pts from both sides.
    const int64_t before = av_gettime_relative();
    QCOMPARE(source->start(), 0);
    QCOMPARE(source->start(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 10, kWaitMs);
    // Destroying the source ends its capture thread, so the list is complete when it is checked
    // below.
    record_desktop_destroy(&source);

    std::lock_guard<std::mutex> g(frames.lock);
    QVERIFY(frames.errors.empty());
    for (size_t i = 0; i < frames.shots.size(); ++i) {
        const Shot& s = frames.shots[i];
        QCOMPARE(s.width, 1920);
        QCOMPARE(s.height, 1080);
        QVERIFY(s.thread != std::this_thread::get_id());
        // Stamped with the monotonic clock in µs at decoding.
        QVERIFY(s.pts >= before && s.pts <= s.received);
        if (i > 0)
            QVERIFY(s.pts > frames.shots[i - 1].pts);
    }
}

void TestRecordDesktop::periods_since_the_open_come_as_one_picture()
{
    if (!PxTest::hasDisplay())
        QSKIP("no X display");
    // At 30 fps the 400 ms wait below spans 12 periods. The least gap accepted at the end is
    // 500000 / 30 = 16666 µs, half of a 33333 µs period, which leaves room for jitter but not for
    // pictures taken back to back.
    const int fps = 30;
    record_desktop* source = nullptr;
    QCOMPARE(record_desktop_new(DT_DESKTOP_FFMPEG_DSHOW, &source), 0);
    QVERIFY(source->set_device_name("Capture screen 0"));
    QCOMPARE(source->init(RECORD_DESKTOP_RECT{0, 0, 0, 0}, fps), 0);
    // A recording starts a while after its source was opened; the grab
    // owes the periods in between and takes them back to back.
    QTest::qWait(400);
    Frames frames;
    frames.attach(*source);
    QCOMPARE(source->start(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, kWaitMs);
    record_desktop_destroy(&source);

    std::lock_guard<std::mutex> g(frames.lock);
    QVERIFY(frames.errors.empty());
    // The first picture stands for them all: the next is a period on.
    QVERIFY2(frames.shots[1].pts - frames.shots[0].pts >= 500000 / fps,
             qPrintable(QStringLiteral("%1 µs apart").arg(frames.shots[1].pts - frames.shots[0].pts)));
}

void TestRecordDesktop::second_init_changes_nothing()
{
    record_desktop_ffmpeg_dshow source;
    QVERIFY(initTestCamera(source, 320, 240, 30));
    // Answers 0 like the first init, but neither the new rectangle nor the rate of 10 may show up
    // in the fields.
    QCOMPARE(source.init(RECORD_DESKTOP_RECT{5, 5, 805, 605}, 10), 0);
    QCOMPARE(source.rect.right, 320);
    QCOMPARE(source.rect.bottom, 240);
    QCOMPARE(source.fps, 30);
}

void TestRecordDesktop::desktop_fallback_records_the_region()
{
    if (!PxTest::hasDisplay())
        QSKIP("no X display");
    record_desktop_ffmpeg_gdi source;
    // The rectangle holds edges, not a size: 740 - 100 = 640 wide and 540 - 60 = 480 high, which
    // the frames must match.
    QCOMPARE(source.init(RECORD_DESKTOP_RECT{100, 60, 740, 540}, 15), 0);
    QCOMPARE(source.rect.left, 100);
    QCOMPARE(source.rect.right, 740);
    Frames frames;
    frames.attach(source);
    QCOMPARE(source.start(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, kWaitMs);
    source.stop();
    std::lock_guard<std::mutex> g(frames.lock);
    QCOMPARE(frames.shots.front().width, 640);
    QCOMPARE(frames.shots.front().height, 480);

    // Without extent the whole screen is captured, and rect says so.
    record_desktop_ffmpeg_gdi whole;
    QCOMPARE(whole.init(RECORD_DESKTOP_RECT{0, 0, 0, 0}, 15), 0);
    QCOMPARE(whole.rect.right, 1920);
    QCOMPARE(whole.rect.bottom, 1080);

    // A region reaching past the screen does not open.
    record_desktop_ffmpeg_gdi outside;
    QCOMPARE(outside.init(RECORD_DESKTOP_RECT{1800, 0, 2400, 400}, 15), int(AE_FFMPEG_OPEN_INPUT_FAILED));
}

void TestRecordDesktop::camera_at_odd_size_gives_frames()
{
    record_desktop* source = nullptr;
    QCOMPARE(record_desktop_new(DT_DESKTOP_FFMPEG_DSHOW, &source), 0);
    // Both sides are odd on purpose. 4:2:0 stores one colour sample for each 2x2 block, and
    // 1279x719 comes out as 1278x718.
    QVERIFY(initTestCamera(*source, 1279, 719, 25));
    // The generator, like many cameras, delivers 4:2:0 pictures of even
    // size only: rect holds what really comes, not what was asked.
    const int width = source->rect.right - source->rect.left;
    const int height = source->rect.bottom - source->rect.top;
    QCOMPARE(width, 1278);
    QCOMPARE(height, 718);
    // The generator's own base is 1/rate; the frames carry µs stamps.
    QCOMPARE(source->time_base.den, 1000000);
    const int source_format = source->pixel_fmt;
    QCOMPARE(source_format, int(AV_PIX_FMT_YUV420P));
    Frames frames;
    frames.attach(*source);
    QElapsedTimer clock;
    // Started before the source and read after its destruction, so it covers the whole time in
    // which frames could come. After 2 seconds the limit below would be 25 * 2 + 50 = 100 frames.
    clock.start();
    QCOMPARE(source->start(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, kWaitMs);
    // Gives a generator that runs too fast the time to pass the limit.
    QTest::qWait(500);
    record_desktop_destroy(&source);
    // Paced like a camera: at 25 fps plus what init's probing buffered,
    // never the thousands an unpaced generator would give.
    const double elapsed = double(clock.elapsed()) / 1000.0;
    QVERIFY2(frames.count() <= int(25 * elapsed) + 50, qPrintable(QString::number(frames.count())));
    std::lock_guard<std::mutex> g(frames.lock);
    QVERIFY(frames.errors.empty());
    QCOMPARE(frames.shots.back().width, width);
    QCOMPARE(frames.shots.back().height, height);
    QCOMPARE(frames.shots.back().format, source_format);
}

void TestRecordDesktop::test_camera_opens_without_a_thread_pool()
{
    // The generator's filter graph would start a worker per core: the
    // capture thread is the only one the camera may add, and the opening
    // thread may use every core it had afterwards.
    cpu_set_t before;
    // Process id 0 means the calling thread, which is also the one that runs init. A core mask
    // narrowed during the opening and not put back would show in the second reading.
    QCOMPARE(sched_getaffinity(0, sizeof(before), &before), 0);
    const int threads = threadCount();
    record_desktop* source = nullptr;
    QCOMPARE(record_desktop_new(DT_DESKTOP_FFMPEG_DSHOW, &source), 0);
    QVERIFY(initTestCamera(*source, 640, 360, 30));
    // Nothing that init may have started is left running: the count is the same as before the
    // source existed.
    QCOMPARE(threadCount(), threads);
    cpu_set_t after;
    QCOMPARE(sched_getaffinity(0, sizeof(after), &after), 0);
    QVERIFY(CPU_EQUAL(&before, &after));
    Frames frames;
    frames.attach(*source);
    QCOMPARE(source->start(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, kWaitMs);
    // The one extra thread is the capture thread, and it must be gone again after the destroy.
    QCOMPARE(threadCount(), threads + 1);
    record_desktop_destroy(&source);
    QCOMPARE(threadCount(), threads);
}

void TestRecordDesktop::window_source_records_the_titled_window()
{
    // A display alone is not enough: under another platform plugin, such as offscreen, the QWindow
    // below would not be an X window that can be grabbed.
    if (!PxTest::hasDisplay() || QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("no X display");
    QWindow window;
    // The process id keeps the title unique, so that sessions running at the same time do not
    // capture each other's windows.
    const QString title = QStringLiteral("capture-me %1").arg(QCoreApplication::applicationPid());
    window.setTitle(title);
    // Bottom right, away from where the widget tests of the same session
    // put and grab their windows.
    window.setGeometry(1720, 920, 160, 120);
    window.show();
    // The window must be on the screen before init looks for its title.
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWaitMs));

    record_desktop_ffmpeg_title source;
    QVERIFY(source.set_device_name(title.toStdString()));
    QCOMPARE(source.init(RECORD_DESKTOP_RECT{0, 0, 0, 0}, 15), 0);
    QCOMPARE(source.rect.right - source.rect.left, 160);
    QCOMPARE(source.rect.bottom - source.rect.top, 120);
    Frames frames;
    frames.attach(source);
    QCOMPARE(source.start(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, kWaitMs);
    source.stop();
    QCOMPARE(frames.shots.front().width, 160);

    record_desktop_ffmpeg_title missing;
    missing.set_device_name("capture-me nowhere");
    QCOMPARE(missing.init(RECORD_DESKTOP_RECT{0, 0, 0, 0}, 15), int(AE_FFMPEG_OPEN_INPUT_FAILED));
}

void TestRecordDesktop::try_again_rule_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("empty");
    QTest::addColumn<bool>("endless");
    QTest::addColumn<int>("reads");   // reads until the error, 0: none expected
    // 9999 is the longest run of empty reads that is forgiven. In the endless rows, where the
    // 10000th read is empty too, that read brings the error. End-of-stream counts just like
    // try-again, while any other code ends the capture at the first read.
    QTest::newRow("9999 try-again, then pictures") << AVERROR(EAGAIN) << 9999 << false << 0;
    QTest::newRow("9999 end-of-stream, then pictures") << int(AVERROR_EOF) << 9999 << false << 0;
    QTest::newRow("try-again without end") << AVERROR(EAGAIN) << 0 << true << 10000;
    QTest::newRow("end-of-stream without end") << int(AVERROR_EOF) << 0 << true << 10000;
    QTest::newRow("any other failure at once") << AVERROR(EIO) << 0 << true << 1;
}

void TestRecordDesktop::try_again_rule()
{
    QFETCH(int, answer);
    QFETCH(int, empty);
    QFETCH(bool, endless);
    QFETCH(int, reads);
    ScriptedSource<record_desktop_ffmpeg_dshow> source(empty, answer, endless);
    QVERIFY(initTestCamera(source, 160, 120, 30));
    Frames frames;
    frames.attach(source);
    QCOMPARE(source.start(), 0);
    if (reads == 0) {
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, kWaitMs);
        source.stop();
        QCOMPARE(frames.errorCount(), 0);
        // More reads than scripted answers proves that the pictures came after the whole run of
        // failures, not before it.
        QVERIFY(source.reads.load() > empty);
    } else {
        // The error arrives from the capture thread, so it is polled for. The pause after it would
        // let a thread that kept reading push the count past the expected number.
        QTRY_COMPARE_WITH_TIMEOUT(frames.errorCount(), 1, kWaitMs);
        // The thread ended with the error; running stays set until stop.
        QTest::qWait(50);
        QCOMPARE(source.reads.load(), reads);
        QVERIFY(source.running.load());
        source.stop();
        std::lock_guard<std::mutex> g(frames.lock);
        QCOMPARE(frames.errors.front(), int(AE_FFMPEG_READ_FRAME_FAILED));
    }
}

void TestRecordDesktop::blocking_kinds_end_at_the_first_failed_read()
{
    if (!PxTest::hasDisplay())
        QSKIP("no X display");
    // The same endless try-again that the camera source bears until its 10000th read ends this
    // source at the first one.
    ScriptedSource<record_desktop_ffmpeg_gdi> source(0, AVERROR(EAGAIN), true);
    QCOMPARE(source.init(RECORD_DESKTOP_RECT{0, 0, 320, 240}, 15), 0);
    Frames frames;
    frames.attach(source);
    QCOMPARE(source.start(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(frames.errorCount(), 1, kWaitMs);
    // Stopped first, so the capture thread no longer touches the error list when it is read below
    // without the lock.
    source.stop();
    QCOMPARE(source.reads.load(), 1);
    QCOMPARE(frames.errors.front(), int(AE_FFMPEG_READ_FRAME_FAILED));
}

void TestRecordDesktop::restarts_after_stop_and_keeps_running_while_paused()
{
    record_desktop_ffmpeg_dshow source;
    QVERIFY(initTestCamera(source, 160, 120, 30));
    Frames frames;
    frames.attach(source);
    QCOMPARE(source.start(), 0);
    QCOMPARE(source.pause(), 0);
    QVERIFY(source.paused.load());
    // Pausing is the writer's business: pictures keep coming.
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, kWaitMs);
    QCOMPARE(source.resume(), 0);
    QCOMPARE(source.stop(), 0);
    // Taken after stop has returned; the 200 ms that follow would cover about six pictures at 30
    // fps if the thread were still running.
    const int first = frames.count();
    QTest::qWait(200);
    QCOMPARE(frames.count(), first); // nothing after stop returned

    // No second init is needed after a stop. The collector still holds the earlier pictures, so
    // three new ones mean first + 3.
    QCOMPARE(source.start(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= first + 3, kWaitMs);
    source.stop();
    QCOMPARE(frames.errorCount(), 0);
}

// Written out instead of using a QTEST macro because the platform must be chosen before
// QGuiApplication is constructed, which is when Qt loads the platform plugin. With DISPLAY unset
// or empty the offscreen plugin is forced, so the cases that need no screen still run.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestRecordDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_record_desktop.moc"
