// Clicks marked in a captured screen: the grabber draws the cursor but
// not clicks, so the source rings the pointer while a button is held.
#include "common/error_define.h"
#include "capture/click_marker.h"
#include "capture/record_desktop_ffmpeg_dshow.h"

#include "PxTestEnv.h"

#include <QtTest>

#include <mutex>

using namespace am;

namespace {

const int kWaitMs = 20000;
// Bottom left: clear of the windows other tests of the session show.
const int kX = 240;
const int kY = 980;

struct LastPixels
{
    std::mutex lock;
    QColor left;  // a point on the ring's left side
    int frames = 0;

    // Takes the pixel of every frame the source delivers.
    void watch(record_desktop& source)
    {
        source.cb_data = [this](AVFrame* f) {
            const uint8_t* p = f->data[0] + (kY)*f->linesize[0] + 4 * (kX - kClickMarkerRadius + 1);
            std::lock_guard<std::mutex> g(lock);
            left = QColor(p[2], p[1], p[0]);
            ++frames;
        };
    }
    QColor leftPixel()
    {
        std::lock_guard<std::mutex> g(lock);
        return left;
    }
    int frameCount()
    {
        std::lock_guard<std::mutex> g(lock);
        return frames;
    }
};

bool xdotool(const QStringList& args)
{
    return PxTest::runProgram(QStringLiteral("xdotool"), args, 10000).exitCode == 0;
}

// The first screen at 20 frames a second, the cursor drawn, clicks marked
// or not; init's result.
int openScreen(record_desktop_ffmpeg_dshow& source, bool clicks)
{
    source.set_device_name("Capture screen 0");
    source.set_mouse_setting(true, clicks);
    return source.init(RECORD_DESKTOP_RECT{0, 0, 0, 0}, 20);
}

bool isGreen(const QColor& c)
{
    return c.green() > 200 && c.red() < 80 && c.blue() < 80;
}

} // namespace

class TestClickCapture : public QObject
{
    Q_OBJECT

private slots:
    void marks_the_pointer_while_a_button_is_held();
    void marks_a_reported_click_for_its_hold();
    void no_marks_without_the_click_option();
};

void TestClickCapture::marks_the_pointer_while_a_button_is_held()
{
    if (!PxTest::hasDisplay())
        QSKIP("no X display");
    record_desktop_ffmpeg_dshow source;
    QCOMPARE(openScreen(source, true), 0);
    // Colours given after init still apply.
    source.set_mouse_setting(true, false, true, 0xff0000ff, 0xff00ff00, 0xffff00ff);

    LastPixels seen;
    seen.watch(source);
    QVERIFY(xdotool({"mousemove", QString::number(kX), QString::number(kY)}));
    QCOMPARE(source.start(), 0);
    QVERIFY(xdotool({"mousedown", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(isGreen(seen.leftPixel()), kWaitMs);
    QVERIFY(xdotool({"mouseup", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(!isGreen(seen.leftPixel()), kWaitMs);
    source.stop();
}

void TestClickCapture::marks_a_reported_click_for_its_hold()
{
    // A click shorter than a frame apart never shows to the poll: the
    // hook's report rings it, at the pointer, and the ring goes again.
    if (!PxTest::hasDisplay())
        QSKIP("no X display");
    record_desktop_ffmpeg_dshow source;
    QCOMPARE(openScreen(source, true), 0);
    LastPixels seen;
    seen.watch(source);
    QVERIFY(xdotool({"mousemove", QString::number(kX), QString::number(kY)}));
    QCOMPARE(source.start(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(seen.frameCount() >= 3, kWaitMs);
    QVERIFY(!isGreen(seen.leftPixel()));
    // Pressed and let go at once, as the hook reports a quick click.
    source.on_mouse_clicked(1);
    source.on_mouse_clicked(0);
    QTRY_VERIFY_WITH_TIMEOUT(isGreen(seen.leftPixel()), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!isGreen(seen.leftPixel()), kWaitMs);
    source.stop();
}

void TestClickCapture::no_marks_without_the_click_option()
{
    if (!PxTest::hasDisplay())
        QSKIP("no X display");
    record_desktop_ffmpeg_dshow source;
    QCOMPARE(openScreen(source, false), 0);
    int green = 0;
    int frames = 0;
    std::mutex lock;
    source.cb_data = [&](AVFrame* f) {
        const uint8_t* p = f->data[0] + (kY)*f->linesize[0] + 4 * (kX - kClickMarkerRadius + 1);
        std::lock_guard<std::mutex> g(lock);
        green += isGreen(QColor(p[2], p[1], p[0])) ? 1 : 0;
        ++frames;
    };
    QVERIFY(xdotool({"mousemove", QString::number(kX), QString::number(kY)}));
    QVERIFY(xdotool({"mousedown", "1"}));
    QCOMPARE(source.start(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(([&] { std::lock_guard<std::mutex> g(lock); return frames >= 5; })(), kWaitMs);
    source.stop();
    QVERIFY(xdotool({"mouseup", "1"}));
    QCOMPARE(green, 0);
}

QTEST_GUILESS_MAIN(TestClickCapture)
#include "tst_click_capture.moc"
