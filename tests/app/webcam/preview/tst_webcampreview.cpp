/*
 * Drives WebcamPreview with a real RecordManager: where its window appears, the window built
 * ahead, the effect settings, a camera that cannot be opened, and a recording of the camera alone.
 * A test calls InitMultiMedia, selects a camera and then starts the preview. Start returns before
 * the camera delivers, and SignalStarted brings the outcome later, with 0 for success. The
 * settings live in the CSettingManager singleton, so what one test stores is still there for the
 * next.
 */
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include "AppTestMain.h"
#include "PxTestEnv.h"
#include "ConfigManager.h"
#include "PXMessageBox.h"
#include "TransparentWidget.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "webcam/panel/WebcamPanel.h"
#include "webcam/preview/WebcamPreview.h"

namespace {
// Reads the map in memory, not the file. To see what the file holds, call ReadWebcamSetting first.
QVariant stored(const char* key)
{
    return CSettingManager::getInstance()->m_webcamMap.value(QLatin1String(key));
}

// Starts the preview and waits for its window to show the first picture.
bool startShown(WebcamPreview& preview, bool bCenter, const QRect& region)
{
    // wait() counts only signals that arrive while it runs, so this relies on SignalStarted coming
    // from the event loop after Start has returned. A start refused at once shows in the return
    // value instead.
    QSignalSpy started(&preview, &WebcamPreview::SignalStarted);
    if (preview.Start(bCenter, true, false, region, 0) != 0)
        return false;
    return started.wait(20000) && started.first().first().toInt() == 0 && preview.Panel()
        && preview.Panel()->isVisible();
}

// Takes the first camera listed, at 1280 x 720. The sizes expected below rest on that resolution:
// 480 x 270 in a corner of a 1920 wide region, 600 x 337 in the centre, and the full 1280 x 720
// for a screenshot or a recording.
void selectTestCamera(RecordManager& manager)
{
    QList<QMap<QString, QVariant> > cameras;
    QMap<QString, QVariant> def;
    manager.GetWebcamDevices(cameras, def);
    QVERIFY(!cameras.isEmpty());
    manager.SelectWebcam(cameras.first());
    manager.SelectWebcamResolution(cameras.first().value("name").toString(), QSize(1280, 720));
}
} // namespace

class tst_WebcamPreview : public QObject
{
    Q_OBJECT

private slots:
    void previewInTheChosenCorner();
    void windowBuiltAheadServesTheNextStart();
    void effectHandlersWriteTheStore_data();
    void effectHandlersWriteTheStore();
    void aiTipOnlyForPersonMatting();
    void unknownCameraFails();
    void webcamOnlyRecordingWithCircle();
};

void tst_WebcamPreview::previewInTheChosenCorner()
{
    RecordManager manager;
    manager.InitMultiMedia();
    selectTestCamera(manager);
    CSettingManager::getInstance()->SetWebcamSetting("Position", 3);
    CSettingManager::getInstance()->SetWebcamSetting("Shape", 1);
    WebcamPreview preview(&manager, nullptr);
    const QRect region(0, 0, 1920, 1080);
    // The options take in the whole camera picture; the region only decides where the window goes.
    QCOMPARE(preview.PreviewOptions().value("rec_rect").toRect(), QRect(0, 0, 1280, 720));
    QCOMPARE(preview.PreviewOptions().value("shape_code").toInt(), 1);
    // The window comes with the camera's first picture, not before.
    QCOMPARE(preview.Start(false, true, false, region, 0), 0);
    QVERIFY(!preview.Panel() || !preview.Panel()->isVisible());
    QSignalSpy started(&preview, &WebcamPreview::SignalStarted);
    QVERIFY(started.wait(20000));
    QCOMPARE(started.first().first().toInt(), 0);
    WebcamPanel* panel = preview.Panel();
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->ShapeCode(), 1);
    const QPoint origin = QGuiApplication::screens().first()->geometry().topLeft();
    // Position 3 is the bottom right corner: the window is 1920 / 4 = 480 wide and 270 high, so it
    // starts at (1439, 809), relative to the first screen.
    QCOMPARE(panel->geometry(), QRect(1919 - 480, 1079 - 270, 480, 270).translated(origin));
    QTRY_VERIFY_WITH_TIMEOUT(panel->HasFrameView(), 5000);
    // The window shows the camera: its pixels leave black once frames came.
    QTRY_VERIFY_WITH_TIMEOUT(panel->grab().toImage().pixelColor(240, 135) != QColor(Qt::black), 30000);
    // The window writes what it shows.
    QTemporaryDir dir;
    QSignalSpy shots(&preview, &WebcamPreview::SignalAddImageItem);
    // The preview passes the panel's screenshot on as a signal of its own. The file has the
    // camera's resolution, not the window's 480 x 270.
    QVERIFY(panel->TakeScreenShot(dir.filePath("shot.png")));
    QCOMPARE(shots.count(), 1);
    QCOMPARE(QImage(dir.filePath("shot.png")).size(), QSize(1280, 720));
    QPointer<WebcamPanel> alive(panel);
    preview.End();
    // No turn of the event loop lies between End and this check, so End has to delete the window
    // itself; deleteLater() would come too late.
    QVERIFY(alive.isNull());
    QVERIFY(!preview.Panel());
    // A second end is harmless.
    preview.End();
}

