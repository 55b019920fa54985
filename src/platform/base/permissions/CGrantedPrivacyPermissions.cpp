#include "permissions/CGrantedPrivacyPermissions.h"

namespace PXBase {

EPermissionStatus CGrantedPrivacyPermissions::Status(EPrivacyPermission)
{
    return EPermissionStatus::Granted;
}

void CGrantedPrivacyPermissions::RequestAccess(EPrivacyPermission)
{
}

void CGrantedPrivacyPermissions::OpenSettingsPane(EPrivacyPermission)
{
}

} // namespace PXBase
