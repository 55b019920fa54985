/*
 * A bounded queue between one pushing thread and one worker thread, guarded by a single mutex.
 * push adds a reference or counts a drop without waiting for room, and the worker takes frames in
 * order and runs the handler on each. start must come before push, or the frames are dropped.
 */
#include "muxer/frame_handoff.h"

namespace am {

frame_handoff::frame_handoff(std::function<void(AVFrame*)> handler)
    : _handler(std::move(handler))
{
}

frame_handoff::~frame_handoff()
{
    stop();
}

void frame_handoff::start()
{
    std::lock_guard<std::mutex> guard(_lock);
    // Assigning to a thread that is still joinable would end the program.
    if (_running)
        return;
    _running = true;
    _stopping = false;
    _thread = std::thread([this] { loop(); });
}

void frame_handoff::stop()
{
    {
        std::lock_guard<std::mutex> guard(_lock);
        if (!_running)
            return;
        _stopping = true;
    }
    // The lock is released by now: the worker needs it to empty the queue, so joining under it
    // would deadlock.
    _wake.notify_all();
    _thread.join();
    std::lock_guard<std::mutex> guard(_lock);
    _running = false;
}

bool frame_handoff::push(const AVFrame* frame)
{
    std::unique_lock<std::mutex> guard(_lock);
    if (!_running || _stopping || int(_queue.size()) >= kDepth) {
        ++_dropped;
        return false;
    }
    AVFrame* copy = av_frame_clone(frame);
    if (!copy) {
        ++_dropped;
        return false;
    }
    _queue.push_back(copy);
    guard.unlock();
    _wake.notify_one();
    return true;
}

void frame_handoff::loop()
{
    while (true) {
        AVFrame* frame = nullptr;
        {
            std::unique_lock<std::mutex> guard(_lock);
            _wake.wait(guard, [this] { return _stopping || !_queue.empty(); });
            // Checked instead of the stop flag, so that frames still waiting are handled before
            // the thread ends.
            if (_queue.empty())
                return;
            frame = _queue.front();
            _queue.pop_front();
        }
        // Runs without the lock, so a slow handler does not block push. The frame is freed right
        // after, so a handler that keeps the picture needs its own reference.
        _handler(frame);
        av_frame_free(&frame);
    }
}

} // namespace am
