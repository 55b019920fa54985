/*
 * Loads the settings from INI files into in-memory maps and writes changes back. A load first
 * repairs damaged files, then reads a value at a time, putting a default in place of what is
 * absent or refused. For "setting.ini" the defaults come from a resource file, for the record and
 * webcam files from the row tables below. Readers use the maps afterwards, while
 * UpdateSettingOption and WriteRecordValue carry changes to disk. CSettingsFile objects are kept
 * to short scopes, since leaving the scope is what writes the file.
 */
#include "settings/CSettingManager.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "CPublicFunction.h"
#include "ConfigManager.h"
#include "LoggerObject.h"
#include "settings/CSettingsFile.h"
#include "settings/CSettingsRepair.h"
#include "settings/SettingChoices.h"

namespace {

// QSettings keeps keys without a group under [General] in an INI file, and a group opened by that
// name would be written as a different section. The group helpers therefore compare with this name
// and skip beginGroup for it.
const QString kGeneral = QStringLiteral("General");
const QString kSettingDir = QStringLiteral("/setting/");

// The groups of "setting.ini" that the store reads, in load order. Further
// groups of the file (the other platform's hot keys) are copied, never read.
const QStringList& settingGroups()
{
    // InitSetting and UpdateSettingOption spell out the same names with their maps. A group added
    // there but not here would have no defaults, and ReadItemSetting would leave its map empty.
    static const QStringList groups = { QStringLiteral("General"), QStringLiteral("Video"), QStringLiteral("Audio"),
        QStringLiteral("Mouse"), QStringLiteral("Keyboard"), QStringLiteral("ShortcutsMac") };
    return groups;
}

// A hand-edited or damaged value would make every recording fail; the
// default is used in its place and the key named once in the log.
void logRefused(const QString& file, const QString& key, const QVariant& value, const QVariant& fallback)
{
    // The four texts go through one arg call, which substitutes in a single pass, so a "%1" inside
    // a damaged value is not taken for a placeholder.
    PXBase::LoggerObject::warn(QStringLiteral("SettingValueRefused: %1 %2=%3, using %4")
                                   .arg(file, key, value.toString(), fallback.toString())
                                   .toUtf8()
                                   .constData());
}

// A stored value as the user may be shown it: control characters and
// undecodable bytes become replacement characters, and a long one is cut.
QString PrintableSetting(const QVariant& value)
{
    constexpr int kMaxShown = 200;
    // Byte arrays are decoded here so that invalid UTF-8 turns into replacement characters. The
    // loop below then deals with the control characters, which decode without error.
    QString text = value.type() == QVariant::ByteArray ? QString::fromUtf8(value.toByteArray()) : value.toString();
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    // A text of exactly 200 units stays whole; one of 250 becomes its first 200 plus an ellipsis,
    // 201 in all.
    return text.size() > kMaxShown ? text.left(kMaxShown) + QChar(0x2026) : text;
}

// The result ends in "/", so the path functions append a bare file name.
QString cacheSettingDir()
{
    return ConfigManager::getInstance()->CacheDirPath() + kSettingDir;
}

// One row of "record.ini": where it is stored, its entry in m_recordMap and
// its default.
struct RecordRow
{
    // The entry differs from the key because m_recordMap is flat: "Switch_On" occurs in six groups
    // and would collide there without the group's name in front.
    const char* group;
    const char* key;
    const char* entry;
    QVariant fallback;
};

const QList<RecordRow>& recordRows()
{
    static const QList<RecordRow> rows = {
        { "Screen", "Switch_On", "Screen_Switch_On", QVariant(true) },
        { "Micro", "Switch_On", "Micro_Switch_On", QVariant(true) },
        { "Micro", "Volume", "Micro_Volume", QVariant(50) },
        { "Micro", "Gain", "Micro_Gain", QVariant(false) },
        { "Micro", "Denoise", "Micro_Denoise", QVariant(false) },
        { "Speaker", "Switch_On", "Speaker_Switch_On", QVariant(true) },
        { "Speaker", "Volume", "Speaker_Volume", QVariant(50) },
        { "Speaker", "Gain", "Speaker_Gain", QVariant(false) },
        { "Webcam", "Switch_On", "Webcam_Switch_On", QVariant(true) },
        { "Mouse", "Switch_On", "Mouse_Switch_On", QVariant(true) },
        { "Keyboard", "Switch_On", "Keyboard_Switch_On", QVariant(false) },
        { "Stream", "Stream_Name", "Stream_Name", QVariant(QStringLiteral("None")) },
    };
    return rows;
}

struct WebcamRow
{
    const char* key;
    QVariant fallback;
};

const QList<WebcamRow>& webcamRows()
{
    // These defaults serve for absent keys only; ReadWebcamSetting takes a stored value as it is.
    static const QList<WebcamRow> rows = {
        { "Position", QVariant(1) },
        { "Shape", QVariant(0) },
        { "Flip", QVariant(2) },
        { "Recognize_Switch", QVariant(false) },
        { "Recognize", QVariant(0) },
        { "Background", QVariant(QStringLiteral("../Resources/conf/webcam/bg_blur.png")) },
    };
    return rows;
}

} // namespace

