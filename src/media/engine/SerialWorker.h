#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Runs jobs one after another, in the order they were posted, on a thread
// of its own (started with the first job; it sleeps while none is queued):
// a device closed by one job is free for the next job that opens it, and
// the poster's thread never waits for either.
class SerialWorker
{
public:
    SerialWorker() = default;
    // Runs what is still queued, then ends the thread.
    ~SerialWorker();

    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    // Any thread but the worker's own.
    void Post(std::function<void()> job);
    // Waits until every job posted so far has run. Any thread but the
    // worker's own.
    void Wait();

private:
    void Run();

    std::mutex m_lock;
    std::condition_variable m_work;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    bool m_bBusy = false;
    bool m_bEnding = false;
    std::thread m_thread;
};
