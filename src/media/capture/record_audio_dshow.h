#pragma once

#include "capture/record_audio.h"

struct SwrContext;

namespace am {

// A microphone, read through FFmpeg's device input and decoded on the
// source's own read thread. Whatever the device hands, frames leave as
// interleaved 32-bit float at the device's rate and channel count.
class record_audio_dshow : public record_audio
{
public:
    record_audio_dshow();
    ~record_audio_dshow() override;

    // Opens the input named by device_id (the list's identifier; device_name
    // is not used). 0, 43 (no such input format), 26 (the input does not
    // open), 27 (no audio stream), 28 (no decoder), 29 (the decoder or the
    // float converter does not open).
    int init(const std::string& device_name, const std::string& device_id, bool is_input) override;
    // 0; 4 before init. After start, failures arrive through the error
    // callbacks: 30 (reading failed, or 20 empty reads in a row), 32
    // (decoding failed); the read thread then ends.
    int start() override;
    // A microphone does not pause: the writers stop consuming instead.
    int pause() override;
    int resume() override;
    int stop() override;
    AVRational get_time_base() override;
    int64_t get_start_time() override;

    // Empty reads in a row (1 ms apart) after which the input counts as lost.
    static constexpr int kMaxEmptyReads = 20;

private:
    void record_loop();
    int decode(AVFrame* frame, AVPacket* packet);
    int deliver_decoded(AVFrame* frame);
    void cleanup();

    AVFormatContext* _fmt_ctx = nullptr;
    const AVInputFormat* _input_fmt = nullptr;
    AVCodecContext* _codec_ctx = nullptr;
    const AVCodec* _codec = nullptr;
    int _stream_index = -1;

    // Decoded samples in another format are converted into _out.
    SwrContext* _swr = nullptr;
    AVFrame* _out = nullptr;
};

} // namespace am
