#pragma once

#include <string>

namespace am {

// The recording parameters a file writer is initialised with. The handlers
// fill it; each writer keeps a copy per stream. The field order is fixed.
typedef struct {
    int v_frame_rate = 0;    // frames per second
    int v_bit_rate = 0;      // bits per second
    int v_width = 0;         // captured picture size (handlers only)
    int v_height = 0;
    int v_out_width = 0;     // encoded picture size
    int v_out_height = 0;
    int v_qb = 0;            // quality 0..100
    int v_encoder_id = 0;    // ENCODER_VIDEO_ID

    int a_nb_channel = 0;
    int a_sample_rate = 0;   // Hz
    int a_sample_fmt = 0;    // FFmpeg sample format number (8: planar float)
    int a_bit_rate = 0;      // bits per second
    int a_filter_input = 0;  // microphone filter flags (handlers only)
    int a_filter_output = 0; // system-sound filter flags (handlers only)

    int v_region_x = 0;      // left edge of the capture rectangle
    int v_region_y = 0;      // top edge
    bool v_is_region = false;
    int v_shape = 0;         // webcam: 0 rectangle, 1 circle
    int v_flip = 2;          // webcam: 2 none, 1 horizontal, 0 vertical, -1 both
    int v_recognize = 0;     // webcam: 0 off, 1 person matting, 2 green screen
    std::string v_background; // webcam background picture, UTF-8
} MUX_SETTING_T;

} // namespace am
