#pragma once

#include <functional>
#include <memory>
#include <string>

namespace am {

// Where the pointer is on the display and which buttons are down, for
// drawing click marks into captured pictures. One instance per capture
// thread: query is not meant to be shared between threads.
class pointer_state
{
public:
    enum button : unsigned { left = 1u, right = 2u };

    virtual ~pointer_state() = default;

    // Pointer position in root-window pixels and the buttons held; false
    // when the display does not answer.
    virtual bool query(int& x, int& y, unsigned& buttons) = 0;

    // The X11 back-end on display, or the null one (which never answers)
    // when display is empty or does not open.
    static std::unique_ptr<pointer_state> create(const std::string& display);
    using Factory = std::function<std::unique_ptr<pointer_state>(const std::string& display)>;
    // Tests: create() returns what factory makes for the display; an empty
    // one restores the system's.
    static void setForTests(Factory factory);
};

} // namespace am
