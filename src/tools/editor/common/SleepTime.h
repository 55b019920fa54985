#pragma once

#include <cstdint>

// Suspend the calling thread for the given number of milliseconds.
void Sleep(long milliseconds);
// The player's polling loops use this form.
void mSleep(int milliseconds);
// Wall-clock time in milliseconds since 1970.
int64_t getTimeStamp_MilliSecond();
