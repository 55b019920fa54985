#pragma once

#include "capture/record_desktop_ffmpeg.h"

namespace am {

// Kind 2: a named capture device, a screen ("Capture screen N") or a
// camera. Non-blocking reads: a camera without a new picture answers
// try-again, retried 1 ms apart. After init rect keeps left and top and
// has the size actually delivered.
class record_desktop_ffmpeg_dshow : public record_desktop_ffmpeg
{
public:
    record_desktop_ffmpeg_dshow();

    // "framerate"; "video_size" only for a rectangle with extent (none asks
    // for the device's own size); "capture_cursor" when the cursor is drawn,
    // and then "capture_mouse_clicks" when clicks are drawn too.
    capture_options device_options(const RECORD_DESKTOP_RECT& rect, int fps) const override;
};

} // namespace am
