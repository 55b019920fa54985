// The recording page's webcam road on the real engine and the test camera:
// a recording of the camera alone driven through the page and its frame,
// the frame's webcam controls writing the stored settings, the camera menu,
// and a camera failing during a screen recording.
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QJsonArray>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include "AppTestMain.h"
#include "ConfigManager.h"
#include "PXMessageBox.h"
#include "PxTestEnv.h"
#include "SoundQuestionAnswerer.h"
#include "record/ScreenRecordPanel.h"
#include "device/CDeviceMenu.h"
#include "region/CRegionMenu.h"
#include "record/frame/RecordScreenWidget.h"
#include "record/toolbar/RecordToolbar.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "webcam/panel/WebcamPanel.h"
#include "webcam/preview/WebcamPreview.h"
#include "webcam/setting/WebcamSetting.h"
#include "record/toolbar/WebcamToolbar.h"

namespace {

QPushButton* Button(QWidget* w, const char* name)
{
    return w->findChild<QPushButton*>(QLatin1String(name));
}

QVariant Stored(const char* key)
{
    return CSettingManager::getInstance()->m_webcamMap.value(QLatin1String(key));
}

QMap<QString, QVariant> TestCamera(RecordManager& manager)
{
    QList<QMap<QString, QVariant> > cameras;
    QMap<QString, QVariant> def;
    manager.GetWebcamDevices(cameras, def);
    return cameras.isEmpty() ? QMap<QString, QVariant>() : cameras.last();
}

bool IsBlack(const QColor& c)
{
    return c.red() < 24 && c.green() < 24 && c.blue() < 24;
}

} // namespace

class tst_ScreenRecordPanelWebcam : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cameraMenuSelectsAndSwitchesOff();
    void refusedOrFailedStartShowsNothing();
    void flipFromTheFrame_data();
    void flipFromTheFrame();
    void recognitionFromTheFrame();
    void webcamOnlyRecordingWithCircle();
    void reRecordPreviewTakesTheSettings();
    void cameraFailureTipAtMostOncePerSecond();
    void recordWithoutScreenStartsFromTheDialog();
    void cleanupTestCase();

private:
    // The webcam-only recording the frame tests share: started by the first
    // that needs it, stopped and checked by webcamOnlyRecordingWithCircle.
    bool EnsureRecording();

    QTemporaryDir m_dir;
    RecordManager* m_pManager = nullptr;
    ScreenRecordPanel* m_pPanel = nullptr;
    QSignalSpy* m_pFinished = nullptr;
};

void tst_ScreenRecordPanelWebcam::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qRegisterMetaType<const uint8_t*>("const uint8_t*");
    CSettingManager* settings = CSettingManager::getInstance();
    settings->SetOutputPath(m_dir.path());
    settings->SwitchMicroOn(false);
    settings->SwitchSpeakerOn(false);
    settings->SetWebcamSetting(QStringLiteral("Shape"), 1);
    settings->SetWebcamSetting(QStringLiteral("Recognize_Switch"), false);
    m_pManager = new RecordManager;
    m_pManager->InitMultiMedia();
    m_pManager->InitDefaultDevice();
    m_pFinished = new QSignalSpy(m_pManager, &MediaManager::SignalVideoOperateFinished);
}

void tst_ScreenRecordPanelWebcam::cleanupTestCase()
{
    // A case run alone may leave the shared recording running.
    if (m_pPanel && m_pPanel->RecordWidget()) {
        m_pPanel->StopRecord();
        QTRY_VERIFY_WITH_TIMEOUT(m_pManager->m_nState == int(MediaManager::kStateIdle), 10000);
    }
    delete m_pPanel;
    delete m_pFinished;
    delete m_pManager;
}

