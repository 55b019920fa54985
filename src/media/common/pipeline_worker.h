#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace am {

// The worker thread of a pipeline stage that takes input from other threads
// (the sound filters, the AAC and video encoders), and the lock that guards
// the stage's state. Producers post under the lock and wake the thread; the
// thread's body calls run, which drains on every wake and, once stopped,
// drains a last time and runs the stage's finish, which ends its stream.
// Both run with the lock held.
class pipeline_worker
{
public:
    using step = std::function<void()>;

    pipeline_worker() = default;
    // Stops the thread when it still runs.
    ~pipeline_worker();

    pipeline_worker(const pipeline_worker&) = delete;
    pipeline_worker& operator=(const pipeline_worker&) = delete;

    bool running() const { return _running.load(); }
    // Starts a thread that runs body; nothing when it runs already.
    void start(std::function<void()> body);
    // Clears running, wakes the thread and joins it after its finish. True
    // when a thread was joined.
    bool stop();
    // Runs add with the lock held, then wakes the thread. Any thread.
    void post(const std::function<void()>& add);
    // The loop of the thread's body: drain on every wake until a drain that
    // began with running cleared (so a stop right after a post still takes
    // what was posted), then finish. Worker thread only.
    void run(const step& drain, const step& finish);

    // Runs work with the lock released, for a drain whose work is long
    // (an encode) and whose input has a lock of its own: posts then wait
    // only for the hand-over, not the work. Worker thread, inside drain.
    void unlocked(const std::function<void()>& work);

    std::mutex& mutex() { return _mutex; }

private:
    std::atomic<bool> _running{false};
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _cond_var;
    bool _cond_notify = false;
};

} // namespace am
