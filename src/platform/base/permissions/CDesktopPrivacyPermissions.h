#pragma once

#include "permissions/IPrivacyPermissions.h"

#include <QMutex>
#include <QString>

namespace PXBase {

// The desktop has no privacy permissions of its own: the screen and the
// microphone are open to every program, and so is the camera. A camera is
// a thing a user does not expect to be recorded unasked, so it is held back
// until the user has said yes once, in our permission dialog or by turning
// the webcam on by hand (a request for it is that yes, as no system prompt
// stands between). The yes is kept in a file of the user's configuration,
// for every later start. Any thread.
class CDesktopPrivacyPermissions : public IPrivacyPermissions
{
public:
    // file: where the yes is kept; empty: the user's configuration folder
    // of this program.
    explicit CDesktopPrivacyPermissions(const QString& file = QString());

    EPermissionStatus Status(EPrivacyPermission permission) override;
    void RequestAccess(EPrivacyPermission permission) override;
    void OpenSettingsPane(EPrivacyPermission permission) override;

    // The file of the user's configuration folder that keeps the yes.
    static QString DefaultFile();

private:
    QString File() const;

    QMutex m_mutex;
    QString m_file;
};

} // namespace PXBase
