#include "common/pipeline_worker.h"

namespace am {

pipeline_worker::~pipeline_worker()
{
    stop();
}

void pipeline_worker::start(std::function<void()> body)
{
    if (_running.load())
        return;
    if (_thread.joinable())
        _thread.join();
    _running.exchange(true);
    _thread = std::thread(std::move(body));
}

bool pipeline_worker::stop()
{
    _running.exchange(false);
    {
        std::lock_guard<std::mutex> guard(_mutex);
        _cond_notify = true;
    }
    _cond_var.notify_all();
    if (!_thread.joinable())
        return false;
    _thread.join();
    return true;
}

void pipeline_worker::post(const std::function<void()>& add)
{
    {
        std::lock_guard<std::mutex> guard(_mutex);
        add();
        _cond_notify = true;
    }
    _cond_var.notify_all();
}

void pipeline_worker::unlocked(const std::function<void()>& work)
{
    _mutex.unlock();
    work();
    _mutex.lock();
}

void pipeline_worker::run(const step& drain, const step& finish)
{
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        // Only a post or the stop wakes the thread (the stop sets the flag
        // too): a worker with nothing to do sleeps, where rounds of its own
        // woke every idle stage three times a second.
        _cond_var.wait(lock, [this] { return _cond_notify || !_running.load(); });
        const bool last = !_running.load();
        // Cleared before the drain: a post while the drain runs unlocked
        // makes another round.
        _cond_notify = false;
        drain();
        if (last)
            break;
    }
    finish();
}

} // namespace am
