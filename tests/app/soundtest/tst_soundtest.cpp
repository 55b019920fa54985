/*
 * Drives the sound test dialog through its form, choosing devices, moving sliders and clicking
 * buttons, then checks the dialog, the record manager and the stored settings. Each dialog is
 * given a RecordManager through InitRecordManager() before it is used, and the manager is declared
 * first so that it outlives the dialog. The settings belong to one shared CSettingManager, so some
 * tests set the switch they depend on before they fill the dialog. Tests that need real devices or
 * audible sound are skipped when PulseAudio is absent.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QLabel>
#include <QScopeGuard>
#include <QtTest>

#include <cmath>
#include <limits>

#include "AppTestMain.h"
#include "PXApplication.h"
#include "ConfigManager.h"
#include "PxTestEnv.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "soundsettings/CSoundSettingsPane.h"
#include "device/LevelMeter.h"
#include "soundtest/SoundTest.h"

namespace {
// The loudest sample in two seconds of what the system-sound sink plays,
// in dB (ffmpeg's volumedetect); -91 for digital silence.
double systemSoundPeak()
{
    const PxTest::ProgramResult r = PxTest::runProgram(
        QStringLiteral("ffmpeg"), {"-nostdin", "-hide_banner", "-f", "pulse", "-i", "system_sound.monitor", "-t", "2",
                                   "-af", "volumedetect", "-f", "null", "-"},
        30000);
    // ffmpeg writes the measurement to its error output, not to standard output.
    const QString text = QString::fromUtf8(r.err);
    const int at = text.indexOf(QStringLiteral("max_volume:"));
    // The 11 skips the label itself, so "max_volume: -12.3 dB" gives -12.3. Without the label, as
    // when ffmpeg fails, the result counts as silence.
    return at < 0 ? -91.0 : text.mid(at + 11).section(QStringLiteral(" dB"), 0, 0).trimmed().toDouble();
}
}

class tst_SoundTest : public QObject
{
    Q_OBJECT

private slots:
    void levelToMeter_data();
    void levelToMeter();
    void microphoneSwitchedOn();
    void monitorWritesWhatArrives();
    void noneStopsTheTest();
    void closingStoresVolumes_data();
    void closingStoresVolumes();
    void settingsButtonStartsVolumeControl();
    void speakerTestPlays();
    void textsInTheUsersLanguage_data();
    void textsInTheUsersLanguage();
};

// The meter cuts off and does not round: 0.457 gives 45 and 0.999 gives 99. Values outside 0 to 1
// are held at the ends.
void tst_SoundTest::levelToMeter_data()
{
    QTest::addColumn<float>("level");
    QTest::addColumn<int>("meter");
    QTest::newRow("0.457") << 0.457f << 45;
    QTest::newRow("0.999") << 0.999f << 99;
    QTest::newRow("full") << 1.0f << 100;
    QTest::newRow("over full") << 1.5f << 100;
    QTest::newRow("silence") << 0.0f << 0;
    QTest::newRow("negative") << -0.2f << 0;
    QTest::newRow("-inf") << -std::numeric_limits<float>::infinity() << 0;
    // Converting NaN to an integer is undefined in C++, so it has to be caught before the
    // conversion.
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << 0;
}

void tst_SoundTest::levelToMeter()
{
    QFETCH(float, level);
    QFETCH(int, meter);
    QCOMPARE(LevelToMeter(level), meter);
    // Silence after a loud level empties the bar rather than freezing it.
    RecordManager manager;
    SoundTest dialog;
    dialog.InitRecordManager(&manager);
    // Moves the bar off zero first, so that the rows expecting 0 prove a real change.
    dialog.SlotMicroDataChanged(nullptr, 0, 2, 0.3f);
    dialog.SlotMicroDataChanged(nullptr, 0, 2, level);
    QCOMPARE(dialog.Form().progress_micro->value(), meter);
}

void tst_SoundTest::microphoneSwitchedOn()
{
    if (!PxTest::hasPulse())
        QSKIP("needs the test session's PulseAudio");
    // Must be set before InitRecordManager(), which selects the list entry from this switch.
    CSettingManager::getInstance()->SwitchMicroOn(false);
    RecordManager manager;
    SoundTest dialog;
    dialog.InitRecordManager(&manager);
    QComboBox* list = dialog.Form().cmb_micro;
    // At least one device, plus the closing entry that stands for none.
    QVERIFY(list->count() >= 2);
    QCOMPARE(list->currentIndex(), list->count() - 1);
    QVERIFY(!dialog.Form().button_micro_test->isEnabled());
    // Picking a device turns the microphone setting on, enables the test button and hands the
    // device to the manager, as checked below.
    list->setCurrentIndex(0);
    QVERIFY(CSettingManager::getInstance()->IsMicroOn());
    QVERIFY(dialog.Form().button_micro_test->isEnabled());
    QCOMPARE(manager.m_mapMicro.value("name").toString(), list->itemText(0));
    // Ends the sampling before the dialog and the manager are destroyed.
    manager.StopSampleMicro();
}

void tst_SoundTest::monitorWritesWhatArrives()
{
    RecordManager manager;
    SoundTest dialog;
    dialog.InitRecordManager(&manager);
    dialog.Form().slider_micro->setValue(50);
    QTest::mouseClick(dialog.Form().button_micro_test, Qt::LeftButton);
    QVERIFY(dialog.IsMicroMonitorRunning());
    QCOMPARE(dialog.Form().button_micro_test->text(), QStringLiteral("Stop"));
    // 441 frames of two channels with two bytes each make 1764 bytes, the count expected below.
    QByteArray block(441 * 2 * 2, '\0');
    // The slot is called directly, so the number of bytes does not depend on what a microphone
    // delivers.
    dialog.SlotMicroResampleDataChanged(reinterpret_cast<const uint8_t*>(block.constData()), 441, 2);
    QCOMPARE(dialog.MonitorBytesWritten(), qint64(1764));
    // The same button starts and stops the monitor, and its text changes between "Test" and
    // "Stop".
    QTest::mouseClick(dialog.Form().button_micro_test, Qt::LeftButton);
    QVERIFY(!dialog.IsMicroMonitorRunning());
    // Without a monitor the data is dropped.
    dialog.SlotMicroResampleDataChanged(reinterpret_cast<const uint8_t*>(block.constData()), 441, 2);
    QCOMPARE(dialog.Form().button_micro_test->text(), QStringLiteral("Test"));
}

// Choosing the last entry, none, while the test sound plays must stop it, turn the setting off and
// disable the button, all without a further click.
void tst_SoundTest::noneStopsTheTest()
{
    if (!PxTest::hasPulse())
        QSKIP("needs the test session's PulseAudio");
    CSettingManager::getInstance()->SwitchSpeakerOn(true);
    RecordManager manager;
    SoundTest dialog;
    dialog.InitRecordManager(&manager);
    QComboBox* list = dialog.Form().cmb_speaker;
    QVERIFY(list->count() >= 2);
    QTest::mouseClick(dialog.Form().button_speaker_test, Qt::LeftButton);
    QVERIFY(dialog.IsSpeakerTestRunning());
    list->setCurrentIndex(list->count() - 1);
    QVERIFY(!dialog.IsSpeakerTestRunning());
    QVERIFY(!CSettingManager::getInstance()->IsSpeakerOn());
    QVERIFY(!dialog.Form().button_speaker_test->isEnabled());
    // The setting is shared, so it is switched on again for the tests that follow.
    CSettingManager::getInstance()->SwitchSpeakerOn(true);
}

// Each way of leaving the dialog keeps the volumes, Escape included: there is no way to cancel
// them.
void tst_SoundTest::closingStoresVolumes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << QStringLiteral("ok");
    QTest::newRow("close") << QStringLiteral("close");
    QTest::newRow("Escape") << QStringLiteral("escape");
}

void tst_SoundTest::closingStoresVolumes()
{
    QFETCH(QString, how);
    RecordManager manager;
    SoundTest dialog;
    dialog.InitRecordManager(&manager);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Derived from the row's name, so a value left by another row is unlikely to pass. The
    // microphone gets 17 to 66 and the speaker 60 to 89.
    const int micro = 17 + qHash(how) % 50, speaker = 60 + qHash(how) % 30;
    dialog.Form().slider_micro->setValue(micro);
    dialog.Form().slider_speaker->setValue(speaker);
    if (how == QLatin1String("ok"))
        QTest::mouseClick(dialog.Form().button_ok, Qt::LeftButton);
    else if (how == QLatin1String("close"))
        dialog.close();
    else
        QTest::keyClick(&dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(CSettingManager::getInstance()->GetMicroVolume(), micro);
    QCOMPARE(CSettingManager::getInstance()->GetSpeakerVolume(), speaker);
}

void tst_SoundTest::settingsButtonStartsVolumeControl()
{
    QStringList started;
    // Stands in for starting a program: it notes the path and reports success, so nothing is
    // really run.
    CSoundSettingsPane::setForTests([&started](const QString& program, const QStringList&) {
        started << program;
        return true;
    });
    RecordManager manager;
    SoundTest dialog;
    dialog.InitRecordManager(&manager);
    const QByteArray path = qgetenv("PATH");
    // No volume control installed: nothing starts.
    QTemporaryDir bin;
    // With an empty folder as the only search path, a volume control installed on the machine is
    // not found.
    qputenv("PATH", bin.path().toLocal8Bit());
    QTest::mouseClick(dialog.Form().button_micro_setting, Qt::LeftButton);
    QVERIFY(started.isEmpty());
    QFile fake(bin.filePath("pavucontrol"));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("#!/bin/sh\n");
    fake.close();
    fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The other settings button is used this time, so both are covered: each leads to the volume
    // control.
    QTest::mouseClick(dialog.Form().button_speaker_setting, Qt::LeftButton);
    // The path and the starter are restored before the comparison, because a failure returns at
    // once. The starter also refers to a local list and must not outlive it.
    qputenv("PATH", path);
    CSoundSettingsPane::setForTests({});
    QCOMPARE(started, QStringList{bin.filePath("pavucontrol")});
}

void tst_SoundTest::speakerTestPlays()
{
    if (!PxTest::hasPulse())
        QSKIP("needs the test session's PulseAudio");
    // The chime lies beside the program, not beside this test.
    ConfigManager::getInstance()->m_strAppDirPath = PxTest::treeDir() + "/bin";
    // Without the chime the test would only measure silence, so a missing file is reported here
    // first.
    QVERIFY(QFile::exists(PxTest::treeDir() + "/bin/conf/audio/smile.mp3"));
    RecordManager manager;
    SoundTest dialog;
    dialog.InitRecordManager(&manager);
    dialog.Form().slider_speaker->setValue(100);
    QTest::mouseClick(dialog.Form().button_speaker_test, Qt::LeftButton);
    QVERIFY(dialog.IsSpeakerTestRunning());
    // Gives playback time to begin before the two seconds of recording.
    QTest::qWait(300);
    const double peak = systemSoundPeak();
    // Stopped before the check, so a failure does not leave the sound playing. The peak was
    // already measured.
    QTest::mouseClick(dialog.Form().button_speaker_test, Qt::LeftButton);
    // Far above the -91 of silence, yet low enough to allow for a quiet chime.
    QVERIFY2(peak > -40.0, qPrintable(QString::number(peak)));
}

void tst_SoundTest::textsInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("systemSound");
    QTest::newRow("English") << "English" << "works properly:" << "Default Audio Device";
    QTest::newRow("German") << "German" << "richtig funktionieren:" << QString::fromUtf8("Standard-Audiogerät");
}

// The words are spelt right and found in the user's language, the
// system-sound entry too, which stays the one selected.
void tst_SoundTest::textsInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, message);
    QFETCH(QString, systemSound);
    // Set before the dialog is built, so its texts are made in this language.
    PXApplication::s_instance->SetCurrentLanguage(language);
    // Puts English back on every way out, a failed check included.
    const auto back = qScopeGuard([] { PXApplication::s_instance->SetCurrentLanguage("English"); });
    // With the system sound off the list would open on its last entry, not on the first.
    CSettingManager::getInstance()->SwitchSpeakerOn(true);
    RecordManager manager;
    SoundTest dialog;
    dialog.InitRecordManager(&manager);
    QVERIFY2(dialog.Form().label_tip->text().endsWith(message), qPrintable(dialog.Form().label_tip->text()));
    QComboBox* list = dialog.Form().cmb_speaker;
    QCOMPARE(list->itemText(0), systemSound);
    QCOMPARE(list->currentIndex(), 0);
    // Only the text shown is translated. The manager keeps the English name, in German too.
    QCOMPARE(manager.m_mapSpeaker.value("name").toString(), QString("Default Audio Device"));
}

PX_APP_TEST_MAIN(tst_SoundTest, "tst_soundtest")

#include "tst_soundtest.moc"
