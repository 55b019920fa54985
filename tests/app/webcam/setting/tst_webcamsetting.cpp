/*
 * Drives the webcam settings dialog through its own widgets, as a user would, and checks what ends
 * up in the settings store, in the RecordManager and on the dialog's pages. init() writes the same
 * settings before a test runs, so a test that needs other values stores them before it builds its
 * dialog. Where cameras matter, the dialog is handed a manager, is shown, and is then polled until
 * HasPreview() turns true, because sampling starts in the background. The settings singleton, the
 * ini file with the tip flag and the PX_TEST_CAMERA variable outlive a single test, so what one
 * test leaves there is seen by the next.
 */
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QScopeGuard>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include "AppTestMain.h"
#include "cameras/CCameraList.h"
#include "ConfigManager.h"
#include "PXMessageBox.h"
#include "settings/CSettingManager.h"
#include "record/toolbar/WebcamToolbar.h"
#include "shell/RecordManager.h"
#include "webcam/background/BackgroundSelectBox.h"
#include "webcam/guide/WebcamGuidBox.h"
#include "webcam/setting/CMyComboBox.h"
#include "webcam/setting/WebcamSetting.h"

namespace {
// Returns a copy of the singleton's map, so a result kept in a variable is a snapshot that later
// stores don't change. cancelStoresNothing() depends on that.
QMap<QString, QVariant> storedWebcam()
{
    return CSettingManager::getInstance()->m_webcamMap;
}

void store(const QMap<QString, QVariant>& map)
{
    CSettingManager::getInstance()->SetWebcamSetting(map);
}

// The one-time tip on what matting asks of the machine was seen before.
void markAiTipSeen()
{
    QSettings(ConfigManager::getInstance()->CacheDirPath() + "/record/game.ini", QSettings::IniFormat)
        .setValue("AiTips", true);
}

// Starts from what is stored, so keys other than these six keep their values, and returns the map
// without storing it. Tests change single entries and pass the result to store().
QMap<QString, QVariant> plainSettings()
{
    QMap<QString, QVariant> map = storedWebcam();
    map["Position"] = 1;
    map["Shape"] = 0;
    // 2 means no flip; the other codes are in the rows of flipFromStore_data().
    map["Flip"] = 2;
    map["Recognize_Switch"] = false;
    // 1 is person matting, remembered here although the switch is off. Turning the switch on
    // therefore asks for matting first, which the recognition tests build on.
    map["Recognize"] = 1;
    map["Background"] = QString();
    return map;
}

// One camera the system lists until it is unplugged; the engine cannot
// open it, so its preview fails as a camera taken away would.
class UnpluggableCamera : public ICameraLister
{
public:
    // Read at each Devices() call, so clearing it makes the camera vanish from the next listing
    // without any signal being sent.
    bool plugged = true;
    QList<CameraDevice> Devices() override
    {
        if (!plugged)
            return {};
        return { CameraDevice{ QStringLiteral("/dev/video97"), QStringLiteral("Unplugged Cam") } };
    }
    QList<QSize> Resolutions(const QString&) override { return { QSize(640, 480) }; }
    QList<int> FrameRates(const QString&) override { return { 30 }; }
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here; a slot ending in _data only supplies the rows for its namesake. A new test has to be
// declared in this section to run at all.
class tst_WebcamSetting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rowsPerMode_data();
    void rowsPerMode();
    void flipFromStore_data();
    void flipFromStore();
    void livePreviewOnTheTestCamera();
    void recognitionSwitch();
    void unavailableMattingIsNeverChosen();
    void cancelStoresNothing();
    void noCameraPage();
    void unpluggedCameraFallsBack();
    void recordModeMicrophoneNone();
    void aiTipOnce();
    void comboAnnouncesPopup();
    void guideSlidesInAndOut();
};

// Qt Test calls this before each test function and again before each data row, so settings applied
// by one row don't reach the next.
void tst_WebcamSetting::init()
{
    store(plainSettings());
}

void tst_WebcamSetting::rowsPerMode_data()
{
    QTest::addColumn<bool>("record");
    QTest::newRow("settings") << false;
    QTest::newRow("record") << true;
}

// The dialog gets no manager and is never shown: this checks only what the constructor sets up for
// either mode.
void tst_WebcamSetting::rowsPerMode()
{
    QFETCH(bool, record);
    WebcamSetting dialog(record);
    UIWebcamSetting& ui = dialog.Form();
    QCOMPARE(dialog.windowTitle(), record ? QString("Record Webcam") : QString("Advanced Settings"));
    // isVisibleTo() tells whether the row would show if the dialog did. isVisible() would be false
    // for every widget here, as the dialog stays closed.
    QVERIFY(ui.row_webcam->isVisibleTo(&dialog));
    QVERIFY(ui.row_resolution->isVisibleTo(&dialog));
    QVERIFY(ui.row_flip->isVisibleTo(&dialog));
    QCOMPARE(ui.row_position->isVisibleTo(&dialog), !record);
    QCOMPARE(ui.row_speaker->isVisibleTo(&dialog), record);
    QCOMPARE(ui.row_micro->isVisibleTo(&dialog), record);
    QVERIFY(!ui.button_rect->isVisibleTo(&dialog));
    QVERIFY(!ui.button_circle->isVisibleTo(&dialog));
    QCOMPARE(ui.rec_button->isVisibleTo(&dialog), record);
    QCOMPARE(ui.button_ok->isVisibleTo(&dialog), !record);
    QCOMPARE(ui.button_cancel->isVisibleTo(&dialog), !record);
    // Without a manager there is no preview, so neither confirming button can be used, whichever
    // of the two the mode shows.
    QVERIFY(!ui.button_ok->isEnabled());
    QVERIFY(!ui.rec_button->isEnabled());
    // Position 1 comes from plainSettings(); flipFromStore() checks that 3 reads as Bottom Right.
    QCOMPARE(ui.label_position->text(), QString("Position (Top Right)"));
    // Tabs switch the page.
    ui.button_bkg->click();
    QCOMPARE(ui.stack_page->currentIndex(), 1);
    ui.button_general->click();
    QCOMPARE(ui.stack_page->currentIndex(), 0);
}

// The stored number packs two check buttons into one: 2 is neither, 1 is x only, 0 is y only and
// -1 is both. An unknown number such as 5 counts as neither and is saved as 2, so applying the
// dialog also repairs the stored value.
void tst_WebcamSetting::flipFromStore_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("x");
    QTest::addColumn<bool>("y");
    QTest::addColumn<int>("saved");
    QTest::newRow("none") << 2 << false << false << 2;
    QTest::newRow("horizontal") << 1 << true << false << 1;
    QTest::newRow("vertical") << 0 << false << true << 0;
    QTest::newRow("both") << -1 << true << true << -1;
    QTest::newRow("out of range") << 5 << false << false << 2;
}