bool tst_ScreenRecordPanelWebcam::EnsureRecording()
{
    if (m_pPanel && m_pPanel->RecordWidget())
        return true;
    if (TestCamera(*m_pManager).isEmpty())
        return false;
    m_pManager->SelectWebcam(TestCamera(*m_pManager));
    m_pManager->SelectWebcamResolution(TestCamera(*m_pManager).value("name").toString(), QSize(1280, 720));
    CSettingManager::getInstance()->SwitchScreenOn(false);
    CSettingManager::getInstance()->SwitchWebcamOn(true);
    m_pPanel = new ScreenRecordPanel(ScreenRecordPanel::ModeScreen);
    m_pPanel->InitRecordManager(m_pManager);
    m_pPanel->show();
    Button(m_pPanel, "button_micro")->setChecked(true);
    Button(m_pPanel, "button_speaker")->setChecked(true);
    Button(m_pPanel, "button_webcam")->setChecked(false);
    PxAppTest::SoundQuestionAnswerer answer;
    QSignalSpy failed(m_pPanel, &ScreenRecordPanel::SignalRecordFailed);
    Button(m_pPanel, "button_rec")->click();
    return failed.isEmpty() && m_pPanel->RecordWidget();
}

void tst_ScreenRecordPanelWebcam::cameraMenuSelectsAndSwitchesOff()
{
    RecordManager manager;
    manager.InitMultiMedia();
    const QMap<QString, QVariant> camera = TestCamera(manager);
    if (camera.isEmpty())
        QSKIP("needs the test camera (PX_TEST_CAMERA=1)");
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    // Opening the menu lists the cameras afresh.
    emit panel.WebcamMenu()->Menu()->aboutToShow();
    QAction* entry = nullptr;
    for (QAction* a : panel.WebcamMenu()->Group()->actions())
        if (a->data().toMap().value("name") == camera.value("name"))
            entry = a;
    QVERIFY(entry);
    QAction* none = panel.WebcamMenu()->NoneAction();
    // No preview runs: the choice only selects the camera and turns it on.
    manager.SelectWebcam(QMap<QString, QVariant>());
    Button(&panel, "button_webcam")->setChecked(true);
    entry->trigger();
    QCOMPARE(manager.m_mapWebcam.value("name"), camera.value("name"));
    QVERIFY(!Button(&panel, "button_webcam")->isChecked());
    QVERIFY(CSettingManager::getInstance()->IsWebcamOn());
    QVERIFY(!panel.Webcam()->Panel());
    QCOMPARE(panel.WebcamMenu()->Button()->toolTip(), camera.value("name").toString());
    // With a preview running the choice restarts it in place on the camera
    // chosen, sized to its frames.
    manager.SelectWebcamResolution(camera.value("name").toString(), QSize(640, 480));
    QSignalSpy started(panel.Webcam(), &WebcamPreview::SignalStarted);
    QCOMPARE(panel.Webcam()->Start(false, true, false, QRect(0, 0, 1920, 1080), 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 10000);
    QCOMPARE(started.first().first().toInt(), 0);
    WebcamPanel* window = panel.Webcam()->Panel();
    QVERIFY(window && window->isVisible());
    const QPoint at = window->pos();
    manager.SelectWebcamResolution(camera.value("name").toString(), QSize(1280, 720));
    entry->trigger();
    QCOMPARE(panel.Webcam()->Panel(), window);
    QTRY_COMPARE_WITH_TIMEOUT(window->size(), QSize(600, 337), 10000);
    QCOMPARE(window->pos(), at);
    QTRY_VERIFY_WITH_TIMEOUT(window->HasFrameView(), 10000);
    // "None" turns it off and ends the preview.
    QPointer<WebcamPanel> alive(window);
    none->trigger();
    QVERIFY(Button(&panel, "button_webcam")->isChecked());
    QVERIFY(!CSettingManager::getInstance()->IsWebcamOn());
    QVERIFY(alive.isNull());
    QVERIFY(!panel.Webcam()->Panel());
    panel.SlotMenuWebcamTriggered(nullptr);
}

// The countdown refused: the engine's webcam recording is cancelled; a
// camera the engine cannot open: its code is reported. Neither leaves a
// frame or a webcam window.
void tst_ScreenRecordPanelWebcam::refusedOrFailedStartShowsNothing()
{
    RecordManager manager;
    manager.InitMultiMedia();
    CSettingManager::getInstance()->SwitchScreenOn(false);
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    bool answer = false;
    int asked = 0;
    connect(&panel, &ScreenRecordPanel::SignalStartRecordWebcam, &panel, [&](bool& ok) {
        ++asked;
        ok = answer;
    }, Qt::DirectConnection);
    QSignalSpy failed(&panel, &ScreenRecordPanel::SignalRecordFailed);
    QCOMPARE(panel.SlotStartRecordWebcam(), -1);
    QCOMPARE(asked, 1);
    QCOMPARE(manager.m_nState, int(MediaManager::kStateIdle));
    QCOMPARE(failed.count(), 0);
    QVERIFY(!panel.RecordWidget());
    QMap<QString, QVariant> gone;
    gone["name"] = "No Such Camera";
    gone["id"] = "/dev/video99";
    manager.SelectWebcam(gone);
    answer = true;
    const int code = panel.SlotStartRecordWebcam();
    QVERIFY(code != 0 && code != -1);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toInt(), code);
    QVERIFY(!panel.RecordWidget());
    QVERIFY(!panel.Webcam()->Panel());
    QCOMPARE(manager.m_nState, int(MediaManager::kStateIdle));
}

