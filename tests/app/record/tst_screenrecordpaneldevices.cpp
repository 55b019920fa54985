// The screen page's source switches, device menus and level meters on the
// real engine and the test session's PulseAudio: devices are plugged in and
// pulled out by loading and unloading modules of the sound server.
#include <QtTest>

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <limits>

#include "AppTestMain.h"
#include "CErrorWidget.h"
#include "PxTestAudio.h"
#include "PXApplication.h"
#include "PxTestEnv.h"
#include "device/CDeviceMenu.h"
#include "device/LevelMeter.h"
#include "permissions/CPrivacyPermissions.h"
#include "record/ScreenRecordPanel.h"
#include "record/UIScreenRecordPanel.h"
#include "record/frame/RecordScreenWidget.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "soundtest/SoundTest.h"

using PXBase::CPrivacyPermissions;
using PXBase::EPermissionStatus;
using PXBase::EPrivacyPermission;

namespace {

// A microphone of the test session that exists while the object lives: a
// null sink to feed it and a source over that sink's monitor, as the
// session's own microphone is made (monitors are never listed as
// microphones).
class ScopedMicrophone
{
public:
    // The feeding sink has to be loaded first, because the source names that sink's monitor as its
    // master. A failed load is kept as -1 in the list for ok() to find.
    explicit ScopedMicrophone(const QString& name)
    {
        m_modules << Load({ "module-null-sink", "sink_name=" + name + "_feed",
                            "sink_properties=device.description=" + name + "_feed" });
        m_modules << Load({ "module-remap-source", "source_name=" + name, "master=" + name + "_feed.monitor",
                            "source_properties=device.description=" + name });
    }
    ~ScopedMicrophone() { Unplug(); }
    bool ok() const { return !m_modules.contains(-1); }
    // Unloads from the end of the list, so the source goes before the sink it hangs on. Each
    // number is taken out as it is handled, so the destructor finds nothing left after an earlier
    // call.
    void Unplug()
    {
        while (!m_modules.isEmpty()) {
            const int module = m_modules.takeLast();
            if (module >= 0)
                PxTest::runProgram("pactl", { "unload-module", QString::number(module) }, 10000);
        }
    }

private:
    // Gives the module number that pactl prints on success. A program that does not finish, a
    // non-zero exit code or output that is no number all give -1.
    static int Load(const QStringList& args)
    {
        const PxTest::ProgramResult r = PxTest::runProgram("pactl", QStringList{ "load-module" } + args, 10000);
        bool ok = false;
        const int module = QString::fromUtf8(r.out).trimmed().toInt(&ok);
        return r.finished && r.exitCode == 0 && ok ? module : -1;
    }

