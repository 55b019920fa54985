/*
 * Runs a drain step on a thread of its own whenever input was posted, and a finish step once after
 * stop. _mutex covers the posted work, both steps and _cond_notify, so the graph is touched by one
 * thread at a time.
 */
#include "filter/filter_worker.h"

#include <chrono>

namespace am {

namespace {
// The worker re-checks running this often without a wake-up.
const std::chrono::milliseconds kWaitRound(300);
}

filter_worker::~filter_worker()
{
    stop();
}

void filter_worker::start(step drain, step finish)
{
    if (_running.load())
        return;
    // Assigning to a std::thread that is still joinable would terminate the program.
    if (_thread.joinable())
        _thread.join();
    _drain = std::move(drain);
    _finish = std::move(finish);
    _running.exchange(true);
    _thread = std::thread(&filter_worker::loop, this);
}

void filter_worker::stop()
{
    _running.exchange(false);
    {
        // Setting the flag under the lock keeps the wake-up from falling between the loop's test
        // and its wait.
        std::lock_guard<std::mutex> guard(_mutex);
        _cond_notify = true;
    }
    _cond_var.notify_all();
    if (_thread.joinable())
        _thread.join();
}

void filter_worker::post(const std::function<void()>& add)
{
    {
        std::lock_guard<std::mutex> guard(_mutex);
        add();
        _cond_notify = true;
    }
    _cond_var.notify_all();
}

void filter_worker::loop()
{
    AVFrame* frame = av_frame_alloc();
    if (!frame)
        return;
    std::unique_lock<std::mutex> lock(_mutex);
    while (_running.load()) {
        // A timed-out round only tests the conditions again; draining waits for a post or a stop.
        while (!_cond_notify && _running.load())
            _cond_var.wait_for(lock, kWaitRound);
        _drain(frame);
        // Clearing after the drain loses no post, because the lock is held from the wait's return
        // to here.
        _cond_notify = false;
    }
    _finish(frame);
    lock.unlock();
    av_frame_free(&frame);
}

} // namespace am
