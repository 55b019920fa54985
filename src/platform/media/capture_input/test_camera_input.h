#pragma once

#include "capture_input/capture_input.h"

namespace am {

// The generated test picture at the asked size and frame rate (640x480 at
// 30 when not asked). False for a rate of 0 or less, or above 1000.
bool test_camera_target(const capture_request& request, capture_target& out);

} // namespace am
