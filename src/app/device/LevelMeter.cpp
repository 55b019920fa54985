#include "device/LevelMeter.h"

#include <cmath>

namespace {
constexpr int kMeterFull = 100;
}

int LevelToMeter(float level)
{
    if (std::isnan(level) || level <= 0.0f)
        return 0;
    if (level >= 1.0f)
        return kMeterFull;
    return int(level * kMeterFull);
}
