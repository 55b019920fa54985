#pragma once

#include "capture/record_desktop_ffmpeg.h"

namespace am {

// Kind 3: the window whose title is device_name. Blocking reads; any read
// failure ends the capture. After init rect has the window's size.
class record_desktop_ffmpeg_title : public record_desktop_ffmpeg
{
public:
    record_desktop_ffmpeg_title();

    // The window of that title (with or without "title="), at its own
    // size.
    capture_request request_for(const RECORD_DESKTOP_RECT& rect, int fps) const override;
};

} // namespace am
