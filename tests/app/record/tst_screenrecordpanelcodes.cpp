// The screen recording page when the engine refuses: the engine's init and
// start are replaced at link time by ones that answer scripted codes.
#include <QtTest>

#include "AppTestMain.h"
#include "record/ScreenRecordPanel.h"
#include "shell/RecordManager.h"

namespace {

// Codes the doubled init and start answer with. Zero lets the call succeed; any other value is
// returned as it is and leaves the manager idle.
int g_initCode = 0;
int g_startCode = 0;
// Counts the calls of the doubled init. The map below keeps the options of the latest call, so the
// second test can look at what the panel asked for.
int g_initCalls = 0;
QMap<QString, QVariant> g_options;

} // namespace

// The link-time double: these win over the media library's definitions.
int MediaManager::InitRecordScreen(const QMap<QString, QVariant>& option)
{
    ++g_initCalls;
    g_options = option;
    // The state follows the code, so a refused init leaves nothing that looks half started when
    // the test reads m_nState.
    m_nState = g_initCode == 0 ? kStateInit : kStateIdle;
    return g_initCode;
}

int MediaManager::StartRecordScreen()
{
    m_nState = g_startCode == 0 ? kStateRecording : kStateIdle;
    return g_startCode;
}

int MediaManager::StopRecordScreen(int, const QString&, bool)
{
    m_nState = kStateIdle;
    return 0;
}

class tst_ScreenRecordPanelCodes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void engineRefusal_data();
    void engineRefusal();
    void nobodyAnsweringLetsItStart();
};

void tst_ScreenRecordPanelCodes::engineRefusal_data()
{
    QTest::addColumn<int>("init");
    QTest::addColumn<int>("start");
    // Each row has a single non-zero code. That lets the test expect 5 in the first row and 7 in
    // the second with one expression.
    QTest::newRow("init refuses") << 5 << 0;
    QTest::newRow("start refuses") << 0 << 7;
}

void tst_ScreenRecordPanelCodes::engineRefusal()
{
    QFETCH(int, init);
    QFETCH(int, start);
    g_initCode = init;
    g_startCode = start;
    RecordManager manager;
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    // The answer goes back through the bool reference, so the slot has to run before the emit
    // returns; a queued slot would be too late.
    connect(&panel, &ScreenRecordPanel::SignalStartRecordScreen, &panel, [](QRect, bool& ok, int) { ok = true; },
            Qt::DirectConnection);
    QSignalSpy failed(&panel, &ScreenRecordPanel::SignalRecordFailed);
    const int code = init ? init : start;
    QCOMPARE(panel.SlotStartRecordScreen(), code);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toInt(), code);
    QVERIFY(!panel.RecordWidget());
    QCOMPARE(manager.m_nState, int(MediaManager::kStateIdle));
}

void tst_ScreenRecordPanelCodes::nobodyAnsweringLetsItStart()
{
    // The globals outlive a test function: the last refusal row leaves 7 in g_startCode, and
    // without this reset the start would be refused here too.
    g_initCode = 0;
    g_startCode = 0;
    g_initCalls = 0;
    RecordManager manager;
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    // No slot is connected to SignalStartRecordScreen in this test, and the start must still go
    // through.
    QCOMPARE(panel.SlotStartRecordScreen(), 0);
    QCOMPARE(g_initCalls, 1);
    QVERIFY(panel.RecordWidget());
    QCOMPARE(g_options.value("is_desktop").toBool(), true);
    QCOMPARE(g_options.value("screen_index").toInt(), 0);
    QVERIFY(g_options.value("output_name").toString().endsWith("_video"));
    QVERIFY(g_options.contains("frame_rate"));
    panel.SlotStopRecordScreen(false);
    QVERIFY(!panel.RecordWidget());
}

PX_APP_TEST_MAIN(tst_ScreenRecordPanelCodes, "tst_screenrecordpanelcodes")
#include "tst_screenrecordpanelcodes.moc"
