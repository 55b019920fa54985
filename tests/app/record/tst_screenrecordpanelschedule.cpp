// The screen page's recording of a plan: where its file goes, which screen
// it records, and how long the page marks the recording as the plan's; and
// for a plan's start as for REC, that the region overlay is off the screen
// before the engine grabs. The engine's init and start are replaced at link
// time by scripted codes.
#include <QScreen>
#include <QDialog>
#include <QPushButton>
#include <QtTest>

#include "AppTestMain.h"
#include "CPublicFunction.h"
#include "overlay/SelectAreaWidget.h"
#include "record/ScreenRecordPanel.h"
#include "canvas/CCanvasWorkPlace.h"
#include "record/frame/RecordScreenWidget.h"
#include "record/toolbar/RecordToolbar.h"
#include "region/CRegionMenu.h"
#include "screensettle/CScreenSettle.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "webcam/preview/WebcamPreview.h"

namespace {

int g_initCode = 0;
int g_startCode = 0;
int g_initCalls = 0;
QMap<QString, QVariant> g_options;
// The overlay of the panel under test, and whether it was on screen when the
// engine was initialised.
QPointer<QWidget> g_overlay;
bool g_overlayAtInit = false;
// How often the screen had been given its time when the engine started.
int g_settled = 0;
int g_settledAtStart = -1;

QString CleanFolder(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

int MediaManager::InitRecordScreen(const QMap<QString, QVariant>& option)
{
    ++g_initCalls;
    g_options = option;
    g_overlayAtInit = g_overlay && g_overlay->isVisible();
    m_nState = g_initCode == 0 ? kStateInit : kStateIdle;
    return g_initCode;
}

int MediaManager::StartRecordScreen()
{
    g_settledAtStart = g_settled;
    m_nState = g_startCode == 0 ? kStateRecording : kStateIdle;
    return g_startCode;
}

int MediaManager::StopRecordScreen(int, const QString&, bool)
{
    m_nState = kStateIdle;
    return 0;
}

class tst_ScreenRecordPanelSchedule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void namesAndScreen_data();
    void namesAndScreen();
    void refusedStartKeepsTheMarkWhileReporting_data();
    void refusedStartKeepsTheMarkWhileReporting();
    void markLastsUntilTheStopIsReported();
    void overlayLeavesBeforeTheEngineStarts_data();
    void overlayLeavesBeforeTheEngineStarts();
    void startTakesTheFrameBuiltAhead();
};

void tst_ScreenRecordPanelSchedule::init()
{
    g_initCode = 0;
    g_startCode = 0;
    g_initCalls = 0;
    g_options.clear();
    g_overlay = nullptr;
    g_overlayAtInit = false;
    g_settled = 0;
    g_settledAtStart = -1;
}

void tst_ScreenRecordPanelSchedule::namesAndScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("component");
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("full");
    QTest::newRow("daily, full screen") << "Daily" << "Daily" << 0 << true;
    QTest::newRow("screen beyond the last") << "Daily" << "Daily" << 5 << false;
    QTest::newRow("negative screen") << "Daily" << "Daily" << -1 << true;
    QTest::newRow("name climbing out") << "../../x" << "_.._x" << 0 << false;
    QTest::newRow("separators in name") << "a/b\\c" << "a_b_c" << 0 << true;
}

