#include "capture_input_x11.h"

#include "screen_geometry.h"
#include "test_camera_input.h"
#include "v4l2_devices.h"
#include "window_lookup.h"

#include "capture/record_desktop_define.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace am {

namespace {

const char kScreenPrefix[] = "Capture screen ";

std::string display_name()
{
    const char* display = std::getenv("DISPLAY");
    return display ? std::string(display) : std::string();
}

bool parse_index(const std::string& text, int& value)
{
    if (text.empty() || text.size() > 9)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    value = std::atoi(text.c_str());
    return true;
}

bool parse_int(const std::string& text, int& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || v < -1000000 || v > 1000000)
        return false;
    value = int(v);
    return true;
}

void add_common(const capture_options& options, capture_options& out)
{
    const std::string rate = capture_option(options, "framerate");
    if (!rate.empty())
        out.emplace_back("framerate", rate);
}

bool resolve_screen(int index, const capture_options& options, capture_target& out)
{
    const std::string display = display_name();
    if (display.empty())
        return false;
    screen_rect screen;
    if (!screen_geometry(display, index, screen))
        return false;
    out.format = "x11grab";
    out.url = display + "+" + std::to_string(screen.x) + "," + std::to_string(screen.y);
    out.options.clear();
    out.click_display.clear();
    add_common(options, out.options);
    out.options.emplace_back("video_size", std::to_string(screen.width) + "x" + std::to_string(screen.height));
    out.options.emplace_back("draw_mouse", capture_option(options, "capture_cursor") == "1" ? "1" : "0");
    if (capture_option(options, "capture_mouse_clicks") == "1") {
        out.click_display = display;
        out.origin_x = screen.x;
        out.origin_y = screen.y;
    }
    return true;
}

bool resolve_desktop(const capture_options& options, capture_target& out)
{
    const std::string display = display_name();
    if (display.empty())
        return false;
    int x = 0;
    int y = 0;
    if (!parse_int(capture_option(options, "offset_x", "0"), x) || !parse_int(capture_option(options, "offset_y", "0"), y)
        || x < 0 || y < 0)
        return false;
    out.format = "x11grab";
    out.url = display + "+" + std::to_string(x) + "," + std::to_string(y);
    out.options.clear();
    out.click_display.clear();
    add_common(options, out.options);
    const std::string size = capture_option(options, "video_size");
    int w = 0;
    int h = 0;
    char tail = 0;
    if (!size.empty() && std::sscanf(size.c_str(), "%dx%d%c", &w, &h, &tail) == 2 && w > 0 && h > 0)
        out.options.emplace_back("video_size", size);
    return true;
}

bool resolve_camera(const std::string& device, const capture_options& options, capture_target& out)
{
    const std::string node = v4l2_device_for_name(device);
    if (node.empty())
        return false;
    out.format = "video4linux2";
    out.url = node;
    out.options.clear();
    out.click_display.clear();
    add_common(options, out.options);
    const std::string size = capture_option(options, "video_size");
    if (!size.empty())
        out.options.emplace_back("video_size", size);
    return true;
}

bool resolve_window(const std::string& title, const capture_options& options, capture_target& out)
{
    const std::string display = display_name();
    if (display.empty() || title.empty())
        return false;
    const unsigned long window = find_window_by_title(display, title);
    if (!window)
        return false;
    out.format = "x11grab";
    out.url = display;
    out.options.clear();
    out.click_display.clear();
    add_common(options, out.options);
    out.options.emplace_back("window_id", std::to_string(window));
    return true;
}

} // namespace

bool capture_input_x11::resolve(int kind, const std::string& named, const capture_options& options,
                                capture_target& out) const
{
    const std::string device = capture_device_name(kind, named);
    switch (kind) {
    case DT_DESKTOP_FFMPEG_GDI:
        return device == "desktop" && resolve_desktop(options, out);
    case DT_DESKTOP_FFMPEG_DSHOW: {
        if (device == kTestCameraName)
            return test_camera_target(options, out);
        const size_t prefix = std::strlen(kScreenPrefix);
        int index = 0;
        if (device.compare(0, prefix, kScreenPrefix) == 0 && parse_index(device.substr(prefix), index))
            return resolve_screen(index, options, out);
        return resolve_camera(device, options, out);
    }
    case DT_DESKTOP_WIN_TITLE:
        return resolve_window(device, options, out);
    default:
        return false;
    }
}

} // namespace am
