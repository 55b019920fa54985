#pragma once

#include "common/VideoFrame.h"

#include <memory>

enum VideoPlayerState : int {
    Playing = 0,
    Paused = 1,  // also where a freshly opened file waits
    Stopped = 2  // also while a file is still being opened
};

// What the player reports to its owner, on the player's own threads (see
// VideoPlayer). The player never deletes it.
class VideoPlayerCallBack
{
public:
    virtual ~VideoPlayerCallBack() = default;

    virtual void onOpenVideoFileFailed(const int& code) = 0;
    virtual void onOpenSdlFailed(const int& code) = 0;
    // Microseconds.
    virtual void onTotalTimeChanged(const long long& uSec) = 0;
    virtual void onPlayerStateChanged(const VideoPlayerState& state, const bool& hasVideo, const bool& hasAudio) = 0;
    // The receiver may keep the frame.
    virtual void onDisplayVideo(std::shared_ptr<VideoFrame> videoFrame) = 0;
};