// The window made ahead, native and kept on top while hidden, is the one
// the next start shows, with the settings of that start; it is not kept
// after the preview ends, and building ahead twice builds one.
void tst_WebcamPreview::windowBuiltAheadServesTheNextStart()
{
    RecordManager manager;
    manager.InitMultiMedia();
    selectTestCamera(manager);
    CSettingManager::getInstance()->SetWebcamSetting("Shape", 0);
    WebcamPreview preview(&manager, nullptr);
    // Goes through all top-level widgets, hidden ones included, so a second panel built beside the
    // spare would be counted too.
    auto builtPanels = []() {
        QList<WebcamPanel*> panels;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* panel = qobject_cast<WebcamPanel*>(w))
                panels << panel;
        return panels;
    };
    QVERIFY(!preview.HasSpare());
    preview.PrepareSpare();
    preview.PrepareSpare();
    QVERIFY(preview.HasSpare());
    QCOMPARE(builtPanels().size(), 1);
    QPointer<WebcamPanel> spare = builtPanels().first();
    // Qt sets this attribute when the native window exists, which for a plain widget is normally
    // not before its first show.
    QVERIFY(spare->testAttribute(Qt::WA_WState_Created));
    QVERIFY(!spare->isVisible());
    // Floating above the user's windows, as a start's own window is.
    QCOMPARE(TransparentWidget::WidgetLevel(spare), TransparentWidget::OffTopLevel);
    // Changed after the spare was built with shape 0: a start that kept the spare's old settings
    // would fail the ShapeCode check below.
    CSettingManager::getInstance()->SetWebcamSetting("Shape", 2);
    QVERIFY(startShown(preview, false, QRect(0, 0, 1920, 1080)));
    QCOMPARE(preview.Panel(), spare.data());
    QVERIFY(!preview.HasSpare());
    QCOMPARE(spare->ShapeCode(), 2);
    QCOMPARE(builtPanels().size(), 1);
    preview.End();
    QVERIFY(spare.isNull());
    QVERIFY(builtPanels().isEmpty());
    // Back to the rectangle, since the setting outlives this test.
    CSettingManager::getInstance()->SetWebcamSetting("Shape", 0);
}

// code is what the panel's signal carries, key and value are what has to be stored for it.
// Recognition is spread over two keys: Recognize_Switch says whether it is on, and Recognize keeps
// the method, which the test checks apart for code 2.
void tst_WebcamPreview::effectHandlersWriteTheStore_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("circle") << "shape" << 1 << "Shape" << QVariant(1);
    QTest::newRow("rectangle") << "shape" << 0 << "Shape" << QVariant(0);
    QTest::newRow("flip none") << "flip" << 2 << "Flip" << QVariant(2);
    QTest::newRow("flip both") << "flip" << -1 << "Flip" << QVariant(-1);
    QTest::newRow("green screen on") << "recognize" << 2 << "Recognize_Switch" << QVariant(true);
    QTest::newRow("recognition off") << "recognize" << 0 << "Recognize_Switch" << QVariant(false);
}

