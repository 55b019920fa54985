#pragma once

#include "encode/encoder_video.h"

namespace am {

// H.264 through libx264, tuned for live capture: "superfast" and
// "zerolatency", no B-frames, so a packet leaves for every picture sent.
class encoder_video_x264 : public encoder_video
{
public:
    // x264 under zerolatency encodes each picture in slices on this many
    // threads. The library's default follows the core count, which stalls
    // on a loaded shared machine; more threads cut the time per picture but
    // add memory per slice and compete with capture. Above kThreadsFpsStep
    // frames a second a picture has half the time, and on a machine whose
    // cores are all busy each thread gets only its share of one: there
    // kFastThreads.
    static const int kThreads = 4;
    static const int kFastThreads = 8;
    static const int kThreadsFpsStep = 30;

    // The encoding threads at fps frames a second.
    static int threads_for(int fps);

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
