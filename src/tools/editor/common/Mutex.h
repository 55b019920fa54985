#pragma once

#include <pthread.h>

// A plain POSIX mutex with default attributes.
class Mutex
{
public:
    Mutex();
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    // Both return the POSIX result code, 0 for success.
    int Lock() const;
    int Unlock() const;

private:
    mutable pthread_mutex_t m_mutex;
};