void tst_WebcamPreview::effectHandlersWriteTheStore()
{
    QFETCH(QString, handler);
    QFETCH(int, code);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    RecordManager manager;
    manager.InitMultiMedia();
    selectTestCamera(manager);
    WebcamPreview preview(&manager, nullptr);
    // The window is centred here, so an empty region will do.
    QVERIFY(startShown(preview, true, QRect()));
    // The preview handles the panel's signal before emit returns, so the store and the panel can
    // be checked without waiting.
    if (handler == "shape")
        emit preview.Panel()->SignalShapeChanged(code);
    else if (handler == "flip")
        emit preview.Panel()->SignalFlipChanged(code);
    else
        emit preview.Panel()->SignalRecognizeChanged(code);
    QCOMPARE(stored(key.toLatin1().constData()), value);
    if (handler == "shape")
        QCOMPARE(preview.Panel()->ShapeCode(), code);
    if (handler == "recognize")
        QCOMPARE(preview.Panel()->RecognizeCode(), code);
    if (code == 2 && handler == "recognize")
        QCOMPARE(stored("Recognize").toInt(), 2);
    // The file holds it too.
    CSettingManager::getInstance()->ReadWebcamSetting();
    QCOMPARE(stored(key.toLatin1().constData()), value);
    // Centred: frames of 1280 x 720 at most 600 x 600.
    QCOMPARE(preview.Panel()->size(), QSize(600, 337));
}

void tst_WebcamPreview::aiTipOnlyForPersonMatting()
{
    // The tip comes up for the first choice of code 1 and not for the second. A game.ini left by
    // an earlier run is removed first, so that the first choice here counts as the first.
    QFile::remove(ConfigManager::getInstance()->CacheDirPath() + "/record/game.ini");
    RecordManager manager;
    manager.InitMultiMedia();
    selectTestCamera(manager);
    WebcamPreview preview(&manager, nullptr);
    QVERIFY(startShown(preview, false, QRect(0, 0, 1920, 1080)));
    emit preview.Panel()->SignalRecognizeChanged(2);
    QTest::qWait(200);
    QCOMPARE(PxAppTest::visibleMessageBoxes(), 0);
    emit preview.Panel()->SignalRecognizeChanged(1);
    QTRY_COMPARE(PxAppTest::visibleMessageBoxes(), 1);
    PxAppTest::closeMessageBoxes();
    QTRY_COMPARE(PxAppTest::visibleMessageBoxes(), 0);
    emit preview.Panel()->SignalRecognizeChanged(1);
    QTest::qWait(200);
    QCOMPARE(PxAppTest::visibleMessageBoxes(), 0);
    // A background choice turns recognition on with the stored method.
    emit preview.Panel()->SignalRecognizeChanged(0);
    // Code 0 turned the switch off but left the method of the choice before it in the store, so
    // picking a background brings back code 1.
    emit preview.Panel()->SignalSelectBk(QString("../Resources/conf/webcam/bg_blur.png"));
    QCOMPARE(stored("Recognize_Switch").toBool(), true);
    QCOMPARE(stored("Background").toString(), QString("../Resources/conf/webcam/bg_blur.png"));
    QCOMPARE(preview.Panel()->RecognizeCode(), 1);
    QCOMPARE(preview.Panel()->BkImage(), QString("../Resources/conf/webcam/bg_blur.png"));
}

void tst_WebcamPreview::unknownCameraFails()
{
    RecordManager manager;
    manager.InitMultiMedia();
    QMap<QString, QVariant> gone;
    gone["name"] = "No Such Camera";
    gone["id"] = "/dev/video99";
    manager.SelectWebcam(gone);
    WebcamPreview preview(&manager, nullptr);
    QSignalSpy started(&preview, &WebcamPreview::SignalStarted);
    // An unknown camera does not fail here: Start returns 0, and the failure comes later as a
    // SignalStarted with a value other than 0. No window may be left by then.
    QCOMPARE(preview.Start(false, true, false, QRect(0, 0, 1920, 1080), 0), 0);
    QVERIFY(started.wait(20000));
    QVERIFY(started.first().first().toInt() != 0);
    QVERIFY(!preview.Panel());
    QCOMPARE(PxAppTest::visibleMessageBoxes(), 0);
    // None selected: nothing starts and, even when asked to, nobody is told.
    manager.SelectWebcam(QMap<QString, QVariant>());
    // A missing selection is noticed at once, so the return value tells and there is no signal to
    // wait for. The third argument, false in the other starts, is true here and still brings up no
    // message box.
    QCOMPARE(preview.Start(false, true, true, QRect(0, 0, 1920, 1080), 0), -1);
    QVERIFY(!preview.Panel());
    QCOMPARE(PxAppTest::visibleMessageBoxes(), 0);
}

