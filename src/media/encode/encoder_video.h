#pragma once

#include "common/callback_define.h"
#include "common/headers_ffmpeg.h"
#include "common/codec_run.h"
#include "encode/picture_pool.h"

#include <atomic>

namespace am {

// A video encoder: takes YUV420P pictures of the encoded size through put
// (on the capture thread), encodes them on its own encode thread and hands
// each packet to cb_data. The base owns the picture queue and the thread;
// the kinds own the codec. Install the callbacks before start.
class encoder_video
{
public:
    // Pictures that may wait for the encoder: room for the capture to run
    // ahead of a busy encoder for a fraction of a second. Frames are made
    // only as the queue grows, so a keeping-up encoder holds two or three;
    // each one more costs a picture (3 MB at full HD) while it lasts.
    static const int kMaxQueuedPictures = 12;

    encoder_video();
    virtual ~encoder_video();

    encoder_video(const encoder_video&) = delete;
    encoder_video& operator=(const encoder_video&) = delete;

    // 0, or 34 (no encoder), 35 (no context or no picture buffer), 29 (the
    // codec does not open). 0 at once, changing nothing, when initialised.
    virtual int init(int width, int height, int fps, int bit_rate, int qb, int key_seconds) = 0;
    virtual int get_extradata_size() = 0;
    virtual const uint8_t* get_extradata() = 0;

    // 0 (also when running), 4 before init. An
    // encoder that was stopped has flushed its codec; starting it again
    // opens a fresh one with the same settings.
    virtual int start();
    // Encodes every picture still queued, flushes the codec and joins the
    // thread: after it returns no callback runs.
    virtual void stop();
    // Queues one picture of picture_size bytes with the time stamps of frame
    // (capture µs). 0; 4 before init; 36 once stopped. Capture thread.
    virtual int put(const uint8_t* data, int data_len, AVFrame* frame);
    // put without its copy: a picture frame of the encoded size to fill,
    // null (a dropped picture) when the queue is full or put would refuse;
    // then put_filled queues it with the time stamps of frame (0, or put's
    // refusal, the picture given back), or give_back_unfilled returns it.
    // Capture thread.
    AVFrame* picture_to_fill();
    int put_filled(AVFrame* picture, const AVFrame* frame);
    void give_back_unfilled(AVFrame* picture);
    // H.264 once initialised, else AV_CODEC_ID_NONE.
    virtual AVCodecID get_codec_id() = 0;

    // Pictures put found no room in the queue and were dropped, since the
    // encoder was made. Any thread.
    int dropped_pictures() const { return _dropped.load(); }

    // Bytes of one YUV420P picture of the encoded size (alignment 1).
    int get_picture_size() const { return pictures.picture_size(); }
    // Picture frames made so far: how far the encoder fell behind at most.
    int allocated_pictures() const { return pictures.allocated(); }
    // The codec as opened, for reports of the settings it really runs with;
    // null before init. Read it while the encoder is not running.
    const AVCodecContext* codec_context() const { return codec_ctx; }

    cb_encoder_data cb_data;
    cb_encoder_error cb_error;

protected:
    virtual void cleanup() = 0;
    virtual void encode_loop() = 0;
    // The arguments of init, kept so that a restart opens the same codec.
    struct codec_settings
    {
        int width;
        int height;
        int fps;
        int bit_rate;
        int qb;
        int key_seconds;
    };
    // Opens the kind's codec and picture for s: 0, 34, 35 or 29. A failure
    // may leave parts allocated; the caller cleans up.
    virtual int open(const codec_settings& s) = 0;

    // init's common steps: 0 at once when initialised; else opens through
    // open, cleans up on failure, and remembers s for reopen.
    int open_codec(const codec_settings& s);
    // Opens the codec again with the settings of the last init.
    int reopen();
    // Sizes the picture queue for YUV420P pictures of width x height: 0 or
    // 35. codec_held: pictures the codec keeps copies of before it hands
    // out their packets; the queue is that much shorter, so the pictures
    // waiting in all stay at kMaxQueuedPictures.
    int alloc_picture(int width, int height, int codec_held = 0);
    // Frees the queued pictures and the codec context, and clears inited:
    // the common part of every kind's cleanup.
    void free_codec();

    // Sends one picture and hands out every packet: 0, 36 refused, 31.
    int encode(AVFrame* frame, AVPacket* packet);
    // The encode thread's body, the same for every kind.
    void run_loop();

    picture_pool pictures;
    std::atomic<bool> inited{false};
    // The encode thread; it wakes on every picture put. The codec is the
    // thread's alone while it runs.
    codec_run run;

    AVCodecContext* codec_ctx = nullptr;

private:
    std::atomic<int> _dropped{0};
    codec_settings _settings{};
};

} // namespace am
