// Folders, the small state of "record.ini", the new-feature marks and the
// webcam overlay settings of the settings store.
#include "settings/CSettingManager.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThreadPool>
#include <QVersionNumber>

#include "CPublicFunction.h"
#include "settings/CSettingsFile.h"
#include "PXApplication.h"
#include "common/Util.h"

namespace {

const QString kOutputPath = QStringLiteral("Output_Path");
const QString kDefaultPath = QStringLiteral("Default_Path");
const QString kRecentlyUsed = QStringLiteral("RecentlyUsed");
const QString kTimeFormat = QStringLiteral("yyyyMMdd_HHmmss");

QString appVersion()
{
    return PXApplication::s_instance ? PXApplication::s_instance->GetAppValue(QStringLiteral("AppVersion")) : QString();
}

} // namespace

QString getLargestFreeDisk()
{
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) + QStringLiteral("/");
}

void setAutoStart(bool)
{
}

QString CSettingManager::DefaultOutputFolder()
{
    return getLargestFreeDisk() + QStringLiteral("Vorn Screen Recorder/Recording");
}

QString CSettingManager::GetOutputPath()
{
    if (m_recordMap.contains(kOutputPath))
        return m_recordMap.value(kOutputPath).toString();
    const QString folder = DefaultOutputFolder();
    m_recordMap.insert(kOutputPath, folder);
    return folder;
}

QString CSettingManager::GetDefaultPath()
{
    if (m_recordMap.contains(kDefaultPath))
        return m_recordMap.value(kDefaultPath).toString();
    const QString folder = DefaultOutputFolder();
    m_recordMap.insert(kDefaultPath, folder);
    return folder;
}

void CSettingManager::SetOutputPath(const QString& path)
{
    WriteRecordValue(QString(), kOutputPath, kOutputPath, path);
    MakeRecordDir();
}

bool CSettingManager::IsUsableOutputFolder(const QVariant& stored)
{
    if (stored.type() != QVariant::String)
        return false;
    const QString folder = stored.toString();
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || folder.contains(QChar(0)) || !QDir().mkpath(folder))
        return false;
    // Permission bits say nothing of a read-only mount or of the access
    // lists: a file is made and removed.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
    return probe.open();
}

QString CSettingManager::TakeRefusedOutputPath()
{
    QString path;
    path.swap(m_strRefusedOutputPath);
    return path;
}

void CSettingManager::MakeRecordDir()
{
    const QString output = GetOutputPath();
    const QString cache = GetRecordCachePath();
    for (const QString& root : { output, cache }) {
        PXBase::CPublicFunction::MakeDirPath(root + QStringLiteral("/video/"));
        PXBase::CPublicFunction::MakeDirPath(root + QStringLiteral("/audio/"));
        PXBase::CPublicFunction::MakeDirPath(root + QStringLiteral("/screenshot/"));
    }
}

QString CSettingManager::GetRecordCachePath()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/temp");
    PXBase::CPublicFunction::MakeDirPath(path);
    return path;
}

QString CSettingManager::MakeVideoOutputName()
{
    return GetRecordCachePath() + QStringLiteral("/video/") + QDateTime::currentDateTime().toString(kTimeFormat)
        + QStringLiteral("_video");
}

QString CSettingManager::MakeAudioOutputName()
{
    return GetRecordCachePath() + QStringLiteral("/audio/") + QDateTime::currentDateTime().toString(kTimeFormat)
        + QStringLiteral("_audio");
}

QString CSettingManager::MakeScheduleOutputName(const QString& planName)
{
    return GetRecordCachePath() + QStringLiteral("/video/") + Util::toFileNameComponent(planName)
        + QStringLiteral("_") + QDateTime::currentDateTime().toString(kTimeFormat);
}

namespace {

// The recent sizes are stored as a recording starts, and a settings file
// is flushed to the disk under its lock file: on a busy disk that stalls
// the windows for hundreds of milliseconds. One thread writes them, in
// the order asked; a read waits for the writes before it.
QThreadPool& recentWriter()
{
    static QThreadPool pool;
    pool.setMaxThreadCount(1);
    return pool;
}

} // namespace

void CSettingManager::SetRecentlyUsed(const QList<QSize>& sizes)
{
    const QString path = RecordFilePath();
    recentWriter().start([path, sizes] {
        CSettingsFile settings(path);
        settings.beginGroup(kRecentlyUsed);
        for (int i = 0; i < sizes.size(); ++i)
            settings.setValue(QStringLiteral("Used_%1").arg(i), sizes.at(i));
        settings.endGroup();
    });
}

QList<QSize> CSettingManager::GetRecentlyUsed()
{
    recentWriter().waitForDone();
    QList<QSize> sizes;
    CSettingsFile settings(RecordFilePath());
    settings.beginGroup(kRecentlyUsed);
    for (const QString& key : settings.childKeys())
        sizes.append(settings.value(key).toSize());
    settings.endGroup();
    return sizes;
}

bool CSettingManager::IsRedDotDue(const QString& storedVersion, const QString& appVersion)
{
    if (storedVersion.isEmpty())
        return true;
    return QVersionNumber::compare(QVersionNumber::fromString(appVersion), QVersionNumber::fromString(storedVersion))
        > 0;
}

bool CSettingManager::ReadRedDot(const QString& key)
{
    CSettingsFile settings(RedDotFilePath());
    return IsRedDotDue(settings.value(key).toString(), appVersion());
}

bool CSettingManager::WriteRedDot(const QString& key)
{
    CSettingsFile settings(RedDotFilePath());
    settings.setValue(key, appVersion());
    return true;
}

bool CSettingManager::QuitOnClose()
{
    return m_generalMap.value(QStringLiteral("Exit_program")).toBool();
}

void CSettingManager::SelectStream(const QString& name)
{
    WriteRecordValue(QStringLiteral("Stream"), QStringLiteral("Stream_Name"), QStringLiteral("Stream_Name"), name);
}

QString CSettingManager::GetSelectedStream()
{
    return m_recordMap.value(QStringLiteral("Stream_Name")).toString();
}

void CSettingManager::SetWebcamSetting(const QString& key, const QVariant& value)
{
    m_webcamMap.insert(key, value);
    WriteWebcamSetting();
}

void CSettingManager::SetWebcamSetting(const QMap<QString, QVariant>& settings)
{
    m_webcamMap = settings;
    WriteWebcamSetting();
}

void CSettingManager::WriteWebcamSetting()
{
    CSettingsFile settings(WebcamFilePath());
    for (auto it = m_webcamMap.constBegin(); it != m_webcamMap.constEnd(); ++it)
        settings.setValue(it.key(), it.value());
}
