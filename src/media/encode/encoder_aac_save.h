#pragma once

#include "common/callback_define.h"
#include "encode/encoder_aac.h"

#include <mutex>
#include <string>

namespace am {

// An AAC encoder that writes its packets into a file of its own, in the
// container the file name's extension asks for. The header is written when
// encoding starts, the trailer when it stops (after the codec was flushed):
// a saver that is initialised and never started leaves an opened, empty
// file.
class encoder_aac_save
{
public:
    encoder_aac_save();
    ~encoder_aac_save();

    encoder_aac_save(const encoder_aac_save&) = delete;
    encoder_aac_save& operator=(const encoder_aac_save&) = delete;

    // 0, the encoder's errors (34, 35, 29, 37), 38 (the file does not open),
    // 35 (no output context), 39 (no stream), 40 (no stream parameters).
    int init(int nb_channels, int sample_rate, AVSampleFormat sample_fmt, int bit_rate, const char* path);
    // 0; 4 before init; 44 when the header cannot be written.
    int start();
    // Encodes what was put, flushes and writes the trailer.
    void stop();
    // As the encoder's put: one encoder frame of samples with its stamps in
    // the encoder's time base. Any thread.
    int put(const uint8_t* data, int len, AVFrame* frame);

    int get_nb_samples() const;
    int get_sample_rate() const;
    AVRational get_time_base() const;
    const uint8_t* get_extradata() const;
    int get_extradata_size() const;
    AVCodecID get_codec_id() const;
    void cleanup();

    const std::string& path() const { return _path; }

    // Called with every packet before it is written; encode thread.
    cb_encoder_data cb_data;
    cb_encoder_error cb_error;

private:
    void write_packet(AVPacket* packet);
    void close_output();

    std::string _path;
    encoder_aac _encoder;
    std::mutex _write_lock;
    bool _header_written = false;
    bool _running = false;

    AVIOContext* _io_ctx = nullptr;
    AVStream* _stream = nullptr;
    AVFormatContext* _fmt_ctx = nullptr;
};

} // namespace am
