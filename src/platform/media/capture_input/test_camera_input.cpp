#include "capture_input/test_camera_input.h"


namespace am {

namespace {
// The size a webcam typically offers first when none is asked for.
const int kDefaultWidth = 640;
const int kDefaultHeight = 480;
const int kDefaultRate = 30;
}

bool test_camera_target(const capture_request& request, capture_target& out)
{
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    if (request.width > 0 && request.height > 0) {
        width = request.width;
        height = request.height;
    }
    const int rate = request.frame_rate.value_or(kDefaultRate);
    if (rate <= 0 || rate > 1000)
        return false;
    out.format = "lavfi";
    // "realtime" paces the generator like a camera; without it the
    // picture comes as fast as it is read.
    out.url = "testsrc2=size=" + std::to_string(width) + "x" + std::to_string(height) + ":rate=" + std::to_string(rate)
        + ",realtime";
    out.options.clear();
    out.click_display.clear();
    // One picture a frame needs no thread pool; starting one per core was
    // most of the camera's opening on a busy machine.
    out.open_on_one_core = true;
    return true;
}

} // namespace am
