#pragma once

#include "common/Cond.h"
#include "player/VideoPlayerCallBack.h"

#include <QObject>

#include <SDL_audio.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct AVCodecContext;
struct AVFilterContext;
struct AVFilterGraph;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;

// The editor's in-process player: one local file, a reading thread
// (open, demultiplex, seek, tear down), a video decoding thread (decode,
// turn upright, convert to YUV 4:2:0, keep in step with the sound) and the
// SDL audio device's pull callback (decode, resample, gain). It reports only
// through its VideoPlayerCallBack, on the threads each callback names.
//
// Unless stated otherwise, the operations are called on the owner's thread.
class VideoPlayer : public QObject
{
    Q_OBJECT

public:
    // Shared by every player, written by the editor window, read by the audio
    // callbacks.
    static std::atomic<float> mVolume;  // 0.0 .. 1.0
    static std::atomic<bool> mIsMute;

    // The resampled-sound buffer: 192000 stereo 16-bit sample frames, about
    // 4 s at 48 kHz: far more than one decoded frame needs, so the bound
    // check below only ever trims absurd frames.
    static constexpr int kAudioBufferBytes = 768000;
    // Read-ahead limits: enough to ride out a slow decode, small enough that
    // a seek throws little away.
    static constexpr int kMaxAudioPackets = 1000;
    static constexpr int kMaxVideoPackets = 500;
    // The device pulls this many sample frames per callback: about 21 ms at
    // 48 kHz, short enough for the picture to follow the sound closely.
    static constexpr int kAudioSamplesPerPull = 1024;

    // Once per process; later calls do nothing. Nothing of the network
    // layer is set up: the player reads local files only.
    static bool initPlayer();

    explicit VideoPlayer(QObject* parent = nullptr);
    // Quits and joins the threads of a playback that still runs.
    ~VideoPlayer() override;

    void setVideoPlayerCallBack(VideoPlayerCallBack* callBack) { mVideoPlayerCallBack = callBack; }

    // Starts reading the file (UTF-8 path; empty plays the previous one) on
    // a new reading thread and returns at once. Refused (false) unless the
    // player is stopped and no reading thread is still opening or playing;
    // one that is tearing down is waited for first.
    bool startPlay(const std::string& filePath, bool bVideoFile);
    bool replay();
    bool play();
    bool pause();
    // Ends the playback; with bWait returns after the reading thread has
    // torn everything down and reported Stopped. Also ends a file that is
    // still being opened.
    bool stop(bool bWait);
    // Microseconds. Seeks that come faster than the file can follow are
    // merged: the last one always wins, and no picture of an earlier one is
    // shown after it. Any thread.
    void seek(long long pos);

    // Microseconds. Any thread.
    long long getCurrentTime() const;
    long long getTotalTime() const;
    VideoPlayerState state() const { return mPlayerState; }
    bool isVideoFile() const { return mIsVideoFile; }

private:
    static void sdlAudioCallBackFunc(void* userdata, unsigned char* stream, int len);
    // The audio device's thread.
    void sdlAudioCallBack(unsigned char* stream, int len);
    // Bytes placed in mAudioBuffer. The audio device's thread.
    int decodeAudioFrame(bool bWait);

    void readVideoFile();
    void decodeVideoThread();
    bool openFile(bool& hasVideo, bool& hasAudio);
    void readLoop();
    void teardown();
    bool playbackEnded();

    int openSDL();
    void closeSDL();

    static void enqueue(std::list<AVPacket*>& queue, Cond& cond, AVPacket* pkt);
    static void pushFlush(std::list<AVPacket*>& queue, Cond& cond, int serial, int64_t targetUs);
    void inputAudioQuene(AVPacket* pkt);
    void inputVideoQuene(AVPacket* pkt);
    void clearAudioQuene();
    void clearVideoQuene();
    AVPacket* takeVideoPacket();