void tst_WebcamSetting::flipFromStore()
{
    QFETCH(int, stored);
    QFETCH(bool, x);
    QFETCH(bool, y);
    QFETCH(int, saved);
    QMap<QString, QVariant> map = plainSettings();
    map["Flip"] = stored;
    map["Position"] = 3;
    // Must come before the dialog is built, since the buttons are checked right after construction
    // with no further loading call.
    store(map);
    WebcamSetting dialog(false);
    QCOMPARE(dialog.Form().button_flipx->isChecked(), x);
    QCOMPARE(dialog.Form().button_flipy->isChecked(), y);
    QCOMPARE(dialog.GetFlipCode(), saved);
    QCOMPARE(dialog.Form().label_position->text(), QString("Position (Bottom Right)"));
    dialog.ApplySetting();
    QCOMPARE(storedWebcam().value("Flip").toInt(), saved);
}

void tst_WebcamSetting::livePreviewOnTheTestCamera()
{
    // Declared before the dialog and so destroyed after it, because the dialog is given its
    // address. The other tests keep the same order.
    RecordManager manager;
    manager.InitMultiMedia();
    WebcamSetting dialog(false);
    UIWebcamSetting& ui = dialog.Form();
    dialog.InitRecordManager(false, &manager);
    // Resolutions from the largest down: the manager lists them smallest
    // first.
    QList<QMap<QString, QVariant> > cameras;
    QMap<QString, QVariant> def;
    QVERIFY(manager.GetWebcamDevices(cameras, def) >= 1);
    const QString camera = dialog.CurrentWebcam().value("name").toString();
    QCOMPARE(camera, def.value("name").toString());
    const QList<QSize> sizes = manager.GetWebcamResolutions(camera);
    // With a single size the smallest would already be the current one, and choosing it below
    // would change nothing.
    QVERIFY(sizes.size() >= 2);
    QCOMPARE(ui.combo_resolution->count(), sizes.size());
    // The combo runs opposite to the manager's list: with three sizes, entry 0 is compared with
    // size 2 and entry 2 with size 0.
    for (int i = 0; i < sizes.size(); ++i)
        QCOMPARE(ui.combo_resolution->itemData(i).toSize(), sizes.at(sizes.size() - 1 - i));
    QCOMPARE(ui.combo_resolution->currentData().toSize(), manager.GetSelectedWebcamResolution(camera));

    dialog.show();
    // The 30 seconds are only a limit; the wait ends as soon as the preview delivers.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.HasPreview(), 30000);
    QCOMPARE(ui.stack_webcam->currentIndex(), 0);
    QVERIFY(ui.button_ok->isEnabled());

    // A smaller size restarts the sampling after the pause.
    const int small = ui.combo_resolution->findData(sizes.first());
    ui.combo_resolution->setCurrentIndex(small);
    // The old preview is given up within the index change itself, before the event loop runs
    // again. The wait that follows can therefore only be met by the restarted sampling.
    QVERIFY(!dialog.HasPreview());
    QTRY_VERIFY_WITH_TIMEOUT(dialog.HasPreview(), 30000);
    QCOMPARE(dialog.CurrentResolution(), sizes.first());

    // The screenshot is written, then announced, under a unique name.
    QSignalSpy shots(&dialog, &WebcamSetting::SignalScreenShotFinished);
    QTest::qWait(500);
    ui.button_screenshot->click();
    // Counted without waiting: the signal has been sent by the time click() returns.
    QCOMPARE(shots.count(), 1);
    // Follows the first shot at once, so a name built from a time in seconds alone could come out
    // the same twice.
    ui.button_screenshot->click();
    QCOMPARE(shots.count(), 2);
    const QString first = shots.at(0).first().toString();
    const QString second = shots.at(1).first().toString();
    QVERIFY(first != second);
    QVERIFY(first.endsWith("_screenshot.png") || first.contains("_screenshot_"));
    QCOMPARE(QFileInfo(first).dir().dirName(), QString("screenshot"));
    // Loading both pictures shows that the announced paths hold complete, readable images.
    QVERIFY(!QImage(first).isNull());
    QVERIFY(!QImage(second).isNull());

    ui.button_flipx->click();
    ui.button_ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The flip went from the stored 2 to 1 by the click on the x button.
    QCOMPARE(storedWebcam().value("Flip").toInt(), 1);
    // OK also hands the camera and its size to the manager, where cancelStoresNothing() expects
    // both maps to stay empty.
    QCOMPARE(manager.m_mapWebcam.value("name").toString(), camera);
    QCOMPARE(manager.GetSelectedWebcamResolution(camera), sizes.first());
}

