#include "shell/startup/callback_SleepWake.h"

#include "PXApplication.h"
#include "sleepwake/Notif_SleepWake.h"

void callback_SleepWake(unsigned messageType, void*, unsigned, const void*, const void*)
{
    auto* app = qobject_cast<PXApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    if (messageType == Notif_SleepWake::kSystemWillSleep)
        app->MacSystemWillSleep();
    else if (messageType == Notif_SleepWake::kSystemHasPoweredOn)
        app->MacSystemHasPoweredOn();
}
