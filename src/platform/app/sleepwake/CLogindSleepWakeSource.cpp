#include "sleepwake/CLogindSleepWakeSource.h"

namespace {
const char kService[] = "org.freedesktop.login1";
const char kPath[] = "/org/freedesktop/login1";
const char kInterface[] = "org.freedesktop.login1.Manager";
const char kSignal[] = "PrepareForSleep";
}

CLogindSleepWakeSource::CLogindSleepWakeSource(const QDBusConnection& bus) : m_bus(bus) {}

bool CLogindSleepWakeSource::Start(Handler handler)
{
    if (m_connected || !m_bus.isConnected())
        return false;
    m_handler = std::move(handler);
    m_connected = m_bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                                QLatin1String(kSignal), this, SLOT(onPrepareForSleep(bool)));
    return m_connected;
}

void CLogindSleepWakeSource::Stop()
{
    if (m_connected)
        m_bus.disconnect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                         QLatin1String(kSignal), this, SLOT(onPrepareForSleep(bool)));
    m_connected = false;
    m_handler = nullptr;
}

void CLogindSleepWakeSource::onPrepareForSleep(bool sleeping)
{
    if (m_handler)
        m_handler(sleeping ? Event::WillSleep : Event::HasPoweredOn);
}