void tst_ScreenRecordPanelWebcam::flipFromTheFrame_data()
{
    QTest::addColumn<int>("flip");
    QTest::newRow("none") << 2;
    QTest::newRow("horizontal") << 1;
    QTest::newRow("vertical") << 0;
    QTest::newRow("both") << -1;
}

void tst_ScreenRecordPanelWebcam::flipFromTheFrame()
{
    QFETCH(int, flip);
    if (!PxTest::hasDisplay())
        QSKIP("needs the test session's display");
    QVERIFY(EnsureRecording());
    emit m_pPanel->RecordWidget()->SignalFlipChanged(flip);
    QCOMPARE(Stored("Flip").toInt(), flip);
    CSettingManager::getInstance()->ReadWebcamSetting();
    QCOMPARE(Stored("Flip").toInt(), flip);
    // The picture keeps coming through the flip.
    QVERIFY(m_pPanel->Webcam()->Panel());
    QTRY_VERIFY_WITH_TIMEOUT(m_pPanel->Webcam()->Panel()->HasFrameView(), 10000);
}

void tst_ScreenRecordPanelWebcam::recognitionFromTheFrame()
{
    if (!PxTest::hasDisplay())
        QSKIP("needs the test session's display");
    QVERIFY(EnsureRecording());
    QFile::remove(ConfigManager::getInstance()->CacheDirPath() + "/record/game.ini");
    RecordScreenWidget* frame = m_pPanel->RecordWidget();
    WebcamPanel* window = m_pPanel->Webcam()->Panel();
    emit frame->SignalRecognizeChanged(2);
    QCOMPARE(Stored("Recognize").toInt(), 2);
    QCOMPARE(Stored("Recognize_Switch").toBool(), true);
    QCOMPARE(window->RecognizeCode(), 2);
    QTest::qWait(200);
    QCOMPARE(PxAppTest::visibleMessageBoxes(), 0);
    // Person matting tells once what it asks of the machine.
    emit frame->SignalRecognizeChanged(1);
    QCOMPARE(Stored("Recognize").toInt(), 1);
    QTRY_COMPARE(PxAppTest::visibleMessageBoxes(), 1);
    PxAppTest::closeMessageBoxes();
    QTRY_COMPARE(PxAppTest::visibleMessageBoxes(), 0);
    emit frame->SignalRecognizeChanged(1);
    QTest::qWait(200);
    QCOMPARE(PxAppTest::visibleMessageBoxes(), 0);
    emit frame->SignalRecognizeChanged(0);
    QCOMPARE(Stored("Recognize_Switch").toBool(), false);
    QCOMPARE(Stored("Recognize").toInt(), 1);
    QCOMPARE(window->RecognizeCode(), 0);
    CSettingManager::getInstance()->ReadWebcamSetting();
    QCOMPARE(Stored("Recognize_Switch").toBool(), false);
    // A background chosen while recognition is off turns it on again with
    // the stored method, and the recording toolbar shows it.
    emit frame->SignalSelectBk(QString());
    QCOMPARE(Stored("Recognize_Switch").toBool(), true);
    QCOMPARE(window->RecognizeCode(), 1);
    QCOMPARE(frame->Toolbar()->RecCode(), 1);
    emit frame->SignalRecognizeChanged(0);
}