    // Module numbers in load order, the sink before the source; -1 stands for a load that failed.
    QList<int> m_modules;
};

CDeviceMenu* MenuOf(ScreenRecordPanel& panel, bool micro)
{
    return micro ? panel.MicroMenu() : panel.SpeakerMenu();
}

// The switches work the other way round from the settings: checked means the source is off,
// unchecked means it is on. The checks on isChecked() below depend on this.
QPushButton* SwitchOf(ScreenRecordPanel& panel, bool micro)
{
    return panel.findChild<QPushButton*>(micro ? "button_micro" : "button_speaker");
}

// Both rows name their bar "progress_forward", so a search over the whole panel could return the
// wrong one. Starting from the parent of the row's switch keeps it to one row; without a bar there
// the result is null.
QProgressBar* MeterOf(ScreenRecordPanel& panel, bool micro)
{
    QPushButton* sw = SwitchOf(panel, micro);
    // The row's tile holds the switch and the meter.
    for (QProgressBar* bar : sw->parentWidget()->findChildren<QProgressBar*>("progress_forward"))
        return bar;
    return nullptr;
}

// Returns a copy of the manager's map, so a test has to call it again to see a later change.
QMap<QString, QVariant> SelectedOf(RecordManager& manager, bool micro)
{
    return micro ? manager.m_mapMicro : manager.m_mapSpeaker;
}

// The menu's device entries, by name, as the user sees them on opening it.
QStringList OpenMenu(CDeviceMenu* menu)
{
    // The signal is emitted by hand, which runs the menu's own refresh without showing a popup.
    // Inside QTRY_VERIFY this happens again at every attempt, which is how the tests wait for a
    // device to appear or go.
    emit menu->Menu()->aboutToShow();
    QStringList names;
    for (QAction* action : menu->Menu()->actions())
        if (CDeviceMenu::IsDevice(action))
            names << action->text();
    return names;
}

// Null when no device entry has this name. Tests that pass the result on to Choose() make sure
// first that the name is listed. Entries can be replaced when the menu is rebuilt, so look them up
// afresh instead of keeping the pointer.
QAction* EntryNamed(CDeviceMenu* menu, const QString& name)
{
    for (QAction* action : menu->Menu()->actions())
        if (CDeviceMenu::IsDevice(action) && action->text() == name)
            return action;
    return nullptr;
}

QString DefaultName(bool micro)
{
    // The test session's microphone; the system sound is always recorded
    // from whatever the default output plays.
    return micro ? QStringLiteral("Microphone") : QStringLiteral("Default Audio Device");
}

// Does by hand what a click on an entry does: the check mark moves first, then the menu reports
// the action. setChecked() alone does not emit triggered, and choosing an entry that is already
// checked is still reported.
void Choose(CDeviceMenu* menu, QAction* action)
{
    action->setChecked(true);
    emit menu->Menu()->triggered(action);
}

// The text shown by the frame's toast; empty while it shows nothing.
QString ToastText(RecordScreenWidget* frame)
{
    QStringList lines;
    for (CErrorWidget* toast : frame->findChildren<CErrorWidget*>())
        if (toast->isVisible())
            for (QLabel* label : toast->findChildren<QLabel*>())
                lines << label->text();
    return lines.join('\n');
}

} // namespace

// Each test builds its own manager and panel, but the settings, the permission overrides, the
// environment, the language and the sound server are shared by the whole process. init() and
// cleanup() reset the first two; a test that touches the others puts them back itself.
class tst_ScreenRecordPanelDevices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void chooseDevice_data();
    void chooseDevice();
    void goneDeviceFallsBackToDefault();
    void lostDeviceEmptiesMeterAndRebuildsMenu_data();
    void lostDeviceEmptiesMeterAndRebuildsMenu();
    void lostDeviceDuringRecordingTellsTheFrame();
    void levelToMeter_data();
    void levelToMeter();
    void choosingDevicesRestartsSampling();
    void guards_data();
    void guards();
    void testAndSettingsButtons();
    void noDeviceDisablesTheSwitch();
    void retranslationKeepsDeviceNames();
    void systemSoundEntrySpeaksTheLanguage();
};

void tst_ScreenRecordPanelDevices::initTestCase()
{
    // Qt can queue a signal argument to another thread only if its type is registered under the
    // name used in the signal, and a raw byte pointer is not known to it by default.
    qRegisterMetaType<const uint8_t*>("const uint8_t*");
    if (!PxTest::hasPulse())
        QSKIP("needs the test session's sound server");
}

void tst_ScreenRecordPanelDevices::init()
{
    // Runs before every test function and every data row. Several tests switch sources off in the
    // shared settings, and the next one must not inherit that.
    CSettingManager* settings = CSettingManager::getInstance();
    settings->SwitchMicroOn(true);
    settings->SwitchSpeakerOn(true);
    settings->SwitchMicroGain(false);
    settings->SwitchMicroDenoise(false);
    settings->SwitchSpeakerGain(false);
    settings->SwitchMouseOn(true);
}

void tst_ScreenRecordPanelDevices::cleanup()
{
    // Also runs after a test that failed halfway, so a permission denied by one row cannot reach
    // the next.
    CPrivacyPermissions::ClearTestOverrides();
}

