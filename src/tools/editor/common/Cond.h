#pragma once

#include <pthread.h>

// A mutex and the condition variable that is always used with it: the
// player's packet queues are each guarded by one.
class Cond
{
public:
    Cond();
    ~Cond();
    Cond(const Cond&) = delete;
    Cond& operator=(const Cond&) = delete;

    // Each returns the POSIX result code, 0 for success.
    int Lock();
    int Unlock();
    // The caller holds the lock.
    int Wait();
    // Waits as Wait does, at most the given number of whole seconds.
    int TimedWait(int seconds);
    int Signal();
    int Broadcast();

private:
    pthread_mutex_t m_mutex;
    pthread_cond_t m_cond;
};
