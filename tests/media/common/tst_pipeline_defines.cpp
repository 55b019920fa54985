// Every convention header compiles on its own, the rectangle rules that the
// sources build their options from hold, and every error code has its name.
#include "common/callback_define.h"
#include "encode/encoder_video_define.h"
#include "common/error_define.h"
#include "common/ffmpeg_register.h"
#include "common/headers_ffmpeg.h"
#include "muxer/mux_define.h"
#include "capture/record_audio_define.h"
#include "capture/record_desktop_define.h"

#include <QSet>
#include <QtTest>

#include <type_traits>

// These are checked while compiling, so a changed layout, type or number stops the build before a
// test runs.
static_assert(sizeof(RECORD_DESKTOP_RECT) == 16, "four 32-bit edges");
static_assert(std::is_same<decltype(am::MUX_SETTING_T::v_background), std::string>::value, "UTF-8 path");
static_assert(AV_SAMPLE_FMT_FLTP == 8, "the writers' sample format number");

class TestPipelineDefines : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first and then runs its namesake once for each row,
    // which QFETCH reads by column name.
    void rect_extent_data();
    void rect_extent();
    void error_names_data();
    void error_names();
    void error_names_are_distinct();
    void ffmpeg_warnings_reach_the_qt_log();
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
    // One differing edge pair is enough: this rectangle is 10 wide and 0 high and still counts as
    // having an extent.
    QTest::newRow("width only") << 10 << 10 << 20 << 10 << true;
    QTest::newRow("height only") << 10 << 10 << 10 << 20 << true;
    // Both differences are 10 - 50 = -40. Being different from zero is not enough, they have to be
    // positive.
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
    // The right and bottom edges lie outside the rectangle, so the size is the plain difference
    // without the + 1 of a QRect. Inverted edges give a negative size, which is not clamped.
    QCOMPARE(record_rect_width(r), right - left);
    QCOMPARE(record_rect_height(r), bottom - top);
}

void TestPipelineDefines::error_names_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("success") << 0 << "AE_NO";
    QTest::newRow("no source array") << -1 << "AE_INVALID_CONTEXT";
    QTest::newRow("first of the input codes") << 26 << "AE_FFMPEG_OPEN_INPUT_FAILED";
    QTest::newRow("encoder") << 34 << "AE_FFMPEG_FIND_ENCODER_FAILED";
    QTest::newRow("output") << 38 << "AE_FFMPEG_OPEN_IO_FAILED";
    QTest::newRow("last") << 85 << "AE_REMUX_INVALID_INOUT";
    // Codes inside the range that have no name fall back to the same text as codes far outside it.
    QTest::newRow("gap") << 3 << "AE_UNKNOWN";
    QTest::newRow("far off") << 1000 << "AE_UNKNOWN";
}

void TestPipelineDefines::error_names()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(QString::fromLatin1(am::error_name(code)), name);
}

void TestPipelineDefines::error_names_are_distinct()
{
    // A case copied without changing its text would log two codes alike.
    QSet<QString> seen;
    // The range reaches past both ends of the named codes, -1 and 85, so that a name given to a
    // nearby stray number is found too.
    for (int code = -10; code < 200; ++code) {
        const QString name = QString::fromLatin1(am::error_name(code));
        if (name == QLatin1String("AE_UNKNOWN"))
            continue;
        QVERIFY2(!seen.contains(name), qPrintable(name));
        seen.insert(name);
    }
    // The number of named codes, success included. It has to be raised with each new code, which
    // also shows up a code added without a name.
    QCOMPARE(seen.size(), 35);
}

namespace {
// Qt takes a plain function as message handler, which can't capture anything, so the messages are
// gathered in a global.
QStringList g_logged;
void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    g_logged << QStringLiteral("%1 %2").arg(int(type)).arg(text);
}
} // namespace

void TestPipelineDefines::ffmpeg_warnings_reach_the_qt_log()
{
    // This has to run before the av_log calls, as it connects FFmpeg's log to Qt's.
    am::ffmpeg_register_all();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    av_log(nullptr, AV_LOG_INFO, "chatter %d\n", 1);
    av_log(nullptr, AV_LOG_WARNING, "a warning %d\n", 2);
    av_log(nullptr, AV_LOG_ERROR, "an error %d\n", 3);
    // Put back before the comparison, so that later messages go to the test log again.
    qInstallMessageHandler(previous);
    // The info line is dropped, the levels become Qt's types, and the text gains a prefix and
    // loses its newline.
    const QStringList want = {QStringLiteral("%1 ffmpeg: a warning 2").arg(int(QtWarningMsg)),
                              QStringLiteral("%1 ffmpeg: an error 3").arg(int(QtCriticalMsg))};
    QCOMPARE(g_logged, want);
}

QTEST_APPLESS_MAIN(TestPipelineDefines)
#include "tst_pipeline_defines.moc"
