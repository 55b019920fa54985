#include "capture_input/capture_input.h"
#include "capture_input/capture_input_null.h"
#include "capture_input/capture_input_x11.h"

#include "capture/record_desktop_define.h"

#include "PxTestEnv.h"

#include <QtTest>

using namespace am;

Q_DECLARE_METATYPE(am::capture_options)

namespace {
QString join(const capture_options& options)
{
    QStringList parts;
    for (const auto& o : options)
        parts << QString::fromStdString(o.first + "=" + o.second);
    return parts.join(QLatin1Char(' '));
}

QString display()
{
    return QString::fromLocal8Bit(qgetenv("DISPLAY"));
}
} // namespace

class TestCaptureInput : public QObject
{
    Q_OBJECT

private slots:
    void maps_devices_data();
    void maps_devices();
    void refuses_what_does_not_exist_data();
    void refuses_what_does_not_exist();
    void null_back_end_has_only_the_test_camera();
};

void TestCaptureInput::maps_devices_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("device");
    QTest::addColumn<capture_options>("options");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("url");      // %1 is the display
    QTest::addColumn<QString>("mapped");
    QTest::addColumn<bool>("marksClicks");

    QTest::newRow("screen 0, asked size ignored")
        << 2 << "Capture screen 0"
        << capture_options{{"framerate", "25"}, {"video_size", "640x480"}, {"capture_cursor", "1"}, {"capture_mouse_clicks", "1"}}
        << "x11grab" << "%1+0,0" << "framerate=25 video_size=1920x1080 draw_mouse=1" << true;
    QTest::newRow("screen 0 without cursor")
        << 2 << "Capture screen 0" << capture_options{{"framerate", "30"}}
        << "x11grab" << "%1+0,0" << "framerate=30 video_size=1920x1080 draw_mouse=0" << false;
    QTest::newRow("desktop with offsets")
        << 1 << "desktop"
        << capture_options{{"framerate", "15"}, {"offset_x", "100"}, {"offset_y", "50"}, {"video_size", "800x600"}}
        << "x11grab" << "%1+100,50" << "framerate=15 video_size=800x600" << false;
    QTest::newRow("desktop without extent takes the whole screen")
        << 1 << "desktop"
        << capture_options{{"framerate", "15"}, {"offset_x", "0"}, {"offset_y", "0"}, {"video_size", "0x0"}}
        << "x11grab" << "%1+0,0" << "framerate=15" << false;
    QTest::newRow("test camera at the asked size")
        << 2 << QString::fromLatin1(capture_input::kTestCameraName)
        << capture_options{{"framerate", "24"}, {"video_size", "1279x719"}, {"capture_cursor", "1"}}
        << "lavfi" << "testsrc2=size=1279x719:rate=24,realtime" << "" << false;
    QTest::newRow("test camera named in the input syntax")
        << 2 << QStringLiteral("video=") + QString::fromLatin1(capture_input::kTestCameraName)
        << capture_options{{"framerate", "30"}, {"video_size", "320x240"}}
        << "lavfi" << "testsrc2=size=320x240:rate=30,realtime" << "" << false;
    QTest::newRow("test camera at its own size")
        << 2 << QString::fromLatin1(capture_input::kTestCameraName) << capture_options{{"framerate", "30"}}
        << "lavfi" << "testsrc2=size=640x480:rate=30,realtime" << "" << false;
}

void TestCaptureInput::maps_devices()
{
    QFETCH(int, kind);
    QFETCH(QString, device);
    QFETCH(capture_options, options);
    QFETCH(QString, format);
    QFETCH(QString, url);
    QFETCH(QString, mapped);
    QFETCH(bool, marksClicks);
    if (format == QLatin1String("x11grab") && !PxTest::hasDisplay())
        QSKIP("no X display");
    capture_input_x11 input;
    capture_target target;
    QVERIFY(input.resolve(kind, device.toStdString(), options, target));
    QCOMPARE(QString::fromStdString(target.format), format);
    QCOMPARE(QString::fromStdString(target.url), url.arg(display()));
    QCOMPARE(join(target.options), mapped);
    // The grabber cannot draw clicks: the source marks them from the
    // display's pointer, relative to the screen's origin.
    QCOMPARE(!target.click_display.empty(), marksClicks);
    if (marksClicks) {
        QCOMPARE(QString::fromStdString(target.click_display), display());
        QCOMPARE(target.origin_x, 0);
        QCOMPARE(target.origin_y, 0);
    }
}

void TestCaptureInput::refuses_what_does_not_exist_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("device");
    QTest::addColumn<capture_options>("options");
    QTest::newRow("second screen") << 2 << "Capture screen 1" << capture_options{{"framerate", "30"}};
    QTest::newRow("screen number with tail") << 2 << "Capture screen 0x" << capture_options{};
    QTest::newRow("unknown camera") << 2 << "No Such Camera 4000" << capture_options{};
    QTest::newRow("empty camera name") << 2 << "" << capture_options{};
    QTest::newRow("kind 1 other device") << 1 << "Capture screen 0" << capture_options{};
    QTest::newRow("kind 1 negative offset") << 1 << "desktop" << capture_options{{"offset_x", "-10"}};
    QTest::newRow("kind 1 malformed offset") << 1 << "desktop" << capture_options{{"offset_y", "1e3"}};
    QTest::newRow("unknown window") << 3 << "no window has this title 7f3a" << capture_options{};
    QTest::newRow("unknown window in the input syntax") << 3 << "title=no window has this title 7f3a"
                                                         << capture_options{};
    QTest::newRow("test camera malformed size") << 2 << QString::fromLatin1(capture_input::kTestCameraName)
                                                << capture_options{{"video_size", "12x"}};
    QTest::newRow("test camera zero rate") << 2 << QString::fromLatin1(capture_input::kTestCameraName)
                                           << capture_options{{"framerate", "0"}};
    QTest::newRow("kind 4") << 4 << "desktop" << capture_options{};
}

void TestCaptureInput::refuses_what_does_not_exist()
{
    QFETCH(int, kind);
    QFETCH(QString, device);
    QFETCH(capture_options, options);
    capture_input_x11 input;
    capture_target target;
    QVERIFY(!input.resolve(kind, device.toStdString(), options, target));
}

void TestCaptureInput::null_back_end_has_only_the_test_camera()
{
    capture_input_null input;
    capture_target target;
    QVERIFY(!input.resolve(DT_DESKTOP_FFMPEG_DSHOW, "Capture screen 0", {}, target));
    QVERIFY(!input.resolve(DT_DESKTOP_FFMPEG_GDI, "desktop", {}, target));
    QVERIFY(input.resolve(DT_DESKTOP_FFMPEG_DSHOW, capture_input::kTestCameraName, {{"video_size", "320x240"}}, target));
    QCOMPARE(target.format, std::string("lavfi"));

    // The override takes over and can be undone.
    capture_input::set_instance(&input);
    QCOMPARE(&capture_input::instance(), static_cast<const capture_input*>(&input));
    capture_input::set_instance(nullptr);
    QVERIFY(&capture_input::instance() != static_cast<const capture_input*>(&input));
}

QTEST_APPLESS_MAIN(TestCaptureInput)
#include "tst_capture_input.moc"
