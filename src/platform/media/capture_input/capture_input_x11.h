#pragma once

#include "capture_input/capture_input.h"

namespace am {

// Screens and windows through the X11 grabber on $DISPLAY, cameras through
// Video4Linux2, and the test camera through a generated picture:
//   a screen: its origin and size in device pixels (read in one place,
//     screen_geometry), the cursor as "draw_mouse";
//   a camera: the /dev/videoN whose name starts with the request's;
//   the desktop: the request's rectangle on the whole X screen;
//   a window: the one with exactly the request's title.
// The grabber cannot draw clicks: for a screen, a request with clicks has
// the source mark them itself (click_display).
class capture_input_x11 : public capture_input
{
public:
    bool resolve(const capture_request& request, capture_target& out) const override;
};

} // namespace am
