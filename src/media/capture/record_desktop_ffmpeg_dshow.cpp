#include "capture/record_desktop_ffmpeg_dshow.h"

namespace am {

record_desktop_ffmpeg_dshow::record_desktop_ffmpeg_dshow()
    : record_desktop_ffmpeg(read_mode{DT_DESKTOP_FFMPEG_DSHOW, true, true})
{
}

capture_options record_desktop_ffmpeg_dshow::device_options(const RECORD_DESKTOP_RECT& r, int frame_rate) const
{
    capture_options options;
    options.emplace_back("framerate", std::to_string(frame_rate));
    if (record_rect_has_extent(r))
        options.emplace_back("video_size",
                             std::to_string(record_rect_width(r)) + "x" + std::to_string(record_rect_height(r)));
    if (draw_cursor) {
        options.emplace_back("capture_cursor", "1");
        if (draw_click)
            options.emplace_back("capture_mouse_clicks", "1");
    }
    return options;
}

} // namespace am
