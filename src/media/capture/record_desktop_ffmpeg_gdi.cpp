#include "capture/record_desktop_ffmpeg_gdi.h"

namespace am {

record_desktop_ffmpeg_gdi::record_desktop_ffmpeg_gdi()
    : record_desktop_ffmpeg(read_mode{DT_DESKTOP_FFMPEG_GDI, false, false})
{
}

capture_options record_desktop_ffmpeg_gdi::device_options(const RECORD_DESKTOP_RECT& r, int frame_rate) const
{
    capture_options options;
    options.emplace_back("framerate", std::to_string(frame_rate));
    options.emplace_back("offset_x", std::to_string(r.left));
    options.emplace_back("offset_y", std::to_string(r.top));
    options.emplace_back("video_size",
                         std::to_string(record_rect_width(r)) + "x" + std::to_string(record_rect_height(r)));
    return options;
}

std::string record_desktop_ffmpeg_gdi::input_device() const
{
    return "desktop";
}

} // namespace am