void tst_ScreenRecordPanelDevices::chooseDevice_data()
{
    QTest::addColumn<QList<CDeviceMenu::Device>>("devices");
    QTest::addColumn<CDeviceMenu::Device>("stored");
    QTest::addColumn<CDeviceMenu::Device>("chosen");
    // The entries are compared as whole maps. usb and usbAgain differ only in their id, which is
    // enough to tell which of the two was returned.
    const CDeviceMenu::Device usb{ { "id", "usb-1" }, { "name", "USB Mic" }, { "is_default", 0 } };
    const CDeviceMenu::Device usbAgain{ { "id", "usb-7" }, { "name", "USB Mic" }, { "is_default", 0 } };
    const CDeviceMenu::Device builtIn{ { "id", "pci-0" }, { "name", "Built-in" }, { "is_default", 1 } };
    QTest::newRow("nothing stored") << QList<CDeviceMenu::Device>{ usb, builtIn } << CDeviceMenu::Device() << builtIn;
    QTest::newRow("stored, listed") << QList<CDeviceMenu::Device>{ usb, builtIn } << usb << usb;
    // The stored id usb-1 is no longer listed, but the name is found under usb-7. The listed entry
    // must come back, not the stored one with its dead id.
    QTest::newRow("plugged in again, new id")
        << QList<CDeviceMenu::Device>{ usbAgain, builtIn } << usb << usbAgain;
    QTest::newRow("stored, gone") << QList<CDeviceMenu::Device>{ builtIn } << usb << builtIn;
}

void tst_ScreenRecordPanelDevices::chooseDevice()
{
    QFETCH(QList<CDeviceMenu::Device>, devices);
    QFETCH(CDeviceMenu::Device, stored);
    QFETCH(CDeviceMenu::Device, chosen);
    // The second argument is the fallback. Every row lists the built-in device last, so
    // devices.last() is always that one.
    QCOMPARE(CDeviceMenu::ChooseDevice(devices, devices.last(), stored), chosen);
}

void tst_ScreenRecordPanelDevices::goneDeviceFallsBackToDefault()
{
    const bool micro = true;
    RecordManager manager;
    manager.InitMultiMedia();
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    CDeviceMenu* menu = MenuOf(panel, micro);

    // Plugged in after the panel was bound, so the menu has to pick it up on a later opening; the
    // sound server may need a moment to list it.
    ScopedMicrophone spare("SpareDevice");
    QVERIFY(spare.ok());
    QTRY_VERIFY(OpenMenu(menu).contains("SpareDevice"));
    // The device entries come first, then "None" and the filters.
    QCOMPARE(menu->Menu()->actions().at(OpenMenu(menu).size()), menu->NoneAction());
    // Being listed does not select a device: the default stays in use until the user chooses the
    // new one.
    QCOMPARE(SelectedOf(manager, micro).value("name").toString(), DefaultName(micro));
    Choose(menu, EntryNamed(menu, "SpareDevice"));
    QCOMPARE(SelectedOf(manager, micro).value("name").toString(), QString("SpareDevice"));
    QCOMPARE(menu->Button()->toolTip(), QString("SpareDevice"));
    QVERIFY(!SwitchOf(panel, micro)->isChecked());

    // Kept while listed: the menu opened again checks it.
    QVERIFY(OpenMenu(menu).contains("SpareDevice"));
    QVERIFY(EntryNamed(menu, "SpareDevice")->isChecked());

    spare.Unplug();
    QTRY_VERIFY(!OpenMenu(menu).contains("SpareDevice"));
    // Opening the menu after the loss is enough to move the selection back to the default. The
    // manager's map, the check mark and the tooltip must all agree, and the source stays on.
    QCOMPARE(SelectedOf(manager, micro).value("name").toString(), DefaultName(micro));
    QVERIFY(EntryNamed(menu, DefaultName(micro))->isChecked());
    QCOMPARE(menu->Button()->toolTip(), DefaultName(micro));
    QVERIFY(!SwitchOf(panel, micro)->isChecked());
    // Sampling is stopped while panel and manager both still exist. Locals are destroyed in
    // reverse order, so the panel goes before the manager it is bound to.
    manager.StopSampleMicro();
    manager.StopSampleSpeaker();
}

void tst_ScreenRecordPanelDevices::lostDeviceEmptiesMeterAndRebuildsMenu_data()
{
    QTest::addColumn<bool>("micro");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("microphone pulled out") << true << 30 << true;
    QTest::newRow("system sound lost") << false << 30 << true;
    // Code 29 must change nothing, so the microphone stays plugged in for this row and both meter
    // and menu are expected to stay as they were.
    QTest::newRow("another code") << true << 29 << false;
}

