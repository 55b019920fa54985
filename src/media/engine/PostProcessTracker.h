#pragma once

#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// Runs a handler's post-processing (cut, rename, conversion) on a thread of
// its own after a stop, and keeps count of those threads so that the handler
// can wait for them when it goes, and a thread that outlives it never
// announces to an object that no longer exists.
class PostProcessTracker
{
public:
    PostProcessTracker();
    // Stops announcements; a thread still running is left to finish its
    // files on its own.
    ~PostProcessTracker();

    PostProcessTracker(const PostProcessTracker&) = delete;
    PostProcessTracker& operator=(const PostProcessTracker&) = delete;

    // Runs job on a new thread, then announce with its result on that same
    // thread, unless Release came first. Owner's thread.
    void Run(std::function<QString()> job, std::function<void(const QString&)> announce);
    // Waits up to ms milliseconds for every thread started so far; true
    // when none is running any more. Owner's thread.
    bool WaitForAll(int ms);
    // Number of threads still running. Any thread.
    int Running() const;
    // Threads still running across every tracker of the process, those of
    // trackers already gone included: their files are still being written.
    // Any thread.
    static int RunningInProcess();
    // From now on nothing is announced; waits for an announcement in
    // progress to return. Owner's thread, before the announcer goes.
    void Release();

private:
    struct State
    {
        std::mutex lock;
        std::condition_variable ended;
        int running = 0;
        bool released = false;
    };
    std::shared_ptr<State> m_state;
};
