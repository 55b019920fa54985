#pragma once

namespace am {

// Cameras are listed by the application's capture-device manager; this
// class holds nothing.
class device_videos
{
public:
    device_videos();
    ~device_videos();
};

} // namespace am
