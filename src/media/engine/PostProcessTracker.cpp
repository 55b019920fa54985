/*
 * Runs jobs on detached threads and counts them, per tracker and for the whole process. Each
 * thread holds its own reference to the shared State, so it can outlive the tracker; Release then
 * keeps its result from being announced.
 */
#include "engine/PostProcessTracker.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<int> g_runningInProcess { 0 };

} // namespace

PostProcessTracker::PostProcessTracker()
    : m_state(std::make_shared<State>())
{
}

PostProcessTracker::~PostProcessTracker()
{
    Release();
}

void PostProcessTracker::Run(std::function<QString()> job, std::function<void(const QString&)> announce)
{
    std::shared_ptr<State> state = m_state;
    {
        std::lock_guard<std::mutex> guard(state->lock);
        // Counted before the thread starts, so a wait right after Run already sees the job.
        ++state->running;
    }
    ++g_runningInProcess;
    std::thread([state, job = std::move(job), announce = std::move(announce)]() {
        const QString result = job();
        // The job runs unlocked, the announcement under the lock: Release waits for one in
        // progress, and none begins after it. So announce must not call back into this tracker,
        // which would deadlock.
        std::lock_guard<std::mutex> guard(state->lock);
        if (!state->released && announce)
            announce(result);
        --state->running;
        --g_runningInProcess;
        state->ended.notify_all();
    }).detach();
}

bool PostProcessTracker::WaitForAll(int ms)
{
    std::unique_lock<std::mutex> guard(m_state->lock);
    // Waiting gives up the lock, so jobs can finish. The result is false if some still run at the
    // timeout; a negative time just checks.
    return m_state->ended.wait_for(guard, std::chrono::milliseconds(ms < 0 ? 0 : ms),
                                   [this] { return m_state->running == 0; });
}

int PostProcessTracker::Running() const
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    return m_state->running;
}

int PostProcessTracker::RunningInProcess()
{
    return g_runningInProcess.load();
}

void PostProcessTracker::Release()
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    m_state->released = true;
}
