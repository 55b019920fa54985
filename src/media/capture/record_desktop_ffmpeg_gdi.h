#pragma once

#include "capture/record_desktop_ffmpeg.h"

namespace am {

// Kind 1: the whole desktop device with the rectangle as offsets and size,
// the fall-back when a screen device does not open. Blocking reads; any
// read failure ends the capture. rect stays as given, unless it had no
// extent: then it takes the size actually captured.
class record_desktop_ffmpeg_gdi : public record_desktop_ffmpeg
{
public:
    record_desktop_ffmpeg_gdi();

    // The desktop at rect (without extent: the whole screen from its
    // corner); the device name is not used.
    capture_request request_for(const RECORD_DESKTOP_RECT& rect, int fps) const override;
};

} // namespace am
