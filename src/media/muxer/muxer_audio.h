#pragma once

#include "common/headers_ffmpeg.h"
#include "muxer/mux_define.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace am {

class record_audio;
class encoder_aac;
class resample_pcm;
class filter_aresample;

// Records the system sound straight into an AAC file: the loopback source,
// a resampling filter to 44100 Hz stereo planar float, the AAC encoder and
// the file, in the container the path's extension asks for. The file is
// finished (trailer written, closed) when the writer is destroyed.
class muxer_audio
{
public:
    muxer_audio();
    ~muxer_audio();

    muxer_audio(const muxer_audio&) = delete;
    muxer_audio& operator=(const muxer_audio&) = delete;

    // 0, 38 (the file does not open), 35 (no output context), the system
    // sound's init errors (26, 27, 29), the encoder's (34, 35, 29, 37),
    // 41 (no converter), the filter's (47 to 50), 39 (no stream),
    // 40 (no stream parameters), 44 (the header cannot be written). On
    // failure nothing stays open. second and setting are not used.
    int init(const char* path, const char* second, const MUX_SETTING_T& setting);
    // Starts the filter, the encoder, then the source: 0, or the first
    // part's error. GUI thread.
    int start();
    // Stops the source, then the filter (which hands on what it holds), then
    // the encoder (which encodes the rest and flushes). 0.
    int stop();
    // While paused the captured sound is dropped: the file has no gap.
    int pause();
    int resume();

    // The encoder's settings; the file's sample rate and layout.
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kBitRate = 128000;

private:
    void on_source_data(AVFrame* frame, int index);
    void on_filter_data(AVFrame* frame, int index);
    void on_encoder_data(AVPacket* packet);
    void cleanup();

    std::mutex _mutex;
    std::atomic<bool> _inited{false};
    std::atomic<bool> _running{false};
    std::atomic<bool> _paused{false};

    record_audio* _source = nullptr;
    encoder_aac* _encoder = nullptr;
    resample_pcm* _resample = nullptr;
    filter_aresample* _filter = nullptr;

    int _chunk_fill = 0;      // samples per channel collected
    int _chunk_size = 0;      // bytes of one encoder frame
    int _resample_size = 0;   // bytes of the converter's output buffer
    std::vector<uint8_t> _spare;
    std::vector<uint8_t> _chunk;
    int64_t _next_pts = 0;    // in samples: the encoder's time base

    std::mutex _write_lock;
    bool _header_written = false;
    AVIOContext* _io_ctx = nullptr;
    AVStream* _stream = nullptr;
    AVFormatContext* _fmt_ctx = nullptr;
};

} // namespace am
