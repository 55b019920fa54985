#include "common/SleepTime.h"

#include <sys/time.h>
#include <unistd.h>

void Sleep(long milliseconds)
{
    usleep(useconds_t(milliseconds * 1000));
}

void mSleep(int milliseconds)
{
    usleep(useconds_t(milliseconds) * 1000);
}

int64_t getTimeStamp_MilliSecond()
{
    timeval tv;
    gettimeofday(&tv, nullptr);
    return int64_t(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}