void tst_ScreenRecordPanelDevices::lostDeviceEmptiesMeterAndRebuildsMenu()
{
    QFETCH(bool, micro);
    QFETCH(int, code);
    QFETCH(bool, rebuilt);
    RecordManager manager;
    manager.InitMultiMedia();
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    CDeviceMenu* menu = MenuOf(panel, micro);
    ScopedMicrophone spare("SpareDevice");
    QVERIFY(spare.ok());
    // Only a microphone can be plugged in by the test. The system sound row uses the default entry
    // instead, which is listed again after the rebuild.
    const QString name = micro ? QStringLiteral("SpareDevice") : DefaultName(false);
    QTRY_VERIFY(OpenMenu(menu).contains(name));
    Choose(menu, EntryNamed(menu, name));
    // A QPointer turns null when its action is deleted. It shows a rebuild even where a new entry
    // of the same name takes the old one's place.
    const QPointer<QAction> entry = EntryNamed(menu, name);
    if (micro)
        panel.SlotMicroDataChanged(nullptr, 0, 2, 0.8f);
    else
        panel.SlotSpeakerDataChanged(nullptr, 0, 2, 0.8f);
    // A level of 0.8 fills 80 of the bar's 100. The full bar is what makes the later drop to 0
    // visible.
    QCOMPARE(MeterOf(panel, micro)->value(), 80);

    // Pulled out; the engine may report it as well.
    if (micro && rebuilt)
        spare.Unplug();
    if (micro)
        emit manager.SignalSampleMicroError(code);
    else
        emit manager.SignalSampleSpeakerError(code);
    // Not at once: the sound server is given time to list what is left.
    QCOMPARE(MeterOf(panel, micro)->value(), 80);
    QVERIFY(entry);
    if (!rebuilt) {
        // Polling cannot prove that something never happens, so this row waits three times the
        // delay and then checks that nothing moved.
        QTest::qWait(ScreenRecordPanel::kResampleDelayMs * 3);
        QCOMPARE(MeterOf(panel, micro)->value(), 80);
        QVERIFY(entry);
        return;
    }
    QTRY_COMPARE(MeterOf(panel, micro)->value(), 0);
    // Checked without further waiting: once the meter is empty, the menu must already be rebuilt
    // and the default selected.
    QVERIFY(!entry);
    // The pulled microphone must be missing from the new menu, while the system sound's default
    // entry must be there again; hence the comparison with !micro.
    QCOMPARE(EntryNamed(menu, name) != nullptr, !micro);
    QVERIFY(EntryNamed(menu, DefaultName(micro))->isChecked());
    QCOMPARE(SelectedOf(manager, micro).value("name").toString(), DefaultName(micro));
    // The switch stays as it was.
    QVERIFY(micro ? CSettingManager::getInstance()->IsMicroOn() : CSettingManager::getInstance()->IsSpeakerOn());
    QVERIFY(!SwitchOf(panel, micro)->isChecked());
    manager.StopSampleMicro();
    manager.StopSampleSpeaker();
}

