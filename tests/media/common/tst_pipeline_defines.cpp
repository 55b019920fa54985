// Every convention header compiles on its own, and the rectangle rules that
// the sources build their options from hold.
#include "common/callback_define.h"
#include "encode/encoder_video_define.h"
#include "common/error_define.h"
#include "common/headers_ffmpeg.h"
#include "muxer/mux_define.h"
#include "capture/record_audio_define.h"
#include "capture/record_desktop_define.h"

#include <QtTest>

#include <type_traits>

static_assert(sizeof(RECORD_DESKTOP_RECT) == 16, "four 32-bit edges");
static_assert(std::is_same<decltype(am::MUX_SETTING_T::v_background), std::string>::value, "UTF-8 path");

class TestPipelineDefines : public QObject
{
    Q_OBJECT

private slots:
    void rect_extent_data();
    void rect_extent();
    void mux_setting_defaults_are_neutral();
};

void TestPipelineDefines::rect_extent_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<bool>("extent");
    QTest::newRow("zero") << 0 << 0 << 0 << 0 << false;
    QTest::newRow("full hd") << 0 << 0 << 1920 << 1080 << true;
    QTest::newRow("width only") << 10 << 10 << 20 << 10 << true;
    QTest::newRow("height only") << 10 << 10 << 10 << 20 << true;
    QTest::newRow("inverted") << 50 << 50 << 10 << 10 << false;
}

void TestPipelineDefines::rect_extent()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QFETCH(bool, extent);
    const RECORD_DESKTOP_RECT r{left, top, right, bottom};
    QCOMPARE(record_rect_has_extent(r), extent);
    QCOMPARE(record_rect_width(r), right - left);
    QCOMPARE(record_rect_height(r), bottom - top);
}

void TestPipelineDefines::mux_setting_defaults_are_neutral()
{
    const am::MUX_SETTING_T s;
    QCOMPARE(s.v_frame_rate, 0);
    QCOMPARE(s.a_nb_channel, 0);
    QCOMPARE(s.v_is_region, false);
    QCOMPARE(s.v_flip, 2); // no flip
    QVERIFY(s.v_background.empty());
    QCOMPARE(int(am::AE_NEED_INIT), 4);
    QCOMPARE(int(AV_SAMPLE_FMT_FLTP), 8);
}

QTEST_APPLESS_MAIN(TestPipelineDefines)
#include "tst_pipeline_defines.moc"
