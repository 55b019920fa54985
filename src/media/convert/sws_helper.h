#pragma once

#include "common/headers_ffmpeg.h"

#include <opencv2/core.hpp>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace am {

class RobustVideoMatting;

// The background path that asks for a blurred copy of the camera picture
// instead of a picture file. Compared as it stands, never resolved.
extern const char* const kBlurBackgroundPath;

// Blurs a planar YUV 4:2:0 image, seen as one 8-bit image W wide and
// H + H/2 rows high, with a 91 x 91 box filter on its colours, into dst (same
// layout; reused when it already has that size).
void blurMat(const cv::Mat& src, cv::Mat& dst);

// Turns every captured frame into one planar YUV 4:2:0 picture of the
// output size, by scaling the whole frame or by cutting the output size out
// of it (region mode), and for the webcam applies the effects: mirroring, a
// circular shape, and a background that is removed (by person matting or a
// green-screen key), replaced by a picture or blurred. Beside the picture it
// hands out an alpha mask of the same size, one byte per pixel.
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
    // until the next convert. 4 before a successful init or without a
    // scaler, 33 when a new source format or size needs a scaler that cannot
    // be made; the outputs are not written then. Capture thread.
    int convert(const AVFrame* frame, unsigned char** yuv, unsigned char** mask, int* size);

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
    bool matting_unavailable() const { return matting_state.load() == kMattingUnavailable; }
    // The number of the converted frame (counted from 1) that the key or
    // matting masks were last computed from; 0 before the first. Any thread.
    uint64_t masks_frame() const { return masks_seq.load(); }

    // The output size after init (even, as handed out). Any thread.
    int output_width() const { return out_width; }
    int output_height() const { return out_height; }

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
    enum { kMattingNotLoaded = 0, kMattingReady = 1, kMattingUnavailable = 2 };

    int create_scaler();
    void place_region();
    void scale(const AVFrame* frame);
    void build_shape_masks();
    void restore_masks_locked(int shape_code);
    void flipYUV420P(AVFrame* dst, AVFrame* src, int width, int height, int flip_code);
    void detectHuman(AVFrame* dst, AVFrame* src, int width, int height);
    void start_detection();
    void detect_func();
    bool detect_wait(int milliseconds);
    bool snapshot_scaled(uint64_t& seq);
    void key_pass();
    void matting_pass();
    bool init_rvm();

    std::atomic<bool> inited{false};
    AVFrame* frame_scaled = nullptr;       // frame A: planes in buf_scaled
    AVFrame* frame_out = nullptr;          // frame B: planes in buf_out
    uint8_t* buf_scaled = nullptr;         // A: the scaled or cut frame, never mirrored
    uint8_t* buf_out = nullptr;            // B: mirrored and composited
    uint8_t* buf_background = nullptr;     // C: the background in the target format
    int buf_size = 0;

    std::mutex background_lock;            // background_path, buf_background
    std::mutex mask_lock;                  // the four masks and the hand-out; before background_lock
    cv::Mat mask_full;                     // person (or key) and shape, output size
    cv::Mat mask_half;                     // the same at chroma size
    cv::Mat shape_full;                    // the shape alone: 255 inside
    cv::Mat shape_half;

    SwsContext* sws_ctx = nullptr;
    int src_format = AV_PIX_FMT_NONE;
    int dst_format = AV_PIX_FMT_NONE;
    int src_width = 0, src_height = 0;
    int out_width = 0, out_height = 0;
    int region_x = 0, region_y = 0;
    bool is_region = false;
    std::atomic<int> shape{0};
    std::atomic<int> flip{2};
    std::atomic<int> recognize{0};
    std::string background_path;

    std::atomic<bool> detect_running{false};
    std::thread detect_thread;
    std::unique_ptr<RobustVideoMatting> matting;

    // The part of the frame that is scaled to the output: the whole frame,
    // or in region mode the cut-out (the output size unless the frame is
    // smaller).
    int crop_width = 0, crop_height = 0;
    AVFrame* frame_view = nullptr;         // the source frame with the cut-out's corner

    // Buffer A is written by convert and copied by the detection thread
    // under this lock, so the thread always sees one whole frame.
    std::mutex scaled_lock;
    std::atomic<uint64_t> scaled_seq{0};

    // What convert hands out: a copy of the current mask, renewed when the
    // masks changed, so the detection thread never writes a mask that a
    // caller is reading.
    cv::Mat mask_handout;
    uint64_t mask_version = 0;             // under mask_lock: bumped by every rewrite
    uint64_t handout_version = ~uint64_t(0);
    bool handout_shape = false;
    std::atomic<bool> has_background{false};

    // The detection thread's own copy of buffer A and its bookkeeping.
    cv::Mat detect_frame;
    uint64_t analysed_seq = 0;
    uint64_t analysed_shape_version = 0;
    std::atomic<uint64_t> shape_version{0};
    std::atomic<uint64_t> masks_seq{0};

    std::mutex detect_wait_lock;
    std::condition_variable detect_cv;
    bool detect_wake = false;

    std::mutex matting_lock;               // matting and model_path
    std::string model_path;
    std::atomic<int> matting_state{kMattingNotLoaded};
};

} // namespace am