// Three seconds and more of the camera alone with the circle shape through
// REC: the frame carries the toolbar under the webcam window, the toolbar's
// screenshot is the webcam's picture, and the file is black outside the
// circle.
void tst_ScreenRecordPanelWebcam::webcamOnlyRecordingWithCircle()
{
    if (!PxTest::hasDisplay())
        QSKIP("needs the test session's display");
    QVERIFY(EnsureRecording());
    ScreenRecordPanel* panel = m_pPanel;
    RecordScreenWidget* frame = panel->RecordWidget();
    WebcamPanel* window = panel->Webcam()->Panel();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->size(), QSize(600, 337));
    QCOMPARE(window->ShapeCode(), 1);
    QVERIFY(!window->Toolbar()->isVisible());
    RecordToolbar* toolbar = frame->Toolbar();
    QCOMPARE(toolbar->NoteStateValue(), int(RecordToolbar::NoteWebcam));
    const QRect w = window->geometry();
    QCOMPARE(toolbar->pos(), QPoint(w.left() + (w.width() - toolbar->width()) / 2, w.bottom() + 2));
    QVERIFY(frame->GetRECRegion().isNull());
    // Moving the window takes the toolbar along.
    window->move(w.topLeft() + QPoint(-40, -30));
    panel->SlotWebcamMoved();
    QCOMPARE(toolbar->pos(), QPoint(w.left() - 40 + (w.width() - toolbar->width()) / 2, w.bottom() - 30 + 2));
    QCOMPARE(m_pManager->m_nState, int(MediaManager::kStateRecording));
    QTRY_VERIFY_WITH_TIMEOUT(toolbar->GetDuration() >= 3, 20000);
    // PX_SCREEN_SHOT=file keeps a picture of the screen to look at.
    if (!qEnvironmentVariableIsEmpty("PX_SCREEN_SHOT"))
        QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("PX_SCREEN_SHOT"));

    QSignalSpy images(panel, &ScreenRecordPanel::SignalAddImageItem);
    emit frame->SignalScreenShot();
    QTRY_COMPARE_WITH_TIMEOUT(images.count(), 1, 5000);
    const QString shot = images.first().first().toString();
    QVERIFY2(shot.startsWith(m_dir.path() + "/screenshot/") && shot.endsWith("_screenshot.png"), qPrintable(shot));
    QCOMPARE(QImage(shot).size(), QSize(1280, 720));
    // A second shot within the same second gets a name of its own.
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 5000);
    emit frame->SignalScreenShot();
    QTRY_COMPARE_WITH_TIMEOUT(images.count(), 2, 5000);
    QVERIFY(images.at(1).first().toString() != shot);

    const int before = m_pFinished->count();
    panel->StopRecord();
    QTRY_VERIFY_WITH_TIMEOUT(!panel->RecordWidget(), 10000);
    QVERIFY(!panel->Webcam()->Panel());
    QCOMPARE(m_pManager->m_nState, int(MediaManager::kStateIdle));
    QTRY_VERIFY_WITH_TIMEOUT(m_pFinished->count() > before, 60000);
    const QString file = m_pFinished->last().first().toString();
    QVERIFY2(file.startsWith(CSettingManager::GetRecordCachePath() + "/video/"), qPrintable(file));
    const QJsonObject probe = PxTest::probe(file);
    const double d = PxTest::probeDuration(probe);
    QVERIFY2(d > 2.5 && d < 20.0, qPrintable(QString::number(d)));
    const QJsonObject video = probe.value("streams").toArray().at(0).toObject();
    QCOMPARE(video.value("codec_type").toString(), QString("video"));
    QCOMPARE(video.value("width").toInt(), 1280);
    QCOMPARE(video.value("height").toInt(), 720);
    const QString still = m_dir.filePath("still.png");
    QCOMPARE(PxTest::runProgram("ffmpeg", { "-nostdin", "-y", "-ss", "1", "-i", file, "-frames:v", "1", still })
                 .exitCode,
             0);
    const QImage picture(still);
    QCOMPARE(picture.size(), QSize(1280, 720));
    for (const QPoint& corner : { QPoint(2, 2), QPoint(1277, 2), QPoint(2, 717), QPoint(1277, 717) })
        QVERIFY2(IsBlack(picture.pixelColor(corner)), qPrintable(picture.pixelColor(corner).name()));
    const QColor middle = picture.pixelColor(640, 200);
    QVERIFY2(middle.red() + middle.green() + middle.blue() > 90, qPrintable(middle.name()));
}