void tst_ScreenRecordPanelDevices::lostDeviceDuringRecordingTellsTheFrame()
{
    if (!PxTest::hasDisplay())
        QSKIP("needs the test session's display");
    RecordManager manager;
    manager.InitMultiMedia();
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    panel.UpdateDevice();
    QCOMPARE(panel.SlotStartRecordScreen(), 0);
    QVERIFY(panel.RecordWidget());
    // Waits, for up to 20 seconds, until the recording's duration counts, so that the errors below
    // arrive while it is really running.
    QTRY_VERIFY_WITH_TIMEOUT(panel.RecordWidget()->GetRecordDuration() >= 1, 20000);
    QCOMPARE(ToastText(panel.RecordWidget()), QString());

    emit manager.SignalSampleMicroError(ScreenRecordPanel::kDeviceLostCode);
    QTRY_VERIFY(ToastText(panel.RecordWidget()).contains("Your microphone is disconnected"));
    emit manager.SignalSampleSpeakerError(ScreenRecordPanel::kDeviceLostCode);
    QTRY_VERIFY(ToastText(panel.RecordWidget()).contains("Your audio is disconnected"));
    // The second message must not push out the first: ToastText() joins the labels of all visible
    // toasts, and both texts have to be in it.
    QVERIFY(ToastText(panel.RecordWidget()).contains("Your microphone is disconnected"));
    // Losing both devices does not end the recording; only the quit below does.
    QCOMPARE(manager.m_nState, int(MediaManager::kStateRecording));
    panel.SlotQuitRecordScreen();
    QVERIFY(!panel.RecordWidget());
    // Idle again: a lost device rebuilds the menu and tells nobody.
    emit manager.SignalSampleMicroError(ScreenRecordPanel::kDeviceLostCode);
    // With no recording frame left, the emptied meter is the sign that the signal took the idle
    // path.
    QTRY_COMPARE(MeterOf(panel, true)->value(), 0);
    manager.StopSampleMicro();
    manager.StopSampleSpeaker();
}

void tst_ScreenRecordPanelDevices::levelToMeter_data()
{
    QTest::addColumn<bool>("micro");
    QTest::addColumn<bool>("on");
    QTest::addColumn<float>("level");
    QTest::addColumn<int>("meter");
    const float inf = std::numeric_limits<float>::infinity();
    // The meter cuts off and does not round: 0.999 gives 99 and 0.457 gives 45, so 100 is reached
    // only by a full level.
    QTest::newRow("0.999") << true << true << 0.999f << 99;
    QTest::newRow("0.457") << false << true << 0.457f << 45;
    QTest::newRow("full") << true << true << 1.0f << 100;
    // Levels outside 0 to 1 are held at the ends of the bar: 3.5 gives 100, while -0.4 and minus
    // infinity give 0. Not-a-number also has to give 0.
    QTest::newRow("above full") << false << true << 3.5f << 100;
    QTest::newRow("60 dB down") << true << true << 0.0f << 0;
    QTest::newRow("quieter still") << true << true << -0.4f << 0;
    QTest::newRow("digital silence") << true << true << -inf << 0;
    QTest::newRow("silence, system sound") << false << true << -inf << 0;
    QTest::newRow("not a number") << false << true << std::numeric_limits<float>::quiet_NaN() << 0;
    // The level alone would give 75; the switch is what keeps the bar at 0 here.
    QTest::newRow("switched off") << true << false << 0.75f << 0;
}

void tst_ScreenRecordPanelDevices::levelToMeter()
{
    QFETCH(bool, micro);
    QFETCH(bool, on);
    QFETCH(float, level);
    QFETCH(int, meter);
    // LevelToMeter() knows nothing of the switch, so the row that is switched off still expects 75
    // from it. The meter column describes the bar on the panel.
    QCOMPARE(LevelToMeter(level), on ? meter : 75);
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    // Unchecked means on, so the loud level fed first really reaches the bar. setChecked() emits
    // no clicked signal, so handlers of a click do not run.
    SwitchOf(panel, micro)->setChecked(false);
    auto feed = [&](float value) {
        if (micro)
            panel.SlotMicroDataChanged(nullptr, 0, 2, value);
        else
            panel.SlotSpeakerDataChanged(nullptr, 0, 2, value);
    };
    // After a loud level, so that a meter left where it was shows.
    feed(0.75f);
    QCOMPARE(MeterOf(panel, micro)->value(), 75);
    SwitchOf(panel, micro)->setChecked(!on);
    feed(level);
    QCOMPARE(MeterOf(panel, micro)->value(), meter);
    // A level for one source must not reach the other row's bar.
    QCOMPARE(MeterOf(panel, !micro)->value(), 0);
}

