#pragma once

#include "inputhooks/IMouseClickSource.h"

// A desktop without global pointer reports: nothing is ever reported.
class CNullMouseClickSource : public IMouseClickSource
{
public:
    bool Start(Callback) override { return false; }
    void Stop() override {}
};
