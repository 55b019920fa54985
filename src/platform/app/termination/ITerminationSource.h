#pragma once

#include <functional>

// Where the desktop asks the program to quit (a logout, a service manager,
// kill). GUI thread: the callback runs there, once per request.
class ITerminationSource
{
public:
    virtual ~ITerminationSource() = default;

    // False when requests cannot be received; the program then ends the
    // system's way.
    virtual bool Start(std::function<void()> onRequest) = 0;
};