void tst_ScreenRecordPanelWebcam::reRecordPreviewTakesTheSettings()
{
    // A webcam-only recording started again: the preview shows the new
    // recording's camera with the shape and background the settings have.
    if (!PxTest::hasDisplay())
        QSKIP("needs the test session's display");
    QVERIFY(EnsureRecording());
    WebcamPanel* window = m_pPanel->Webcam()->Panel();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->ShapeCode(), 1);
    auto frameView = [window]() -> QWidget* {
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->inherits("YuvWidgetMac"))
                return child;
        return nullptr;
    };
    QPointer<QWidget> before = frameView();
    QVERIFY(before);
    CSettingManager* settings = CSettingManager::getInstance();
    settings->SetWebcamSetting(QStringLiteral("Shape"), 0);
    settings->SetWebcamSetting(QStringLiteral("Background"), QStringLiteral(":/res/none.png"));
    m_pPanel->SlotReRecordScreen();
    QCOMPARE(m_pManager->m_nState, int(MediaManager::kStateRecording));
    QCOMPARE(window->ShapeCode(), 0);
    QCOMPARE(window->BkImage(), QStringLiteral(":/res/none.png"));
    // The old picture went with the old recording; a new one draws.
    QVERIFY(!before);
    QVERIFY(frameView());
    settings->SetWebcamSetting(QStringLiteral("Shape"), 1);
    settings->SetWebcamSetting(QStringLiteral("Background"), QString());
    m_pPanel->StopRecord();
    QTRY_VERIFY_WITH_TIMEOUT(m_pManager->m_nState == int(MediaManager::kStateIdle), 10000);
}

