#include "permissions/CPrivacyPermissions.h"
#include "permissions/CDesktopPrivacyPermissions.h"

#include <QMap>
#include <QMutex>
#include <QMutexLocker>

namespace PXBase {

namespace {

struct Seam
{
    QMutex mutex;
    QMap<EPrivacyPermission, EPermissionStatus> overrides;
    QStringList requests;
};

Seam& seam()
{
    static Seam s;
    return s;
}

IPrivacyPermissions& platform()
{
    static CDesktopPrivacyPermissions desktop;
    return desktop;
}

// True (and the action recorded) when a test has fixed the permission.
bool recordIfOverridden(EPrivacyPermission permission, const char* action)
{
    Seam& s = seam();
    QMutexLocker lock(&s.mutex);
    if (!s.overrides.contains(permission))
        return false;
    s.requests << QString::fromLatin1(action) + QLatin1Char(' ') + CPrivacyPermissions::Name(permission);
    return true;
}

} // namespace

EPermissionStatus CPrivacyPermissions::Status(EPrivacyPermission permission)
{
    {
        Seam& s = seam();
        QMutexLocker lock(&s.mutex);
        const auto it = s.overrides.constFind(permission);
        if (it != s.overrides.constEnd())
            return it.value();
    }
    return platform().Status(permission);
}

bool CPrivacyPermissions::IsGranted(EPrivacyPermission permission)
{
    return Status(permission) == EPermissionStatus::Granted;
}

void CPrivacyPermissions::RequestAccess(EPrivacyPermission permission)
{
    if (!recordIfOverridden(permission, "request"))
        platform().RequestAccess(permission);
}

void CPrivacyPermissions::OpenSettingsPane(EPrivacyPermission permission)
{
    if (!recordIfOverridden(permission, "pane"))
        platform().OpenSettingsPane(permission);
}

void CPrivacyPermissions::setForTests(EPrivacyPermission permission, EPermissionStatus status)
{
    Seam& s = seam();
    QMutexLocker lock(&s.mutex);
    s.overrides.insert(permission, status);
}

void CPrivacyPermissions::ClearTestOverrides()
{
    Seam& s = seam();
    QMutexLocker lock(&s.mutex);
    s.overrides.clear();
    s.requests.clear();
}

QStringList CPrivacyPermissions::TakeTestRequests()
{
    Seam& s = seam();
    QMutexLocker lock(&s.mutex);
    QStringList taken;
    taken.swap(s.requests);
    return taken;
}

QString CPrivacyPermissions::Name(EPrivacyPermission permission)
{
    switch (permission) {
    case EPrivacyPermission::ScreenRecord: return QStringLiteral("screen");
    case EPrivacyPermission::Camera: return QStringLiteral("camera");
    case EPrivacyPermission::Microphone: return QStringLiteral("microphone");
    }
    return QString();
}

} // namespace PXBase
