#pragma once

#include "common/headers_ffmpeg.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace am {

// Hands pictures from the capture thread to a thread of its own that runs
// the handler on each (conversion, queueing for the encoder), so that the
// capture is never held up by what follows it and grabs every period.
class frame_handoff
{
public:
    // Pictures waiting at most. A full-HD BGRA picture is 8 MB: four hold a
    // short stall of the converter without the capture losing a period,
    // at 33 MB; a longer stall drops pictures, counted, instead of growing.
    static constexpr int kDepth = 4;

    explicit frame_handoff(std::function<void(AVFrame*)> handler);
    ~frame_handoff();

    frame_handoff(const frame_handoff&) = delete;
    frame_handoff& operator=(const frame_handoff&) = delete;

    // Control thread.
    void start();
    // Runs the handler on every picture still waiting, then joins the
    // thread: after it returns the handler is not called. Control thread.
    void stop();
    // Queues a new reference to frame; false when the queue is full and the
    // picture is dropped. Capture thread.
    bool push(const AVFrame* frame);
    // Pictures dropped since the hand-off was made. Any thread.
    int dropped() const { return _dropped.load(); }

private:
    void loop();

    std::function<void(AVFrame*)> _handler;
    std::thread _thread;
    std::mutex _lock;
    std::condition_variable _wake;
    std::deque<AVFrame*> _queue;
    bool _stopping = false;
    bool _running = false;
    std::atomic<int> _dropped{0};
};

} // namespace am
