#include "common/pipeline_worker.h"

#include <chrono>

namespace am {

namespace {
// The worker re-checks running this often even without a wake-up, so a
// stop is seen within one round; longer rounds only delay that check.
const std::chrono::milliseconds kWaitRound(300);
}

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
        while (!_cond_notify && _running.load())
            _cond_var.wait_for(lock, kWaitRound);
        const bool last = !_running.load();
        drain();
        _cond_notify = false;
        if (last)
            break;
    }
    finish();
}

} // namespace am
