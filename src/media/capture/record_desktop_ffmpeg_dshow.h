#pragma once

#include "capture/record_desktop_ffmpeg.h"

#include <string>

namespace am {

// Kind 2: a named capture device, a screen ("Capture screen N") or a
// camera. Non-blocking reads: a camera without a new picture answers
// try-again, retried 1 ms apart. After init rect keeps left and top and
// has the size actually delivered.
class record_desktop_ffmpeg_dshow : public record_desktop_ffmpeg
{
public:
    record_desktop_ffmpeg_dshow();

    // The device named by device_name; a rectangle with extent asks a
    // camera for that size (a screen is captured whole); the cursor when it
    // is drawn, and clicks when both are.
    capture_request request_for(const RECORD_DESKTOP_RECT& rect, int fps) const override;
};

// What a kind-2 device name names: "Capture screen N" (N decimal, at most
// nine digits) is screen N, any other name a camera, given with or without
// the input syntax's "video=" prefix.
capture_request named_device_request(const std::string& name);

} // namespace am