CSettingManager* CSettingManager::getInstance(QObject*)
{
    // The first call runs the whole load inside the initialization of this static. Nothing that
    // InitSetting reaches may call getInstance, as re-entering the initialization is undefined
    // behaviour. The object has no QObject parent, since a parent would try to delete a static.
    static CSettingManager instance(nullptr);
    return &instance;
}

CSettingManager::CSettingManager(QObject*)
    : QObject(nullptr)
{
    InitSetting();
}

CSettingManager::~CSettingManager() = default;

QString CSettingManager::SettingFilePath() const
{
    return cacheSettingDir() + QStringLiteral("setting.ini");
}

QString CSettingManager::RecordFilePath() const
{
    return cacheSettingDir() + QStringLiteral("record.ini");
}

QString CSettingManager::WebcamFilePath() const
{
    return cacheSettingDir() + QStringLiteral("webcam.ini");
}

QString CSettingManager::RedDotFilePath() const
{
    return cacheSettingDir() + QStringLiteral("reddot.ini");
}

// The order of the steps counts. Repair comes before the existence check and the reads, so that
// these see files that can be parsed. The record values are read before MakeRecordDir, which needs
// the output folder, and the general map is filled before the autostart flag is taken from it.
void CSettingManager::InitSetting()
{
    QMap<QString, QVariant> defaults;
    GetDefaultSetting(defaults);
    CSettingsFile::RemoveStaleCopies(cacheSettingDir());
    RepairDamagedFile(SettingFilePath(), true);
    for (const QString& path : { RecordFilePath(), WebcamFilePath(), RedDotFilePath() })
        RepairDamagedFile(path, false);
    // On a first start there is no user file yet, so the defaults resource is copied to make one.
    if (!QFileInfo::exists(SettingFilePath()))
        ResetSettingOption();
    {
        CSettingsFile settings(SettingFilePath());
        ReadItemSetting(QStringLiteral("General"), settings, m_generalMap, defaults);
        ReadItemSetting(QStringLiteral("Video"), settings, m_videoMap, defaults);
        ReadItemSetting(QStringLiteral("Audio"), settings, m_audioMap, defaults);
        ReadItemSetting(QStringLiteral("Mouse"), settings, m_mouseMap, defaults);
        ReadItemSetting(QStringLiteral("Keyboard"), settings, m_keyboardMap, defaults);
        ReadItemSetting(QStringLiteral("ShortcutsMac"), settings, m_shortcutsMap, defaults);
        ReadRecordSetting();
        MakeRecordDir();
        setAutoStart(m_generalMap.value(QStringLiteral("Run_program")).toBool());
        ReadWebcamSetting();
        // Leaving the scope writes the defaults the file lacked.
    }
}

// An empty result from SetAsideIfDamaged means there is nothing to repair, and the file is left
// alone. Otherwise the readable values are written into a new file under the same path.
void CSettingManager::RepairDamagedFile(const QString& path, bool fromDefaults)
{
    QMap<QString, QVariant> readable;
    if (CSettingsRepair::SetAsideIfDamaged(path, readable).isEmpty())
        return;
    // The defaults must be in place before the file is opened below, so that the rescued values
    // are laid over them and not the other way round.
    if (fromDefaults)
        ResetSettingOption();
    // The values go through the checks of the load that follows like any
    // others: one the damage changed falls back to its default there.
    CSettingsFile settings(path);
    // No group is open here, so the keys of the map are used as full paths from the top level.
    for (auto it = readable.constBegin(); it != readable.constEnd(); ++it)
        settings.setValue(it.key(), it.value());
}

