#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "AppTestMain.h"
#include "PxTestEnv.h"
#include "record/ScreenRecordPanel.h"
#include "record/frame/RecordScreenWidget.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "webcam/panel/WebcamPanel.h"
#include "webcam/preview/WebcamPreview.h"

// A screen recording with the webcam on: the webcam window lies in the
// chosen corner of the region and the recording shows it there.
class tst_WebcamOverlay : public QObject
{
    Q_OBJECT

private slots:
    void overlayInTheChosenCorner();
};

void tst_WebcamOverlay::overlayInTheChosenCorner()
{
    if (!PxTest::hasDisplay())
        QSKIP("needs the test session's display");
    CSettingManager* settings = CSettingManager::getInstance();
    settings->SwitchMicroOn(false);
    settings->SwitchSpeakerOn(false);
    settings->SwitchWebcamOn(true);
    settings->SetWebcamSetting("Position", 3);
    settings->SetWebcamSetting("Shape", 0);
    settings->SetWebcamSetting("Recognize_Switch", false);
    RecordManager manager;
    manager.InitMultiMedia();
    QList<QMap<QString, QVariant> > cameras;
    QMap<QString, QVariant> def;
    QVERIFY(manager.GetWebcamDevices(cameras, def) > 0);
    manager.SelectWebcam(cameras.first());
    manager.SelectWebcamResolution(cameras.first().value("name").toString(), QSize(1280, 720));

    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    QSignalSpy finished(&manager, &MediaManager::SignalVideoOperateFinished);
    QCOMPARE(panel.SlotStartRecordScreen(), 0);
    QVERIFY(panel.Webcam());
    WebcamPanel* webcam = panel.Webcam()->Panel();
    QVERIFY(webcam);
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

PX_APP_TEST_MAIN(tst_WebcamOverlay, "tst_webcamoverlay")
#include "tst_webcamoverlay.moc"
