#pragma once

#include "common/headers_ffmpeg.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace am {

// The worker thread of a sound filter, and the lock that guards the
// filter's graph. The thread wakes when input arrives (or after a round
// without any), hands the graph's output to the filter's drain, and once
// stopped runs the filter's finish, which ends the stream and delivers its
// tail. Both run on the worker thread with the lock held and a frame the
// worker owns.
class filter_worker
{
public:
    using step = std::function<void(AVFrame* frame)>;

    filter_worker() = default;
    // Stops the thread when it still runs.
    ~filter_worker();

    filter_worker(const filter_worker&) = delete;
    filter_worker& operator=(const filter_worker&) = delete;

    bool running() const { return _running.load(); }
    // Starts the thread; nothing when it runs already.
    void start(step drain, step finish);
    // Clears running, wakes the thread and joins it after its finish.
    void stop();
    // Runs add with the lock held, then wakes the thread. Any thread.
    void post(const std::function<void()>& add);

    std::mutex& mutex() { return _mutex; }

private:
    void loop();

    step _drain;
    step _finish;
    std::atomic<bool> _running{false};
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _cond_var;
    bool _cond_notify = false;
};

} // namespace am
