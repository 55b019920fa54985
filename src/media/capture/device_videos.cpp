/*
 * Plain construction and destruction for a class without any state.
 */
#include "capture/device_videos.h"

namespace am {

device_videos::device_videos() = default;

device_videos::~device_videos() = default;

} // namespace am
