#pragma once

#include "common/headers_ffmpeg.h"
#include "convert/frame_compositor.h"
#include "convert/frame_scaler.h"
#include "convert/matting_worker.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace am {

// Turns every captured frame into one planar YUV 4:2:0 picture of the
// output size, by scaling the whole frame or by cutting the output size out
// of it (region mode), and for the webcam applies the effects: mirroring, a
// circular shape, and a background that is removed (by person matting or a
// green-screen key), replaced by a picture or blurred. Beside the picture it
// hands out an alpha mask of the same size, one byte per pixel.
//
// The front over three parts: the scaler (frame_scaler), the effects
// (frame_compositor) and the detection thread (matting_worker).
//
// Threads: the capture thread calls convert; the control thread calls the
// setters at any time; a detection thread of the converter's own renews the
// masks from the key or the matting model about every 40 ms, and the
// capture thread never waits for the model.
class sws_helper
{
public:
    sws_helper();
    ~sws_helper();

    sws_helper(const sws_helper&) = delete;
    sws_helper& operator=(const sws_helper&) = delete;

    // Builds scaler, buffers and masks. Odd output sizes are made even, and
    // a region that would reach outside the frame is moved inside it (and
    // cut to the frame where the frame is smaller than the output). Returns
    // 0, or 33 when the scaler cannot be made (also for a target other than
    // planar YUV 4:2:0, the only layout the effects know). A second call
    // returns 0 and changes nothing. Control thread, before the first convert.
    int init(AVPixelFormat src_format, int src_width, int src_height, AVPixelFormat dst_format,
             int out_width, int out_height, int region_x, int region_y, bool is_region,
             int shape, int flip, int recognize, std::string background);

    // Converts one frame. On 0, yuv points at the output picture (contiguous
    // planes, output_width() x output_height()), mask at as many mask bytes
    // and size holds the picture's byte size; both stay valid and unchanged
    // until the next convert. A null mask asks for none (no mask is made
    // for a picture without effects then). 4 before a successful init or without a
    // scaler, 33 when a new source format or size needs a scaler that cannot
    // be made; the outputs are not written then. Capture thread.
    int convert(const AVFrame* frame, unsigned char** yuv, unsigned char** mask, int* size);
    // Converts one frame into dst, a YUV420P frame of the output size: a
    // picture without effects is written there directly, saving convert's
    // picture and a copy of it. mask as for convert. 0, 4 (also for a dst of
    // another size), 33. Capture thread.
    int convert_into(const AVFrame* frame, AVFrame* dst, unsigned char** mask);

    // Control thread, any time. shape: 0 rectangle, 1 circle.
    void set_shape(int shape);
    // 2 none, 1 left-right, 0 upside down, -1 both; others count as 2.
    void set_flip(int flip);
    // 0 off, 1 person matting, 2 green screen; others count as 0. The first
    // request for matting loads the model, on the detection thread.
    void set_recognize(int code);
    // Empty: transparent background; kBlurBackgroundPath: blurred; else a
    // picture file (relative paths from the program's folder). A picture
    // that cannot be read leaves the previous background.
    void set_background(std::string path);
    // The model file to load when matting is first asked for, in place of
    // the one in the program's resources. Control thread, before that.
    void set_model_path(const std::string& path);

    // Called once, on the detection thread, when the model cannot be
    // loaded, so the recording or preview can tell the user that matting is
    // unavailable. Install before init; empty: nobody is told.
    std::function<void()> cb_matting_unavailable;

    // True once loading the model failed: matting is unavailable for this
    // converter and the picture goes on without it. Any thread.
    bool matting_unavailable() const { return worker.unavailable(); }
    // The number of the converted frame (counted from 1) that the key or
    // matting masks were last computed from; 0 before the first. Any thread.
    uint64_t masks_frame() const { return worker.masks_frame(); }

    // The output size after init (even, as handed out). Any thread.
    int output_width() const { return scaler.output_width(); }
    int output_height() const { return scaler.output_height(); }

    // Whether libyuv scales, converts and mirrors where it has a path (the
    // default), or the converter's earlier path (own RGB32 loop, swscale,
    // OpenCV) does, to compare the two. Any thread.
    void set_libyuv(bool on);

    // Stops the detection thread and frees scaler, frames and buffers. Only
    // the destructor needs it; it is not a way to initialise again.
    void cleanup();
    // Unloads the matting model (it loads again when next asked for).
    void clean_rvm();

    // Mirrors src's planes in place by the flip code, blacks out (luma 0,
    // chroma 128) everything outside the inscribed circle and copies the
    // planes into dst, honouring dst's line sizes.
    void circularCropYUV420P(AVFrame* dst, AVFrame* src, int width, int height);
    // Smooths the scaled picture (frame A) with a 51 x 51 Gaussian into the
    // output picture (frame B).
    void gaussianBlur(AVFrame* dst, AVFrame* src, int width, int height);

private:
    std::atomic<bool> inited{false};
    // Declared so that the worker, which uses the other two, goes first.
    frame_scaler scaler;
    frame_compositor compositor;
    matting_worker worker{scaler, compositor};
};

} // namespace am
