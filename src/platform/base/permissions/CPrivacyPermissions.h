#pragma once

#include "permissions/IPrivacyPermissions.h"

#include <QString>
#include <QStringList>

namespace PXBase {

// The process's front for privacy permissions. It asks the platform, except
// for permissions a test has fixed: those answer the fixed status, and
// prompts or panes asked for them are recorded instead of reaching the
// system. Any thread.
//
// Tests of any library use the seam like this:
//     CPrivacyPermissions::setForTests(EPrivacyPermission::Camera, EPermissionStatus::Denied);
//     ... the code under test now sees the camera refused ...
//     CPrivacyPermissions::ClearTestOverrides();
class CPrivacyPermissions
{
public:
    static EPermissionStatus Status(EPrivacyPermission permission);
    static bool IsGranted(EPrivacyPermission permission);
    static void RequestAccess(EPrivacyPermission permission);
    static void OpenSettingsPane(EPrivacyPermission permission);

    // Test seam: fixes the status of one permission until cleared.
    static void setForTests(EPrivacyPermission permission, EPermissionStatus status);
    static void ClearTestOverrides();
    // What was asked for overridden permissions since the last call, oldest
    // first: "request <name>" or "pane <name>", names "screen", "camera",
    // "microphone".
    static QStringList TakeTestRequests();

    static QString Name(EPrivacyPermission permission);
};

} // namespace PXBase