// A camera that stops delivering during a screen recording: the webcam
// window closes, the camera is deselected and the tip comes at most once a
// second however often the engine reports it; other codes, and any code
// while nothing records, change nothing.
void tst_ScreenRecordPanelWebcam::cameraFailureTipAtMostOncePerSecond()
{
    if (!PxTest::hasDisplay())
        QSKIP("needs the test session's display");
    const QMap<QString, QVariant> camera = TestCamera(*m_pManager);
    QVERIFY(!camera.isEmpty());
    m_pManager->SelectWebcam(camera);
    CSettingManager::getInstance()->SwitchScreenOn(true);
    // A page that records nothing hears the same engine, as the program's
    // other pages do: it takes no tip.
    ScreenRecordPanel idle(ScreenRecordPanel::ModeGame);
    idle.InitRecordManager(m_pManager);
    QSignalSpy idleTips(&idle, &ScreenRecordPanel::SignalCameraTipShown);
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(m_pManager);
    QSignalSpy tips(&panel, &ScreenRecordPanel::SignalCameraTipShown);
    // Idle: nothing happens.
    emit m_pManager->SignalSampleWebcamError(30);
    QCOMPARE(m_pManager->m_mapWebcam, camera);
    Button(&panel, "button_micro")->setChecked(true);
    Button(&panel, "button_speaker")->setChecked(true);
    Button(&panel, "button_webcam")->setChecked(false);
    {
        PxAppTest::SoundQuestionAnswerer answer;
        Button(&panel, "button_rec")->click();
    }
    QVERIFY(panel.RecordWidget());
    QTRY_VERIFY_WITH_TIMEOUT(panel.Webcam()->Panel() && panel.Webcam()->Panel()->isVisible(), 10000);
    // Another code is not a lost camera.
    emit m_pManager->SignalSampleWebcamError(29);
    QVERIFY(panel.Webcam()->Panel());
    QCOMPARE(tips.count(), 0);
    emit m_pManager->SignalSampleWebcamError(30);
    emit m_pManager->SignalSampleWebcamError(30);
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.first().first().toString(),
             QString("Your webcam might be occupied by other programs or has been disconnected."));
    QVERIFY(!panel.Webcam()->Panel());
    // Deselected, then chosen afresh from the listing: the camera still
    // listed is its default again.
    QCOMPARE(m_pManager->m_mapWebcam.value("name"), camera.value("name"));
    QTest::qWait(300);
    emit m_pManager->SignalSampleWebcamError(30);
    QCOMPARE(tips.count(), 1);
    QTest::qWait(ScreenRecordPanel::kCameraTipIntervalMs + 200);
    if (!qEnvironmentVariableIsEmpty("PX_SCREEN_SHOT"))
        QGuiApplication::primaryScreen()->grabWindow(0).save(qEnvironmentVariable("PX_SCREEN_SHOT") + ".tip.png");
    emit m_pManager->SignalSampleWebcamError(30);
    QCOMPARE(tips.count(), 2);
    QCOMPARE(idleTips.count(), 0);
    // The recording goes on without the webcam.
    QCOMPARE(m_pManager->m_nState, int(MediaManager::kStateRecording));
    panel.StopRecord();
    QTRY_VERIFY_WITH_TIMEOUT(!panel.RecordWidget(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_pManager->m_nState == int(MediaManager::kStateIdle), 10000);
    m_pManager->SelectWebcam(camera);
}

// The region menu's "Record without Screen": the webcam settings dialog in
// its recording variant; its REC turns the screen off and starts the camera
// alone, its Cancel changes nothing.
void tst_ScreenRecordPanelWebcam::recordWithoutScreenStartsFromTheDialog()
{
    if (!PxTest::hasDisplay())
        QSKIP("needs the test session's display");
    m_pManager->SelectWebcam(TestCamera(*m_pManager));
    CSettingManager::getInstance()->SwitchScreenOn(true);
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(m_pManager);
    panel.show();
    Button(&panel, "button_micro")->setChecked(true);
    Button(&panel, "button_speaker")->setChecked(true);
    PxAppTest::SoundQuestionAnswerer answer;
    bool rec = false;
    int dialogs = 0;
    QTimer driver;
    driver.setInterval(100);
    connect(&driver, &QTimer::timeout, [&]() {
        auto* dialog = qobject_cast<WebcamSetting*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (!rec) {
            ++dialogs;
            dialog->reject();
        } else if (dialog->Form().rec_button->isEnabled()) {
            ++dialogs;
            dialog->Form().rec_button->click();
        }
    });
    driver.start();
    QAction* noScreen = panel.RegionMenu()->NoScreenAction();
    panel.SlotSelectRegion(noScreen);
    QCOMPARE(dialogs, 1);
    QVERIFY(CSettingManager::getInstance()->IsScreenOn());
    QVERIFY(!panel.RecordWidget());
    rec = true;
    panel.SlotSelectRegion(noScreen);
    QCOMPARE(dialogs, 2);
    QVERIFY(!CSettingManager::getInstance()->IsScreenOn());
    QTRY_VERIFY_WITH_TIMEOUT(panel.RecordWidget(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(panel.Webcam()->Panel() && panel.Webcam()->Panel()->isVisible(), 10000);
    QCOMPARE(panel.RecordWidget()->Toolbar()->NoteStateValue(), int(RecordToolbar::NoteWebcam));
    panel.StopRecord();
    QTRY_VERIFY_WITH_TIMEOUT(!panel.RecordWidget(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_pManager->m_nState == int(MediaManager::kStateIdle), 10000);
}

PX_APP_TEST_MAIN(tst_ScreenRecordPanelWebcam, "tst_screenrecordpanelwebcam")
#include "tst_screenrecordpanelwebcam.moc"
