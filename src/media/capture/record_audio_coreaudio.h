#pragma once

#include "capture/record_audio.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace am {

class LoopbackCapture;

// A sound-server source read through the loopback capture: the system sound
// (what the machine plays) or a microphone.
// The capture's own thread (the audio system's I/O thread) only queues the
// samples; the source's delivery thread cuts them into blocks of
// kBlockFrames sample frames and calls the callbacks. At most one second of
// sound waits in the queue: when the delivery thread falls behind, the
// oldest sound goes, never the newest.
class record_audio_coreaudio : public record_audio
{
public:
    record_audio_coreaudio();
    // With a capture back-end of the caller's choosing (tests).
    explicit record_audio_coreaudio(std::unique_ptr<LoopbackCapture> capture);
    ~record_audio_coreaudio() override;

    // The device wanted is device_id, else device_name: a name, a part of
    // the shown name or an identifier; an output that is not found falls
    // back to the loopback entry "BlackHole 2ch" (what the machine plays),
    // an input (is_input) does not.
    // 0, 26 (no such device, nor the loopback), 27 (no usable format),
    // 29 (the capture cannot be set up).
    int init(const std::string& device_name, const std::string& device_id, bool is_input) override;
    // 0; 4 before init; 30 when the capture does not start. Old sound left
    // from an earlier run is thrown away first. A capture that ends by
    // itself later (the sound server went away) is reported as error 30
    // from the delivery thread, and the source stops running.
    int start() override;
    // While paused nothing new is queued; what is queued is still delivered.
    int pause() override;
    int resume() override;
    int stop() override;
    AVRational get_time_base() override;
    int64_t get_start_time() override;
    void set_writer_attached(bool attached) override;
    void set_live_listener(bool listening) override;

    // The I/O thread's entry: interleaved float in the delivered format.
    void render_and_queue(const uint8_t* data, size_t bytes);

    int bytes_per_frame() const { return _bytes_per_frame; }

    // Samples per channel in every delivered frame.
    static constexpr int kBlockFrames = 1024;
    // The capture's block length while a writer or a live listener takes
    // the frames, as it always was for a recording.
    static constexpr int kRecordFragmentMs = 40;
    // The block length while only the level meters read the source. They
    // show a level every AudioHandler::kMeasureEvery blocks of kBlockFrames
    // (16, 341 ms at 48 kHz, about three a second): a capture block of that
    // length brings one level a wake-up, only later by up to a block; each
    // block wakes the sound server's client thread and the delivery thread,
    // which was most of the program's time at rest (200 ms blocks woke them
    // five times a second for three levels).
    static constexpr int kMeterFragmentMs = 340;

private:
    void deliver_loop();
    void release_capture();
    void apply_fragment();

    std::unique_ptr<LoopbackCapture> _capture;
    bool _own_backend = true;

    std::mutex _lock;
    std::condition_variable _wake;
    std::vector<uint8_t> _queue;
    size_t _queue_head = 0; // bytes at the front already delivered
    bool _data_ready = false;
    // When the queue's last sample came in (the monotonic clock, µs): the
    // sound server hands sound over as soon as a block of it is full.
    int64_t _queue_end_us = 0;
    bool _lost = false; // the capture ended by itself

    std::atomic<bool> _writer_attached{false};
    std::atomic<bool> _live_listener{false};
    int64_t _start_time = 0;
    int _bytes_per_frame = 8;
    size_t _capacity = 0; // the largest render request taken, in bytes
};

} // namespace am
