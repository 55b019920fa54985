#pragma once

#include <QReadWriteLock>

#include <memory>

#include "sleepwake/ISleepWakeSource.h"

// The process's registration for sleep and wake messages. Messages reach
// the stored callback on the GUI thread; sleep is always allowed, so the
// callback only learns of it.
class Notif_SleepWake
{
public:
    // Message types handed to the callback.
    enum : unsigned { kCanSystemSleep = 1, kSystemWillSleep = 2, kSystemHasPoweredOn = 3 };
    using Callback = void (*)(unsigned messageType, void* messageArgument, unsigned rootPort,
                              const void* data1, const void* data2);

    Notif_SleepWake() = default;
    ~Notif_SleepWake();

    // Registers once; false when already registered or when the system
    // cannot tell this process (no system bus: start-up goes on without).
    // GUI thread, after the application object exists.
    bool init_SleepWakeNotifications(Callback callback, const void* data1, const void* data2);
    // Undoes the registration; true when nothing was registered.
    bool remove_SleepWakeNotifications();

    // The source to use instead of the login manager on the system bus;
    // nullptr goes back to it. Tests only.
    static void setForTests(std::unique_ptr<ISleepWakeSource> source);

private:
    void deliver(ISleepWakeSource::Event event);

    QReadWriteLock m_lock;
    bool m_registered = false;
    std::unique_ptr<ISleepWakeSource> m_source;
    Callback m_callback = nullptr;
    const void* m_data1 = nullptr;
    const void* m_data2 = nullptr;
};

// The process-wide registration.
extern Notif_SleepWake g_NtfSleepWake;
