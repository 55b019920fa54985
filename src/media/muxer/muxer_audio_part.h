#pragma once

#include "common/headers_ffmpeg.h"
#include "muxer/mux_define.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <deque>
#include <utility>
#include <vector>

namespace am {

class encoder_aac;
class filter_amix;
class filter_aresample;
class pause_clock;
class record_audio;

// The sound half of a file writer: one or two sources, their volume, one
// resampling filter (one source) or one mixer (two), a buffer that gathers
// whole AAC frames, and the AAC encoder. Packets leave through on_packet
// stamped in recording time (1/sample rate, pauses taken out), so the
// writer only moves them into its stream's time base.
//
// Threads: build, start, the stops and release run on the control thread;
// the sources' threads enter on_audio_data, the filter thread the
// collecting, the encoder thread on_packet and on_error.
class muxer_audio_part
{
public:
    // At most this many sources take part; further ones are left alone.
    static constexpr int kMaxSources = 2;
    // Sound is placed by counting samples from where the source's stamps
    // say it began. Stamps are delivery times: late by a varying delay,
    // never early. So the offset between stamps and samples counted is the
    // smallest seen over this window: delays shorter than the window never
    // move the sound, while lost samples or a drifting source clock move it
    // within one window. Longer windows ride out longer hiccups of a loaded
    // machine but follow real gaps later.
    static constexpr int64_t kWindowUs = 3000000;
    // A mix waits for both inputs, and the system sound delivers nothing
    // while nothing plays: an input this far behind the other one is filled
    // with silence, so the microphone is not held back. Shorter lags would
    // fill the gaps of a source that only delivers late; longer ones hold
    // the mix back longer.
    static constexpr int64_t kSilenceAfterUs = 300000;
    // A mixed input whose first sound comes this long after the mix has
    // got to begins with silence: shorter gaps are within a block's
    // delivery jitter, and silence for them would put that input late.
    static constexpr int64_t kLateStartUs = 10000;
    // Recording times beyond this (either way) are taken for broken stamps.
    static constexpr int64_t kPlausibleUs = 7LL * 24 * 3600 * 1000000;

    muxer_audio_part(const std::atomic<bool>* accepting, const std::atomic<bool>* running, const pause_clock* clock);
    ~muxer_audio_part();

    muxer_audio_part(const muxer_audio_part&) = delete;
    muxer_audio_part& operator=(const muxer_audio_part&) = delete;

    // Creates and initialises the encoder and the filter and attaches to
    // the sources: 0, or the encoder's (34, 35, 29, 37) or filter's (47 to
    // 50) error. On failure the part lets go of the sources itself.
    int build(record_audio** sources, int count, const MUX_SETTING_T& setting);
    // The stream's parameters from the opened encoder, its global header
    // included (every container gets it: those without global headers
    // still need it to frame the packets).
    void fill_parameters(AVCodecParameters* par) const;
    // Encoder, filter, then the sources when own_sources: 0 or the first
    // failure, after stopping what had started.
    int start(bool own_sources);
    // Stops the sources it owns, or lets go of them.
    void stop_sources(bool own_sources, bool let_go);
    // Drains the filter and then the encoder; the last partial frame goes
    // out padded with silence.
    void drain();
    // Lets go of every source still carrying the part's callbacks.
    void release_sources();

    AVRational time_base() const { return AVRational{1, _sample_rate}; }
    const encoder_aac* encoder() const { return _encoder; }
    int source_count() const { return int(_sources.size()); }

    // Scales a source frame's samples in place by volume (negative counts
    // as 0; within 0.001 of 1 nothing changes): 16-bit rounded and
    // clamped, 32-bit float interleaved or planar; other formats as they
    // are.
    static void scale_volume(AVFrame* frame, float volume);
    // Whether a packet's stamps (in time_base) are set and within
    // kPlausibleUs of the recording's start.
    static bool plausible(const AVPacket* packet, AVRational time_base);

    std::function<void(AVPacket*)> on_packet;
    std::function<void(int error)> on_error;

private:
    void on_audio_data(AVFrame* frame, int index);
    void on_audio_error(int error, int index);
    void on_filter_data(AVFrame* frame, int index);
    void on_filter_error(int error, int index);
    void put_buffer();
    void fill_silence(int index, int64_t us, int64_t end_captured);
    // A new frame with frame's samples from skip on (pts left unset).
    static AVFrame* tail_of(const AVFrame* frame, int skip);
    int64_t place(int64_t stamp_samples);
    void let_go(int i);

    const std::atomic<bool>* _accepting;
    const std::atomic<bool>* _running;
    const pause_clock* _clock;

    // Recording time (µs) up to which each mixer input has sound; guarded
    // by _fill_lock, which also orders the inputs' frames into the mixer.
    std::mutex _fill_lock;
    int64_t _covered[kMaxSources] = {0, 0};
    bool _started[kMaxSources] = {false, false}; // an input's first frame came
    bool _mix_started = false;                   // any input's did

    std::vector<record_audio*> _sources;
    std::vector<bool> _attached;
    encoder_aac* _encoder = nullptr;
    filter_amix* _mixer = nullptr;
    filter_aresample* _resampler = nullptr;
    AVRational _filter_tb{1, 1000000};
    int _sample_rate = 48000;
    int _channels = 2;
    AVSampleFormat _sample_fmt = AV_SAMPLE_FMT_FLTP;
    int _bit_rate = 0;

    // Filter thread only (and the control thread once it has stopped).
    std::vector<uint8_t> _collect;
    int _frame_samples = 0;     // samples per channel of one AAC frame
    int _fill = 0;              // samples per channel collected
    int64_t _collect_pts = 0;   // recording time of the first collected sample
    bool _have_pts = false;     // a time line is set
    int64_t _next_pts = 0;      // where the next frame starts on it
    int64_t _counted = 0;       // samples per channel put into the encoder
    // (samples counted, stamp - counted) of recent frames, offsets rising:
    // the front holds the window's smallest offset.
    std::deque<std::pair<int64_t, int64_t>> _offsets;
};

} // namespace am
