#pragma once

#include "common/callback_slot.h"
#include "common/headers_ffmpeg.h"
#include "capture/record_audio_define.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace am {

// A sound source: the microphone or the system sound. It delivers PCM
// frames to two callback pairs, the level sampling's (first) and the file
// writer's (second), on the source's own thread. Delivered frames are
// interleaved 32-bit float (sample_fmt) at sample_rate with channel_num
// channels; their pts is when their first sample came in, on the
// monotonic clock in microseconds.
// A frame is valid only during the call. Shared through std::shared_ptr by
// its owner, so that a writer holding one keeps it alive after the owner
// lets go.
class record_audio : public std::enable_shared_from_this<record_audio>
{
public:
    record_audio();
    virtual ~record_audio();

    record_audio(const record_audio&) = delete;
    record_audio& operator=(const record_audio&) = delete;

    // 0, or an engine error number. 0 at once, changing nothing, when
    // already initialised. GUI thread.
    virtual int init(const std::string& device_name, const std::string& device_id, bool is_input) = 0;
    // 0; 4 before init; 0 at once while running.
    virtual int start() = 0;
    virtual int pause() = 0;
    virtual int resume() = 0;
    // Ends delivery and joins the source's thread; the source stays
    // initialised and may be started again. Not from a callback.
    virtual int stop() = 0;
    virtual AVRational get_time_base() = 0;
    virtual int64_t get_start_time() = 0;

    // The gain and filter flags a writer applies to this source's frames
    // (the source itself passes them on unchanged). Any thread.
    virtual int set_volume(float vol);
    virtual float get_volume();
    virtual int set_filter(int flags);
    virtual int get_filter();
    // A file writer takes (true) or lets go of (false) this source's
    // frames: a source read only by the level meters may deliver them in
    // longer blocks, and goes back to its short ones for a recording
    // without a restart. Any thread but the source's own.
    virtual void set_writer_attached(bool attached) { (void)attached; }
    // Someone plays this source's frames as they come (the sound test's
    // monitor), which long blocks would break up. Any thread but the
    // source's own.
    virtual void set_live_listener(bool listening) { (void)listening; }

    std::atomic<bool> running{false};
    std::atomic<bool> inited{false};
    std::atomic<bool> paused{false};

    // The stream description, valid after init.
    int sample_rate = 48000;
    int bit_rate = 12000;
    int channel_num = 2;
    int64_t channel_layout;
    int bits_per_sample;
    int sample_fmt = AV_SAMPLE_FMT_FLT;

    std::string device_name;
    std::string device_id;
    bool is_input = false;

    // The writer's pair and the level sampling's pair. They may be
    // installed or cleared while the source runs (see callback_slot).
    callback_slot<void(int error, int index)> cb_error;
    callback_slot<void(AVFrame* frame, int index)> cb_data;
    callback_slot<void(int error, int index)> cb_sample_error;
    callback_slot<void(AVFrame* frame, int index)> cb_sample_data;

    // Handed back as the second argument of every callback.
    std::atomic<int> index{0};
    std::atomic<float> volume{1.0f};
    std::atomic<int> filter{0};

protected:
    // Every frame goes to the sampling first, then to the writer; errors
    // likewise. Source thread.
    void deliver_frame(AVFrame* frame);
    void deliver_error(int error);
    // Joins the worker unless called on it.
    void join_worker();

    std::thread worker;
};

} // namespace am

// Creates an idle source of the given kind into *out: 0, or 2 for any
// other kind, leaving *out untouched.
int record_audio_new(RECORD_AUDIO_TYPES type, am::record_audio** out);
// Stops and deletes *p when set; *p is null afterwards.
void record_audio_destroy(am::record_audio** p);