    void doOpenVideoFileFailed(const int& code = 0);
    void doOpenSdlFailed(const int& code);
    void doTotalTimeChanged(const long long& uSec);
    void doPlayerStateChanged(const VideoPlayerState& state, const bool& hasVideo, const bool& hasAudio);
    void doDisplayVideo(AVFrame* frame);

    int configure_video_filters(AVFilterGraph* graph, const char* vfilters, AVFrame* frame);
    int configure_filtergraph(AVFilterGraph* graph, const char* filtergraph, AVFilterContext* source,
                              AVFilterContext* sink);
    // Pushes one decoded picture through the filter graph and shows what
    // comes out; false when the picture had to be skipped.
    bool filterAndShow(AVFrame* frame);
    void waitForClock(int seekSerial);
    // Pauses again after the preview picture of that seek was shown, the
    // clock at the picture's time (seconds). The video decoding thread.
    void endPreview(int serial, double pictureTime);

    std::string mFilePath;
    std::atomic<VideoPlayerState> mPlayerState{Stopped};

    std::atomic<int> mIsSeekRequested{0};
    std::atomic<int64_t> mSeekPosition{0};
    std::atomic<int> mSeekFlagAudio{0};
    std::atomic<double> mSeekTime{0};
    // Grows with every seek carried out, so a picture waiting for its time
    // learns that the clock it waits for has jumped.
    std::atomic<int> mSeekSerial{0};
    // The seek the sound decoder has reached (its flush marker taken): set
    // by the reading thread before the sound starts, then the audio
    // callback thread's alone.
    int mAudioSerial = 0;

    std::atomic<bool> mIsVideoFile{false};
    std::atomic<bool> mIsSeekPreview{false};
    // The seek whose picture the preview waits for. Starting and ending a
    // preview take the lock, so an ending preview never swallows a newer one.
    std::mutex mPreviewLock;
    int mPreviewSerial = 0;
    std::atomic<bool> mIsPause{false};
    std::atomic<bool> mIsQuit{false};
    std::atomic<bool> mIsReadFinished{false};
    std::atomic<bool> mIsReadThreadFinished{true};
    std::atomic<bool> mIsVideoThreadFinished{true};
    std::atomic<bool> mIsAudioThreadFinished{true};
    // The decoders have handed on everything the file held (reset by a seek).
    std::atomic<bool> mVideoDrained{false};
    std::atomic<bool> mAudioDrained{false};

    std::atomic<int64_t> mVideoStartTime{0};
    std::atomic<int64_t> mPauseStartTime{0};
    std::atomic<double> mAudioClock{0};
    std::atomic<double> mVideoClock{0};
    std::atomic<int64_t> mTotalTime{0};

    AVFormatContext* mFormatCtx = nullptr;
    std::atomic<AVStream*> mVideoStream{nullptr};
    std::atomic<AVStream*> mAudioStream{nullptr};
    AVCodecContext* mVideoCodecCtx = nullptr;
    AVCodecContext* mAudioCodecCtx = nullptr;
    AVFrame* mAudioFrame = nullptr;
    SwrContext* mSwrCtx = nullptr;

    int mInSampleFmt = 0;
    int mInSampleRate = 0;
    int mOutSampleFmt = 0;
    int mOutSampleRate = 0;
    int mOutChannels = 2;

    std::vector<uint8_t> mAudioBuffer;
    unsigned int mAudioBufferSize = 0;
    unsigned int mAudioBufferIndex = 0;

    int mAutoRotate = 1;
    int mFilterThreads = 0;
    std::vector<std::string> mFilterDescriptions;
    int mFilterIndex = 0;
    AVFilterContext* mFilterSource = nullptr;
    AVFilterContext* mFilterSink = nullptr;

    std::list<AVPacket*> mVideoPacketQueue;
    Cond mVideoQueueCond;
    std::list<AVPacket*> mAudioPacketQueue;
    Cond mAudioQueueCond;

    SDL_AudioDeviceID mAudioID = 0;
    bool mSdlSubsystemTaken = false;
    VideoPlayerCallBack* mVideoPlayerCallBack = nullptr;

    std::thread mReadThread;
    std::thread mVideoThread;
};
