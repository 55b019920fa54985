#pragma once

#include "termination/ITerminationSource.h"

// No quit requests: the program ends the system's way.
class CNullTerminationSource : public ITerminationSource
{
public:
    bool Start(std::function<void()>) override { return false; }
};
