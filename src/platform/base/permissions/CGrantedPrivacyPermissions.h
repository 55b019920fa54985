#pragma once

#include "permissions/IPrivacyPermissions.h"

namespace PXBase {

// The desktop has no per-application privacy permissions: every one is
// granted, and there is neither a prompt nor a pane to show.
class CGrantedPrivacyPermissions : public IPrivacyPermissions
{
public:
    EPermissionStatus Status(EPrivacyPermission permission) override;
    void RequestAccess(EPrivacyPermission permission) override;
    void OpenSettingsPane(EPrivacyPermission permission) override;
};

} // namespace PXBase
