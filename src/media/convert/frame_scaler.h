#pragma once

#include "common/headers_ffmpeg.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace am {

// Brings every captured frame to one planar YUV 4:2:0 picture of the
// output size, by scaling the whole frame or by cutting the output size out
// of it (region mode). Packed 32-bit RGB (what screen grabs deliver) and
// planar 4:2:0 go through libyuv's SIMD routines; other formats, and
// scaling of planar 4:2:0, through swscale. With libyuv switched off the
// scaler takes the path it had before it: its own RGB32 loop when nothing
// is scaled, swscale otherwise (kept to compare the two).
//
// Threads: the capture thread calls scale; other threads copy the picture
// with snapshot or read it with read_locked.
class frame_scaler
{
public:
    frame_scaler();
    ~frame_scaler();

    frame_scaler(const frame_scaler&) = delete;
    frame_scaler& operator=(const frame_scaler&) = delete;

    // Odd output sizes are made even; a region that would reach outside the
    // frame is moved inside it (and cut to the frame where the frame is
    // smaller than the output). Returns 0, or 33 when swscale cannot be made
    // (also for a target other than planar YUV 4:2:0). Control thread.
    int init(AVPixelFormat src_format, int src_width, int src_height, AVPixelFormat dst_format, int out_width,
             int out_height, int region_x, int region_y, bool is_region);
    // Frees swscale, frames and buffers.
    void cleanup();

    // Scales one frame into the picture. A new source format or size gets a
    // scaler of its own, with the same output. 0, 4 before init, 33 when the
    // scaler for a new format or size cannot be made. Capture thread.
    int scale(const AVFrame* frame);
    // The same into dst (YUV420P of the output size, contiguous planes)
    // instead of the scaler's own picture, which stays as it was. 4 also for
    // another dst layout. Capture thread.
    int scale(const AVFrame* frame, AVFrame* dst);
    // Whether dst is a frame scale can write into.
    bool takes_picture(const AVFrame* dst) const;

    // Whether libyuv is used where it has a path (the default). Any thread;
    // takes effect with the next frame.
    void set_libyuv(bool on) { use_libyuv = on; }

    // The picture (contiguous planes) and a frame over it; stable between
    // init and cleanup.
    uint8_t* picture() const { return buf_scaled; }
    AVFrame* picture_frame() const { return frame_scaled; }
    int picture_size() const { return buf_size; }
    int output_width() const { return out_width; }
    int output_height() const { return out_height; }

    // Copies the last scaled picture (picture_size() bytes) into dst and
    // sets seq to its number, counted from 1. False, with nothing copied,
    // before the first frame. Any thread.
    bool snapshot(uint8_t* dst, uint64_t& seq);
    // Runs fn over the picture while no frame is written into it; not
    // before the first picture.
    void read_locked(const std::function<void(const uint8_t* picture)>& fn);

private:
    int create_scaler();
    // Whether libyuv converts the current source, so that swscale is not
    // needed unless libyuv fails.
    bool libyuv_path() const;
    void place_region();
    bool scale_libyuv(const uint8_t* const data[4], const int linesize[4], uint8_t* y, uint8_t* u, uint8_t* v);

    AVFrame* frame_scaled = nullptr;   // planes in buf_scaled
    uint8_t* buf_scaled = nullptr;     // the scaled or cut frame, never mirrored
    int buf_size = 0;
    AVFrame* frame_view = nullptr;     // the source frame with the cut-out's corner
    // libyuv's scaled path: the cut-out at source size in 4:2:0, then
    // scaled. Capture thread only.
    std::vector<uint8_t> buf_full;

    SwsContext* sws_ctx = nullptr;
    int src_format = AV_PIX_FMT_NONE;
    int dst_format = AV_PIX_FMT_NONE;
    int src_width = 0, src_height = 0;
    int out_width = 0, out_height = 0;
    int region_x = 0, region_y = 0;
    bool is_region = false;
    // The part of the frame that is scaled to the output: the whole frame,
    // or in region mode the cut-out (the output size unless the frame is
    // smaller).
    int crop_width = 0, crop_height = 0;
    std::atomic<bool> use_libyuv{true};

    // The picture is written by scale and copied by other threads under
    // this lock, so they always see one whole frame.
    std::mutex scaled_lock;
    std::atomic<uint64_t> scaled_seq{0};
};

} // namespace am
