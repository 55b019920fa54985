#include "capture/record_desktop_ffmpeg_title.h"

namespace am {

record_desktop_ffmpeg_title::record_desktop_ffmpeg_title()
    : record_desktop_ffmpeg(read_mode{DT_DESKTOP_WIN_TITLE, false, true})
{
}

capture_options record_desktop_ffmpeg_title::device_options(const RECORD_DESKTOP_RECT&, int frame_rate) const
{
    return capture_options{{"framerate", std::to_string(frame_rate)}};
}

} // namespace am