// Checks the recognition code the dialog reports and also the mask the engine really sends, so a
// setting that changes the widgets but never reaches the running sampling is caught.
void tst_WebcamSetting::recognitionSwitch()
{
    // The tip is a message box as well; if it came up, it would spoil the count of one expected
    // further down.
    markAiTipSeen();
    RecordManager manager;
    manager.InitMultiMedia();
    WebcamSetting dialog(false);
    UIWebcamSetting& ui = dialog.Form();
    dialog.InitRecordManager(false, &manager);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.HasPreview(), 30000);
    QVERIFY(!ui.radio_green->isEnabled());
    // What the engine sends: the share of transparent mask bytes of the
    // latest frame (the test picture has green areas).
    QMutex lock;
    // Stays -1 until a first frame arrives. Both values are written by the frame callback and read
    // by the test, so each access takes the lock.
    double transparent = -1;
    int frames = 0;
    // The direct connection runs the lambda inside the emission, on the emitting thread, while the
    // buffers are at hand. A queued call would get bare pointers to frames that may be gone, and
    // the lambda must not touch widgets.
    const QMetaObject::Connection watch = connect(&manager, &MediaManager::SignalWebcamYUVData, &manager,
            [&](const uint8_t*, const uint8_t* mask, int, int w, int h, int) {
                int zero = 0;
                for (int i = 0; mask && i < w * h; i += 7)
                    zero += mask[i] == 0;
                QMutexLocker guard(&lock);
                // Every seventh byte is sampled to keep the callback short. At 640 x 480 the loop
                // reads 43886 bytes and the division is by 43885, a difference that doesn't matter
                // for the limits used here. A frame without a mask counts as fully opaque.
                transparent = mask ? double(zero) / (w * h / 7) : 0.0;
                ++frames;
            },
            Qt::DirectConnection);
    // Cut before the counters go, whichever way the test ends.
    const auto unwatch = qScopeGuard([&] {
        // Disconnecting alone doesn't wait for a callback already running, which could still use
        // the lock and the counters on this stack, so the sampling is stopped as well.
        disconnect(watch);
        // No frame call still runs once the sampling has stopped.
        manager.StopSampleWebcam();
    });
    // Waits until five more frames have come, so that frames made under the previous setting are
    // past, and returns the share of the latest one. The lock is released during each 50 ms wait,
    // which also lets the dialog's events run. If frames stop for 30 seconds it returns -1, which
    // fails both kinds of check made on it.
    const auto settled = [&] {
        int seen;
        {
            QMutexLocker guard(&lock);
            seen = frames;
        }
        for (int waited = 0; waited < 30000; waited += 50) {
            {
                QMutexLocker guard(&lock);
                if (frames >= seen + 5)
                    return transparent;
            }
            QTest::qWait(50);
        }
        return -1.0;
    };
    QCOMPARE(settled(), 0.0);
    ui.button_bkg->click();
    ui.chk_switch->click();
    QVERIFY(ui.radio_green->isEnabled());
    // Person matting without a model says so (the hardware tip was seen),
    // and the green screen is chosen in its place.
    if (!MediaManager::IsPersonMattingAvailable()) {
        QTRY_COMPARE(PxAppTest::visibleMessageBoxes(), 1);
        QCOMPARE(dialog.GetRecCode(), 2);
        PxAppTest::closeMessageBoxes();
        ui.radio_ai->click();
    } else {
        QCOMPARE(dialog.GetRecCode(), 1);
    }
    ui.radio_green->click();
    QCOMPARE(dialog.GetRecCode(), 2);
    // At least one sampled byte in twenty has to be transparent, about 2200 of the 43885 at 640 x
    // 480.
    QVERIFY(settled() > 0.05);
    ui.chk_switch->click();
    QCOMPARE(dialog.GetRecCode(), 0);
    // Off: recognition 0 reaches the engine, the picture is whole again.
    QCOMPARE(settled(), 0.0);
    QVERIFY(!ui.select_box->isEnabled());
    // The running sampling took every change and still delivers.
    QVERIFY(dialog.HasPreview());
    ui.button_ok->click();
    QCOMPARE(storedWebcam().value("Recognize_Switch").toBool(), false);
    // Switch and choice are stored apart: GetRecCode() is 0 while the switch is off, yet the green
    // screen, 2, is remembered for the next time it is turned on.
    QCOMPARE(storedWebcam().value("Recognize").toInt(), 2);
}

