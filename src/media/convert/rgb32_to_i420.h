#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {
#include <libavutil/pixfmt.h>
}

namespace am {

// A direct conversion of packed 32-bit RGB frames (what screen grabs
// deliver) to planar YUV 4:2:0 of the same size: BT.601 limited range, the
// colours swscale gives by default, chroma as the mean of each 2 x 2 block.
// It costs a fraction of swscale's generic path, which runs a scaler even
// when nothing is scaled. The converter now takes libyuv's SIMD conversion;
// this loop stays as its earlier path, which the comparison test and the
// benchmark measure libyuv against. Pure functions, safe from any thread.

// Whether the format is one this conversion reads (BGRA, BGR0, RGBA, RGB0,
// ARGB, 0RGB, ABGR, 0BGR).
bool rgb32_to_i420_supported(AVPixelFormat format);

// Converts width x height pixels (both even) starting at src, rows
// src_stride bytes apart, into the three planes, whose rows follow one
// another (line sizes width, width / 2, width / 2). Returns false and writes
// nothing for an unsupported format or odd or empty sizes.
bool rgb32_to_i420(AVPixelFormat format, const uint8_t* src, int src_stride, int width, int height,
                   uint8_t* y, uint8_t* u, uint8_t* v);

} // namespace am