void CSettingManager::GetDefaultSetting(QMap<QString, QVariant>& defaults)
{
    QSettings resource(ConfigManager::getInstance()->ConfigDirPath() + QStringLiteral("/setting/setting.ini"),
        QSettings::IniFormat);
    QMap<QString, QVariant> group;
    for (const QString& name : settingGroups()) {
        ReadDefaultSetting(name, resource, group);
        // The QVariant holds its own copy of the map, so the clear below does not touch it.
        // Without the clear, the keys of one group would run on into the next, and ReadItemSetting
        // would write them into the wrong section of the user's file.
        defaults.insert(name, QVariant(group));
        group.clear();
    }
}

// The folder is made first so that the copy has a place to go, and the write permission is set
// last because it belongs to the copied file. Values the user had in the old file are lost;
// RepairDamagedFile puts the readable ones back itself.
void CSettingManager::ResetSettingOption()
{
    const QString source = ConfigManager::getInstance()->ConfigDirPath() + QStringLiteral("/setting/setting.ini");
    const QString target = SettingFilePath();
    PXBase::CPublicFunction::MakeDirPath(cacheSettingDir());
    PXBase::CPublicFunction::CopyFileHandle(source, target, true);
    // A copy of a compiled-in resource is read-only.
    PXBase::CPublicFunction::SetFileWritable(target, true);
}

void CSettingManager::ReadDefaultSetting(const QString& group, QSettings& settings, QMap<QString, QVariant>& out)
{
    const bool topLevel = group == kGeneral;
    if (!topLevel)
        settings.beginGroup(group);
    // childKeys lists just the keys directly in the current group. At the top level that leaves
    // out the keys of the named groups.
    for (const QString& key : settings.childKeys())
        out.insert(key, settings.value(key));
    if (!topLevel)
        settings.endGroup();
}

// The loop runs over the defaults, not over the file, so after it the map has an entry for every
// default key. A key ends in one of three ways: an allowed value is kept, an absent one takes the
// default silently, and a refused one is logged and replaced.
void CSettingManager::ReadItemSetting(const QString& group, QSettings& settings, QMap<QString, QVariant>& out,
    const QMap<QString, QVariant>& defaults)
{
    const QMap<QString, QVariant> groupDefaults = defaults.value(group).toMap();
    const bool topLevel = group == kGeneral;
    if (!topLevel)
        settings.beginGroup(group);
    const QStringList stored = settings.childKeys();
    for (auto it = groupDefaults.constBegin(); it != groupDefaults.constEnd(); ++it) {
        // The comparison is case-sensitive: a key spelt with other capitals counts as absent, and
        // the default is stored under the exact name.
        const QVariant value = stored.contains(it.key(), Qt::CaseSensitive) ? settings.value(it.key()) : QVariant();
        if (value.isValid() && SettingChoices::IsAllowed(group, it.key(), value, it.value())) {
            out.insert(it.key(), value);
        } else {
            if (value.isValid())
                logRefused(QStringLiteral("setting.ini"), group + QLatin1Char('/') + it.key(), value, it.value());
            out.insert(it.key(), it.value());
            // Overwriting the refused value in the file also means that the next load finds a good
            // one and does not log it again.
            settings.setValue(it.key(), it.value());
        }
    }
    if (!topLevel)
        settings.endGroup();
}

