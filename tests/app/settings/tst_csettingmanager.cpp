/*
 * Drives the settings store against real INI files in an isolated cache folder and compares three
 * views of a value: the store's in-memory maps, its getters and option maps, and the bytes on
 * disk. A test starts from PxAppTest::freshUser() or freshStore(), may plant a file with
 * writeText(), and then builds a CSettingManager, because loading, mending and filling in defaults
 * happen in its constructor. Disk checks go through DiskSettings, and a second store over the same
 * folder plays the part of a restart. Permission overrides, the environment, the file size limit
 * and the after-sync hook belong to the whole process, so whatever changes them has to put them
 * back before the next test runs.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "CPublicFunction.h"

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AppTestEnv.h"
#include "CPublicFunction.h"
#include "settings/CSettingManager.h"
#include "settings/CSettingsFile.h"
#include "ConfigManager.h"
#include "LoggerObject.h"
#include "PXApplication.h"
#include "PxTestEnv.h"
#include "common/Util.h"
#include "permissions/CPrivacyPermissions.h"

using PXBase::CPrivacyPermissions;
using PXBase::EPermissionStatus;
using PXBase::EPrivacyPermission;

namespace {

// Ends in a slash so that file names can be appended directly. The path is asked for at each call
// and not kept, so it follows the cache folder in force at that moment.
QString settingDir()
{
    return ConfigManager::getInstance()->CacheDirPath() + "/setting/";
}

// Writes an INI file the way a user's older copy would look.
void writeText(const QString& path, const QByteArray& text)
{
    // QFile::open() does not create parent folders, and after freshUser() the setting folder does
    // not exist yet.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failing QVERIFY returns from this helper only. The calling test is marked as failed but
    // runs on with the file missing.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike here.
// Tests that compare against an earlier copy check its size first where that matters. Resource
// paths starting with ":/" work too.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file as it lies on disk: parsed from a copy of its own, since
// QSettings keeps files it has read in a cache of the process.
class DiskSettings
{
public:
    explicit DiskSettings(const QString& path)
    {
        // The temporary file has no name until open() has run, and close() flushes the bytes while
        // leaving the file in place. Both must come before QSettings opens it by name.
        m_copy.open();
        m_copy.write(readAll(path));
        m_copy.close();
        m_settings = std::make_unique<QSettings>(m_copy.fileName(), QSettings::IniFormat);
    }
    QSettings* operator->() { return m_settings.get(); }

private:
    // Declared before m_settings and therefore destroyed after it, so the copy exists for as long
    // as the QSettings that reads it.
    QTemporaryFile m_copy;
    std::unique_ptr<QSettings> m_settings;
};

// Lists direct keys only. Without a group these are the top-level ones, so "Micro/Volume" shows up
// neither as a key nor as "Volume" unless "Micro" is passed as the group.
QStringList keysOf(const QString& path, const QString& group = QString())
{
    DiskSettings settings(path);
    if (!group.isEmpty())
        settings->beginGroup(group);
    return settings->childKeys();
}

QStringList groupsOf(const QString& path)
{
    // The temporary DiskSettings lives until the end of the full expression, long enough for the
    // list to be returned by value.
    return DiskSettings(path)->childGroups();
}

// Takes "Group/Key", or a bare key for the top level, which QSettings stores in the [General]
// section. An absent key gives an invalid QVariant, which converts to 0, false or an empty string.
// A check against one of those values cannot tell "stored" from "absent".
QVariant valueOf(const QString& path, const QString& key)
{
    return DiskSettings(path)->value(key);
}

// A store over a first-start cache folder of its own.
std::unique_ptr<CSettingManager> freshStore()
{
    // Has to come before the constructor, which reads and writes the files of the current cache
    // folder straight away.
    PxAppTest::freshUser();
    return std::make_unique<CSettingManager>();
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. A new test needs its declaration here to be run at
// all.
class tst_CSettingManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void firstStartWritesDefaults();
    void missingKeyTakesItsDefault();
    void saveKeepsKeysTheMapsLack();
    void recordFileMissingValues();
    void badValueTakesItsDefault_data();
    void badValueTakesItsDefault();
    void deletedSettingFileComesBackOnSave();

    void videoOptionsOfAFreshStore();
    void audioOptionsOfAFreshStore();
    void qualityGivesEncoderQuality_data();
    void qualityGivesEncoderQuality();
    void filterMasks_data();
    void filterMasks();
    void recognizeCodeNeedsTheSwitch();
    void callerKeysAndReplacedKeys();

    void permissionsSwitchSourcesOff();
    void systemSoundNeedsTheSoundServer();
    void recordFlag();
    void smallGetters();

    void outputFolderAndSubFolders();
    void unusableOutputFolderFallsBack_data();
    void unusableOutputFolderFallsBack();
    void recentlyUsedSizes();
    void redDots_data();
    void redDots();
    void redDotFollowsTheVersion();
    void webcamSetter();

    void templates_data();
    void templates();
    void fileNameComponents_data();
    void fileNameComponents();
    void planNameStaysInsideItsFolder();

    void writesReplaceTheFileWhole();
    void fullDiskKeepsTheLastGoodFile();
    void copyDamagedAfterSyncKeepsTheLastGoodFile_data();
    void copyDamagedAfterSyncKeepsTheLastGoodFile();
    void crashLeftoversGoAtLoad();
    void damagedFileIsSetAsideAndChangesAreSaved_data();
    void damagedFileIsSetAsideAndChangesAreSaved();
};

// QtTest calls this after each test function and each data row, failed ones included. A test that
// leaves early through QVERIFY therefore cannot pass its permission overrides on to the next.
void tst_CSettingManager::cleanup()
{
    CPrivacyPermissions::ClearTestOverrides();
}

void tst_CSettingManager::firstStartWritesDefaults()
{
    const QString home = PxAppTest::freshUser();
    // Guards the premise. With a folder left over, the constructor would load existing files and
    // this would no longer be a first start.
    QVERIFY(!QFileInfo::exists(settingDir()));
    CSettingManager store;

    // "setting.ini" is the resource as it stands, other platform's keys too,
    // and the user may write it.
    const QString setting = store.SettingFilePath();
    QCOMPARE(setting, settingDir() + "setting.ini");
    // Compared byte by byte, so a file written out again through QSettings, which sets its own
    // order and quoting, would not pass for a plain copy.
    QCOMPARE(readAll(setting), readAll(":/res/conf/setting/setting.ini"));
    QVERIFY(groupsOf(setting).contains("Shortcuts"));
    // QFile::copy() from a Qt resource yields a read-only file, so the write permission has to be
    // given separately. Without it a later change by the user could be refused.
    QVERIFY(QFileInfo(setting).permissions() & QFile::WriteOwner);

    const QString output = home + "/Videos/Vorn Screen Recorder/Recording";
    // Just the two folder paths reach the disk at a first start. The switches and volumes in the
    // expected map further down are held in memory, which is why the file has no groups.
    QCOMPARE(keysOf(store.RecordFilePath()), QStringList({ "Default_Path", "Output_Path" }));
    QCOMPARE(groupsOf(store.RecordFilePath()), QStringList());
    QCOMPARE(valueOf(store.RecordFilePath(), "Output_Path").toString(), output);
    QCOMPARE(valueOf(store.RecordFilePath(), "Default_Path").toString(), output);
    QCOMPARE(store.GetOutputPath(), output);
    QCOMPARE(store.GetDefaultPath(), output);

    const QString webcam = store.WebcamFilePath();
    QCOMPARE(keysOf(webcam).size(), 6);
    QCOMPARE(valueOf(webcam, "Position").toInt(), 1);
    QCOMPARE(valueOf(webcam, "Shape").toInt(), 0);
    QCOMPARE(valueOf(webcam, "Flip").toInt(), 2);
    QCOMPARE(valueOf(webcam, "Recognize_Switch").toBool(), false);
    QCOMPARE(valueOf(webcam, "Recognize").toInt(), 0);
    QCOMPARE(valueOf(webcam, "Background").toString(), QString("../Resources/conf/webcam/bg_blur.png"));
    // The marks are written only when one is dismissed.
    QVERIFY(!QFileInfo::exists(store.RedDotFilePath()));

    // A map key joins group and key with an underscore: Micro/Volume in the file is Micro_Volume
    // here. The stream entry differs, as Stream/Stream_Name becomes plain Stream_Name. The whole
    // map is compared, so an extra key fails the test just as a missing one does.
    const QMap<QString, QVariant> expected = {
        { "Output_Path", output }, { "Default_Path", output }, { "Screen_Switch_On", true },
        { "Micro_Switch_On", true }, { "Micro_Volume", 50 }, { "Micro_Gain", false }, { "Micro_Denoise", false },
        { "Speaker_Switch_On", true }, { "Speaker_Volume", 50 }, { "Speaker_Gain", false },
        { "Webcam_Switch_On", true }, { "Mouse_Switch_On", true }, { "Keyboard_Switch_On", false },
        { "Stream_Name", "None" } };
    QCOMPARE(store.m_recordMap, expected);

    // QMap::keys() is sorted, so the expected list has to be in alphabetical order, whatever the
    // order in the file.
    QCOMPARE(store.m_generalMap.keys(), QStringList({ "Disable_Countdown", "Exit_program", "Run_program" }));
    QCOMPARE(store.m_shortcutsMap.size(), 13);
    QCOMPARE(store.m_shortcutsMap.value("Start_Stop").toString(), QString("Meta+Ctrl+Z"));
    QCOMPARE(store.m_shortcutsMap.value("FullScreenRecord").toString(), QString("Ctrl+Shift+0"));
    QCOMPARE(store.m_videoMap.value("Frame_Rate").toString(), QString("60"));
    QCOMPARE(store.m_mouseMap.value("Highlight_Color").toString(), QString("#FFD930"));

    QMap<QString, QVariant> defaults;
    store.GetDefaultSetting(defaults);
    // These are the sections the defaults cover. ShortcutsMac is among them while Shortcuts is
    // not, although the file on disk has a group of that name as well.
    QCOMPARE(defaults.keys(), QStringList({ "Audio", "General", "Keyboard", "Mouse", "ShortcutsMac", "Video" }));
    QCOMPARE(defaults.value("General").toMap().keys(), store.m_generalMap.keys());

    // Both roots get the same three subfolders: the chosen output folder and the record cache
    // under the application's data location.
    for (const QString& root : { output, CSettingManager::GetRecordCachePath() })
        for (const char* sub : { "video", "audio", "screenshot" })
            QVERIFY2(QFileInfo(root + "/" + sub).isDir(), qPrintable(root + "/" + sub));
    QCOMPARE(CSettingManager::GetRecordCachePath(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/temp");
}

void tst_CSettingManager::missingKeyTakesItsDefault()
{
    PxAppTest::freshUser();
    // An older copy: no Codec, a key this version does not know, and a
    // General section without the countdown key.
    writeText(settingDir() + "setting.ini",
        "[General]\nRun_program=false\nExit_program=true\n\n"
        "[Video]\nSize=0\nOutput_Format=MKV\nFrame_Rate=30\nFrame_Rate_Mode=0\nQuality=1\nOld_Key=7\n");
    CSettingManager store;
    // The stored file has no Codec line, so this "0" can only be the default, while MKV on the
    // next line differs from the default MP4 and must come from the file.
    QCOMPARE(store.m_videoMap.value("Codec"), QVariant(QString("0")));
    QCOMPARE(store.m_videoMap.value("Output_Format").toString(), QString("MKV"));
    // A key the defaults do not know is kept out of the map but not removed from the file, where
    // the checks below still find it with its value 7. Another version's setting thus survives the
    // load.
    QVERIFY(!store.m_videoMap.contains("Old_Key"));
    QCOMPARE(store.m_generalMap.value("Disable_Countdown").toString(), QString("false"));
    QCOMPARE(store.m_generalMap.value("Exit_program").toString(), QString("true"));
    QCOMPARE(store.m_audioMap.value("Sample_Rate").toInt(), 48000);

    const QString path = store.SettingFilePath();
    // Nothing has called UpdateSettingOption() in this test, so the constructor itself wrote the
    // missing defaults back.
    QCOMPARE(valueOf(path, "Video/Codec").toString(), QString("0"));
    QCOMPARE(valueOf(path, "Disable_Countdown").toString(), QString("false"));
    QCOMPARE(valueOf(path, "Video/Old_Key").toInt(), 7);
    QCOMPARE(keysOf(path, "ShortcutsMac").size(), 13);
    // Groups the defaults do not read are not added either.
    QVERIFY(!groupsOf(path).contains("Shortcuts"));
}

// A save merges the maps into the file key by key. It neither deletes what a map lacks nor
// rewrites the file from the maps alone.
void tst_CSettingManager::saveKeepsKeysTheMapsLack()
{
    PxAppTest::freshUser();
    writeText(settingDir() + "setting.ini", "[Video]\nCodec=1\nExtra=kept\n");
    {
        CSettingManager store;
        QMap<QString, QVariant> video = store.m_videoMap;
        // Dropping a key from the map must not count as a wish to delete it on disk.
        video.remove("Codec");
        video.insert("Frame_Rate", 25);
        store.m_videoMap = video;
        // This map holds the top-level keys. QSettings would write a real group called "General"
        // as [%General], apart from the [General] section it reads top-level keys from, so the
        // value would be lost on the next load.
        store.m_generalMap.insert("Disable_Countdown", true);
        store.UpdateSettingOption();
        // Saving does not refill the map either. Until the next load, memory lacks Codec while the
        // file still says 1.
        QVERIFY(!store.m_videoMap.contains("Codec"));
        const QString path = store.SettingFilePath();
        QCOMPARE(valueOf(path, "Video/Codec").toInt(), 1);
        QCOMPARE(valueOf(path, "Video/Extra").toString(), QString("kept"));
        QCOMPARE(valueOf(path, "Video/Frame_Rate").toInt(), 25);
        QCOMPARE(valueOf(path, "Disable_Countdown").toString(), QString("true"));
        // Top-level keys stay at the top level, not in a group of that name.
        QVERIFY(!groupsOf(path).contains("General"));
    }
    // After a restart the stored value is back.
    CSettingManager again;
    // Codec 1 and Frame_Rate 25 both differ from the defaults 0 and 60, so neither can have come
    // from filling in a missing key.
    QCOMPARE(again.m_videoMap.value("Codec").toInt(), 1);
    QCOMPARE(again.m_videoMap.value("Frame_Rate").toInt(), 25);
    QVERIFY(!again.IsNeedCountDown());
}

void tst_CSettingManager::recordFileMissingValues()
{
    const QString home = PxAppTest::freshUser();
    // The path is present but empty, which must count the same as absent. Speaker has a volume but
    // no switches, so its group is only partly filled.
    writeText(settingDir() + "record.ini", "[General]\nOutput_Path=\n\n[Speaker]\nVolume=80\n");
    CSettingManager store;
    const QString output = home + "/Videos/Vorn Screen Recorder/Recording";
    QCOMPARE(store.GetOutputPath(), output);
    // The output path is the exception among the record values: its default is written to the file
    // during loading, unlike the microphone volume checked below.
    QCOMPARE(valueOf(store.RecordFilePath(), "Output_Path").toString(), output);
    QCOMPARE(store.GetMicroVolume(), 50);
    QCOMPARE(store.GetSpeakerVolume(), 80);
    // A record default stands in memory only, until its setter runs.
    QVERIFY(!groupsOf(store.RecordFilePath()).contains("Micro"));
    store.SetMicroVolume(150);
    // The setter does not clamp: 150 arrives unchanged in the map, in the file and in the getter.
    // Code that uses the volume cannot take 100 as its upper bound.
    QCOMPARE(store.m_recordMap.value("Micro_Volume"), QVariant(150));
    QCOMPARE(valueOf(store.RecordFilePath(), "Micro/Volume").toInt(), 150);
    QCOMPARE(store.GetMicroVolume(), 150);
}

// "stored" is put behind the equals sign as raw bytes, and "fallback" is the text expected
// afterwards both in memory and on disk. The group "General" stands for the top level.
void tst_CSettingManager::badValueTakesItsDefault_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("fallback");
    const QString setting = QStringLiteral("setting.ini");
    const QString record = QStringLiteral("record.ini");
    QTest::newRow("video format") << setting << "Video" << "Output_Format" << QByteArray("EXE") << "MP4";
    // QSettings reads an unquoted comma as a string list, so this value is not the text "MP4,
    // MKV". It is refused as a whole even though its first element would be valid.
    QTest::newRow("video format list") << setting << "Video" << "Output_Format" << QByteArray("MP4, MKV") << "MP4";
    // A well-formed number that fits an int, so it takes a check of the range and not just of the
    // parsing to refuse it. "60fps" in the next row is the opposite case and fails as a number.
    QTest::newRow("frame rate huge") << setting << "Video" << "Frame_Rate" << QByteArray("2147483647") << "60";
    QTest::newRow("frame rate text") << setting << "Video" << "Frame_Rate" << QByteArray("60fps") << "60";
    QTest::newRow("frame rate zero") << setting << "Video" << "Frame_Rate" << QByteArray("0") << "60";
    QTest::newRow("size past the list") << setting << "Video" << "Size" << QByteArray("5") << "0";
    QTest::newRow("quality negative") << setting << "Video" << "Quality" << QByteArray("-1") << "2";
    // The codec is stored as a number, so a codec's name is refused even when it names a real one.
    QTest::newRow("codec as name") << setting << "Video" << "Codec" << QByteArray("H264") << "0";
    QTest::newRow("frame rate mode") << setting << "Video" << "Frame_Rate_Mode" << QByteArray("2") << "0";
    QTest::newRow("audio format") << setting << "Audio" << "Output_Format" << QByteArray("EXE") << "MP3";
    QTest::newRow("sample rate") << setting << "Audio" << "Sample_Rate" << QByteArray("1") << "48000";
    // The bit rate is kept in bits per second: 128 is far too small, and the default is 128000.
    QTest::newRow("bit rate in kbit") << setting << "Audio" << "Bit_Rate" << QByteArray("128") << "128000";
    QTest::newRow("colour") << setting << "Mouse" << "Highlight_Color" << QByteArray("yellowish") << "#FFD930";
    QTest::newRow("switch") << setting << "Mouse" << "Click_Effect" << QByteArray("2") << "false";
    QTest::newRow("top-level switch") << setting << "General" << "Disable_Countdown" << QByteArray("yes")
                                      << "false";
    QTest::newRow("volume") << record << "Micro" << "Volume" << QByteArray("2147483647") << "50";
    QTest::newRow("volume negative") << record << "Speaker" << "Volume" << QByteArray("-5") << "50";
    // QVariant turns the text "banana" into true, which is also the default. Only the comparison
    // as text shows whether the value was really replaced.
    QTest::newRow("source switch") << record << "Screen" << "Switch_On" << QByteArray("banana") << "true";
}

// A value no page offers would make every recording fail: the default stands
// in its place, the file is mended and the log names the key.
void tst_CSettingManager::badValueTakesItsDefault()
{
    QFETCH(QString, file);
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QByteArray, stored);
    QFETCH(QString, fallback);
    // The process number in the name keeps test runs that go on at the same time from sharing one
    // log.
    static const QString logName = QStringLiteral("tst_csettingmanager_%1.log").arg(QCoreApplication::applicationPid());
    // The comma expression drops the result of InitLogger() and yields true. As the initialiser of
    // a static it starts the logger once, on the first row, and not again for the rows after it.
    static const bool logging = (PXBase::LoggerObject::InitLogger(logName.toUtf8().constData()), true);
    Q_UNUSED(logging);
    const QString logPath = QCoreApplication::applicationDirPath() + "/log/" + logName;

    PxAppTest::freshUser();
    // Keys that stand before any section header are top-level keys to QSettings, so the "General"
    // rows need no header.
    const QByteArray section = group == "General" ? QByteArray() : "[" + group.toUtf8() + "]\n";
    // A neighbour the page offers stays as it is.
    const QByteArray good = group == "Video" && key != "Quality" ? "Quality=1\n" : QByteArray();
    writeText(settingDir() + file, section + key.toUtf8() + "=" + stored + "\n" + good);
    CSettingManager store;
    // The record map uses joined names such as Micro_Volume, while the maps for setting.ini take
    // the bare key. That is why the two files are looked up differently.
    const QString entry = group + "_" + key;
    const QVariant value = file == "record.ini" ? store.m_recordMap.value(entry)
        : group == "Video"                      ? store.m_videoMap.value(key)
        : group == "Audio"                      ? store.m_audioMap.value(key)
        : group == "Mouse"                      ? store.m_mouseMap.value(key)
                                                : store.m_generalMap.value(key);
    QCOMPARE(value.toString(), fallback);
    if (!good.isEmpty())
        QCOMPARE(store.m_videoMap.value("Quality").toString(), QString("1"));
    const QString diskKey = group == "General" ? key : group + "/" + key;
    // The constructor has already put the default in place of the bad value on disk, so the next
    // start finds nothing to refuse.
    QCOMPARE(valueOf(settingDir() + file, diskKey).toString(), fallback);
    const QString line = QStringLiteral("SettingValueRefused: %1 %2/%3=").arg(file, group, key);
    QVERIFY2(QString::fromUtf8(readAll(logPath)).contains(line), qPrintable(line));

    // The same result holds for each Video row. If the row spoils Frame_Rate, the refusal gives 60
    // and the absent Output_Format gives MP4. If it spoils the format, it is the other way round.
    if (file == "setting.ini" && group == "Video") {
        QMap<QString, QVariant> options;
        store.GetVideoRecordOption(options);
        QCOMPARE(options.value("frame_rate").toInt(), 60);
        QCOMPARE(options.value("output_suffix").toString(), QString("mp4"));
    }
}

void tst_CSettingManager::deletedSettingFileComesBackOnSave()
{
    auto store = freshStore();
    // Removes the file behind the store's back, while the maps keep their values.
    QVERIFY(QFile::remove(store->SettingFilePath()));
    store->m_audioMap.insert("Output_Format", "WAV");
    store->UpdateSettingOption();
    QCOMPARE(valueOf(store->SettingFilePath(), "Audio/Output_Format").toString(), QString("WAV"));
    // Shortcuts is a group that filling in missing keys does not add. Its presence shows that the
    // save started again from the full default file and then laid the maps over it.
    QVERIFY(groupsOf(store->SettingFilePath()).contains("Shortcuts"));
}

void tst_CSettingManager::videoOptionsOfAFreshStore()
{
    auto store = freshStore();
    QMap<QString, QVariant> options;
    store->GetVideoRecordOption(options);
    // The 19 keys are each looked at below. The count catches a key that was added without a
    // check, and also an absent one whose expected value is 0.
    QCOMPARE(options.size(), 19);
    QCOMPARE(options.value("frame_rate").toInt(), 60);
    QCOMPARE(options.value("v_bit_rate").toInt(), 1280000);
    // Follows from the default Quality of 2. The other steps are in the table of
    // qualityGivesEncoderQuality().
    QCOMPARE(options.value("qb").toInt(), 100);
    QCOMPARE(options.value("output_suffix").toString(), QString("mp4"));
    QCOMPARE(options.value("encoder_id").toInt(), 0);
    // An absent key would also convert to 0, so the value alone proves nothing. The same goes for
    // the two mouse switches that are expected to be false.
    QVERIFY(options.value("encoder_id").isValid());
    QCOMPARE(options.value("sample_rate").toInt(), 48000);
    QCOMPARE(options.value("a_bit_rate").toInt(), 128000);
    QCOMPARE(options.value("a_filter_input").toInt(), 0);
    QCOMPARE(options.value("a_filter_output").toInt(), 0);
    QCOMPARE(options.value("mouse_cursor").toBool(), true);
    QCOMPARE(options.value("mouse_highlight").toBool(), false);
    QVERIFY(options.value("mouse_highlight").isValid());
    QCOMPARE(options.value("mouse_click").toBool(), false);
    QVERIFY(options.value("mouse_click").isValid());
    QCOMPARE(options.value("color_highlight").toString(), QString("#FFD930"));
    QCOMPARE(options.value("color_left").toString(), QString("#FE1717"));
    QCOMPARE(options.value("color_right").toString(), QString("#1464FF"));
    QCOMPARE(options.value("shape_code").toInt(), 0);
    QCOMPARE(options.value("flip_code").toInt(), 2);
    QCOMPARE(options.value("background_path").toString(), QString("../Resources/conf/webcam/bg_blur.png"));
    QCOMPARE(options.value("recognize_code").toInt(), 0);
}

void tst_CSettingManager::audioOptionsOfAFreshStore()
{
    auto store = freshStore();
    // Audio and video get different formats, so a builder that read the wrong section would show
    // up. The suffix comes out in lower case: M4A gives "m4a".
    store->m_audioMap.insert("Output_Format", "M4A");
    store->m_videoMap.insert("Output_Format", "MPEG");
    QMap<QString, QVariant> options;
    store->GetAudioRecordOption(options);
    QCOMPARE(options.keys(),
        QStringList({ "a_bit_rate", "a_filter_input", "a_filter_output", "output_suffix", "sample_rate" }));
    QCOMPARE(options.value("output_suffix").toString(), QString("m4a"));
    QCOMPARE(options.value("sample_rate").toInt(), 48000);
    QCOMPARE(options.value("a_bit_rate").toInt(), 128000);
    QMap<QString, QVariant> video;
    store->GetVideoRecordOption(video);
    QCOMPARE(video.value("output_suffix").toString(), QString("mpeg"));
    QCOMPARE(store->GetVideoSuffix(), QString("mpeg"));
}

void tst_CSettingManager::qualityGivesEncoderQuality_data()
{
    QTest::addColumn<QVariant>("quality");
    QTest::addColumn<int>("qb");
    QTest::newRow("0") << QVariant(QString("0")) << 20;
    QTest::newRow("1") << QVariant(QString("1")) << 80;
    QTest::newRow("2") << QVariant(QString("2")) << 100;
    // Values from 2 upwards give the top step, so 5 yields 100. The text "x" converts to 0 and
    // ends at 20. Loading would have refused both, but they are put straight into the map here, so
    // the option builder has to cope by itself.
    QTest::newRow("5") << QVariant(5) << 100;
    QTest::newRow("x") << QVariant(QString("x")) << 20;
}

void tst_CSettingManager::qualityGivesEncoderQuality()
{
    QFETCH(QVariant, quality);
    QFETCH(int, qb);
    // One store serves all rows, which is enough because each row overwrites the only value it
    // depends on.
    static auto store = freshStore();
    store->m_videoMap.insert("Quality", quality);
    QMap<QString, QVariant> options;
    store->GetVideoRecordOption(options);
    QCOMPARE(options.value("qb"), QVariant(qb));
}

// The input mask adds 1 for microphone gain and 2 for noise removal, so both together give 3. The
// output mask has just the 1 for speaker gain.
void tst_CSettingManager::filterMasks_data()
{
    QTest::addColumn<bool>("gain");
    QTest::addColumn<bool>("denoise");
    QTest::addColumn<bool>("speakerGain");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("output");
    QTest::newRow("none") << false << false << false << 0 << 0;
    QTest::newRow("gain") << true << false << false << 1 << 0;
    QTest::newRow("denoise") << false << true << false << 2 << 0;
    QTest::newRow("both") << true << true << true << 3 << 1;
}

void tst_CSettingManager::filterMasks()
{
    QFETCH(bool, gain);
    QFETCH(bool, denoise);
    QFETCH(bool, speakerGain);
    QFETCH(int, input);
    QFETCH(int, output);
    // Shared by the rows, so the switches of one row are still set when the next begins. Each row
    // therefore has to set all three.
    static auto store = freshStore();
    store->SwitchMicroGain(gain);
    store->SwitchMicroDenoise(denoise);
    store->SwitchSpeakerGain(speakerGain);
    // Built whether or not the sources are on.
    store->SwitchMicroOn(false);
    for (bool video : { true, false }) {
        QMap<QString, QVariant> options;
        // The conditional serves as a statement: it picks which of the two builders fills the map,
        // since both must give the same masks.
        video ? store->GetVideoRecordOption(options) : store->GetAudioRecordOption(options);
        QCOMPARE(options.value("a_filter_input"), QVariant(input));
        QCOMPARE(options.value("a_filter_output"), QVariant(output));
    }
    QCOMPARE(valueOf(store->RecordFilePath(), "Micro/Gain").toBool(), gain);
    QCOMPARE(valueOf(store->RecordFilePath(), "Micro/Denoise").toBool(), denoise);
}

// Recognize keeps its number while Recognize_Switch is off, but the options report 0. With 2
// stored, the code is 0 at first and becomes 2 once the switch is on, without being set again.
void tst_CSettingManager::recognizeCodeNeedsTheSwitch()
{
    auto store = freshStore();
    store->SetWebcamSetting("Recognize", 2);
    QMap<QString, QVariant> options;
    store->GetVideoRecordOption(options);
    QCOMPARE(options.value("recognize_code").toInt(), 0);
    store->SetWebcamSetting("Recognize_Switch", true);
    store->GetVideoRecordOption(options);
    QCOMPARE(options.value("recognize_code").toInt(), 2);
}

void tst_CSettingManager::callerKeysAndReplacedKeys()
{
    auto store = freshStore();
    // One key is unknown to the store and one is its own. The first has to survive and the second
    // is replaced, 5 by 60, so the map ends with the store's 19 keys and one more.
    QMap<QString, QVariant> options = { { "output_name", "/tmp/x" }, { "frame_rate", 5 } };
    store->GetVideoRecordOption(options);
    QCOMPARE(options.value("output_name").toString(), QString("/tmp/x"));
    QCOMPARE(options.value("frame_rate").toInt(), 60);
    QCOMPARE(options.size(), 20);
}

// The source getters combine the stored switch with the system's permission. A refusal hides a
// source for as long as it lasts and never rewrites the user's choice.
void tst_CSettingManager::permissionsSwitchSourcesOff()
{
    auto store = freshStore();
    QVERIFY(store->IsMicroOn());
    // A first start records no camera: its stored switch is on, but the
    // user has not said yes to it yet.
    QVERIFY(!store->IsWebcamOn());
    QCOMPARE(store->m_recordMap.value("Webcam_Switch_On").toBool(), true);
    QCOMPARE(store->GetRecordFlag() & 2, 0);
    // Stands for the user's yes to the camera. That answer is no test override, so it still counts
    // after ClearTestOverrides() at the end of this test.
    QVERIFY(PXBase::CPublicFunction::RequestWebcamAccess());
    QVERIFY(store->IsWebcamOn());
    CPrivacyPermissions::setForTests(EPrivacyPermission::Microphone, EPermissionStatus::Denied);
    // A question not yet answered must switch the source off just as a refusal does.
    CPrivacyPermissions::setForTests(EPrivacyPermission::Camera, EPermissionStatus::NotDetermined);
    QVERIFY(!store->IsMicroOn());
    QVERIFY(!store->IsWebcamOn());
    QVERIFY(store->IsScreenOn());
    // 6 is the webcam bit 2 together with the microphone bit 4. Both must be clear while the
    // screen bit 1 stays set.
    QCOMPARE(store->GetRecordFlag() & 6, 0);
    QCOMPARE(store->GetRecordFlag() & 1, 1);
    // The stored switch is untouched and counts again once granted.
    QCOMPARE(store->m_recordMap.value("Micro_Switch_On").toBool(), true);
    CPrivacyPermissions::setForTests(EPrivacyPermission::Microphone, EPermissionStatus::Granted);
    QVERIFY(store->IsMicroOn());

    // Switching off while refused is stored as ever.
    CPrivacyPermissions::setForTests(EPrivacyPermission::Microphone, EPermissionStatus::Denied);
    store->SwitchMicroOn(false);
    QCOMPARE(store->m_recordMap.value("Micro_Switch_On"), QVariant(false));
    QCOMPARE(valueOf(store->RecordFilePath(), "Micro/Switch_On").toBool(), false);
    // With the refusal gone, the microphone is off because of its stored switch alone, while the
    // webcam, whose switch was never touched, counts again.
    CPrivacyPermissions::ClearTestOverrides();
    QVERIFY(!store->IsMicroOn());
    QVERIFY(store->IsWebcamOn());
}

void tst_CSettingManager::systemSoundNeedsTheSoundServer()
{
    if (!PxTest::hasPulse())
        QSKIP("no sound server in this session");
    auto store = freshStore();
    // This first answer matters: the store has already said yes once, so a kept answer would show
    // up when the server disappears.
    QVERIFY(store->IsSpeakerOn());
    const QByteArray server = qgetenv("PULSE_SERVER");
    // Points the sound client to a socket path that does not exist, so no server can be reached.
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
    const bool onWithoutServer = store->IsSpeakerOn();
    // Both answers go into locals, and the checks wait until the variable is restored. A failing
    // check returns at once and would leave the later tests without sound.
    const int flag = store->GetRecordFlag();
    qputenv("PULSE_SERVER", server);
    QVERIFY(!onWithoutServer);
    QCOMPARE(flag & 8, 0);
    QCOMPARE(store->m_recordMap.value("Speaker_Switch_On").toBool(), true);
    QVERIFY(store->IsSpeakerOn());
}

// The flag adds 1 for the screen, 2 for the webcam, 4 for the microphone and 8 for system sound.
// All four give 15, and the microphone with system sound gives 12. Without a sound server the 8 is
// missing, hence the skip.
void tst_CSettingManager::recordFlag()
{
    if (!PxTest::hasPulse())
        QSKIP("no sound server in this session");
    auto store = freshStore();
    // Without this consent the webcam's bit would be missing on a fresh store, and the flag would
    // be 13 and not 15.
    PXBase::CPublicFunction::RequestWebcamAccess();
    QCOMPARE(store->GetRecordFlag(), 15);
    store->SwitchWebcamOn(false);
    store->SwitchMicroOn(false);
    store->SwitchSpeakerOn(false);
    QCOMPARE(store->GetRecordFlag(), 1);
    store->SwitchScreenOn(false);
    store->SwitchMicroOn(true);
    store->SwitchSpeakerOn(true);
    QCOMPARE(store->GetRecordFlag(), 12);
    // Written through: a new store over the same files sees the same.
    CSettingManager again;
    QCOMPARE(again.GetRecordFlag(), 12);
    QCOMPARE(again.m_recordMap.value("Screen_Switch_On").toBool(), false);
}

void tst_CSettingManager::smallGetters()
{
    auto store = freshStore();
    QVERIFY(store->IsNeedCountDown());
    QVERIFY(!store->QuitOnClose());
    QVERIFY(store->IsKeyboardShowClicks());
    QVERIFY(store->IsKeyboardShowFullKeys());
    QVERIFY(!store->IsMouseAddEffect());
    QCOMPARE(store->GetWebcamLocation(), 1);
    QCOMPARE(store->GetSelectedStream(), QString("None"));

    // The two keys get opposite values, so the answer must turn with Show_Clicks alone: false
    // while clicks are shown, true once they are not.
    store->m_keyboardMap.insert("Mouse_Clicks", false);
    store->m_keyboardMap.insert("Screen_Mouse", true);
    QVERIFY(!store->IsKeyboardAddMouseClick());
    store->m_keyboardMap.insert("Show_Clicks", false);
    QVERIFY(store->IsKeyboardAddMouseClick());

    // Set as text because INI values arrive as text. "true" has to count like the boolean.
    store->m_generalMap.insert("Disable_Countdown", QString("true"));
    QVERIFY(!store->IsNeedCountDown());
    // Without the entry the defaults hold: the countdown runs, and closing the window does not
    // quit.
    store->m_generalMap.remove("Disable_Countdown");
    QVERIFY(store->IsNeedCountDown());
    store->m_generalMap.insert("Exit_program", QString("true"));
    QVERIFY(store->QuitOnClose());
    store->m_generalMap.remove("Exit_program");
    QVERIFY(!store->QuitOnClose());

    store->SelectStream("YouTube");
    QCOMPARE(store->GetSelectedStream(), QString("YouTube"));
    QCOMPARE(valueOf(store->RecordFilePath(), "Stream/Stream_Name").toString(), QString("YouTube"));
}

void tst_CSettingManager::outputFolderAndSubFolders()
{
    auto store = freshStore();
    const QString defaults = store->GetDefaultPath();
    // The literal below is split after the two escaped bytes because a hex escape takes in every
    // hex digit that follows. Unsplit, the "ce" of "place" would become part of the last byte.
    QTemporaryDir dir;
    // Characters the INI form quotes or escapes come back as they were.
    const QString target = dir.filePath(QString::fromUtf8("new/pl\xC3\xA4" "ce, \"one\"; #2 = x"));
    // The parent folder "new" does not exist yet either, so the setter has to create the whole
    // path and not just its last part.
    store->SetOutputPath(target);
    QCOMPARE(store->GetOutputPath(), target);
    for (const char* sub : { "video", "audio", "screenshot" })
        QVERIFY(QFileInfo(target + "/" + sub).isDir());
    QCOMPARE(valueOf(store->RecordFilePath(), "Output_Path").toString(), target);
    // The default path is an entry of its own and must not move along with the chosen folder.
    QCOMPARE(store->GetDefaultPath(), defaults);
    QCOMPARE(valueOf(store->RecordFilePath(), "Default_Path").toString(), defaults);

    // Without the entry, the default folder answers and is remembered.
    store->m_recordMap.remove("Output_Path");
    QCOMPARE(store->GetOutputPath(), CSettingManager::DefaultOutputFolder());
    QVERIFY(store->m_recordMap.contains("Output_Path"));
    // The fallback is remembered in the map only. The file still names the chosen folder, so the
    // next start returns to it.
    QCOMPARE(valueOf(store->RecordFilePath(), "Output_Path").toString(), target);
    CSettingManager again;
    QCOMPARE(again.GetOutputPath(), target);
}

void tst_CSettingManager::unusableOutputFolderFallsBack_data()
{
    QTest::addColumn<QByteArray>("stored");   // {dir}: a folder of the test's own
    QTest::addColumn<QString>("told");        // what the notice names, empty: kept
    QTest::newRow("absolute, writable") << QByteArray("{dir}/Recordings") << QString();
    // A relative path would depend on the working directory of the process. It is refused even in
    // the harmless form of the next row.
    QTest::newRow("relative") << QByteArray("relative/../../x") << "relative/../../x";
    QTest::newRow("dot") << QByteArray("./Recordings") << "./Recordings";
    // The byte ff is not valid UTF-8, so decoding turns it into the replacement character U+FFFD,
    // whose UTF-8 form is ef bf bd. The notice therefore names that character followed by "/x".
    QTest::newRow("byte array") << QByteArray("@ByteArray(\\xff/x)") << QString::fromUtf8("\xEF\xBF\xBD/x");
    // A folder that cannot be made: a file lies where its parent would be.
    QTest::newRow("below a file") << QByteArray("{dir}/file/Recordings") << "{dir}/file/Recordings";
}

// A stored output folder that cannot take recordings is refused at load:
// the default folder stands in the file and in memory, and the user is told
// once, at that start only.
void tst_CSettingManager::unusableOutputFolderFallsBack()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, told);
    const QString home = PxAppTest::freshUser();
    QTemporaryDir dir;
    writeText(dir.filePath("file"), "not a folder");
    // QFETCH makes local copies, so the row itself stays unchanged. Rows without the placeholder
    // pass through as they are.
    stored.replace("{dir}", dir.path().toUtf8());
    told.replace("{dir}", dir.path());
    writeText(settingDir() + "record.ini", "[General]\nOutput_Path=" + stored + "\n");
    const QString fallback = home + "/Videos/Vorn Screen Recorder/Recording";
    {
        CSettingManager store;
        QCOMPARE(store.TakeRefusedOutputPath(), told);
        // Taking the path also clears it, so a second call in the same run finds nothing and the
        // notice cannot appear twice.
        QCOMPARE(store.TakeRefusedOutputPath(), QString());
        const QString output = told.isEmpty() ? QString::fromUtf8(stored) : fallback;
        QCOMPARE(store.GetOutputPath(), output);
        QVERIFY(QFileInfo(output + "/video").isDir());
        QCOMPARE(valueOf(store.RecordFilePath(), "Output_Path").toString(), output);
    }
    CSettingManager again;
    // The first store already replaced the path in the file, so this start has nothing to refuse.
    QVERIFY(again.TakeRefusedOutputPath().isEmpty());
}

void tst_CSettingManager::recentlyUsedSizes()
{
    auto store = freshStore();
    QVERIFY(store->GetRecentlyUsed().isEmpty());
    store->SetRecentlyUsed({ QSize(640, 480), QSize(800, 600), QSize(1280, 720) });
    // Writes go by position. The second list replaces Used_0 and Used_1, while Used_2 keeps
    // 1280x720 from the first. If the writes landed the other way round, the list would begin with
    // 640x480.
    store->SetRecentlyUsed({ QSize(320, 240), QSize(1920, 1080) });
    // The read waits for both writes, which land in the order asked.
    QCOMPARE(store->GetRecentlyUsed(), QList<QSize>({ QSize(320, 240), QSize(1920, 1080), QSize(1280, 720) }));
    QCOMPARE(keysOf(store->RecordFilePath(), "RecentlyUsed"), QStringList({ "Used_0", "Used_1", "Used_2" }));
    // Not part of the in-memory record state.
    QVERIFY(!store->m_recordMap.contains("RecentlyUsed_Used_0"));
}

void tst_CSettingManager::redDots_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("app");
    QTest::addColumn<bool>("due");
    QTest::newRow("never dismissed") << "" << "1.0.0" << true;
    QTest::newRow("same version") << "1.0.0" << "1.0.0" << false;
    QTest::newRow("app updated") << "1.0.0" << "1.0.1" << true;
    // 2.0 is newer than 1.9.9, so a mark dismissed in a newer version does not come back after a
    // step down.
    QTest::newRow("stored newer") << "2.0" << "1.9.9" << false;
    QTest::newRow("stored not a version") << "abc" << "1.0.0" << true;
    // Compared as text, "1.10.0" would sort before "1.9.0" and the mark would stay away. Compared
    // part by part, 10 is greater than 9 and it is due.
    QTest::newRow("numeric, not text") << "1.9.0" << "1.10.0" << true;
}

void tst_CSettingManager::redDots()
{
    QFETCH(QString, stored);
    QFETCH(QString, app);
    QFETCH(bool, due);
    QCOMPARE(CSettingManager::IsRedDotDue(stored, app), due);
}

void tst_CSettingManager::redDotFollowsTheVersion()
{
    auto store = freshStore();
    const QString version = PXApplication::s_instance->GetAppValue("AppVersion");
    QVERIFY(!version.isEmpty());
    QVERIFY(store->ReadRedDot("tools"));
    QVERIFY(store->WriteRedDot("tools"));
    // Dismissing a mark stores the running version under the mark's name, and that is what
    // IsRedDotDue() later compares. Other names are not affected, as "other" shows below.
    QCOMPARE(valueOf(store->RedDotFilePath(), "tools").toString(), version);
    QVERIFY(!store->ReadRedDot("tools"));
    QVERIFY(store->ReadRedDot("other"));
    {
        // The inner scope matters: the destructor of QSettings writes the change to disk before
        // the store is asked again. The store must see a value that it did not write itself.
        QSettings marks(store->RedDotFilePath(), QSettings::IniFormat);
        marks.setValue("tools", "0.1");
    }
    QVERIFY(store->ReadRedDot("tools"));
}

void tst_CSettingManager::webcamSetter()
{
    auto store = freshStore();
    const QMap<QString, QVariant> before = store->m_webcamMap;
    store->SetWebcamSetting("Shape", 1);
    QCOMPARE(store->m_webcamMap.value("Shape").toInt(), 1);
    QCOMPARE(valueOf(store->WebcamFilePath(), "Shape").toInt(), 1);
    // The other keys are compared as text because the file gives back strings while the map may
    // hold numbers or booleans.
    for (const QString& key : before.keys()) {
        if (key == "Shape")
            continue;
        QCOMPARE(store->m_webcamMap.value(key).toString(), before.value(key).toString());
        QCOMPARE(valueOf(store->WebcamFilePath(), key).toString(), before.value(key).toString());
    }
    // A whole map replaces memory; keys it lacks stay in the file.
    store->SetWebcamSetting(QMap<QString, QVariant>({ { "Position", 3 } }));
    // After the whole-map call, memory holds Position and nothing else, while the file still has
    // its six keys. Shape is then found on disk but not in the map.
    QCOMPARE(store->m_webcamMap.size(), 1);
    QCOMPARE(store->GetWebcamLocation(), 3);
    QCOMPARE(keysOf(store->WebcamFilePath()).size(), 6);
    QCOMPARE(valueOf(store->WebcamFilePath(), "Shape").toInt(), 1);
}

void tst_CSettingManager::templates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one placeholder") << "Hello <name>!" << "Hello World!";
    QTest::newRow("absent name") << "a<none>b" << "ab";
    // A closing sign without an opening one ends a placeholder with an empty name, so the value
    // stored under the empty key is put in.
    QTest::newRow("stray close") << "a>b" << "aEMPTYb";
    // A second opening sign inside a placeholder spoils the rest: everything from the first one on
    // is dropped, the later "b" included. An unclosed placeholder in the next row ends the text in
    // the same way.
    QTest::newRow("open inside open") << "a<na<me>b" << "a";
    QTest::newRow("unclosed") << "x<name" << "x";
}

void tst_CSettingManager::templates()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QHash<QString, QString> values = { { "name", "World" }, { "", "EMPTY" } };
    QCOMPARE(Util::transformTemplateStr(text, values), expected);
    // Looking up an unknown name with operator[] on a QHash would insert an empty entry. The
    // unchanged size shows that the caller's table is left alone.
    QCOMPARE(values.size(), 2);
    QCOMPARE(Util::transformTemplateStr("a <name> b", {}), QString("a  b"));
    QVERIFY(Util::getAllChildWindowRect(1, QRect(0, 0, 10, 10)).isEmpty());
}

void tst_CSettingManager::fileNameComponents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Morning meeting" << "Morning meeting";
    // The slashes turn into underscores, giving ".._.._etc_passwd", and then the leading dots go.
    // Dots further in can stay, since without a separator they no longer lead to another folder.
    QTest::newRow("parent folders") << "../../etc/passwd" << "_.._etc_passwd";
    QTest::newRow("absolute") << "/tmp/x" << "_tmp_x";
    QTest::newRow("backslashes") << "..\\..\\x" << "_.._x";
    // The result can be empty, so a caller has to add something of its own to get a usable file
    // name.
    QTest::newRow("dots only") << ".." << "";
    QTest::newRow("hidden") << " .plan " << "plan";
    QTest::newRow("refused characters") << "a:b*c?d\"e<f>g|h" << "a_b_c_d_e_f_g_h";
    // The NUL is appended as a QChar because a C string literal would end there. It is replaced by
    // an underscore like the other control characters.
    QTest::newRow("control characters") << QString("a\nb\tc") + QChar(0) << "a_b_c_";
    QTest::newRow("unicode") << QString::fromUtf8("Réunion 会议") << QString::fromUtf8("Réunion 会议");
}

void tst_CSettingManager::fileNameComponents()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(Util::toFileNameComponent(name), expected);
}

void tst_CSettingManager::planNameStaysInsideItsFolder()
{
    PxAppTest::freshUser();
    const QString videoDir = CSettingManager::GetRecordCachePath() + "/video";
    // File names are limited in bytes and not in characters. The last name has 300 characters of
    // three UTF-8 bytes each, 900 in all, and must be cut to fit 255 together with the time stamp
    // and ".mp4".
    for (const QString& name : { QString("../../../escape"), QString("/abs/path"), QString(".."),
             QString(300, QChar(0x4f1a)) }) {
        const QString output = CSettingManager::MakeScheduleOutputName(name);
        const QFileInfo info(output + ".mp4");
        QCOMPARE(info.absolutePath(), videoDir);
        // cleanPath() resolves any ".." left in the path, so a name that climbed out of the folder
        // would lose the prefix here.
        QVERIFY(QDir::cleanPath(output).startsWith(videoDir + "/"));
        QVERIFY(info.fileName().toUtf8().size() <= 255);
        // The date and time must still stand at the end after a long name is cut, and they also
        // give the name ".." something to be called by.
        QVERIFY(QRegularExpression("_\\d{8}_\\d{6}$").match(output).hasMatch());
    }
    QVERIFY(QRegularExpression("/video/\\d{8}_\\d{6}_video$").match(CSettingManager::MakeVideoOutputName()).hasMatch());
    QVERIFY(QRegularExpression("/audio/\\d{8}_\\d{6}_audio$").match(CSettingManager::MakeAudioOutputName()).hasMatch());
}

void tst_CSettingManager::writesReplaceTheFileWhole()
{
    auto store = freshStore();
    store->SwitchMicroOn(false);
    const QString path = store->RecordFilePath();
    // These are the bytes the second name has to go on showing. A new file renamed over the old
    // one leaves the link on the old content.
    const QByteArray before = readAll(path);
    // A second name for the same file: a write in place would show through it.
    const QString link = path + ".link";
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) == 0);
    const QString settingPath = store->SettingFilePath();
    const QByteArray settingBefore = readAll(settingPath);
    const QString settingLink = settingPath + ".link";
    QVERIFY(::link(QFile::encodeName(settingPath).constData(), QFile::encodeName(settingLink).constData()) == 0);
    store->SetMicroVolume(77);
    store->m_videoMap.insert("Frame_Rate", 24);
    store->UpdateSettingOption();
    QCOMPARE(readAll(link), before);
    QCOMPARE(readAll(settingLink), settingBefore);
    QCOMPARE(valueOf(path, "Micro/Volume").toInt(), 77);
    QCOMPARE(valueOf(settingPath, "Video/Frame_Rate").toInt(), 24);
    // The links have to go before the count, which takes in all files. Three should remain:
    // setting.ini, record.ini and webcam.ini. No mark was dismissed, so there is no file for the
    // red dots.
    QFile::remove(link);
    QFile::remove(settingLink);
    // No temporary file is left beside the settings.
    QCOMPARE(QDir(settingDir()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

void tst_CSettingManager::fullDiskKeepsTheLastGoodFile()
{
    auto store = freshStore();
    const QString path = store->SettingFilePath();
    const QByteArray before = readAll(path);
    // Makes sure that a save really runs into the 256-byte limit set below. A smaller file could
    // be written whole and the test would prove nothing.
    QVERIFY(before.size() > 512);

    // Writes past 256 bytes fail as on a full disk.
    struct rlimit old {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going past the size limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the store has to handle.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 256;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    store->m_videoMap.insert("Output_Format", "MKV");
    store->UpdateSettingOption();
    store->SwitchMicroGain(true);
    // Restored before any check, because the limit holds for every file this process writes and a
    // failing check would return with it still in force.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(readAll(path), before);
    // The value in memory stands, and the next write goes through.
    QVERIFY(store->IsMicroGainOn());
    // Nothing is set again before this save. MKV has been waiting in the map since the failed
    // attempt.
    store->UpdateSettingOption();
    QCOMPARE(valueOf(path, "Video/Output_Format").toString(), QString("MKV"));
    QCOMPARE(QDir(settingDir()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

void tst_CSettingManager::copyDamagedAfterSyncKeepsTheLastGoodFile_data()
{
    QTest::addColumn<int>("keep");
    // The disk keeps only part of what was synced, or nothing of it.
    QTest::newRow("cut short") << 300;
    QTest::newRow("emptied") << 0;
}

// Only the read-back check stands between a copy the disk spoiled after
// the sync and the settings file: the write must fail and leave the file.
void tst_CSettingManager::copyDamagedAfterSyncKeepsTheLastGoodFile()
{
    QFETCH(int, keep);
    auto store = freshStore();
    const QString path = store->SettingFilePath();
    const QByteArray before = readAll(path);
    // The good file must be clearly longer than what is kept, or cutting the copy to 300 bytes
    // might remove little or nothing.
    QVERIFY(before.size() > keep + 100);

    int damaged = 0;
    // The hook is static and holds references to locals of this test, so it has to be cleared
    // before the first check that could return early. It is called with the path of the temporary
    // copy, not of the settings file.
    CSettingsFile::SetAfterSyncForTests([&](const QString& copy) {
        QFile file(copy);
        // ReadWrite opens without emptying the file, so resize() alone decides what remains: the
        // first 300 bytes or none.
        if (file.open(QIODevice::ReadWrite) && file.resize(keep))
            ++damaged;
    });
    store->m_videoMap.insert("Output_Format", "MKV");
    store->UpdateSettingOption();
    CSettingsFile::SetAfterSyncForTests(nullptr);

    // Shows that the save got as far as the synced copy. Otherwise the file might be unchanged
    // simply because nothing was written.
    QVERIFY(damaged > 0);
    QCOMPARE(readAll(path), before);
    // No copy is left behind, and the next write goes through.
    store->UpdateSettingOption();
    QCOMPARE(valueOf(path, "Video/Output_Format").toString(), QString("MKV"));
    QCOMPARE(QDir(settingDir()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

void tst_CSettingManager::crashLeftoversGoAtLoad()
{
    PxAppTest::freshUser();
    // A leftover is a dot, the name of a settings file and a six-character ending, with ".check"
    // after it in one case. The names to keep each miss part of that: "record.ini.bak" has no
    // leading dot, and ".hidden" names no settings file.
    const QStringList leftovers = { ".record.ini.a1B2c3", ".setting.ini.Zz9Yy8.check", ".webcam.ini.000000" };
    const QStringList kept = { "notes.txt", ".hidden", "record.ini.bak" };
    for (const QString& name : leftovers + kept)
        writeText(settingDir() + name, "[General]\nx=1\n");
    CSettingManager store;
    for (const QString& name : leftovers)
        QVERIFY2(!QFileInfo::exists(settingDir() + name), qPrintable(name));
    for (const QString& name : kept)
        QVERIFY2(QFileInfo::exists(settingDir() + name), qPrintable(name));
}

void tst_CSettingManager::damagedFileIsSetAsideAndChangesAreSaved_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("good");
    QTest::addColumn<QByteArray>("bytes");
    // Bytes as a failing disk or another program leaves them: an open
    // section, a line without "=", control bytes and high bytes.
    QByteArray junk;
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. The unsigned
    // arithmetic wraps around by definition, and bits 16 to 23 of each step become one byte.
    quint32 seed = 12345;
    for (int i = 0; i < 600; ++i) {
        seed = seed * 1103515245u + 12345u;
        junk += char((seed >> 16) & 0xff);
    }
    // The random bytes end in a section that is never closed, so this row counts as damaged
    // whatever the bytes before it happen to form.
    junk += "\n[Broken\n";
    // The good values in all three files differ from the defaults, for instance MKV against MP4 or
    // volume 66 against 50. Finding them later shows that they were read from the damaged file.
    const QByteArray setting = "[Video]\nOutput_Format=MKV\nFrame_Rate=30\n";
    const QByteArray webcam = "[General]\nShape=1\nFlip=0\n";
    const QByteArray record = "[Speaker]\nVolume=66\n";
    const struct { const char* name; QByteArray good; } files[] = {
        { "setting.ini", setting }, { "webcam.ini", webcam }, { "record.ini", record } };
    for (const auto& f : files) {
        const QString name = QString::fromLatin1(f.name);
        QTest::newRow(qPrintable(name + " byte-order mark")) << name << f.good << QByteArray("\xEF\xBB\xBF");
        QTest::newRow(qPrintable(name + " line without =")) << name << f.good << QByteArray("stray line\n");
        QTest::newRow(qPrintable(name + " open section")) << name << f.good << QByteArray("[Audio\n");
        QTest::newRow(qPrintable(name + " random bytes")) << name << f.good << junk;
    }
}

// A file QSettings cannot write back used to refuse every later change
// ("Settings file not written" in the log only). Now it is renamed aside
// with its bytes, the values that could be read are kept, and changes are
// saved and survive a restart.
void tst_CSettingManager::damagedFileIsSetAsideAndChangesAreSaved()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, good);
    QFETCH(QByteArray, bytes);
    PxAppTest::freshUser();
    // The mark leads the file, every other damage follows the good values.
    const QByteArray content = bytes.startsWith("\xEF\xBB\xBF") ? bytes + good : good + bytes;
    writeText(settingDir() + file, content);

    // Kept outside the inner scope so that the list can be compared again after the restart.
    QStringList aside;
    {
        CSettingManager store;
        const QString base = QFileInfo(file).completeBaseName();
        // For setting.ini this matches "setting-unreadable-", any middle part and ".ini". The
        // middle is chosen by the store, so the name is found by pattern.
        aside = QDir(settingDir()).entryList({ base + "-unreadable-*.ini" }, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readAll(settingDir() + aside.first()), content);
        if (file == "setting.ini") {
            QCOMPARE(store.m_videoMap.value("Output_Format").toString(), QString("MKV"));
            QCOMPARE(store.m_videoMap.value("Frame_Rate").toInt(), 30);
            // AVI is neither the default nor the value in the damaged file, so after the restart
            // it can only come from this save.
            store.m_videoMap.insert("Output_Format", "AVI");
            store.UpdateSettingOption();
            QCOMPARE(valueOf(store.SettingFilePath(), "Video/Output_Format").toString(), QString("AVI"));
            // The groups only the defaults hold come back too.
            QVERIFY(groupsOf(store.SettingFilePath()).contains("Shortcuts"));
        } else if (file == "webcam.ini") {
            QCOMPARE(store.m_webcamMap.value("Shape").toInt(), 1);
            QCOMPARE(store.m_webcamMap.value("Flip").toInt(), 0);
            store.SetWebcamSetting("Position", 3);
            QCOMPARE(valueOf(store.WebcamFilePath(), "Position").toInt(), 3);
        } else {
            QCOMPARE(store.m_recordMap.value("Speaker_Volume").toInt(), 66);
            // Changes a group that the damaged file did not have. After the restart both this 33
            // and the 66 read from the damaged file must be there.
            store.SetMicroVolume(33);
            QCOMPARE(valueOf(store.RecordFilePath(), "Micro/Volume").toInt(), 33);
        }
    }

    // After a restart: the change stands, and the file is sound (not set
    // aside again).
    CSettingManager again;
    if (file == "setting.ini") {
        QCOMPARE(again.m_videoMap.value("Output_Format").toString(), QString("AVI"));
        QMap<QString, QVariant> options;
        again.GetVideoRecordOption(options);
        QCOMPARE(options.value("output_suffix").toString(), QString("avi"));
        QCOMPARE(options.value("frame_rate").toInt(), 30);
    } else if (file == "webcam.ini") {
        QCOMPARE(again.m_webcamMap.value("Position").toInt(), 3);
        QCOMPARE(again.m_webcamMap.value("Shape").toInt(), 1);
    } else {
        QCOMPARE(again.m_recordMap.value("Micro_Volume").toInt(), 33);
        QCOMPARE(again.m_recordMap.value("Speaker_Volume").toInt(), 66);
    }
    const QString base = QFileInfo(file).completeBaseName();
    // The same single name as before: the second start neither sets another file aside nor removes
    // the first.
    QCOMPARE(QDir(settingDir()).entryList({ base + "-unreadable-*.ini" }, QDir::Files), aside);
}

int main(int argc, char** argv)
{
    // Comes first so that nothing, the application object included, can touch the real home folder
    // of the user running the tests.
    PxAppTest::isolateHome();
    // QStandardPaths builds the application data path from these two names, so they must be set
    // before any such path is asked for.
    QCoreApplication::setOrganizationName("VornCapture");
    QCoreApplication::setApplicationName("tst_csettingmanager");
    // Must exist before the tests run: they use Qt's application object, and
    // redDotFollowsTheVersion() asks PXApplication for the version.
    PXApplication app(argc, argv);
    tst_CSettingManager tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_csettingmanager.moc"