void tst_ScreenRecordPanelSchedule::namesAndScreen()
{
    QFETCH(QString, name);
    QFETCH(QString, component);
    QFETCH(int, screen);
    QFETCH(bool, full);
    const QRect geometry = QGuiApplication::primaryScreen()->geometry();
    const QRect global = full ? geometry : QRect(geometry.topLeft() + QPoint(10, 20), QSize(300, 200));
    RecordManager manager;
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    QString outFile = QStringLiteral("stale");
    if (screen > 0)
        QVERIFY(screen >= QGuiApplication::screens().size());

    QCOMPARE(panel.StartScheduleRecord(name, global, screen, outFile, full), 0);
    QCOMPARE(g_initCalls, 1);
    QVERIFY(panel.m_bSchedule);
    QCOMPARE(g_options.value("screen_index").toInt(), 0);
    QCOMPARE(g_options.value("is_desktop").toBool(), full);
    const double scale = PXBase::CPublicFunction::GetDpiScale();
    QCOMPARE(g_options.value("rec_rect").toRect(),
             PXBase::CPublicFunction::ScaledRect(global.translated(-geometry.topLeft()), scale));

    const QString pattern = QRegularExpression::escape(component) + QStringLiteral("_\\d{8}_\\d{6}");
    const QString outputName = g_options.value("output_name").toString();
    QFileInfo output(outputName);
    QCOMPARE(CleanFolder(output.absolutePath()), CleanFolder(CSettingManager::GetRecordCachePath() + "/video"));
    QVERIFY2(QRegularExpression("^" + pattern + "$").match(output.fileName()).hasMatch(), qPrintable(outputName));

    const QString suffix = g_options.value("output_suffix").toString();
    QVERIFY(!suffix.isEmpty());
    QFileInfo finished(outFile);
    QCOMPARE(CleanFolder(finished.absolutePath()),
             CleanFolder(CSettingManager::getInstance()->GetOutputPath() + "/video"));
    QCOMPARE(finished.fileName(), output.fileName() + "." + suffix);
    if (name == QLatin1String("Daily") && suffix == QLatin1String("mp4"))
        QVERIFY(QRegularExpression("^Daily_\\d{8}_\\d{6}\\.mp4$").match(finished.fileName()).hasMatch());

    QVERIFY(panel.RecordWidget());
    QCOMPARE(panel.StopScheduleRecord(), 0);
    QTRY_VERIFY(!panel.RecordWidget());
    QVERIFY(!panel.m_bSchedule);
    QCOMPARE(panel.StopScheduleRecord(), 0);
}

void tst_ScreenRecordPanelSchedule::refusedStartKeepsTheMarkWhileReporting_data()
{
    QTest::addColumn<int>("init");
    QTest::addColumn<int>("start");
    QTest::newRow("init refuses") << 5 << 0;
    QTest::newRow("start refuses") << 0 << 7;
}

void tst_ScreenRecordPanelSchedule::refusedStartKeepsTheMarkWhileReporting()
{
    QFETCH(int, init);
    QFETCH(int, start);
    g_initCode = init;
    g_startCode = start;
    RecordManager manager;
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    QList<bool> marks;
    QList<int> codes;
    connect(&panel, &ScreenRecordPanel::SignalRecordFailed, &panel, [&](int code) {
        codes.append(code);
        marks.append(panel.m_bSchedule);
    });
    QString outFile = QStringLiteral("stale");
    const int code = init ? init : start;
    QCOMPARE(panel.StartScheduleRecord("Daily", QGuiApplication::primaryScreen()->geometry(), 0, outFile, true),
             code);
    QCOMPARE(codes, QList<int>{ code });
    QCOMPARE(marks, QList<bool>{ true });
    QVERIFY(!panel.m_bSchedule);
    QVERIFY(outFile.isEmpty());
    QVERIFY(!panel.RecordWidget());
}

void tst_ScreenRecordPanelSchedule::markLastsUntilTheStopIsReported()
{
    RecordManager manager;
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    QList<bool> marks;
    connect(&panel, &ScreenRecordPanel::SignalStopRecordScreen, &panel,
            [&](bool) { marks.append(panel.m_bSchedule); });
    QString outFile;
    QCOMPARE(panel.StartScheduleRecord("Daily", QGuiApplication::primaryScreen()->geometry(), 0, outFile, true), 0);
    panel.StopScheduleRecord();
    QTRY_COMPARE(marks, QList<bool>{ true });
    QVERIFY(!panel.m_bSchedule);

    // An ordinary recording afterwards is nobody's plan.
    QCOMPARE(panel.SlotStartRecordScreen(), 0);
    QVERIFY(!panel.m_bSchedule);
    panel.SlotStopRecordScreen(false);
    QCOMPARE(marks, (QList<bool>{ true, false }));
}

void tst_ScreenRecordPanelSchedule::overlayLeavesBeforeTheEngineStarts_data()
{
    QTest::addColumn<bool>("plan");
    QTest::addColumn<int>("init");
    QTest::addColumn<int>("start");
    QTest::newRow("plan") << true << 0 << 0;
    QTest::newRow("plan, init refuses") << true << 5 << 0;
    QTest::newRow("plan, start refuses") << true << 0 << 7;
    QTest::newRow("REC") << false << 0 << 0;
    QTest::newRow("REC, start refuses") << false << 0 << 7;
}