// Handles the two top-level folder paths first, then the grouped rows. They differ for absent
// keys: a missing path is written to the file with its default, while a missing row takes its
// default in the map alone.
void CSettingManager::ReadRecordSetting()
{
    const QString fallbackFolder = DefaultOutputFolder();
    CSettingsFile settings(RecordFilePath());
    for (const QString& key : { QStringLiteral("Output_Path"), QStringLiteral("Default_Path") }) {
        const QVariant stored = settings.value(key);
        const bool output = key == QLatin1String("Output_Path");
        // A relative path would put the recordings below whatever folder the
        // program was started in; a folder that cannot be written keeps none.
        const bool usable = output ? IsUsableOutputFolder(stored)
                                   : stored.type() == QVariant::String && QDir::isAbsolutePath(stored.toString());
        if (usable) {
            m_recordMap.insert(key, stored);
            continue;
        }
        // A missing or empty path is normal and passes without a log entry. The second half
        // catches values of other types whose text is empty: an unquoted path with a comma, such
        // as "/a,b", is read as a list of two, and toString gives an empty text for it.
        if (!stored.toString().isEmpty() || (stored.isValid() && stored.type() != QVariant::String)) {
            logRefused(QStringLiteral("record.ini"), key, stored, fallbackFolder);
            if (output)
                m_strRefusedOutputPath = PrintableSetting(stored);
        }
        m_recordMap.insert(key, fallbackFolder);
        settings.setValue(key, fallbackFolder);
    }
    for (const RecordRow& row : recordRows()) {
        settings.beginGroup(QLatin1String(row.group));
        const QString key = QLatin1String(row.key);
        const QString entry = QLatin1String(row.entry);
        // childKeys is relative to the group just opened, so the plain key is the right one to
        // look for.
        const QVariant value = settings.childKeys().contains(key) ? settings.value(key) : QVariant();
        if (value.isValid() && SettingChoices::IsAllowedRecordValue(entry, value, row.fallback)) {
            m_recordMap.insert(entry, value);
        } else {
            if (value.isValid()) {
                logRefused(QStringLiteral("record.ini"), QLatin1String(row.group) + QLatin1Char('/') + key, value,
                           row.fallback);
                settings.setValue(key, row.fallback);
            }
            m_recordMap.insert(entry, row.fallback);
        }
        // Needed on each pass: groups nest, so without it the second row would be looked up under
        // "Screen/Micro".
        settings.endGroup();
    }
}

// Absent keys get their default in both the map and the file. No stored value is checked or logged
// here, unlike in the other two readers.
void CSettingManager::ReadWebcamSetting()
{
    CSettingsFile settings(WebcamFilePath());
    const QStringList stored = settings.childKeys();
    for (const WebcamRow& row : webcamRows()) {
        const QString key = QLatin1String(row.key);
        if (stored.contains(key)) {
            m_webcamMap.insert(key, settings.value(key));
        } else {
            settings.setValue(key, row.fallback);
            m_webcamMap.insert(key, row.fallback);
        }
    }
}

void CSettingManager::UpdateSettingOption()
{
    // If the file was removed while the program ran, a fresh copy brings back the keys that no map
    // holds before the maps are written over it.
    if (!QFileInfo::exists(SettingFilePath()))
        ResetSettingOption();
    CSettingsFile settings(SettingFilePath());
    WriteItemSetting(QStringLiteral("General"), settings, m_generalMap);
    WriteItemSetting(QStringLiteral("Video"), settings, m_videoMap);
    WriteItemSetting(QStringLiteral("Audio"), settings, m_audioMap);
    WriteItemSetting(QStringLiteral("Mouse"), settings, m_mouseMap);
    WriteItemSetting(QStringLiteral("Keyboard"), settings, m_keyboardMap);
    WriteItemSetting(QStringLiteral("ShortcutsMac"), settings, m_shortcutsMap);
    // Applied after each save so that a changed "Run_program" takes effect without a restart.
    setAutoStart(m_generalMap.value(QStringLiteral("Run_program")).toBool());
}

void CSettingManager::WriteItemSetting(const QString& group, QSettings& settings, const QMap<QString, QVariant>& map)
{
    const bool topLevel = group == kGeneral;
    if (!topLevel)
        settings.beginGroup(group);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        settings.setValue(it.key(), it.value());
    if (!topLevel)
        settings.endGroup();
}

// The file and the map name the same value differently. SwitchMicroGain(true) passes "Micro",
// "Gain" and "Micro_Gain": the file gets Gain=true in its Micro section, and the map gets true
// under "Micro_Gain". Each call opens the file and writes it when the function returns, so one
// change costs one file write.
void CSettingManager::WriteRecordValue(const QString& group, const QString& key, const QString& entry,
    const QVariant& value)
{
    CSettingsFile settings(RecordFilePath());
    if (!group.isEmpty())
        settings.beginGroup(group);
    settings.setValue(key, value);
    if (!group.isEmpty())
        settings.endGroup();
    m_recordMap.insert(entry, value);
}
