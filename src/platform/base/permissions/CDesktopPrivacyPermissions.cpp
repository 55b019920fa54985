/*
 * Keeps a single yes for the camera in an INI file and grants every other permission without
 * looking at it. RequestAccess writes the yes, and Status reads it back from the same path; the
 * mutex keeps the two from overlapping on one object.
 */
#include "permissions/CDesktopPrivacyPermissions.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>

#include "LoggerObject.h"

namespace PXBase {

namespace {

const char kCameraKey[] = "Camera/Allowed";

} // namespace

CDesktopPrivacyPermissions::CDesktopPrivacyPermissions(const QString& file)
    : m_file(file)
{
}

QString CDesktopPrivacyPermissions::DefaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/privacy.ini");
}

QString CDesktopPrivacyPermissions::File() const
{
    // Worked out on each call, so the default follows the application's name and organization as
    // they are set at that time.
    return m_file.isEmpty() ? DefaultFile() : m_file;
}

EPermissionStatus CDesktopPrivacyPermissions::Status(EPrivacyPermission permission)
{
    if (permission != EPrivacyPermission::Camera)
        return EPermissionStatus::Granted;
    // Read afresh each time, as a system's answer would be: nothing here
    // can miss a yes given meanwhile.
    QMutexLocker lock(&m_mutex);
    const QSettings kept(File(), QSettings::IniFormat);
    // A missing key reads as false and so as not determined; Denied is never returned.
    return kept.value(QLatin1String(kCameraKey)).toBool() ? EPermissionStatus::Granted
                                                          : EPermissionStatus::NotDetermined;
}

void CDesktopPrivacyPermissions::RequestAccess(EPrivacyPermission permission)
{
    if (permission != EPrivacyPermission::Camera)
        return;
    QMutexLocker lock(&m_mutex);
    const QString file = File();
    // On a first start the configuration folder may not exist yet.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSettings kept(file, QSettings::IniFormat);
    kept.setValue(QLatin1String(kCameraKey), true);
    // Writes at once instead of later from the event loop, so that the status checked next tells
    // whether the file could be written.
    kept.sync();
    if (kept.status() != QSettings::NoError)
        LoggerObject::error(QStringLiteral("Camera permission not kept: %1").arg(file).toUtf8().constData());
}

void CDesktopPrivacyPermissions::OpenSettingsPane(EPrivacyPermission)
{
    // No pane to open: the permissions live in our own dialog.
}

} // namespace PXBase
