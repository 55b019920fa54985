#pragma once

#include <functional>

// Where the desktop reports mouse presses and releases of every window,
// not only the program's. GUI thread: the callback runs there.
class IMouseClickSource
{
public:
    // Bits of a report, as the click overlays read them.
    enum Button : unsigned { Left = 1u, Right = 2u, Middle = 4u, WheelUp = 8u, WheelDown = 16u };
    using Callback = std::function<void(unsigned buttons)>;

    virtual ~IMouseClickSource() = default;

    // Starts reporting: the bit of a pressed button or wheel step, 0 when a
    // button is let go. False when the desktop offers no such reports.
    virtual bool Start(Callback onClick) = 0;
    virtual void Stop() = 0;
};
