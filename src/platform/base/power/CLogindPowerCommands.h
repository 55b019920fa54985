#pragma once

#include "power/IPowerCommands.h"

#include <QDBusConnection>
#include <QString>

namespace PXBase {

// Suspend and power-off through the login manager (org.freedesktop.login1)
// on the given bus, non-interactively: a user without the right gets a
// refusal, logged, never a password prompt.
class CLogindPowerCommands : public IPowerCommands
{
public:
    explicit CLogindPowerCommands(const QDBusConnection& bus);
    void Suspend() override;
    void PowerOff() override;

    // How long a call may wait for the login manager's answer. Suspending
    // answers once the request is queued, so a short wait suffices; a long
    // one would freeze the caller when the manager hangs.
    static constexpr int kCallTimeoutMs = 10000;

private:
    void call(const char* method);
    QDBusConnection m_bus;
};

} // namespace PXBase
