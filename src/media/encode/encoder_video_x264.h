#pragma once

#include "encode/encoder_video.h"

namespace am {

// H.264 through libx264, tuned for live capture: "superfast" and
// "zerolatency", no B-frames, so a packet leaves for every picture sent.
class encoder_video_x264 : public encoder_video
{
public:
    // Up to kThreadsFpsStep frames a second x264 encodes each picture in
    // slices on kThreads threads (zerolatency's choice): the picture leaves
    // as soon as it is encoded, which keeps the first packet close to the
    // start. Above it a picture has half the time, and on a machine whose
    // cores are busy one preempted slice thread holds up the whole picture:
    // there kFastThreads frame threads each encode a picture of their own,
    // so a preempted thread delays only its picture. They hold the first
    // packet back by kFastThreads - 1 pictures (50 ms at 60 fps) and cost
    // about 19 MB a thread at full HD, which bounds their number.
    static const int kThreads = 4;
    static const int kFastThreads = 4;
    static const int kThreadsFpsStep = 30;

    // The encoding threads at fps frames a second.
    static int threads_for(int fps);
    // Whether those threads each encode whole pictures (else slices of one).
    static bool frame_threads_for(int fps);

    encoder_video_x264();
    ~encoder_video_x264() override;

    int init(int width, int height, int fps, int bit_rate, int qb, int key_seconds) override;
    int get_extradata_size() override;
    const uint8_t* get_extradata() override;
    AVCodecID get_codec_id() override;

    // The largest quantiser for quality qb (0..100, clamped): 45 at 0, 30
    // at 100.
    static int qmax_for_quality(int qb);
    // The key-frame interval: fps x key_seconds, 250 when key_seconds is 0.
    static int gop_for(int fps, int key_seconds);

protected:
    void cleanup() override;
    void encode_loop() override;
    int open(const codec_settings& s) override;

    const AVCodec* codec = nullptr;
};

} // namespace am
