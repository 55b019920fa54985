#pragma once

#include "capture/record_desktop.h"

namespace am {

// Creates the picture source of kind into out: 0, or 2 for a number that
// names no kind (out unchanged).
int record_desktop_new(RECORD_DESKTOP_TYPES kind, record_desktop** out);

// Stops and deletes *p when it exists; *p becomes nullptr.
void record_desktop_destroy(record_desktop** p);

} // namespace am

using am::record_desktop_destroy;
using am::record_desktop_new;
