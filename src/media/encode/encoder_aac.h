#pragma once

#include "common/callback_define.h"
#include "common/headers_ffmpeg.h"
#include "common/codec_run.h"
#include "common/ring_buffer.h"

#include <atomic>

namespace am {

// Turns PCM audio into AAC packets on an encode thread of its own.
// Producers put chunks of exactly get_nb_samples() samples per channel in the
// format given to init; the thread encodes them in order and hands each
// packet to cb_data. Install the callbacks before start.
class encoder_aac
{
public:
    encoder_aac();
    ~encoder_aac();

    encoder_aac(const encoder_aac&) = delete;
    encoder_aac& operator=(const encoder_aac&) = delete;

    // 0, or 34 (no AAC encoder), 35 (no context), 29 (the encoder does not
    // open: it takes planar float only), 37 (no frame). 0 at once, changing
    // nothing, when already initialised.
    int init(int nb_channels, int sample_rate, AVSampleFormat sample_fmt, int bit_rate);

    // 0, or 4 before init. An encoder that was stopped has flushed its codec;
    // starting it again opens a fresh one with the same settings.
    int start();

    // Stops the encode thread after it has encoded every chunk already put
    // and flushed the codec. After it returns no callback runs.
    void stop();

    // Queues one chunk with the time stamps of frame (in the encoder's time
    // base). 0; 4 before init; 36 once stopped (its codec is flushed and
    // takes no more frames until the next start). Any thread.
    int put(const uint8_t* data, int len, AVFrame* frame);

    int get_nb_samples() const;
    int get_sample_rate() const;
    AVRational get_time_base() const;
    const uint8_t* get_extradata() const;
    int get_extradata_size() const;
    AVCodecID get_codec_id() const;
    // The codec as opened, for reports of the settings it really runs with;
    // null before init. Read it while the encoder is not running.
    const AVCodecContext* codec_context() const { return _encoder_ctx; }

    // Sends one frame (nullptr flushes) and hands every packet it yields to
    // cb_data: 0, 36 (refused), 31 (receiving failed). Encode thread only.
    int encode(AVFrame* frame, AVPacket* packet);

    void cleanup();

    cb_encoder_data cb_data;
    cb_encoder_error cb_error;

private:
    int open_codec();
    void encode_loop();

    ring_buffer<AVFrame>* _ring;
    // The encode thread; its lock guards the ring and the codec.
    codec_run _run;
    std::atomic<bool> _inited{false};

    const AVCodec* _encoder = nullptr;
    AVCodecContext* _encoder_ctx = nullptr;
    AVFrame* _frame = nullptr;
    uint8_t* _buff = nullptr;
    int _buff_size = 0;

    // Set when stop ended a run: the codec has seen its end of stream.
    int _nb_channels = 0;
    int _sample_rate = 0;
    AVSampleFormat _sample_fmt = AV_SAMPLE_FMT_NONE;
    int _bit_rate = 0;
};

} // namespace am
