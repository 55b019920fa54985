#pragma once

#include "common/callback_define.h"
#include "common/headers_ffmpeg.h"
#include "capture/record_desktop_define.h"

#include <atomic>
#include <string>
#include <thread>

namespace am {

// A picture source: delivers decoded pictures of a screen, a camera or a
// window to cb_data on its own capture thread, each stamped with the
// monotonic capture time in microseconds. Set device_name and the mouse
// settings, then init, install the callbacks, start. Control operations
// belong to one controlling thread; the callbacks run on the capture thread.
class record_desktop
{
public:
    // The longest device name the field holds, without its zero.
    static const int kMaxDeviceName = 259;

    record_desktop();
    virtual ~record_desktop();

    record_desktop(const record_desktop&) = delete;
    record_desktop& operator=(const record_desktop&) = delete;

    // 0, or 26 (input does not open), 27 (no stream information or no video
    // stream), 28 (no decoder), 29 (decoder does not open). 0 at once,
    // changing nothing, when already initialised.
    virtual int init(const RECORD_DESKTOP_RECT& rect, int fps) = 0;
    // 0 (also when running), 4 before init.
    virtual int start() = 0;
    virtual int pause() = 0;
    virtual int resume() = 0;
    // Joins the capture thread: after it returns no callback runs.
    virtual int stop() = 0;
    virtual int clean_up() = 0;

    // Writes name into device_name; names longer than kMaxDeviceName bytes
    // are refused (false, field unchanged) rather than cut into another
    // device's name.
    bool set_device_name(const std::string& name);

    void set_mouse_setting(bool cursor, bool click);
    void set_mouse_setting(bool cursor, bool highlight, bool click, unsigned int color_highlight,
                           unsigned int color_left, unsigned int color_right);
    void on_mouse_clicked(unsigned int state);
    void set_output_index(int index);

    // The colour a click mark takes for the left (else the right) button,
    // as last set; safe from the capture thread while the controlling
    // thread changes it.
    unsigned int click_color(bool left_button) const;

    std::atomic<bool> running{false};
    std::atomic<bool> paused{false};
    std::atomic<bool> inited{false};
    std::thread thread;

    // After init: the size actually captured (kinds 2 and 3; see each kind).
    RECORD_DESKTOP_RECT rect{0, 0, 0, 0};
    int fps = 0;

    cb_desktop_data cb_data;
    cb_desktop_error cb_error;

    // The base of the frames' stamps: they are monotonic microseconds
    // whatever the input's own base, so it stays 1/1000000.
    AVRational time_base{1, 1000000};
    int64_t start_time = 0;
    int pixel_fmt = AV_PIX_FMT_NONE;

    char device_name[kMaxDeviceName + 1] = {0};

    bool draw_cursor = true;
    bool draw_highlight = false;
    bool draw_click = false;
    unsigned int color_highlight = 0xff0000ff;
    unsigned int color_left = 0xff00ff00;
    unsigned int color_right = 0xffff0000;
    unsigned int last_click = 0;
    int output_index = 0;

    // A click reported through on_mouse_clicked keeps its ring this long:
    // a click shorter than a frame apart still shows, and a longer hold
    // would trail the ring behind the pointer after the click.
    static constexpr int64_t kHookedClickHoldUs = 300000;
    // The buttons (1 left, 2 right) of the last reported click while its
    // hold lasts at now_us (steady clock, µs), else 0; stamp_us receives
    // when the click came. Any thread.
    unsigned int hooked_click(int64_t now_us, int64_t& stamp_us) const;
    static int64_t steady_now_us();

private:
    std::atomic<unsigned int> _hooked_buttons{0};
    std::atomic<int64_t> _hooked_at_us{0};
    std::atomic<unsigned int> _live_color_left{0xff00ff00};
    std::atomic<unsigned int> _live_color_right{0xffff0000};
};

// 0 while the source given as opaque runs, -1 otherwise (an input's
// interrupt callback).
int interrupt_cb(void* opaque);

} // namespace am
