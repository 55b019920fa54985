#include "sleepwake/Notif_SleepWake.h"

#include <QDBusConnection>

#include "sleepwake/CLogindSleepWakeSource.h"

Notif_SleepWake g_NtfSleepWake;

namespace {
std::unique_ptr<ISleepWakeSource>& testSource()
{
    static std::unique_ptr<ISleepWakeSource> source;
    return source;
}
}

void Notif_SleepWake::setForTests(std::unique_ptr<ISleepWakeSource> source)
{
    testSource() = std::move(source);
}

Notif_SleepWake::~Notif_SleepWake()
{
    remove_SleepWakeNotifications();
}

bool Notif_SleepWake::init_SleepWakeNotifications(Callback callback, const void* data1, const void* data2)
{
    QWriteLocker locker(&m_lock);
    if (m_registered)
        return false;
    m_callback = callback;
    m_data1 = data1;
    m_data2 = data2;
    if (testSource())
        m_source = std::move(testSource());
    else
        m_source = std::make_unique<CLogindSleepWakeSource>(QDBusConnection::systemBus());
    // The source calls back on the GUI thread, outside this lock.
    if (!m_source->Start([this](ISleepWakeSource::Event event) { deliver(event); })) {
        m_source.reset();
        return false;
    }
    m_registered = true;
    return true;
}

bool Notif_SleepWake::remove_SleepWakeNotifications()
{
    QWriteLocker locker(&m_lock);
    if (m_source)
        m_source->Stop();
    m_source.reset();
    m_registered = false;
    m_callback = nullptr;
    m_data1 = m_data2 = nullptr;
    return true;
}

void Notif_SleepWake::deliver(ISleepWakeSource::Event event)
{
    QReadLocker locker(&m_lock);
    if (!m_callback)
        return;
    if (event == ISleepWakeSource::Event::WillSleep) {
        m_callback(kCanSystemSleep, nullptr, 0, m_data1, m_data2);
        m_callback(kSystemWillSleep, nullptr, 0, m_data1, m_data2);
    } else {
        m_callback(kSystemHasPoweredOn, nullptr, 0, m_data1, m_data2);
    }
}