// Where person matting cannot run, the dialog never takes it: not from
// the switch, not from its radio, not from what an older start stored;
// Apply stores what runs, and the toolbars built from it light nothing.
void tst_WebcamSetting::unavailableMattingIsNeverChosen()
{
    // With a model present, code 1 would be a valid result and the checks below would not hold.
    if (MediaManager::IsPersonMattingAvailable())
        QSKIP("a person-matting model is installed here");
    markAiTipSeen();
    store(plainSettings());
    RecordManager manager;
    manager.InitMultiMedia();
    {
        // The block ends the first dialog before other settings are stored and a second one is
        // built on the same manager.
        WebcamSetting dialog(false);
        UIWebcamSetting& ui = dialog.Form();
        dialog.InitRecordManager(false, &manager);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.HasPreview(), 30000);
        ui.button_bkg->click();
        // Both ways must end alike: one message box, the green radio checked and code 2. The
        // second round starts with green already chosen, so the AI radio has to lose its check
        // again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // The switch with the AI radio, then the radio itself.
            if (attempt == 0) {
                ui.chk_switch->click();
            } else {
                ui.radio_ai->click();
            }
            QTRY_COMPARE(PxAppTest::visibleMessageBoxes(), 1);
            QVERIFY(ui.radio_green->isChecked());
            QVERIFY(!ui.radio_ai->isChecked());
            QCOMPARE(dialog.GetRecCode(), 2);
            PxAppTest::closeMessageBoxes();
            // The first box must be gone before the next round, or it would pass for the box that
            // the radio should raise.
            QTRY_COMPARE(PxAppTest::visibleMessageBoxes(), 0);
        }
        ui.button_ok->click();
    }
    QCOMPARE(storedWebcam().value("Recognize_Switch").toBool(), true);
    // The store began with choice 1; it is now 2, because the dialog saves the method that took
    // its place.
    QCOMPARE(storedWebcam().value("Recognize").toInt(), 2);

    // Stored by a start that had the model: shown, and stored again, off.
    QMap<QString, QVariant> matting = plainSettings();
    matting["Recognize_Switch"] = true;
    matting["Recognize"] = 1;
    store(matting);
    WebcamToolbar toolbar(nullptr);
    toolbar.InitSetting(storedWebcam());
    // The map says on with method 1, but the toolbar reports 0 and leaves its AI button unchecked.
    QCOMPARE(toolbar.GetRecCode(), 0);
    QVERIFY(!toolbar.findChild<QPushButton*>("button_ai")->isChecked());
    WebcamSetting dialog(false);
    dialog.InitRecordManager(false, &manager);
    // Unlike a click on the switch, stored matting is not replaced by the green screen when
    // loading; recognition is simply off.
    QVERIFY(!dialog.Form().chk_switch->isChecked());
    QCOMPARE(dialog.GetRecCode(), 0);
    // No preview was waited for here, and click() does nothing on a disabled button, so OK is
    // enabled by hand.
    dialog.Form().button_ok->setEnabled(true);
    dialog.Form().button_ok->click();
    QCOMPARE(storedWebcam().value("Recognize_Switch").toBool(), false);
    manager.StopSampleWebcam();
}

