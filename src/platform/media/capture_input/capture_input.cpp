#include "capture_input.h"

#include "capture_input_null.h"
#include "capture_input_x11.h"

#include "common/headers_ffmpeg.h"
#include "common/ffmpeg_register.h"

#include <atomic>
#include <cstring>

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

std::string capture_device_name(int kind, const std::string& device)
{
    const char* prefix = kind == 3 ? "title=" : kind == 2 ? "video=" : nullptr;
    if (prefix && device.compare(0, std::strlen(prefix), prefix) == 0)
        return device.substr(std::strlen(prefix));
    return device;
}

std::string capture_option(const capture_options& options, const std::string& name, const std::string& fallback)
{
    for (const auto& option : options)
        if (option.first == name)
            return option.second;
    return fallback;
}

} // namespace am
