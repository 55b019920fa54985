#pragma once

// Software gain for signed 16-bit little-endian sound.
class PcmVolumeControl
{
public:
    // Scales every sample of the first size bytes in place, repeat times
    // over, clamping to the 16-bit range; a size or repeat of 0 or less
    // leaves the buffer alone.
    static void RaiseVolume(char* buffer, int size, int repeat, double volume);
};
