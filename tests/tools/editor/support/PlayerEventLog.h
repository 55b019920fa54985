/*
 * Collects a player's reports so that a test can ask for them later from its own thread. The
 * callbacks append to lists or replace the latest value, and the getters hand out copies. One
 * mutex guards all of it except the total time, which is atomic. Nothing is ever cleared, so
 * counts and lists cover the object's whole life.
 */
#pragma once

#include "player/VideoPlayerCallBack.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <memory>

// Records what a player reports, from whatever thread it reports on.
class PlayerEventLog : public VideoPlayerCallBack
{
public:
    struct StateReport
    {
        VideoPlayerState state;
        bool hasVideo;
        bool hasAudio;
    };

    void onOpenVideoFileFailed(const int& code) override
    {
        QMutexLocker lock(&m_mutex);
        m_failures.append(code);
    }
    void onOpenSdlFailed(const int& code) override
    {
        QMutexLocker lock(&m_mutex);
        m_sdlFailures.append(code);
    }
    void onTotalTimeChanged(const long long& uSec) override { m_total = uSec; }
    void onPlayerStateChanged(const VideoPlayerState& state, const bool& hasVideo, const bool& hasAudio) override
    {
        QMutexLocker lock(&m_mutex);
        m_states.append({state, hasVideo, hasAudio});
    }
    void onDisplayVideo(std::shared_ptr<VideoFrame> frame) override
    {
        QMutexLocker lock(&m_mutex);
        // Sharing ownership keeps the newest frame alive for the test; the one before it is let
        // go.
        m_lastFrame = frame;
        ++m_frames;
    }

    // The copy is made under the lock, so the caller can walk it while reports keep coming.
    QList<StateReport> states() const
    {
        QMutexLocker lock(&m_mutex);
        return m_states;
    }
    QList<int> failures() const
    {
        QMutexLocker lock(&m_mutex);
        return m_failures;
    }
    QList<int> sdlFailures() const
    {
        QMutexLocker lock(&m_mutex);
        return m_sdlFailures;
    }
    int frames() const
    {
        QMutexLocker lock(&m_mutex);
        return m_frames;
    }
    std::shared_ptr<VideoFrame> lastFrame() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lastFrame;
    }
    // False as long as no state has been reported.
    bool lastStateIs(VideoPlayerState state) const
    {
        QMutexLocker lock(&m_mutex);
        return !m_states.isEmpty() && m_states.last().state == state;
    }
    long long total() const { return m_total; }

private:
    // Mutable, because the const getters lock it too.
    mutable QMutex m_mutex;
    QList<StateReport> m_states;
    QList<int> m_failures;
    QList<int> m_sdlFailures;
    int m_frames = 0;
    std::shared_ptr<VideoFrame> m_lastFrame;
    // Stays -1 until a total time is reported, which tells "none yet" from a length of 0.
    std::atomic<long long> m_total{-1};
};
