#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

#include "AppTestMain.h"
#include "PxTestEnv.h"
#include "authorize/CameraConsent.h"
#include "record/ScreenRecordPanel.h"
#include "record/frame/RecordScreenWidget.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "webcam/panel/WebcamPanel.h"
#include "webcam/preview/WebcamPreview.h"

namespace {
// The test camera at 1280x720, the webcam on, in the bottom right corner;
// no sound sources.
bool selectCamera(RecordManager& manager)
{
    CSettingManager* settings = CSettingManager::getInstance();
    settings->SwitchMicroOn(false);
    settings->SwitchSpeakerOn(false);
    // As the user turns it on: the camera is allowed from then on.
    CameraConsent::AllowByHand();
    settings->SwitchWebcamOn(true);
    settings->SetWebcamSetting("Position", 3);
    settings->SetWebcamSetting("Shape", 0);
    settings->SetWebcamSetting("Recognize_Switch", false);
    manager.InitMultiMedia();
    QList<QMap<QString, QVariant> > cameras;
    QMap<QString, QVariant> def;
    if (manager.GetWebcamDevices(cameras, def) <= 0)
        return false;
    manager.SelectWebcam(cameras.first());
    manager.SelectWebcamResolution(cameras.first().value("name").toString(), QSize(1280, 720));
    return true;
}

// A screen page recording the whole screen with that camera; null when
// the camera or the start fails.
std::unique_ptr<ScreenRecordPanel> startWithCamera(RecordManager& manager)
{
    if (!selectCamera(manager))
        return nullptr;
    auto panel = std::make_unique<ScreenRecordPanel>(ScreenRecordPanel::ModeScreen);
    panel->InitRecordManager(&manager);
    if (panel->SlotStartRecordScreen() != 0)
        return nullptr;
    return panel;
}
} // namespace

// A screen recording with the webcam on: the webcam window lies in the
// chosen corner of the region and the recording shows it there.
class tst_WebcamOverlay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void overlayInTheChosenCorner();
    void stopBeforeTheCameraStartsLeavesNoWindow();
};

void tst_WebcamOverlay::init()
{
    if (!PxTest::hasDisplay())
        QSKIP("needs the test session's display");
}

void tst_WebcamOverlay::overlayInTheChosenCorner()
{
    RecordManager manager;
    QSignalSpy finished(&manager, &MediaManager::SignalVideoOperateFinished);
    const std::unique_ptr<ScreenRecordPanel> started = startWithCamera(manager);
    QVERIFY(started);
    ScreenRecordPanel& panel = *started;
    QVERIFY(panel.Webcam());
    // The camera starts in a turn of the event loop after the frame's.
    QTRY_VERIFY(panel.Webcam()->Panel());
    WebcamPanel* webcam = panel.Webcam()->Panel();
    QTRY_VERIFY(webcam->isVisible());
    const QRect region = panel.RecordWidget()->GetRECRegion();
    const QRect expected = WebcamPanel::PlacePreview(false, QSize(1280, 720), region, 0, 3);
    QCOMPARE(webcam->geometry(), expected);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(expected.bottomRight(), screen.bottomRight() - QPoint(1, 1));
    QTest::qWait(3000);
    panel.SlotStopRecordScreen(false);
    QVERIFY(!panel.Webcam()->Panel());
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
    const QString file = finished.first().first().toString();
    QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));

    // The camera's picture is in the recording where the window lay; the
    // empty desktop of the test session is black elsewhere.
    QTemporaryDir dir;
    const QString png = dir.filePath("frame.png");
    PxTest::runProgram("ffmpeg", {"-nostdin", "-v", "error", "-sseof", "-1", "-i", file, "-frames:v", "1", png},
                       30000);
    const QImage frame(png);
    QVERIFY2(!frame.isNull(), qPrintable(file));
    const double scale = double(frame.width()) / screen.width();
    const QPoint inside = (expected.center() - screen.topLeft()) * scale;
    const QColor seen = frame.pixelColor(inside);
    QVERIFY2(seen.red() + seen.green() + seen.blue() > 60, qPrintable(seen.name()));
}

void tst_WebcamOverlay::stopBeforeTheCameraStartsLeavesNoWindow()
{
    // The camera starts after the frame shows: a recording stopped in
    // between shows no webcam window after it and leaves the camera off.
    RecordManager manager;
    const std::unique_ptr<ScreenRecordPanel> started = startWithCamera(manager);
    QVERIFY(started);
    ScreenRecordPanel& panel = *started;
    panel.SlotStopRecordScreen(true);
    QTest::qWait(300);
    // Frames come on the capture thread, as they are grabbed.
    std::atomic<int> frames{0};
    connect(&manager, &MediaManager::SignalWebcamYUVData, this,
            [&frames](const uint8_t*, const uint8_t*, int, int, int, int) { ++frames; }, Qt::DirectConnection);
    QTest::qWait(300);
    QCOMPARE(frames.load(), 0);
    QVERIFY(!panel.Webcam()->Panel());
    QVERIFY(!panel.RecordWidget());
    QTRY_COMPARE_WITH_TIMEOUT(manager.m_nState, int(MediaManager::kStateIdle), 20000);
}

PX_APP_TEST_MAIN(tst_WebcamOverlay, "tst_webcamoverlay")
#include "tst_webcamoverlay.moc"
