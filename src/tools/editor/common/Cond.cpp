#include "common/Cond.h"

#include <ctime>

Cond::Cond()
{
    pthread_mutex_init(&m_mutex, nullptr);
    pthread_cond_init(&m_cond, nullptr);
}

Cond::~Cond()
{
    pthread_cond_destroy(&m_cond);
    pthread_mutex_destroy(&m_mutex);
}

int Cond::Lock()
{
    return pthread_mutex_lock(&m_mutex);
}

int Cond::Unlock()
{
    return pthread_mutex_unlock(&m_mutex);
}

int Cond::Wait()
{
    return pthread_cond_wait(&m_cond, &m_mutex);
}

int Cond::TimedWait(int seconds)
{
    timespec until;
    clock_gettime(CLOCK_REALTIME, &until);
    until.tv_sec += seconds;
    return pthread_cond_timedwait(&m_cond, &m_mutex, &until);
}

int Cond::Signal()
{
    return pthread_cond_signal(&m_cond);
}

int Cond::Broadcast()
{
    return pthread_cond_broadcast(&m_cond);
}
