#pragma once

#include <QDBusConnection>
#include <QObject>

#include "sleepwake/ISleepWakeSource.h"

// The login manager's PrepareForSleep(bool) signal on the system bus: true
// before the machine sleeps, false once it has woken. Sleep is never
// delayed: this source takes no inhibitor.
class CLogindSleepWakeSource : public QObject, public ISleepWakeSource
{
    Q_OBJECT
public:
    explicit CLogindSleepWakeSource(const QDBusConnection& bus);
    bool Start(Handler handler) override;
    void Stop() override;

private slots:
    void onPrepareForSleep(bool sleeping);

private:
    QDBusConnection m_bus;
    Handler m_handler;
    bool m_connected = false;
};
