#pragma once

#include "pointer_state/pointer_state.h"

#include <xcb/xcb.h>

namespace am {

// Asks the X server on a connection of its own, one round trip a query.
class pointer_state_x11 : public pointer_state
{
public:
    // Check connected() before use.
    explicit pointer_state_x11(const std::string& display);
    ~pointer_state_x11() override;

    bool connected() const { return _root != 0; }
    bool query(int& x, int& y, unsigned& buttons) override;

private:
    xcb_connection_t* _conn = nullptr;
    xcb_window_t _root = 0;
};

} // namespace am
