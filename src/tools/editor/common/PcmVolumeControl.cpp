#include "common/PcmVolumeControl.h"

#include <cstdint>
#include <cstring>

void PcmVolumeControl::RaiseVolume(char* buffer, int size, int repeat, double volume)
{
    if (!buffer || size <= 0 || repeat <= 0)
        return;
    for (int i = 0; i + 1 < size; i += 2) {
        int16_t sample;
        std::memcpy(&sample, buffer + i, sizeof(sample));
        for (int r = 0; r < repeat; ++r) {
            double scaled = sample * volume;
            if (scaled < -32768.0)
                scaled = -32768.0;
            else if (scaled > 32767.0)
                scaled = 32767.0;
            sample = int16_t(int(scaled));
        }
        std::memcpy(buffer + i, &sample, sizeof(sample));
    }
}
