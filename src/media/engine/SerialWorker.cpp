#include "engine/SerialWorker.h"

SerialWorker::~SerialWorker()
{
    Wait();
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_thread.joinable())
        m_thread.join();
}

void SerialWorker::Post(std::function<void()> job)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_jobs.push_back(std::move(job));
    if (m_bRunning)
        return;
    m_bRunning = true;
    // The last thread has left its loop (m_bRunning was cleared in it):
    // joining it waits at most for its return.
    if (m_thread.joinable())
        m_thread.join();
    m_thread = std::thread(&SerialWorker::Run, this);
}

void SerialWorker::Wait()
{
    std::unique_lock<std::mutex> guard(m_lock);
    m_idle.wait(guard, [this] { return !m_bRunning; });
}

bool SerialWorker::Busy() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bRunning;
}

void SerialWorker::Run()
{
    std::unique_lock<std::mutex> guard(m_lock);
    while (!m_jobs.empty()) {
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        guard.unlock();
        job();
        guard.lock();
    }
    m_bRunning = false;
    m_idle.notify_all();
}
