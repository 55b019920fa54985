#pragma once

#include <cstdint>

#include "common/headers_ffmpeg.h"
#include "muxer/muxer_recording.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace am {

class frame_handoff;

class encoder_video;
class muxer_audio_part;
class sws_helper;

// The writer of screen and webcam recordings: pictures from the picture
// source through the frame converter (with the webcam effects) into the
// H.264 encoder, sound from one or two sources through the resampler or
// mixer into the AAC encoder, both written interleaved into the container
// the path's suffix names, stamped with recording time (pauses taken out).
//
// Threads: the control thread calls init, start, stop, pause, resume and
// the setters; the capture thread hands pictures to the conversion thread,
// which converts and queues them (and calls cb_yuv); the encoder threads
// write packets (and call cb_duration); every component's thread may call
// cb_error.
class muxer_ffmpeg : public muxer_recording
{
public:
    // The longest the container library may hold packets of one stream
    // back waiting for the other's. Sound arrives late by a few hundred
    // milliseconds; what is held is lost if the recorder dies, so the
    // bound trades a little interleaving for what a crash can cost.
    static constexpr int64_t kMaxInterleaveUs = 2000000;

    muxer_ffmpeg();
    ~muxer_ffmpeg() override;

    // 0, or -1 (no source array for a count), 2 (unknown encoder kind),
    // 29, 33, 34, 35 (no container for the suffix), 37, 38 (the file does
    // not open), 42, 44, 47 to 50. On failure nothing is left open and no
    // component calls in. Called once.
    int init(const char* path, record_desktop* source_desktop, record_audio** source_audios,
             int source_audios_nb, const MUX_SETTING_T& setting) override;
    int get_out_width() override;
    int get_out_height() override;
    // Forwarded to the converter; any time, also while recording.
    void set_flip(int flip) override;
    void set_shape(int shape) override;
    void set_recognize(int code) override;
    void set_background(std::string path) override;

    // What became of the source's pictures while frames were taken.
    struct frame_counts
    {
        int captured = 0;       // pictures the source handed over
        int capture_missed = 0; // periods the source skipped: no picture came
        int converter = 0;      // pictures the converter refused
        int encoder_queue = 0;  // pictures the encoder's full queue dropped
    };
    // Since init. Any thread; final once stop has returned.
    frame_counts get_frame_counts() const;

    // Opens the file and writes the header: 0, 38 or 44.
    int open_output(const char* path, const MUX_SETTING_T& setting);

private:
    // Encoders, the sound part, then the picture source.
    int start_parts() override;
    // The picture source, what it handed over, the sound sources, then the
    // filter and the encoders drain.
    void stop_parts() override;
    void on_span() override;
    int init_video(record_desktop* source, const MUX_SETTING_T& setting);
    int init_audio(record_audio** sources, int count, const MUX_SETTING_T& setting);
    void cleanup();
    void cleanup_video();
    void cleanup_audio();

    void on_desktop_data(AVFrame* frame);
    // Capture thread.
    void count_missed_periods(const AVFrame* frame);
    // The hand-off's thread: converts a picture and queues it for the
    // encoder.
    void convert_and_queue(AVFrame* frame);
    void on_desktop_error(int error);
    void on_enc_264_data(AVPacket* packet);
    void on_enc_264_error(int error);
    void on_enc_aac_data(AVPacket* packet);
    void on_audio_part_error(int error);
    void write_video(AVPacket* packet);
    void write_audio(AVPacket* packet);
    void report(bool is_video, int error);
    // Under the write lock: true when this write was the first the file
    // refused.
    bool write_video_packet(AVPacket* packet);

    struct video_part
    {
        AVStream* stream = nullptr;
        MUX_SETTING_T setting;
        encoder_video* encoder = nullptr;
        record_desktop* source = nullptr;
        sws_helper* converter = nullptr;
        AVRational source_tb{1, 1000000};
    };
    struct audio_part
    {
        AVStream* stream = nullptr;
        MUX_SETTING_T setting;
        muxer_audio_part* part = nullptr;
    };

    video_part* _v = nullptr;
    audio_part* _a = nullptr;
    const AVOutputFormat* _fmt = nullptr;
    // The last picture's stamp written: a picture that comes at the same
    // instant (one captured as a pause began maps to the pause's start, as
    // does the first one after it) is dropped, never written twice.
    int64_t _last_video_pts = INT64_MIN;

    // Counts of on_desktop_data. Missed periods are counted per span of
    // taking frames (a pause is no gap): the periods since the span's first
    // picture that brought none. A new span begins where _new_span is set.
    std::atomic<int> _captured{0};
    std::atomic<int> _converter_failed{0};
    std::atomic<int> _missed_before{0};
    std::atomic<int> _span_missed{0};
    std::atomic<bool> _new_span{true};
    // Capture thread only.
    int64_t _span_first_us = 0;
    int64_t _span_frames = 0;
    std::unique_ptr<frame_handoff> _handoff;
};

} // namespace am
