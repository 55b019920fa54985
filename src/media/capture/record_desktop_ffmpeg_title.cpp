#include "capture/record_desktop_ffmpeg_title.h"

namespace am {

record_desktop_ffmpeg_title::record_desktop_ffmpeg_title()
    : record_desktop_ffmpeg(read_mode{DT_DESKTOP_WIN_TITLE, false, true})
{
}

namespace {
// The input syntax's prefix a caller may put before the title.
const char kTitlePrefix[] = "title=";
} // namespace

capture_request record_desktop_ffmpeg_title::request_for(const RECORD_DESKTOP_RECT&, int frame_rate) const
{
    capture_request request;
    request.kind = capture_request::source_kind::window;
    request.name = device_name;
    if (request.name.compare(0, sizeof kTitlePrefix - 1, kTitlePrefix) == 0)
        request.name.erase(0, sizeof kTitlePrefix - 1);
    request.frame_rate = frame_rate;
    return request;
}

} // namespace am
