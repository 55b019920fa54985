#include "engine/SerialWorker.h"

SerialWorker::~SerialWorker()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bEnding = true;
    }
    m_work.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void SerialWorker::Post(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_jobs.push_back(std::move(job));
        m_bBusy = true;
        // Started once and kept: a thread that ended with its queue had to
        // be joined by the next poster, which on a busy machine waited for
        // it to be given a core to end on.
        if (!m_thread.joinable())
            m_thread = std::thread(&SerialWorker::Run, this);
    }
    m_work.notify_one();
}

void SerialWorker::Wait()
{
    std::unique_lock<std::mutex> guard(m_lock);
    m_idle.wait(guard, [this] { return !m_bBusy; });
}

void SerialWorker::Run()
{
    std::unique_lock<std::mutex> guard(m_lock);
    for (;;) {
        m_work.wait(guard, [this] { return !m_jobs.empty() || m_bEnding; });
        while (!m_jobs.empty()) {
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            guard.unlock();
            job();
            guard.lock();
        }
        m_bBusy = false;
        m_idle.notify_all();
        if (m_bEnding)
            return;
    }
}
