#pragma once

#include "encode/encoder_video.h"
#include "encode/encoder_video_define.h"

namespace am {

// Creates the video encoder of kind into out: 0, or 2 for a number that
// names no kind (out unchanged).
int encoder_video_new(ENCODER_VIDEO_ID kind, encoder_video** out);

// Stops and deletes *p when it exists; *p becomes nullptr.
void encoder_video_destroy(encoder_video** p);

} // namespace am
