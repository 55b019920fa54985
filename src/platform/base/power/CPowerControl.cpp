#include "power/CPowerControl.h"
#include "power/CLogindPowerCommands.h"
#include "power/CNullPowerCommands.h"

#include <QDBusConnection>
#include <QMutex>
#include <QMutexLocker>

namespace PXBase {

namespace {

QMutex s_mutex;
std::shared_ptr<IPowerCommands> s_testCommands;

std::shared_ptr<IPowerCommands> commands()
{
    {
        QMutexLocker lock(&s_mutex);
        if (s_testCommands)
            return s_testCommands;
    }
    // Chosen on every call: the bus may come and go, and the calls are rare.
    const QDBusConnection bus = QDBusConnection::systemBus();
    if (bus.isConnected())
        return std::make_shared<CLogindPowerCommands>(bus);
    return std::make_shared<CNullPowerCommands>();
}

} // namespace

void CPowerControl::Suspend()
{
    commands()->Suspend();
}

void CPowerControl::PowerOff()
{
    commands()->PowerOff();
}

void CPowerControl::setForTests(std::shared_ptr<IPowerCommands> commands)
{
    QMutexLocker lock(&s_mutex);
    s_testCommands = std::move(commands);
}

} // namespace PXBase
