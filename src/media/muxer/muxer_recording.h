#pragma once

#include "common/headers_ffmpeg.h"
#include "muxer/muxer_file.h"
#include "muxer/pause_clock.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace am {

class muxer_audio_part;

// What the file writers share: one container written under one lock, the
// recording's time line with the pauses taken out, and the gate that lets
// source frames in from start to stop outside pauses. Each kind starts and
// stops its own parts (encoders, filters, sources) inside that frame.
//
// Threads: the control thread calls start, stop, pause and resume; the
// parts' threads write packets under the write lock.
class muxer_recording : public muxer_file
{
public:
    // 0 (also when running), 4 before init, or the error of a part that
    // does not start (what had started is stopped again).
    int start() override;
    // Closes the gate, lets the parts hand on what they hold while it is
    // still written, then finishes the file. 0; nothing when not running.
    int stop() override;
    int pause() override;
    int resume() override;
    long long get_record_duration() override;

    // The monotonic clock in microseconds.
    int64_t get_current_time();

protected:
    muxer_recording();

    // Starts the kind's parts, the gate already open: 0, or the first
    // failure after stopping what had started. Under both locks.
    virtual int start_parts() = 0;
    // Stops the kind's parts, the gate already closed. Not under the write
    // lock: their threads write the last packets under it.
    virtual void stop_parts() = 0;
    // Source frames are let in again (start, resume): a new span of taking
    // them begins. Under the control lock.
    virtual void on_span() {}

    // No more source frames, and nothing written from now on.
    void close_gate();
    // Writes the header with header_options: 0 or 44.
    int write_header();
    // Writes packet with write (true: the file refused it, the first time)
    // under the write lock, once the header stands and the packet carries
    // data: one without is an internal fault, logged with the source and
    // line that met it. A refused write is then reported outside the lock,
    // as on_write_failed(is_video).
    template <typename Write>
    void write_guarded(AVPacket* packet, bool is_video, const char* source, int line, Write write)
    {
        bool refused = false;
        {
            std::lock_guard<std::mutex> guard(_write_lock);
            refused = writable(packet, source, line) && write();
        }
        if (refused)
            on_write_failed(is_video);
    }
    // A packet of the sound part into its stream: one with a broken stamp
    // is dropped (it would make the container library give up on the
    // whole file), the others are moved from the part's time base into the
    // stream's and written. As write_packet. Under the write lock.
    bool write_audio_packet(AVPacket* packet, AVStream* stream, const muxer_audio_part& part);
    // cb_duration with the recording time so far, in whole seconds.
    void report_duration();
    // After the first write the file refused: what was written stays a
    // playable file; the writer takes no more frames, and the user learns
    // why at once.
    void on_write_failed(bool is_video);

    AVFormatContext* _output_ctx = nullptr;
    bool _header_written = false;
    pause_clock _clock;
    // Source frames are taken only while this is set: from start to stop,
    // outside pauses.
    std::atomic<bool> _accepting{false};
    std::mutex _write_lock;

private:
    bool writable(const AVPacket* packet, const char* source, int line) const;

    std::mutex _time_lock;
    std::mutex _control_lock;
};

} // namespace am
