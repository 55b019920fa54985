#pragma once

namespace am {

// Kinds of video encoder created by encoder_video_new.
typedef enum {
    EID_VIDEO_X264 = 0,
    EID_VIDEO_NVENC = 1,
} ENCODER_VIDEO_ID;

} // namespace am