void tst_ScreenRecordPanelDevices::choosingDevicesRestartsSampling()
{
    // The process number in the name keeps test runs going on at the same time from writing each
    // other's file.
    const QString tone = QDir::temp().filePath(QStringLiteral("px_devices_tone_%1.wav").arg(QCoreApplication::applicationPid()));
    QVERIFY(PxTest::makeTone(tone, 440, 0.6, 30));
    RecordManager manager;
    manager.InitMultiMedia();
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    CDeviceMenu* menu = panel.MicroMenu();
    QProgressBar* meter = MeterOf(panel, true);
    QVERIFY(OpenMenu(menu).contains("Microphone"));
    PxTest::TonePlayer player;
    // The tone goes into the sink that feeds the session's microphone, so the levels below come
    // from real sampling and not from a slot called by the test.
    QVERIFY(player.play("mic_feed", tone));

    Choose(menu, EntryNamed(menu, "Microphone"));
    // The exact level depends on the sound server, so any value above half counts as hearing the
    // tone.
    QTRY_VERIFY_WITH_TIMEOUT(meter->value() > 50, 15000);

    // "None": off at once, and levels still on their way keep it empty.
    Choose(menu, menu->NoneAction());
    QCOMPARE(meter->value(), 0);
    QVERIFY(SwitchOf(panel, true)->isChecked());
    QVERIFY(!CSettingManager::getInstance()->IsMicroOn());
    QCOMPARE(menu->Button()->toolTip(), QString("None"));
    // Stands for a level that was already under way when the source went off; the panel has to
    // drop it.
    panel.SlotMicroDataChanged(nullptr, 0, 2, 0.9f);
    QCOMPARE(meter->value(), 0);
    // Waits past the restart delay: a restart still pending from the earlier choice would fill the
    // bar again while the tone plays.
    QTest::qWait(ScreenRecordPanel::kResampleDelayMs * 3);
    QCOMPARE(meter->value(), 0);

    // The same device again: sampled afresh.
    OpenMenu(menu);
    QVERIFY(menu->NoneAction()->isChecked());
    Choose(menu, EntryNamed(menu, "Microphone"));
    QVERIFY(CSettingManager::getInstance()->IsMicroOn());
    QVERIFY(!SwitchOf(panel, true)->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(meter->value() > 50, 15000);

    // The source button off and on again: empty at once, then sampled.
    SwitchOf(panel, true)->click();
    QCOMPARE(meter->value(), 0);
    QVERIFY(!CSettingManager::getInstance()->IsMicroOn());
    QVERIFY(menu->NoneAction()->isChecked());
    SwitchOf(panel, true)->click();
    QVERIFY(CSettingManager::getInstance()->IsMicroOn());
    QVERIFY(EntryNamed(menu, "Microphone")->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(meter->value() > 50, 15000);
    manager.StopSampleMicro();
    QFile::remove(tone);
}

void tst_ScreenRecordPanelDevices::guards_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("microphone switch") << "micro" << false;
    QTest::newRow("microphone menu") << "micro" << true;
    QTest::newRow("system sound switch") << "speaker" << false;
    QTest::newRow("system sound menu") << "speaker" << true;
    QTest::newRow("webcam switch") << "webcam" << false;
}

void tst_ScreenRecordPanelDevices::guards()
{
    QFETCH(QString, source);
    QFETCH(bool, byMenu);
    const bool micro = source == "micro";
    CSettingManager* settings = CSettingManager::getInstance();
    // The opposite of what init() sets. With everything stored as off, a refused attempt that
    // stored "on" all the same would show in the checks at the end.
    settings->SwitchMicroOn(false);
    settings->SwitchSpeakerOn(false);
    settings->SwitchWebcamOn(false);
    RecordManager manager;
    manager.InitMultiMedia();
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    QSignalSpy authorize(&panel, &ScreenRecordPanel::SignalPopupAuthorize);
    QPushButton* sw = panel.findChild<QPushButton*>("button_" + source);
    QVERIFY(sw->isChecked());
    // Read while the sound server can still be reached, because the menu choice below needs an
    // entry to pick. The webcam row has no use for a device menu here.
    const QStringList devices = source == "webcam" ? QStringList() : OpenMenu(MenuOf(panel, micro));

    // No permission, or no sound server to record the system sound from.
    const QByteArray server = qgetenv("PULSE_SERVER");
    if (micro)
        CPrivacyPermissions::setForTests(EPrivacyPermission::Microphone, EPermissionStatus::Denied);
    else if (source == "webcam")
        CPrivacyPermissions::setForTests(EPrivacyPermission::Camera, EPermissionStatus::Denied);
    else
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
    if (byMenu) {
        QVERIFY(!devices.isEmpty());
        Choose(MenuOf(panel, micro), EntryNamed(MenuOf(panel, micro), devices.first()));
    } else {
        // click() does nothing on a disabled button, and the switch may be disabled where no
        // device is present, such as a machine without a camera.
        sw->setEnabled(true);
        sw->click();
    }
    // Put back before the first check, because a failing QCOMPARE leaves the function at once and
    // later tests would find no sound server.
    qputenv("PULSE_SERVER", server);
    CPrivacyPermissions::ClearTestOverrides();

    QCOMPARE(authorize.count(), 1);
    // The click unchecked the switch, and Choose() checked a device entry. The refusal has to take
    // both back, to a checked switch and a checked "None".
    QVERIFY(sw->isChecked());
    if (byMenu)
        QVERIFY(MenuOf(panel, micro)->NoneAction()->isChecked());
    // A refusal stores nothing.
    QVERIFY(!settings->IsMicroOn());
    QVERIFY(!settings->IsSpeakerOn());
    QVERIFY(!settings->IsWebcamOn());
    if (source != "webcam")
        QCOMPARE(SelectedOf(manager, micro).value("name").toString(), DefaultName(micro));

    // The test buttons ask for both the microphone and the sound server.
    if (micro) {
        CPrivacyPermissions::setForTests(EPrivacyPermission::Microphone, EPermissionStatus::Denied);
        panel.SlotTestSpeaker();
        CPrivacyPermissions::ClearTestOverrides();
        // The spy counts from the start of the test, so 2 means one further request on top of the
        // one above.
        QCOMPARE(authorize.count(), 2);
    }
}

void tst_ScreenRecordPanelDevices::testAndSettingsButtons()
{
    RecordManager manager;
    manager.InitMultiMedia();
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    panel.UpdateDevice();
    int dialogs = 0;
    // The sound test is modal and holds up the call that opens it. This timer still fires in the
    // dialog's event loop, counts the dialog and closes it; without it the test would hang.
    QTimer closer;
    closer.setInterval(50);
    connect(&closer, &QTimer::timeout, [&dialogs]() {
        if (auto* test = qobject_cast<SoundTest*>(QApplication::activeModalWidget())) {
            ++dialogs;
            test->reject();
        }
    });
    closer.start();

    // Off: nothing opens.
    SwitchOf(panel, true)->click();
    QVERIFY(SwitchOf(panel, true)->isChecked());
    panel.SlotTestMicro();
    // Needs no waiting: a dialog would have been closed by the timer, and so counted, before
    // SlotTestMicro() returned.
    QCOMPARE(dialogs, 0);
    // On: the sound test, and the menus are read again afterwards.
    panel.SlotTestSpeaker();
    QCOMPARE(dialogs, 1);
    QVERIFY(EntryNamed(panel.SpeakerMenu(), DefaultName(false))->isChecked());
    QVERIFY(panel.MicroMenu()->NoneAction()->isChecked());

    QSignalSpy settingsPage(&panel, &ScreenRecordPanel::SignalClickedSetting);
    QPushButton* mouse = panel.findChild<QPushButton*>("button_mouse");
    // The mouse switch is turned round like the others: unchecked means on, as init() stored it.
    // Its settings button is hidden while the mouse is off.
    QVERIFY(!mouse->isChecked());
    mouse->click();
    QVERIFY(!CSettingManager::getInstance()->IsMouseOn());
    QPushButton* mouseSet = mouse->parentWidget()->findChild<QPushButton*>("button_set");
    QVERIFY(mouseSet->isHidden());
    mouse->click();
    QVERIFY(CSettingManager::getInstance()->IsMouseOn());
    QVERIFY(!mouseSet->isHidden());
    mouseSet->click();
    panel.SlotSetKeyboard();
    // Each request carries a number: the mouse row's button sends 3 and the keyboard slot sends 4,
    // in the order they were used.
    QCOMPARE(settingsPage.count(), 2);
    QCOMPARE(settingsPage.at(0).first().toInt(), 3);
    QCOMPARE(settingsPage.at(1).first().toInt(), 4);
    manager.StopSampleMicro();
    manager.StopSampleSpeaker();
}

void tst_ScreenRecordPanelDevices::noDeviceDisablesTheSwitch()
{
    // No manager bound: nothing is listed.
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.UpdateMicroInfo();
    QVERIFY(!SwitchOf(panel, true)->isEnabled());
    QVERIFY(SwitchOf(panel, true)->isChecked());
    QVERIFY(panel.MicroMenu()->NoneAction()->isChecked());
    QCOMPARE(panel.MicroMenu()->Button()->toolTip(), QString("None"));
    // The stored switch waits for a device to come back.
    QVERIFY(CSettingManager::getInstance()->IsMicroOn());

    RecordManager manager;
    manager.InitMultiMedia();
    panel.InitRecordManager(&manager);
    panel.UpdateMicroInfo();
    // The panel showed the source as off only for want of a device. The stored setting was still
    // on, so the switch comes back on without a click.
    QVERIFY(SwitchOf(panel, true)->isEnabled());
    QVERIFY(!SwitchOf(panel, true)->isChecked());
    manager.StopSampleMicro();
}

void tst_ScreenRecordPanelDevices::retranslationKeepsDeviceNames()
{
    // With the system sound off, the retranslation has to deal with a device name on one button
    // and "None" on the other.
    CSettingManager::getInstance()->SwitchSpeakerOn(false);
    RecordManager manager;
    manager.InitMultiMedia();
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    panel.UpdateDevice();
    QCOMPARE(panel.MicroMenu()->Button()->toolTip(), QString("Microphone"));
    // No language is changed here; the event alone makes the panel set its texts again.
    // sendEvent() returns after it is handled, so the checks can follow directly.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&panel, &change);
    QCOMPARE(panel.MicroMenu()->Button()->toolTip(), QString("Microphone"));
    // The full device name is checked in the tooltip; of the button's text only the start is
    // compared.
    QVERIFY(panel.MicroMenu()->Button()->text().startsWith("Micro"));
    // The leading blanks belong to the button's text and are part of the comparison.
    QCOMPARE(panel.SpeakerMenu()->Button()->text(), QString("      None"));
    manager.StopSampleMicro();
}

void tst_ScreenRecordPanelDevices::systemSoundEntrySpeaksTheLanguage()
{
    CSettingManager::getInstance()->SwitchSpeakerOn(true);
    RecordManager manager;
    manager.InitMultiMedia();
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(&manager);
    panel.UpdateDevice();
    QCOMPARE(panel.SpeakerMenu()->Button()->toolTip(), QString("Default Audio Device"));
    // The language belongs to the application, not to the panel, so it is set back to English
    // before the test ends.
    PXApplication::s_instance->SetCurrentLanguage("German");
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&panel, &change);
    // The literal holds a letter outside ASCII, so its bytes are decoded as UTF-8 explicitly.
    const QString german = QString::fromUtf8("Standard-Audiogerät");
    QCOMPARE(panel.SpeakerMenu()->Button()->toolTip(), german);
    QStringList entries;
    for (QAction* action : panel.SpeakerMenu()->Group()->actions())
        entries << action->text();
    QVERIFY2(entries.contains(german), qPrintable(entries.join(',')));
    // The device itself keeps the engine's name.
    QCOMPARE(manager.m_mapSpeaker.value("name").toString(), QString("Default Audio Device"));
    PXApplication::s_instance->SetCurrentLanguage("English");
    // sendEvent() does not take ownership, so the same event on the stack can be sent a second
    // time. The entry must return to its English text.
    QApplication::sendEvent(&panel, &change);
    QCOMPARE(panel.SpeakerMenu()->Button()->toolTip(), QString("Default Audio Device"));
    manager.StopSampleSpeaker();
    manager.StopSampleMicro();
}

PX_APP_TEST_MAIN(tst_ScreenRecordPanelDevices, "tst_screenrecordpaneldevices")
#include "tst_screenrecordpaneldevices.moc"
