#pragma once

struct AVStream;

// The display rotation of a video stream in degrees, clockwise, from its
// display matrix (0 without one), snapped near multiples of 360 into
// [-0.9, 359.1). An angle more than 2 degrees off a multiple of 90 is
// logged as a warning through FFmpeg's log.
double get_rotation(AVStream* stream);
