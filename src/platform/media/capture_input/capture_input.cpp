#include "capture_input/capture_input.h"

#include "capture_input/capture_input_null.h"
#include "capture_input/capture_input_x11.h"

extern "C" {
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
}

#include <atomic>
#include <mutex>

namespace am {

const char* const capture_input::kTestCameraName = "VornCapture Test Camera";

namespace {
std::atomic<const capture_input*> g_override{nullptr};
}

const capture_input& capture_input::instance()
{
    if (const capture_input* input = g_override.load())
        return *input;
    // The grabber is a device input: registered once, as the media library
    // does too (registering twice is harmless).
    static std::once_flag registered;
    std::call_once(registered, [] { avdevice_register_all(); });
    static const capture_input_x11 x11;
    static const capture_input_null none;
    static const bool has_x11grab = av_find_input_format("x11grab") != nullptr;
    if (has_x11grab)
        return x11;
    return none;
}

void capture_input::setForTests(const capture_input* input)
{
    g_override.store(input);
}

} // namespace am
