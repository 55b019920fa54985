#pragma once

// The one-time set-up of the FFmpeg libraries for the media engine.
class FFmpegBase
{
public:
    // Registers the network layer and the capture devices the first time it
    // is called in the process; later calls do nothing. Any thread.
    static void InitFFmpeg();
};
