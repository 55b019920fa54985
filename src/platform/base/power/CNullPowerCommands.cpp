#include "power/CNullPowerCommands.h"

#include "LoggerObject.h"

namespace PXBase {

void CNullPowerCommands::Suspend()
{
    LoggerObject::warn("no login manager to suspend the machine ##:CNullPowerCommands::Suspend##");
}

void CNullPowerCommands::PowerOff()
{
    LoggerObject::warn("no login manager to power off the machine ##:CNullPowerCommands::PowerOff##");
}

} // namespace PXBase
