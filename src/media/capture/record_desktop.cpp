#include "capture/record_desktop.h"

#include <chrono>
#include <cstring>

namespace am {

record_desktop::record_desktop() = default;

record_desktop::~record_desktop() = default;

bool record_desktop::set_device_name(const std::string& name)
{
    if (name.size() > size_t(kMaxDeviceName) || name.find('\0') != std::string::npos)
        return false;
    memcpy(device_name, name.c_str(), name.size() + 1);
    return true;
}

void record_desktop::set_mouse_setting(bool cursor, bool click)
{
    draw_cursor = cursor;
    draw_click = click;
}

void record_desktop::set_mouse_setting(bool cursor, bool highlight, bool click, unsigned int highlight_color,
                                       unsigned int left_color, unsigned int right_color)
{
    draw_cursor = cursor;
    draw_highlight = highlight;
    draw_click = click;
    color_highlight = highlight_color;
    color_left = left_color;
    color_right = right_color;
    _live_color_left.store(left_color);
    _live_color_right.store(right_color);
}

unsigned int record_desktop::click_color(bool left_button) const
{
    return left_button ? _live_color_left.load() : _live_color_right.load();
}

void record_desktop::on_mouse_clicked(unsigned int state)
{
    last_click = state;
    // Left 1, right 2 as the hooks report them; a release (0) and the wheel
    // leave the ring of the last press to its hold.
    const unsigned int buttons = state & 3u;
    if (!buttons)
        return;
    _hooked_at_us.store(steady_now_us());
    _hooked_buttons.store(buttons);
}

unsigned int record_desktop::hooked_click(int64_t now_us, int64_t& stamp_us) const
{
    const unsigned int buttons = _hooked_buttons.load();
    stamp_us = _hooked_at_us.load();
    if (!buttons || now_us - stamp_us > kHookedClickHoldUs)
        return 0;
    return buttons;
}

int64_t record_desktop::steady_now_us()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void record_desktop::set_output_index(int index)
{
    output_index = index;
}

int interrupt_cb(void* opaque)
{
    const record_desktop* source = static_cast<const record_desktop*>(opaque);
    return source && source->running.load() ? 0 : -1;
}

} // namespace am