// Changes flip and position in the widgets, then cancels: the whole stored map must equal its
// snapshot, and the manager must not have been given a camera or a size.
void tst_WebcamSetting::cancelStoresNothing()
{
    RecordManager manager;
    manager.InitMultiMedia();
    const QMap<QString, QVariant> before = storedWebcam();
    WebcamSetting dialog(false);
    UIWebcamSetting& ui = dialog.Form();
    dialog.InitRecordManager(false, &manager);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.HasPreview(), 30000);
    ui.button_flipy->click();
    ui.button_lb->click();
    QCOMPARE(ui.label_position->text(), QString("Position (Bottom Left)"));
    ui.button_cancel->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(storedWebcam(), before);
    QVERIFY(manager.m_mapWebcam.isEmpty());
    QVERIFY(manager.m_mapResolution.isEmpty());
}

// Follows the dialog from no camera to a preview and back. Pages of stack_webcam: 0 is the
// preview, 1 the failed camera and 2 no camera.
void tst_WebcamSetting::noCameraPage()
{
    qputenv("PX_TEST_CAMERA", "0");
    RecordManager manager;
    QList<QMap<QString, QVariant> > cameras;
    QMap<QString, QVariant> def;
    if (manager.GetWebcamDevices(cameras, def) > 0) {
        // QSKIP leaves the function at once, so the variable has to be set back first.
        qputenv("PX_TEST_CAMERA", "1");
        QSKIP("this machine has a camera of its own");
    }
    WebcamSetting dialog(true);
    UIWebcamSetting& ui = dialog.Form();
    dialog.InitRecordManager(true, &manager);
    QCOMPARE(ui.stack_webcam->currentIndex(), 2);
    QVERIFY(!ui.combo_webcam->isEnabled());
    QCOMPARE(ui.combo_webcam->currentText(), QString("None"));
    QVERIFY(!ui.rec_button->isEnabled());
    // The camera comes back: Refresh starts the preview on it.
    qputenv("PX_TEST_CAMERA", "1");
    ui.button_refresh->click();
    QVERIFY(ui.combo_webcam->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(dialog.HasPreview(), 30000);
    QCOMPARE(ui.stack_webcam->currentIndex(), 0);
    QVERIFY(ui.rec_button->isEnabled());
    // And goes again: opening the list finds none.
    qputenv("PX_TEST_CAMERA", "0");
    ui.combo_webcam->setEnabled(true);
    // Sent by hand, which makes the dialog read the camera list again without opening a popup on
    // the screen.
    emit ui.combo_webcam->aboutToShowPopup();
    QCOMPARE(ui.stack_webcam->currentIndex(), 2);
    QVERIFY(!dialog.HasPreview());
    QVERIFY(!ui.rec_button->isEnabled());
    qputenv("PX_TEST_CAMERA", "1");
}

// The camera previewed goes while the dialog is open: the engine's failure
// makes the dialog fall back to the default camera, restarted 500 ms later;
// with none left, the no-camera page.
void tst_WebcamSetting::unpluggedCameraFallsBack()
{
    UnpluggableCamera lister;
    // The lister lives on this stack. The guard below is declared after it and before the manager
    // and the dialog, so these two go first, then the lister is taken out of use, and only then is
    // it destroyed.
    CCameraList::setForTests(&lister);
    auto restore = qScopeGuard([]() {
        CCameraList::setForTests(nullptr);
        qputenv("PX_TEST_CAMERA", "1");
    });
    RecordManager manager;
    manager.InitMultiMedia();
    WebcamSetting dialog(false);
    UIWebcamSetting& ui = dialog.Form();
    dialog.InitRecordManager(false, &manager);
    dialog.show();
    QCOMPARE(ui.combo_webcam->currentText(), QString("Unplugged Cam"));
    QTRY_COMPARE_WITH_TIMEOUT(ui.stack_webcam->currentIndex(), 1, 30000);
    // A camera still listed that fails stays on the failed page.
    emit manager.SignalSampleWebcamError(30);
    // The error alone doesn't make the dialog switch cameras; only one that has left the list is
    // given up.
    QCOMPARE(ui.stack_webcam->currentIndex(), 1);
    QCOMPARE(dialog.CurrentWebcam().value("name").toString(), QString("Unplugged Cam"));
    // Nothing happens yet. The dialog notices the loss when the next error makes it look at the
    // list again.
    lister.plugged = false;
    emit manager.SignalSampleWebcamError(30);
    QCOMPARE(dialog.CurrentWebcam().value("name").toString(), CCameraList::TestCameraName());
    QCOMPARE(ui.combo_webcam->currentText(), CCameraList::TestCameraName());
    // The new camera is already selected, but sampling on it starts only after the delay.
    QVERIFY(!dialog.HasPreview());
    QTRY_VERIFY_WITH_TIMEOUT(dialog.HasPreview(), 30000);
    QCOMPARE(ui.stack_webcam->currentIndex(), 0);
    QVERIFY(ui.button_ok->isEnabled());
    // The test camera goes too: nothing is left.
    qputenv("PX_TEST_CAMERA", "0");
    emit manager.SignalSampleWebcamError(30);
    QCOMPARE(ui.stack_webcam->currentIndex(), 2);
    QVERIFY(!dialog.HasPreview());
    QVERIFY(!ui.button_ok->isEnabled());
    manager.StopSampleWebcam();
}

// Choosing None turns the microphone switch off and leaves the manager's chosen device as it was,
// so the device isn't lost by recording once without it.
void tst_WebcamSetting::recordModeMicrophoneNone()
{
    RecordManager manager;
    manager.InitMultiMedia();
    // Turned on first, so that the false found at the end can only come from the dialog.
    CSettingManager::getInstance()->SwitchMicroOn(true);
    const QMap<QString, QVariant> micro = manager.m_mapMicro;
    WebcamSetting dialog(true);
    UIWebcamSetting& ui = dialog.Form();
    dialog.InitRecordManager(true, &manager);
    QCOMPARE(ui.combo_micro->itemText(ui.combo_micro->count() - 1), QString("None"));
    ui.combo_micro->setCurrentIndex(ui.combo_micro->count() - 1);
    QVERIFY(!dialog.IsMicroOn());
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(ui.rec_button->isEnabled(), 30000);
    ui.rec_button->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(CSettingManager::getInstance()->IsMicroOn(), false);
    QCOMPARE(manager.m_mapMicro, micro);
    QVERIFY(CSettingManager::getInstance()->IsWebcamOn());
    // The position stays what the store had, though its row is hidden.
    QCOMPARE(storedWebcam().value("Position").toInt(), 1);
}

void tst_WebcamSetting::aiTipOnce()
{
    const QString ini = ConfigManager::getInstance()->CacheDirPath() + "/record/game.ini";
    // Removing the file brings back the state of a machine that never saw the tip.
    QFile::remove(ini);
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    WebcamSetting::PopupAiTips(&parent, true);
    QTRY_COMPARE(PxAppTest::visibleMessageBoxes(), 1);
    // The flag is on disk while the box is still open, so it doesn't depend on how the box is
    // closed.
    QVERIFY(QSettings(ini, QSettings::IniFormat).value("AiTips").toBool());
    WebcamSetting::PopupAiTips(&parent, true);
    // Gives a wrongly raised second box time to appear; the count stays at the one box still open.
    QTest::qWait(200);
    QCOMPARE(PxAppTest::visibleMessageBoxes(), 1);
    QVERIFY(!IsNeedShowAiTip());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<PXMessageBox*>(w))
            w->close();
    // Keys of others in the same file stay.
    QSettings(ini, QSettings::IniFormat).setValue("ShowBox", true);
    QVERIFY(!IsNeedShowAiTip());
    QVERIFY(QSettings(ini, QSettings::IniFormat).contains("ShowBox"));
}

