#pragma once

#include "capture_input/capture_input.h"

namespace am {

// For builds without the X11 grabber: only the test camera exists, so
// every screen, window and real camera fails to open.
class capture_input_null : public capture_input
{
public:
    bool resolve(const capture_request& request, capture_target& out) const override;
};

} // namespace am
