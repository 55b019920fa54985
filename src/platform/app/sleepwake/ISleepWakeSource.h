#pragma once

#include <functional>

// Where the system says it is about to sleep or has woken up. A source
// calls its handler on the GUI thread.
class ISleepWakeSource
{
public:
    enum class Event { WillSleep, HasPoweredOn };
    using Handler = std::function<void(Event)>;

    virtual ~ISleepWakeSource() = default;
    // False when the system cannot tell this process (no bus, no login
    // manager); the handler is then never called.
    virtual bool Start(Handler handler) = 0;
    virtual void Stop() = 0;
};