// The signal has to come before the list opens, so that a slot can still refill the combo, as the
// camera list does.
void tst_WebcamSetting::comboAnnouncesPopup()
{
    CMyComboBox combo;
    combo.addItem("a");
    int seenCount = -1;
    connect(&combo, &CMyComboBox::aboutToShowPopup, &combo, [&] {
        combo.addItem("b");
        seenCount = combo.count();
    });
    combo.show();
    combo.showPopup();
    // -1 would mean the slot never ran by the time showPopup() returned; 2 shows that the item it
    // added was taken in.
    QCOMPARE(seenCount, 2);
    QVERIFY(combo.view()->isVisible());
    combo.hidePopup();
}

void tst_WebcamSetting::guideSlidesInAndOut()
{
    WebcamSetting dialog(false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.Form().button_bkg->click();
    // "How to use?" is enabled with recognition on.
    dialog.Form().chk_switch->setChecked(true);
    dialog.SetBackgroundEnable(true);
    markAiTipSeen();
    dialog.Form().button_use->click();
    WebcamGuidBox* guide = dialog.findChild<WebcamGuidBox*>();
    QVERIFY(guide);
    QCOMPARE(guide->size(), dialog.size());
    // Polled because the panel slides: it ends at the bottom edge, as wide as the dialog and
    // kPanelHeight high.
    QTRY_COMPARE(guide->Content()->geometry(),
                 QRect(0, dialog.height() - WebcamGuidBox::kPanelHeight, dialog.width(), WebcamGuidBox::kPanelHeight));
    // Closing destroys the guide once the event loop runs, so the raw pointer must not be used
    // after that; the QPointer turns null by itself.
    QPointer<WebcamGuidBox> alive(guide);
    guide->SlotClickedClose();
    QTRY_VERIFY(alive.isNull());
}

PX_APP_TEST_MAIN(tst_WebcamSetting, "tst_webcamsetting")
#include "tst_webcamsetting.moc"
