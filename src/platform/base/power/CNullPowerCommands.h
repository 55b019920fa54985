#pragma once

#include "power/IPowerCommands.h"

namespace PXBase {

// Where no login manager can be reached: nothing happens.
class CNullPowerCommands : public IPowerCommands
{
public:
    void Suspend() override;
    void PowerOff() override;
};

} // namespace PXBase
