#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVariant>

#include "settings/CShortcutManager.h"

class QSettings;

// The recorder's settings store: four INI files in the cache folder's
// "setting" sub-folder ("setting.ini" with the user's copy of the defaults
// resource, "record.ini" with the source switches and small state,
// "webcam.ini" with the webcam overlay, "reddot.ini" with the new-feature
// marks), held in the maps below. It sends no notifications: every user
// reads what it needs when it needs it. Values keep the type of whoever
// stored them (text after loading a file), so every reader converts.
//
// GUI thread only, except GetRecordCachePath, which reads no member.
class CSettingManager : public QObject
{
    Q_OBJECT

public:
    // The one store of the process, created (and loaded) by the first call.
    // The argument is ignored.
    static CSettingManager* getInstance(QObject* parent = nullptr);

    // Loads everything (InitSetting). The argument is ignored: the store has
    // no parent. Tests construct stores of their own over a cache folder of
    // their own.
    explicit CSettingManager(QObject* parent = nullptr);
    // Writes nothing.
    ~CSettingManager() override;

    // --- Load and save of the four files ---

    void InitSetting();
    // Group name to a QVariant holding that group's map, for "General",
    // "Video", "Audio", "Mouse", "Keyboard" and "ShortcutsMac" of the
    // defaults resource; every value is text.
    void GetDefaultSetting(QMap<QString, QVariant>& defaults);
    // A fresh, writable copy of the defaults resource in place of the user's
    // "setting.ini".
    void ResetSettingOption();
    // "General" stands for the top-level keys in these three.
    void ReadDefaultSetting(const QString& group, QSettings& settings, QMap<QString, QVariant>& out);
    // Stored keys of the group go into out as stored; keys the file lacks
    // take their default, in out and in the file. Keys only the file has
    // stay in it unread.
    void ReadItemSetting(const QString& group, QSettings& settings, QMap<QString, QVariant>& out,
        const QMap<QString, QVariant>& defaults);
    void ReadRecordSetting();
    void ReadWebcamSetting();
    // Writes the six "setting.ini" groups from their maps (the settings
    // dialog assigns the maps first). A key a map lacks keeps its stored
    // value.
    void UpdateSettingOption();
    void WriteItemSetting(const QString& group, QSettings& settings, const QMap<QString, QVariant>& map);

    // The four files.
    QString SettingFilePath() const;
    QString RecordFilePath() const;
    QString WebcamFilePath() const;
    QString RedDotFilePath() const;

    // --- Folders and small state ---

    // The stored output folder; the default output folder when none is
    // stored, or when the stored one was refused at load.
    QString GetOutputPath();
    QString GetDefaultPath();
    // The Movies folder followed by "/" and "Vorn Screen Recorder/Recording".
    static QString DefaultOutputFolder();
    // Stores the folder and creates it with its three sub-folders.
    void SetOutputPath(const QString& path);
    // Whether a stored output folder can take recordings: a text that is an
    // absolute path to a folder that exists or can be made, and can be
    // written to. Creates the folder.
    static bool IsUsableOutputFolder(const QVariant& stored);
    // The output folder record.ini held when the load refused it (shown as
    // text), once; empty when none was refused or it was taken already.
    QString TakeRefusedOutputPath();
    // "video", "audio" and "screenshot" under the output folder and under
    // the record cache folder.
    void MakeRecordDir();
    // The application-data folder followed by "/temp", created on every
    // call. Any thread.
    static QString GetRecordCachePath();
    // The path, without suffix, a recording is written to in the record
    // cache folder: "video" or "audio" sub-folder, local time
    // "yyyyMMdd_HHmmss" and "_video" or "_audio".
    static QString MakeVideoOutputName();
    static QString MakeAudioOutputName();
    // The same for a plan's recording: "video" sub-folder, the plan's name
    // made one safe file-name component, "_" and the local time. Any name
    // the user typed stays inside the folder.
    static QString MakeScheduleOutputName(const QString& planName);
    // Region sizes, oldest first, under "Used_0", "Used_1", ... of
    // "RecentlyUsed" in "record.ini". Keys numbered beyond the list stay.
    // Written on a thread of its own, in the order asked (it is stored as a
    // recording starts); GetRecentlyUsed waits for the writes.
    void SetRecentlyUsed(const QList<QSize>& sizes);
    QList<QSize> GetRecentlyUsed();
    // Whether the new-feature mark is to show: no version stored, or the
    // application's "AppVersion" is newer than the stored one.
    bool ReadRedDot(const QString& key);
    // Stores the application's version for the mark; true.
    bool WriteRedDot(const QString& key);
    // The comparison ReadRedDot makes.
    static bool IsRedDotDue(const QString& storedVersion, const QString& appVersion);
    bool QuitOnClose();
    void SelectStream(const QString& name);
    QString GetSelectedStream();
    void SetWebcamSetting(const QString& key, const QVariant& value);
    void SetWebcamSetting(const QMap<QString, QVariant>& settings);
    // Writes every key of m_webcamMap; keys the map lacks stay in the file.
    void WriteWebcamSetting();