void tst_ScreenRecordPanelSchedule::overlayLeavesBeforeTheEngineStarts()
{
    QFETCH(bool, plan);
    QFETCH(int, init);
    QFETCH(int, start);
    g_initCode = init;
    g_startCode = start;
    RecordManager manager;
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    CSettingManager::getInstance()->SwitchScreenOn(true);
    // A whole screen chosen: the overlay shows its frame, grips and label.
    panel.SlotSelectRegion(panel.RegionMenu()->ScreenActions().first());
    QVERIFY(panel.SelectArea());
    QVERIFY(panel.SelectArea()->isVisible());
    g_overlay = panel.SelectArea();
    bool overlayAtSettle = true;
    CScreenSettle::setForTests([&]() {
        ++g_settled;
        overlayAtSettle = g_overlay->isVisible();
    });
    QString outFile;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int code = plan ? panel.StartScheduleRecord("Daily", screen, 0, outFile, true) : panel.SlotStartRecordScreen();
    CScreenSettle::setForTests({});
    QCOMPARE(code, init ? init : start);
    QCOMPARE(g_initCalls, 1);
    // Hidden before the engine was touched, and the screen given its time
    // before the engine grabbed; a refused init grabs nothing to wait for.
    QCOMPARE(g_settled, init ? 0 : 1);
    QCOMPARE(g_settledAtStart, init ? -1 : 1);
    QVERIFY(init || !overlayAtSettle);
    QVERIFY(!g_overlayAtInit);
    // A refused start leaves the region to choose again, shown as before;
    // a recording keeps it off the screen until the main view brings it.
    QCOMPARE(panel.SelectArea()->isVisible(), code != 0);
    QCOMPARE(panel.RecordWidget() != nullptr, code == 0);
    if (code == 0) {
        panel.SlotStopRecordScreen(false);
        QVERIFY(!panel.SelectArea()->isVisible());
    }
}

void tst_ScreenRecordPanelSchedule::startTakesTheFrameBuiltAhead()
{
    RecordManager manager;
    CSettingManager::getInstance()->SwitchWebcamOn(false);
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    CSettingManager::getInstance()->SwitchScreenOn(true);
    panel.show();
    QTRY_VERIFY(panel.SpareRecordWidget());
    // With the webcam on, its window is built after the frame.
    QCOMPARE(panel.Webcam()->HasSpare(), false);
    QTest::mouseClick(panel.findChild<QPushButton*>("button_webcam"), Qt::LeftButton);
    QTRY_VERIFY(panel.Webcam()->HasSpare());
    QPointer<RecordScreenWidget> spare = panel.SpareRecordWidget();
    QVERIFY(!spare->isVisible());
    QVERIFY(!spare->Toolbar()->isVisible());
    QCOMPARE(panel.SlotStartRecordScreen(), 0);
    QCOMPARE(panel.RecordWidget(), spare.data());
    QVERIFY(!panel.SpareRecordWidget());
    QVERIFY(spare->Toolbar()->isVisible());
    // The frame a turn after its toolbar.
    QTRY_VERIFY(spare->isVisible());
    // The drawing tools out, the time running.
    spare->Toolbar()->ToggleAnnotationBar();
    QTRY_VERIFY(spare->Canvas() && spare->Canvas()->isVisible());
    spare->SetRecordDuration(5);
    panel.SlotStopRecordScreen(false);
    // Hidden at the stop with all it showed, and kept for the next recording.
    QVERIFY(spare && !spare->isVisible());
    QVERIFY(!spare->Toolbar()->isVisible());
    QVERIFY(!spare->Canvas()->isVisible());
    QVERIFY(!panel.RecordWidget());
    QCOMPARE(panel.SpareRecordWidget(), spare.data());
    // The next recording takes it, as it came the first time.
    QCOMPARE(panel.SlotStartRecordScreen(), 0);
    QCOMPARE(panel.RecordWidget(), spare.data());
    QVERIFY(spare->Toolbar()->isVisible());
    QVERIFY(!spare->Toolbar()->IsToolbarExpand());
    QVERIFY(!spare->Canvas()->isVisible());
    QCOMPARE(spare->GetRecordDuration(), 0);
    QTRY_VERIFY(spare->isVisible());
    // A frame with its question still open is not kept: it is destroyed in
    // a later turn, and a new one built once the page waits.
    spare->CloseRecord();
    QTRY_VERIFY(spare->findChild<QDialog*>());
    panel.SlotStopRecordScreen(false);
    QVERIFY(spare && !spare->isVisible());
    QVERIFY(!panel.SpareRecordWidget());
    QTRY_VERIFY(!spare);
    QTRY_VERIFY(panel.SpareRecordWidget());
    QVERIFY(!panel.SpareRecordWidget()->isVisible());    CSettingManager::getInstance()->SwitchWebcamOn(false);
}

PX_APP_TEST_MAIN(tst_ScreenRecordPanelSchedule, "tst_screenrecordpanelschedule")
#include "tst_screenrecordpanelschedule.moc"
