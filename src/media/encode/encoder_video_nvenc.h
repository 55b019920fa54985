#pragma once

#include "encode/encoder_video.h"

namespace am {

// H.264 through NVIDIA's hardware encoder, where the library has one and a
// GPU answers; no recording handler selects it.
class encoder_video_nvenc : public encoder_video
{
public:
    encoder_video_nvenc();
    ~encoder_video_nvenc() override;

    int init(int width, int height, int fps, int bit_rate, int qb, int key_seconds) override;
    int get_extradata_size() override;
    const uint8_t* get_extradata() override;
    AVCodecID get_codec_id() override;

protected:
    void cleanup() override;
    void encode_loop() override;
    int open(const codec_settings& s) override;

    const AVCodec* codec = nullptr;
};

} // namespace am
