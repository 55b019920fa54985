#pragma once

#include "sleepwake/ISleepWakeSource.h"

// For systems that never say: nothing arrives.
class CNullSleepWakeSource : public ISleepWakeSource
{
public:
    bool Start(Handler) override { return false; }
    void Stop() override {}
};
