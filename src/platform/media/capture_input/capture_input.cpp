#include "capture_input.h"

#include "capture_input_null.h"
#include "capture_input_x11.h"

#include "common/headers_ffmpeg.h"
#include "common/ffmpeg_register.h"

#include <atomic>

namespace am {

const char* const capture_input::kTestCameraName = "VornCapture Test Camera";

namespace {
std::atomic<const capture_input*> g_override{nullptr};
}

const capture_input& capture_input::instance()
{
    if (const capture_input* input = g_override.load())
        return *input;
    ffmpeg_register_all();
    static const capture_input_x11 x11;
    static const capture_input_null none;
    static const bool has_x11grab = av_find_input_format("x11grab") != nullptr;
    if (has_x11grab)
        return x11;
    return none;
}

void capture_input::set_instance(const capture_input* input)
{
    g_override.store(input);
}

} // namespace am