// Three seconds of the camera alone with the circle shape: a playable file
// of that length whose pictures are black outside the circle.
void tst_WebcamPreview::webcamOnlyRecordingWithCircle()
{
    RecordManager manager;
    manager.InitMultiMedia();
    selectTestCamera(manager);
    CSettingManager::getInstance()->SetWebcamSetting("Shape", 1);
    // Needed because aiTipOnlyForPersonMatting, which runs earlier, leaves recognition switched on
    // in the shared settings.
    CSettingManager::getInstance()->SetWebcamSetting("Recognize_Switch", false);
    CSettingManager::getInstance()->SwitchMicroOn(false);
    CSettingManager::getInstance()->SwitchSpeakerOn(false);
    QTemporaryDir dir;
    QSignalSpy finished(&manager, &MediaManager::SignalVideoOperateFinished);
    WebcamPreview preview(&manager, nullptr);
    // Unlike after Start, the window is already up when this returns 0, so the next check does not
    // wait.
    QCOMPARE(preview.StartRecordWebcam(dir.filePath("webcam_video"), 0), 0);
    QVERIFY(preview.Panel() && preview.Panel()->isVisible());
    QCOMPARE(preview.Panel()->size(), QSize(600, 337));
    QTest::qWait(3000);
    // The recording is stopped while the preview still runs, and only then is the window taken
    // down. The file is completed later: the signal that the spy waits for carries its path as the
    // first argument.
    QCOMPARE(manager.StopRecordWebcam(0, QString(), false), 0);
    preview.End();
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= 1, 60000);
    const QString file = finished.last().first().toString();
    QVERIFY2(QFile::exists(file), qPrintable(file));
    const PxTest::ProgramResult probe = PxTest::runProgram(
        "ffprobe", {"-v", "error", "-show_entries", "format=duration:stream=codec_type,width,height", "-of",
                    "default=nw=1", file},
        30000);
    const QString info = QString::fromUtf8(probe.out);
    QVERIFY2(info.contains("codec_type=video") && info.contains("width=1280") && info.contains("height=720"),
             qPrintable(info));
    // ffprobe prints one key=value on each line. From duration=3.120000 the text after the key, up
    // to the end of the line, gives 3.12. The limits are wide since starting and stopping add to
    // or take from the 3 seconds waited.
    const double duration = info.section("duration=", 1).section('\n', 0, 0).toDouble();
    QVERIFY2(duration > 2.0 && duration < 6.0, qPrintable(info));
    const QString png = dir.filePath("frame.png");
    PxTest::runProgram("ffmpeg", {"-nostdin", "-v", "error", "-ss", "1", "-i", file, "-frames:v", "1", png}, 30000);
    const QImage frame(png);
    QCOMPARE(frame.size(), QSize(1280, 720));
    // The points lie two pixels in from each corner. Video compression need not keep black exact,
    // so channel values up to 23 pass.
    for (const QPoint& corner : {QPoint(2, 2), QPoint(1277, 2), QPoint(2, 717), QPoint(1277, 717)}) {
        const QColor c = frame.pixelColor(corner);
        QVERIFY2(c.red() < 24 && c.green() < 24 && c.blue() < 24, qPrintable(c.name()));
    }
    // Inside the circle the camera's picture.
    const QColor middle = frame.pixelColor(640, 200);
    // The point is 160 above the centre of the picture at (640, 360), well inside a circle as tall
    // as the picture, whose radius would be 360. The limit of 90 is above the 3 * 23 = 69 a corner
    // may reach, so what passes as black there fails here.
    QVERIFY2(middle.red() + middle.green() + middle.blue() > 90, qPrintable(middle.name()));
}

PX_APP_TEST_MAIN(tst_WebcamPreview, "tst_webcampreview")
#include "tst_webcampreview.moc"
