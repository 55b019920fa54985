#pragma once

// Frames for the converter and encoder tests, freed on scope exit.
#include "common/headers_ffmpeg.h"

#include <memory>

namespace PxTest {

struct FrameDeleter
{
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

// A refcounted frame as a decoder or grabber gives it (line sizes padded);
// null when it cannot be allocated.
inline FramePtr makeFrame(AVPixelFormat format, int w, int h)
{
    FramePtr f(av_frame_alloc());
    if (!f)
        return nullptr;
    f->format = format;
    f->width = w;
    f->height = h;
    if (av_frame_get_buffer(f.get(), 0) < 0)
        return nullptr;
    return f;
}

} // namespace PxTest
