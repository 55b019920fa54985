#pragma once

#include "common/headers_ffmpeg.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace am {

// The pictures waiting for a video encoder: YUV420P frames of one size,
// made when a picture finds no spare one (up to a limit) and reused after
// the encoder gave them back, so memory follows how far the encoder is
// behind rather than the worst case, and a picture is copied once, into
// the frame the encoder reads.
//
// Threads: put on the producer's thread, take and give_back on the
// encoder's; every call takes the pool's own lock, never across a copy.
class picture_pool
{
public:
    picture_pool() = default;
    ~picture_pool();

    picture_pool(const picture_pool&) = delete;
    picture_pool& operator=(const picture_pool&) = delete;

    // Drops every frame and sets the size of the next ones; at most
    // max_pictures exist at once. False for a size without pictures.
    bool reset(int width, int height, int max_pictures);

    // Bytes of one picture (alignment 1), 0 before reset.
    int picture_size() const { return _picture_size; }

    // Copies one picture of picture_size bytes into a frame with the time
    // stamps pts and dts and queues it. False, with nothing queued, for
    // another length or when every frame is waiting or taken.
    bool put(const uint8_t* data, int len, int64_t pts, int64_t dts);

    // The same without the copy: a writable frame (contiguous planes) for
    // the producer to fill, then queue with its time stamps, or give back
    // unfilled. Null when every frame is waiting or taken.
    AVFrame* acquire();
    void queue(AVFrame* frame, int64_t pts, int64_t dts);

    // The oldest queued frame, or null; the encoder gives it back.
    AVFrame* take();
    void give_back(AVFrame* frame);

    // Frames made so far (waiting, taken and spare), and those waiting.
    int allocated() const;
    int queued() const;

private:
    AVFrame* make_frame() const;
    void free_all();

    int _width = 0;
    int _height = 0;
    int _picture_size = 0;
    int _max = 0;
    int _allocated = 0;
    std::vector<AVFrame*> _spare;
    std::deque<AVFrame*> _queued;
    // Frames handed to put's copy or to the encoder: neither spare nor
    // queued, but owned here all the same.
    std::vector<AVFrame*> _out;
    mutable std::mutex _lock;
};

} // namespace am