    // --- Source switches, getters and the record-option maps ---

    // The webcam, microphone and system-sound switches read as off while
    // the camera or microphone permission or the system-sound capture is
    // missing; the stored value is kept and counts again once it returns.
    bool IsScreenOn();
    void SwitchScreenOn(bool on);
    bool IsWebcamOn();
    void SwitchWebcamOn(bool on);
    bool IsMicroOn();
    void SwitchMicroOn(bool on);
    int GetMicroVolume();
    void SetMicroVolume(int volume);   // not clamped: the sliders give 0 to 100
    bool IsMicroGainOn();
    void SwitchMicroGain(bool on);
    bool IsMicroDenoiseOn();
    void SwitchMicroDenoise(bool on);
    bool IsSpeakerOn();
    void SwitchSpeakerOn(bool on);
    int GetSpeakerVolume();
    void SetSpeakerVolume(int volume);
    bool IsSpeakerGainOn();
    void SwitchSpeakerGain(bool on);
    bool IsMouseOn();
    void SwitchMouseOn(bool on);
    bool IsKeyboardOn();
    void SwitchKeyboardOn(bool on);

    bool IsMouseAddEffect();
    bool IsKeyboardShowClicks();
    bool IsKeyboardShowFullKeys();
    bool IsKeyboardAddMouseClick();
    bool IsNeedCountDown();
    int GetWebcamLocation();
    QString GetVideoSuffix();
    int GetMicroFilter();     // 1 gain + 2 noise reduction
    int GetSpeakerFilter();   // 1 gain

    // Insert (replacing) the nineteen video keys or the five audio keys of
    // the record-option map; the caller adds its own keys afterwards.
    void GetVideoRecordOption(QMap<QString, QVariant>& options);
    void GetAudioRecordOption(QMap<QString, QVariant>& options);
    // 1 screen, 2 webcam, 4 microphone, 8 system sound, for the switches on.
    int GetRecordFlag();

    // --- Hot keys ---

    // Creates the hot-key manager when there is none, then registers the
    // thirteen texts of m_shortcutsMap; the mask of failed types. Texts
    // other than those of the call before are told by
    // SignalShortcutsChanged.
    int RegisterShortcuts();
    // False while no manager exists (nothing is created).
    bool RegisterOneShortcuts(CShortcutManager::ShortcutType type, const QString& text);
    // The display text of the stored hot key; empty for an absent key.
    QString GetShortcutsNativeText(const QString& key);
    void SetAnnotationReceiver(QObject* receiver);
    void ClearAnnotationReceiver(QObject* receiver);

    // Public: the settings dialog and the recording panels read and replace
    // them directly.
    CShortcutManager* m_shortcutManager = nullptr;
    QMap<QString, QVariant> m_recordMap;     // "record.ini", flat: "Micro_Volume" for Micro/Volume
    QMap<QString, QVariant> m_videoMap;      // "setting.ini" group Video
    QMap<QString, QVariant> m_audioMap;      // group Audio
    QMap<QString, QVariant> m_mouseMap;      // group Mouse
    QMap<QString, QVariant> m_keyboardMap;   // group Keyboard
    QMap<QString, QVariant> m_shortcutsMap;  // group ShortcutsMac: the thirteen hot-key texts
    QMap<QString, QVariant> m_generalMap;    // the top-level keys
    QMap<QString, QVariant> m_webcamMap;     // "webcam.ini"

Q_SIGNALS:
    // The hot keys in force have other texts: tips that show them follow.
    void SignalShortcutsChanged();

private:
    QString m_strRefusedOutputPath;
    // The texts of the last RegisterShortcuts.
    QMap<QString, QVariant> m_shortcutsInForce;
    // The record write-through: one value into "record.ini" (group empty for
    // the top level) and into m_recordMap under entry.
    void WriteRecordValue(const QString& group, const QString& key, const QString& entry, const QVariant& value);
    // A file that could not be written back is set aside and made again
    // from what could be read of it (setting.ini over a fresh copy of the
    // defaults), so that later changes are saved.
    void RepairDamagedFile(const QString& path, bool fromDefaults);
};

// The user's Movies folder followed by "/"; it compares no disks.
QString getLargestFreeDisk();
// Starting with the system is not offered on this platform: does nothing.
void setAutoStart(bool enable);
