#include "capture/record_desktop_ffmpeg_gdi.h"

namespace am {

record_desktop_ffmpeg_gdi::record_desktop_ffmpeg_gdi()
    : record_desktop_ffmpeg(read_mode{DT_DESKTOP_FFMPEG_GDI, false, false})
{
}

capture_request record_desktop_ffmpeg_gdi::request_for(const RECORD_DESKTOP_RECT& r, int frame_rate) const
{
    capture_request request;
    request.kind = capture_request::source_kind::desktop;
    request.x = r.left;
    request.y = r.top;
    request.width = record_rect_width(r);
    request.height = record_rect_height(r);
    request.frame_rate = frame_rate;
    return request;
}

} // namespace am
