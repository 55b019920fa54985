#include "player/VideoPlayer.h"

#include "common/FFmpegHeaders.h"
#include "common/PcmVolumeControl.h"
#include "common/SleepTime.h"
#include "common/StreamRotation.h"

#include <QDebug>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

std::atomic<float> VideoPlayer::mVolume{1.0f};
std::atomic<bool> VideoPlayer::mIsMute{false};

namespace {

// SDL's audio set-up is not safe against itself: every player of this
// library takes the subsystem and opens or closes its device one at a time.
// Each player takes the subsystem for itself (SDL counts the takers), so
// others keep their devices while one opens and closes.
std::mutex& sdlLock()
{
    static std::mutex lock;
    return lock;
}

const char kFlushText[] = "FLUSH";
constexpr int kFlushPacketBytes = 10;

// The marker a seek leaves in a queue: the decoder behind it drops what it
// holds of the old position. It carries the seek's serial (in pos) and its
// target in microseconds (in pts), so the decoder knows which pictures
// belong to the position it now decodes.
AVPacket* newFlushPacket(int serial, int64_t targetUs)
{
    AVPacket* pkt = av_packet_alloc();
    if (!pkt)
        return nullptr;
    if (av_new_packet(pkt, kFlushPacketBytes) < 0) {
        av_packet_free(&pkt);
        return nullptr;
    }
    std::memset(pkt->data, 0, kFlushPacketBytes);
    std::memcpy(pkt->data, kFlushText, sizeof(kFlushText));
    pkt->stream_index = -1;
    pkt->pos = serial;
    pkt->pts = targetUs;
    return pkt;
}

bool isFlushPacket(const AVPacket* pkt)
{
    return pkt && pkt->stream_index == -1 && pkt->size == kFlushPacketBytes && pkt->data
        && std::strcmp(reinterpret_cast<const char*>(pkt->data), kFlushText) == 0;
}

void clearQueue(std::list<AVPacket*>& queue, Cond& cond)
{
    cond.Lock();
    for (AVPacket* pkt : queue)
        av_packet_free(&pkt);
    queue.clear();
    cond.Unlock();
}

size_t queueSize(const std::list<AVPacket*>& queue, Cond& cond)
{
    cond.Lock();
    const size_t n = queue.size();
    cond.Unlock();
    return n;
}

// What the video thread keeps between pictures: the filter graph and the
// converter are rebuilt only when the picture's size or format changes.
struct VideoOutputState
{
    AVFilterGraph* graph = nullptr;
    int graphWidth = 0;
    int graphHeight = 0;
    int graphFormat = -2;
    int graphFilterIndex = -1;
    SwsContext* sws = nullptr;
    int swsWidth = 0;
    int swsHeight = 0;
    int swsFormat = -2;
    bool swsFullRange = false;
    bool swsBt709 = false;
};

thread_local VideoOutputState* t_output = nullptr;

bool isFullRangeFormat(int format)
{
    return format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUVJ444P
        || format == AV_PIX_FMT_YUVJ440P || format == AV_PIX_FMT_YUVJ411P;
}

// The matrix the stream names; other tags (and none) leave it to the size.
VideoFrame::Matrix matrixOf(const AVFrame* frame)
{
    switch (frame->colorspace) {
    case AVCOL_SPC_BT709:
        return VideoFrame::MatrixBt709;
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M:
    case AVCOL_SPC_FCC:
        return VideoFrame::MatrixBt601;
    default:
        return VideoFrame::MatrixBySize;
    }
}

} // namespace

bool VideoPlayer::initPlayer()
{
    return true;
}

VideoPlayer::VideoPlayer(QObject* parent)
    : QObject(parent)
    , mAudioBuffer(kAudioBufferBytes, 0)
{
    mOutSampleFmt = AV_SAMPLE_FMT_S16;
}

VideoPlayer::~VideoPlayer()
{
    stop(true);
    if (mReadThread.joinable())
        mReadThread.join();
    clearAudioQuene();
    clearVideoQuene();
}

bool VideoPlayer::startPlay(const std::string& filePath, bool bVideoFile)
{
    if (mPlayerState != Stopped)
        return false;
    if (mReadThread.joinable()) {
        // A reading thread that still opens or plays keeps the player; one
        // that was told to end is waited for, so two never run at once.
        if (!mIsQuit && !mIsReadThreadFinished)
            return false;
        mReadThread.join();
    }
    mIsPause = false;
    mIsQuit = false;
    mIsVideoFile = bVideoFile;
    if (!filePath.empty())
        mFilePath = filePath;
    mIsReadThreadFinished = false;
    mReadThread = std::thread(&VideoPlayer::readVideoFile, this);
    return true;
}

bool VideoPlayer::replay()
{
    stop(true);
    return startPlay(mFilePath, mIsVideoFile);
}

bool VideoPlayer::play()
{
    mIsSeekPreview = false;
    mIsPause = false;
    if (mPlayerState != Paused)
        return false;
    mVideoStartTime = mVideoStartTime + (av_gettime() - mPauseStartTime);
    mPlayerState = Playing;
    doPlayerStateChanged(Playing, mVideoStream != nullptr, mAudioStream != nullptr);
    return true;
}

bool VideoPlayer::pause()
{
    fprintf(stderr, "%s mIsPause=%d \n", "pause", int(mIsPause.load()));
    mIsPause = true;
    if (mPlayerState != Playing)
        return false;
    mPauseStartTime = av_gettime();
    mPlayerState = Paused;
    doPlayerStateChanged(Paused, mVideoStream != nullptr, mAudioStream != nullptr);
    return true;
}

bool VideoPlayer::stop(bool bWait)
{
    const bool wasActive = mPlayerState != Stopped;
    const bool threadRuns = mReadThread.joinable() && !mIsReadThreadFinished;
    if (!wasActive && !threadRuns) {
        // A playback that ended by itself leaves its finished thread behind.
        if (bWait && mReadThread.joinable())
            mReadThread.join();
        return false;
    }
    mPlayerState = Stopped;
    mIsQuit = true;
    if (bWait && mReadThread.joinable())
        mReadThread.join();
    return true;
}

void VideoPlayer::seek(long long pos)
{
    // The position first: the reading thread clears the request before it
    // reads the position, so it never misses the latest one.
    mSeekPosition = pos;
    mIsSeekRequested = 1;
}

long long VideoPlayer::getCurrentTime() const
{
    return static_cast<long long>(mAudioClock * 1000000);
}

long long VideoPlayer::getTotalTime() const
{
    return mTotalTime;
}

void VideoPlayer::readVideoFile()
{
    {
        std::lock_guard<std::mutex> guard(sdlLock());
        // The program's own handlers end a recording on SIGTERM and SIGINT;
        // SDL's would swallow them until SDL quits.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        mSdlSubsystemTaken = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (!mSdlSubsystemTaken) {
        doOpenSdlFailed(-100);
        fprintf(stderr, "Could not initialize SDL - %s. \n", SDL_GetError());
        mIsReadThreadFinished = true;
        return;
    }

    mIsReadFinished = false;
    mIsVideoThreadFinished = true;
    mIsAudioThreadFinished = true;
    mVideoDrained = false;
    mAudioDrained = false;
    mAudioClock = 0;
    mVideoClock = 0;
    mVideoStream = nullptr;
    mAudioStream = nullptr;
    mIsSeekRequested = 0;
    mSeekFlagAudio = 0;
    mAudioSerial = mSeekSerial;
    mIsSeekPreview = false;
    mAudioBufferSize = 0;
    mAudioBufferIndex = 0;

    bool hasVideo = false;
    bool hasAudio = false;
    if (openFile(hasVideo, hasAudio) && !mIsQuit) {
        mPauseStartTime = av_gettime();
        mIsPause = true;
        mPlayerState = Paused;
        doPlayerStateChanged(Paused, hasVideo, hasAudio);
        mVideoStartTime = av_gettime();
        fprintf(stderr, "%s mIsQuit=%d mIsPause=%d \n", "readVideoFile", int(mIsQuit.load()), int(mIsPause.load()));
        readLoop();
    }
    teardown();
}

bool VideoPlayer::openFile(bool& hasVideo, bool& hasAudio)
{
    mFormatCtx = avformat_alloc_context();
    AVDictionary* opts = nullptr;
    // Local files only: no URL of another protocol is followed, also not
    // from inside a playlist or a reference file.
    av_dict_set(&opts, "protocol_whitelist", "file", 0);
    const int openResult = avformat_open_input(&mFormatCtx, mFilePath.c_str(), nullptr, &opts);
    av_dict_free(&opts);
    if (openResult != 0) {
        fprintf(stderr, "can't open the file. \n");
        doOpenVideoFileFailed(0);
        return false;
    }
    if (avformat_find_stream_info(mFormatCtx, nullptr) < 0) {
        fprintf(stderr, "Could't find stream infomation.\n");
        doOpenVideoFileFailed(0);
        return false;
    }

    int videoIndex = -1;
    int audioIndex = -1;
    for (unsigned i = 0; i < mFormatCtx->nb_streams; ++i) {
        const AVStream* st = mFormatCtx->streams[i];
        if (st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            // A cover picture is one still image, not a video to play.
            if (!(st->disposition & AV_DISPOSITION_ATTACHED_PIC))
                videoIndex = int(i);
        } else if (st->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && audioIndex < 0) {
            audioIndex = int(i);
        }
    }
    if (videoIndex < 0 && audioIndex < 0) {
        doOpenVideoFileFailed(0);
        return false;
    }

    mTotalTime = mFormatCtx->duration == AV_NOPTS_VALUE ? 0 : mFormatCtx->duration;
    doTotalTimeChanged(mTotalTime);

    if (videoIndex >= 0) {
        AVStream* st = mFormatCtx->streams[videoIndex];
        const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
        if (!codec) {
            fprintf(stderr, "PCodec not found.\n");
            doOpenVideoFileFailed(0);
            return false;
        }
        mVideoCodecCtx = avcodec_alloc_context3(codec);
        // As many decoding threads as the machine has cores: one thread
        // cannot keep up with large pictures at high rates.
        AVDictionary* codecOpts = nullptr;
        av_dict_set(&codecOpts, "threads", "auto", 0);
        const bool opened = mVideoCodecCtx && avcodec_parameters_to_context(mVideoCodecCtx, st->codecpar) >= 0
            && avcodec_open2(mVideoCodecCtx, codec, &codecOpts) >= 0;
        av_dict_free(&codecOpts);
        if (!opened) {
            fprintf(stderr, "Could not open video codec.\n");
            doOpenVideoFileFailed(0);
            return false;
        }
        mVideoCodecCtx->pkt_timebase = st->time_base;
    }

    if (audioIndex >= 0) {
        AVStream* st = mFormatCtx->streams[audioIndex];
        const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
        if (!codec) {
            fprintf(stderr, "ACodec not found.\n");
        } else {
            mAudioCodecCtx = avcodec_alloc_context3(codec);
            if (!mAudioCodecCtx || avcodec_parameters_to_context(mAudioCodecCtx, st->codecpar) < 0
                || avcodec_open2(mAudioCodecCtx, codec, nullptr) < 0) {
                fprintf(stderr, "Could not open audio codec.\n");
                doOpenVideoFileFailed(0);
                return false;
            }
            mAudioCodecCtx->pkt_timebase = st->time_base;
            mAudioFrame = av_frame_alloc();
            mInSampleFmt = mAudioCodecCtx->sample_fmt;
            mInSampleRate = mAudioCodecCtx->sample_rate;
            mOutSampleRate = mInSampleRate;
            mOutChannels = 2;

            AVChannelLayout inLayout;
            if (mAudioCodecCtx->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
                av_channel_layout_default(&inLayout, mAudioCodecCtx->ch_layout.nb_channels);
            else
                av_channel_layout_copy(&inLayout, &mAudioCodecCtx->ch_layout);
            AVChannelLayout outLayout = AV_CHANNEL_LAYOUT_STEREO;
            int ret = swr_alloc_set_opts2(&mSwrCtx, &outLayout, AV_SAMPLE_FMT_S16, mOutSampleRate, &inLayout,
                                          AVSampleFormat(mInSampleFmt), mInSampleRate, 0, nullptr);
            av_channel_layout_uninit(&inLayout);
            if (ret >= 0)
                ret = swr_init(mSwrCtx);
            if (ret < 0 || mInSampleRate <= 0) {
                char text[AV_ERROR_MAX_STRING_SIZE] = {0};
                av_strerror(ret, text, sizeof(text));
                fprintf(stderr, "Could not open resample context %s\n", text);
                swr_free(&mSwrCtx);
                doOpenVideoFileFailed(0);
                return false;
            }
            mAudioStream = st;
            if (openSDL() != 0) {
                doOpenSdlFailed(-1);
            } else {
                mIsAudioThreadFinished = false;
                SDL_LockAudioDevice(mAudioID);
                SDL_PauseAudioDevice(mAudioID, 0);
                SDL_UnlockAudioDevice(mAudioID);
            }
        }
    }

    if (videoIndex >= 0) {
        mVideoStream = mFormatCtx->streams[videoIndex];
        mIsVideoThreadFinished = false;
        mVideoThread = std::thread(&VideoPlayer::decodeVideoThread, this);
    }
    hasVideo = mVideoStream != nullptr;
    hasAudio = mAudioStream != nullptr;
    return true;
}

bool VideoPlayer::playbackEnded()
{
    if (!mIsReadFinished)
        return false;
    if (mVideoStream && !(mVideoDrained && queueSize(mVideoPacketQueue, mVideoQueueCond) == 0))
        return false;
    if (mAudioStream && !mIsAudioThreadFinished
        && !(mAudioDrained && queueSize(mAudioPacketQueue, mAudioQueueCond) == 0))
        return false;
    return true;
}

void VideoPlayer::readLoop()
{
    AVPacket* pkt = av_packet_alloc();
    while (!mIsQuit) {
        if (mIsSeekRequested.exchange(0) != 0) {
            AVStream* videoStream = mVideoStream;
            AVStream* audioStream = mAudioStream;
            AVStream* st = videoStream ? videoStream : audioStream;
            const int64_t pos = mSeekPosition;
            int64_t target = pos;
            int index = -1;
            if (st) {
                index = st->index;
                target = av_rescale_q(pos, AVRational{1, AV_TIME_BASE}, st->time_base);
            }
            // The decoders must know the new position before the first
            // packet of it reaches them.
            mSeekTime = pos / 1000000.0;
            mSeekFlagAudio = 1;
            if (av_seek_frame(mFormatCtx, index, target, AVSEEK_FLAG_BACKWARD) < 0) {
                fprintf(stderr, "%s: error while seeking\n", mFilePath.c_str());
            } else {
                mIsReadFinished = false;
                const int serial = ++mSeekSerial;
                if (audioStream) {
                    clearAudioQuene();
                    pushFlush(mAudioPacketQueue, mAudioQueueCond, serial, pos);
                    mAudioClock = mSeekTime.load();
                }
                if (videoStream) {
                    clearVideoQuene();
                    pushFlush(mVideoPacketQueue, mVideoQueueCond, serial, pos);
                    mVideoClock = 0;
                }
                mVideoStartTime = av_gettime() - pos;
                mPauseStartTime = av_gettime();
            }
            {
                // A seek while paused shows the one picture at the new
                // position; one that comes while an earlier preview still
                // decodes takes that preview over.
                std::lock_guard<std::mutex> guard(mPreviewLock);
                if (mIsPause || mIsSeekPreview) {
                    mIsSeekPreview = true;
                    mIsPause = false;
                    mPreviewSerial = mSeekSerial;
                }
            }
        }

        if (playbackEnded()) {
            mIsQuit = true;
            break;
        }

        if (queueSize(mAudioPacketQueue, mAudioQueueCond) > size_t(kMaxAudioPackets)
            || queueSize(mVideoPacketQueue, mVideoQueueCond) > size_t(kMaxVideoPackets)) {
            mSleep(10);
            continue;
        }
        if (mIsPause) {
            mSleep(10);
            continue;
        }

        if (av_read_frame(mFormatCtx, pkt) < 0) {
            mIsReadFinished = true;
            if (mIsQuit)
                break;
            mSleep(10);
            continue;
        }
        AVStream* videoStream = mVideoStream;
        AVStream* audioStream = mAudioStream;
        if (videoStream && pkt->stream_index == videoStream->index) {
            inputVideoQuene(pkt);
        } else if (audioStream && pkt->stream_index == audioStream->index && !mIsAudioThreadFinished) {
            inputAudioQuene(pkt);
        }
        av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
}

void VideoPlayer::teardown()
{
    const bool hasVideo = mVideoStream != nullptr;
    const bool hasAudio = mAudioStream != nullptr;
    clearVideoQuene();
    clearAudioQuene();
    mIsQuit = true;
    mPlayerState = Stopped;
    if (mVideoThread.joinable())
        mVideoThread.join();
    // Closing the device also ends its callbacks, so nothing decodes sound
    // after this, even when the device had stopped pulling.
    closeSDL();
    mIsAudioThreadFinished = true;
    clearAudioQuene();

    swr_free(&mSwrCtx);
    av_frame_free(&mAudioFrame);
    avcodec_free_context(&mVideoCodecCtx);
    avcodec_free_context(&mAudioCodecCtx);
    avformat_close_input(&mFormatCtx);
    mVideoStream = nullptr;
    mAudioStream = nullptr;
    mTotalTime = 0;
    if (mSdlSubsystemTaken) {
        std::lock_guard<std::mutex> guard(sdlLock());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mSdlSubsystemTaken = false;
    }
    doPlayerStateChanged(Stopped, hasVideo, hasAudio);
    mIsReadThreadFinished = true;
    fprintf(stderr, "%s finished \n", "readVideoFile");
}

AVPacket* VideoPlayer::takeVideoPacket()
{
    AVPacket* pkt = nullptr;
    mVideoQueueCond.Lock();
    if (!mVideoPacketQueue.empty()) {
        pkt = mVideoPacketQueue.front();
        mVideoPacketQueue.pop_front();
    }
    mVideoQueueCond.Unlock();
    return pkt;
}

void VideoPlayer::decodeVideoThread()
{
    fprintf(stderr, "%s start \n", "decodeVideoThread");
    mIsVideoThreadFinished = false;
    AVFrame* frame = av_frame_alloc();
    VideoOutputState output;
    t_output = &output;
    // The seek the decoder's packets belong to, and the target of that seek
    // while the pictures before it are still passed over.
    int serial = mSeekSerial;
    bool skipping = false;
    double skipUntil = 0;

    while (!mIsQuit && frame) {
        if (mIsPause) {
            mSleep(10);
            continue;
        }
        // Several pictures may come of one packet: take them all before the
        // decoder gets the next one.
        int ret = avcodec_receive_frame(mVideoCodecCtx, frame);
        if (ret == 0) {
            // A picture of a position a newer seek has left behind: its
            // flush marker is on the way, nothing of it is shown.
            if (serial != mSeekSerial) {
                av_frame_unref(frame);
                continue;
            }
            AVStream* st = mVideoStream;
            const int64_t ts = frame->best_effort_timestamp;
            const double t = (ts == AV_NOPTS_VALUE || !st) ? 0 : ts * av_q2d(st->time_base);
            mVideoClock = t;
            bool show = true;
            if (skipping) {
                if (t < skipUntil)
                    show = false;
                else
                    skipping = false;
            }
            if (show) {
                waitForClock(serial);
                if (!mIsQuit && serial == mSeekSerial && filterAndShow(frame))
                    endPreview(serial, t);
            }
            av_frame_unref(frame);
            continue;
        }

        const bool readFinished = mIsReadFinished;
        AVPacket* pkt = takeVideoPacket();
        if (ret == AVERROR_EOF) {
            mVideoDrained = true;
            if (!pkt) {
                mSleep(10);
                continue;
            }
        }
        if (!pkt) {
            if (readFinished)
                avcodec_send_packet(mVideoCodecCtx, nullptr);
            else
                mSleep(1);
            continue;
        }
        mVideoDrained = false;
        if (isFlushPacket(pkt)) {
            avcodec_flush_buffers(mVideoCodecCtx);
            serial = int(pkt->pos);
            skipping = true;
            skipUntil = pkt->pts / 1000000.0;
        } else {
            int sent = avcodec_send_packet(mVideoCodecCtx, pkt);
            if (sent == AVERROR_EOF) {
                avcodec_flush_buffers(mVideoCodecCtx);
                sent = avcodec_send_packet(mVideoCodecCtx, pkt);
            }
            if (sent < 0)
                qDebug("input AVPacket to decoder failed!\n");
        }
        av_packet_free(&pkt);
    }
    clearVideoQuene();

    avfilter_graph_free(&output.graph);
    sws_freeContext(output.sws);
    t_output = nullptr;
    av_frame_free(&frame);
    mIsVideoThreadFinished = true;
    fprintf(stderr, "%s finished \n", "decodeVideoThread");
}

void VideoPlayer::endPreview(int serial, double pictureTime)
{
    std::lock_guard<std::mutex> guard(mPreviewLock);
    if (mIsSeekPreview && mPreviewSerial == serial) {
        mIsSeekPreview = false;
        mIsPause = true;
        // The sound went on decoding (muted) while the picture was found:
        // the paused clock is the picture's, which the window shows.
        mAudioClock = pictureTime;
    }
}

void VideoPlayer::waitForClock(int seekSerial)
{
    if (mIsSeekPreview)
        return;
    while (!mIsQuit && seekSerial == mSeekSerial && !mIsSeekPreview) {
        double master;
        if (!mAudioStream || mIsAudioThreadFinished) {
            if (mIsPause) {
                mSleep(5);
                continue;
            }
            master = (av_gettime() - mVideoStartTime) / 1000000.0;
            mAudioClock = master;
        } else {
            if (mIsReadFinished && queueSize(mAudioPacketQueue, mAudioQueueCond) == 0 && mAudioDrained)
                break;
            master = mAudioClock;
        }
        const double ahead = mVideoClock - master;
        if (ahead <= 0)
            break;
        mSleep(std::max(1, std::min(5, int(ahead * 1000))));
    }
}

bool VideoPlayer::filterAndShow(AVFrame* frame)
{
    VideoOutputState& out = *t_output;
    if (!out.graph || frame->width != out.graphWidth || frame->height != out.graphHeight
        || frame->format != out.graphFormat || mFilterIndex != out.graphFilterIndex) {
        avfilter_graph_free(&out.graph);
        out.graph = avfilter_graph_alloc();
        if (!out.graph)
            return false;
        out.graph->nb_threads = mFilterThreads;
        const char* text = nullptr;
        if (!mFilterDescriptions.empty() && mFilterIndex >= 0 && mFilterIndex < int(mFilterDescriptions.size()))
            text = mFilterDescriptions[size_t(mFilterIndex)].c_str();
        if (configure_video_filters(out.graph, text, frame) < 0) {
            avfilter_graph_free(&out.graph);
            return false;
        }
        out.graphWidth = frame->width;
        out.graphHeight = frame->height;
        out.graphFormat = frame->format;
        out.graphFilterIndex = mFilterIndex;
    }

    if (av_buffersrc_add_frame(mFilterSource, frame) < 0)
        return false;
    bool shown = false;
    AVFrame* filtered = av_frame_alloc();
    while (filtered && av_buffersink_get_frame_flags(mFilterSink, filtered, 0) >= 0) {
        doDisplayVideo(filtered);
        shown = true;
        av_frame_unref(filtered);
    }
    av_frame_free(&filtered);
    return shown;
}

void VideoPlayer::doDisplayVideo(AVFrame* frame)
{
    if (!mVideoPlayerCallBack || !t_output)
        return;
    const int w = frame->width;
    const int h = frame->height;
    auto picture = std::make_shared<VideoFrame>();
    // YUV pictures keep their range and matrix through the conversion to
    // 4:2:0; RGB ones are made limited range with the matrix their size
    // gives, which the view then applies back.
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(frame->format));
    const bool rgb = desc && (desc->flags & AV_PIX_FMT_FLAG_RGB);
    const bool fullRange = !rgb && (frame->color_range == AVCOL_RANGE_JPEG || isFullRangeFormat(frame->format));
    picture->setColor(fullRange, matrixOf(frame));
    // A flip leaves the planes bottom-up (negative strides), which the
    // view cannot read in place: those pictures are copied.
    const bool topDown = frame->linesize[0] > 0 && frame->linesize[1] > 0 && frame->linesize[2] > 0;
    if (frame->format == AV_PIX_FMT_YUV420P && topDown) {
        // The view reads the decoder's own planes, kept alive by a reference
        // to them: a copy of each picture (3 MB at 1080p) would cost the
        // decoding thread a third as much as the view's scaling does.
        AVFrame* kept = av_frame_clone(frame);
        if (!kept)
            return;
        std::shared_ptr<const void> owner(kept, [](const void* f) {
            AVFrame* held = static_cast<AVFrame*>(const_cast<void*>(f));
            av_frame_free(&held);
        });
        const unsigned char* planes[3] = {kept->data[0], kept->data[1], kept->data[2]};
        const int strides[3] = {kept->linesize[0], kept->linesize[1], kept->linesize[2]};
        picture->wrapPlanes(w, h, planes, strides, std::move(owner));
        if (!picture->hasPicture())
            return;
    } else {
        picture->initBuffer(w, h);
        if (!picture->buffer())
            return;
        if (frame->format == AV_PIX_FMT_YUV420P) {
            av_image_copy_to_buffer(picture->buffer(), VideoFrame::bufferSize(w, h), frame->data, frame->linesize,
                                    AV_PIX_FMT_YUV420P, w, h, 1);
        } else {
            VideoOutputState& out = *t_output;
            if (!out.sws || out.swsWidth != w || out.swsHeight != h || out.swsFormat != frame->format
                || out.swsFullRange != fullRange || out.swsBt709 != picture->isBt709()) {
                sws_freeContext(out.sws);
                out.sws = sws_getContext(w, h, AVPixelFormat(frame->format), w, h, AV_PIX_FMT_YUV420P, SWS_BICUBIC,
                                         nullptr, nullptr, nullptr);
                out.swsWidth = w;
                out.swsHeight = h;
                out.swsFormat = frame->format;
                out.swsFullRange = fullRange;
                out.swsBt709 = picture->isBt709();
                if (out.sws) {
                    const int* table = sws_getCoefficients(picture->isBt709() ? SWS_CS_ITU709 : SWS_CS_ITU601);
                    sws_setColorspaceDetails(out.sws, table, fullRange ? 1 : 0, table, fullRange ? 1 : 0, 0, 1 << 16,
                                             1 << 16);
                }
            }
            if (!out.sws)
                return;
            uint8_t* planes[4] = {nullptr};
            int linesizes[4] = {0};
            av_image_fill_arrays(planes, linesizes, picture->buffer(), AV_PIX_FMT_YUV420P, w, h, 1);
            sws_scale(out.sws, frame->data, frame->linesize, 0, h, planes, linesizes);
        }
    }
    AVStream* st = mVideoStream;
    if (frame->best_effort_timestamp != AV_NOPTS_VALUE && st)
        picture->setTimeUs(av_rescale_q(frame->best_effort_timestamp, st->time_base, AVRational{1, AV_TIME_BASE}));
    mVideoPlayerCallBack->onDisplayVideo(picture);
}

int VideoPlayer::configure_filtergraph(AVFilterGraph* graph, const char* filtergraph, AVFilterContext* source,
                                       AVFilterContext* sink)
{
    const unsigned firstAdded = graph->nb_filters;
    int ret = 0;
    AVFilterInOut* outputs = nullptr;
    AVFilterInOut* inputs = nullptr;
    if (filtergraph) {
        outputs = avfilter_inout_alloc();
        inputs = avfilter_inout_alloc();
        if (!outputs || !inputs) {
            ret = AVERROR(ENOMEM);
        } else {
            outputs->name = av_strdup("in");
            outputs->filter_ctx = source;
            outputs->pad_idx = 0;
            outputs->next = nullptr;
            inputs->name = av_strdup("out");
            inputs->filter_ctx = sink;
            inputs->pad_idx = 0;
            inputs->next = nullptr;
            ret = avfilter_graph_parse_ptr(graph, filtergraph, &inputs, &outputs, nullptr);
        }
    } else {
        ret = avfilter_link(source, 0, sink, 0);
    }
    if (ret >= 0) {
        // The parsed filters go to the front, so the graph is configured in
        // the order of the text.
        for (unsigned i = 0; i < graph->nb_filters - firstAdded; ++i)
            std::swap(graph->filters[i], graph->filters[i + firstAdded]);
        ret = avfilter_graph_config(graph, nullptr);
    }
    avfilter_inout_free(&outputs);
    avfilter_inout_free(&inputs);
    return ret;
}

int VideoPlayer::configure_video_filters(AVFilterGraph* graph, const char* vfilters, AVFrame* frame)
{
    AVStream* st = mVideoStream;
    if (!st)
        return AVERROR(EINVAL);
    av_opt_set(graph, "scale_sws_opts", "", 0);

    char args[256];
    const AVRational sar = frame->sample_aspect_ratio.num ? frame->sample_aspect_ratio
                                                          : st->codecpar->sample_aspect_ratio;
    snprintf(args, sizeof(args), "video_size=%dx%d:pix_fmt=%d:time_base=%d/%d:pixel_aspect=%d/%d", frame->width,
             frame->height, frame->format, st->time_base.num, st->time_base.den, sar.num, std::max(sar.den, 1));
    const AVRational fr = av_guess_frame_rate(mFormatCtx, st, nullptr);
    if (fr.num && fr.den) {
        const size_t len = strlen(args);
        snprintf(args + len, sizeof(args) - len, ":frame_rate=%d/%d", fr.num, fr.den);
    }

    AVFilterContext* source = nullptr;
    AVFilterContext* sink = nullptr;
    int ret = avfilter_graph_create_filter(&source, avfilter_get_by_name("buffer"), "ffplay_buffer", args, nullptr,
                                           graph);
    if (ret < 0)
        return ret;
    ret = avfilter_graph_create_filter(&sink, avfilter_get_by_name("buffersink"), "ffplay_buffersink", nullptr,
                                       nullptr, graph);
    if (ret < 0)
        return ret;

    AVFilterContext* last = sink;
    auto insert = [&](const char* name, const char* label, const char* arg) -> int {
        AVFilterContext* filt = nullptr;
        int r = avfilter_graph_create_filter(&filt, avfilter_get_by_name(name), label, arg, nullptr, graph);
        if (r < 0)
            return r;
        r = avfilter_link(filt, 0, last, 0);
        if (r < 0)
            return r;
        last = filt;
        return 0;
    };

    if (mAutoRotate) {
        const double theta = get_rotation(st);
        fprintf(stderr, "%s get_rotation：%d \n", "configure_video_filters", int(theta));
        if (std::fabs(theta - 90) < 1.0) {
            ret = insert("transpose", "ffplay_transpose", "clock");
        } else if (std::fabs(theta - 180) < 1.0) {
            ret = insert("hflip", "ffplay_hflip", nullptr);
            if (ret >= 0)
                ret = insert("vflip", "ffplay_vflip", nullptr);
        } else if (std::fabs(theta - 270) < 1.0) {
            ret = insert("transpose", "ffplay_transpose", "cclock");
        } else if (std::fabs(theta) > 1.0) {
            char rotateArg[64];
            snprintf(rotateArg, sizeof(rotateArg), "%f*PI/180", theta);
            ret = insert("rotate", "ffplay_rotate", rotateArg);
        }
        if (ret < 0)
            return ret;
    }

    ret = configure_filtergraph(graph, vfilters, source, last);
    if (ret < 0)
        return ret;
    mFilterSource = source;
    mFilterSink = sink;
    return 0;
}

int VideoPlayer::decodeAudioFrame(bool bWait)
{
    while (!mIsQuit) {
        if (mIsPause)
            return 0;
        int ret = avcodec_receive_frame(mAudioCodecCtx, mAudioFrame);
        if (ret == 0) {
            // Sound of a position a newer seek has left behind: its flush
            // marker is on the way, none of it is heard or counted.
            if (mAudioSerial != mSeekSerial) {
                av_frame_unref(mAudioFrame);
                continue;
            }
            AVStream* st = mAudioStream;
            const int64_t ts = mAudioFrame->best_effort_timestamp;
            double frameTime = mAudioClock;
            if (ts != AV_NOPTS_VALUE && st)
                frameTime = ts * av_q2d(st->time_base);
            if (mSeekFlagAudio) {
                // The sound before a seek's target is decoded from the key
                // frame on and thrown away; the clock keeps the target
                // meanwhile, and also through the frame the target lies
                // in: the window reads it to stop at a range's start, and
                // a clock that went back there would stop a playback just
                // begun at the start.
                const double frameEnd = frameTime + (mInSampleRate > 0 ? double(mAudioFrame->nb_samples) / mInSampleRate : 0);
                if (mSeekTime > frameEnd) {
                    av_frame_unref(mAudioFrame);
                    continue;
                }
                mSeekFlagAudio = 0;
                frameTime = std::max(frameTime, mSeekTime.load());
            }
            mAudioClock = frameTime;
            const int inCount = mAudioFrame->nb_samples;
            int outCount = int(av_rescale_rnd(swr_get_delay(mSwrCtx, mInSampleRate) + inCount, mOutSampleRate,
                                              mInSampleRate, AV_ROUND_UP));
            // What the buffer cannot take stays in the resampler and comes
            // out with the next frame.
            const int maxCount = kAudioBufferBytes / (mOutChannels * 2);
            outCount = std::min(outCount, maxCount);
            uint8_t* out[1] = {mAudioBuffer.data()};
            const int n = swr_convert(mSwrCtx, out, outCount, const_cast<const uint8_t**>(mAudioFrame->extended_data),
                                      inCount);
            av_frame_unref(mAudioFrame);
            if (n <= 0)
                continue;
            if (mIsSeekPreview && !mVideoStream) {
                mIsSeekPreview = false;
                mIsPause = true;
            }
            return av_samples_get_buffer_size(nullptr, mOutChannels, n, AV_SAMPLE_FMT_S16, 1);
        }

        mAudioQueueCond.Lock();
        const bool readFinished = mIsReadFinished;
        if (mAudioPacketQueue.empty()) {
            if (ret == AVERROR_EOF)
                mAudioDrained = true;
            if (bWait && !readFinished && ret != AVERROR_EOF) {
                mAudioQueueCond.Wait();
                mAudioQueueCond.Unlock();
                continue;
            }
            mAudioQueueCond.Unlock();
            if (readFinished && ret != AVERROR_EOF) {
                avcodec_send_packet(mAudioCodecCtx, nullptr);
                continue;
            }
            return 0;
        }
        AVPacket* pkt = mAudioPacketQueue.front();
        mAudioPacketQueue.pop_front();
        mAudioQueueCond.Unlock();

        mAudioDrained = false;
        if (isFlushPacket(pkt)) {
            avcodec_flush_buffers(mAudioCodecCtx);
            // The skipping starts again here: a frame of the old position,
            // decoded before the marker came, must not have ended it.
            mAudioSerial = int(pkt->pos);
            mSeekFlagAudio = 1;
        } else {
            int sent = avcodec_send_packet(mAudioCodecCtx, pkt);
            if (sent == AVERROR_EOF) {
                avcodec_flush_buffers(mAudioCodecCtx);
                avcodec_send_packet(mAudioCodecCtx, pkt);
            }
        }
        av_packet_free(&pkt);
    }
    mIsAudioThreadFinished = true;
    clearAudioQuene();
    return 0;
}

void VideoPlayer::sdlAudioCallBackFunc(void* userdata, unsigned char* stream, int len)
{
    static_cast<VideoPlayer*>(userdata)->sdlAudioCallBack(stream, len);
}

void VideoPlayer::sdlAudioCallBack(unsigned char* stream, int len)
{
    constexpr unsigned kSilenceBytes = 1024;
    while (len > 0) {
        if (mAudioBufferIndex >= mAudioBufferSize) {
            const int size = decodeAudioFrame(false);
            if (size <= 0) {
                std::memset(mAudioBuffer.data(), 0, kSilenceBytes);
                mAudioBufferSize = kSilenceBytes;
            } else {
                mAudioBufferSize = unsigned(size);
            }
            mAudioBufferIndex = 0;
        }
        const int n = std::min(int(mAudioBufferSize - mAudioBufferIndex), len);
        unsigned char* src = mAudioBuffer.data() + mAudioBufferIndex;
        if (mIsMute || mIsSeekPreview || mIsPause)
            std::memset(src, 0, size_t(n));
        else
            PcmVolumeControl::RaiseVolume(reinterpret_cast<char*>(src), n, 1, mVolume);
        std::memcpy(stream, src, size_t(n));
        stream += n;
        len -= n;
        mAudioBufferIndex += unsigned(n);
    }
}

int VideoPlayer::openSDL()
{
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = mOutSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = Uint8(mOutChannels);
    want.samples = kAudioSamplesPerPull;
    want.callback = &VideoPlayer::sdlAudioCallBackFunc;
    want.userdata = this;
    {
        std::lock_guard<std::mutex> guard(sdlLock());
        mAudioID = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
    if (mAudioID == 0) {
        mIsAudioThreadFinished = true;
        return -1;
    }
    fprintf(stderr, "mAudioID=%d\n\n\n\n\n\n", int(mAudioID));
    return 0;
}

void VideoPlayer::closeSDL()
{
    if (mAudioID == 0)
        return;
    SDL_LockAudioDevice(mAudioID);
    SDL_PauseAudioDevice(mAudioID, 1);
    SDL_UnlockAudioDevice(mAudioID);
    {
        std::lock_guard<std::mutex> guard(sdlLock());
        SDL_CloseAudioDevice(mAudioID);
    }
    mAudioID = 0;
}

// The queue owns the data it holds: the demuxer reuses its buffer with the
// next read. Takes the packet's references and leaves it blank.
void VideoPlayer::enqueue(std::list<AVPacket*>& queue, Cond& cond, AVPacket* pkt)
{
    if (!pkt)
        return;
    AVPacket* owned = av_packet_alloc();
    if (!owned)
        return;
    av_packet_move_ref(owned, pkt);
    if (av_packet_make_refcounted(owned) < 0) {
        av_packet_free(&owned);
        return;
    }
    cond.Lock();
    queue.push_back(owned);
    cond.Signal();
    cond.Unlock();
}

void VideoPlayer::inputAudioQuene(AVPacket* pkt)
{
    enqueue(mAudioPacketQueue, mAudioQueueCond, pkt);
}

void VideoPlayer::inputVideoQuene(AVPacket* pkt)
{
    enqueue(mVideoPacketQueue, mVideoQueueCond, pkt);
}

void VideoPlayer::pushFlush(std::list<AVPacket*>& queue, Cond& cond, int serial, int64_t targetUs)
{
    AVPacket* pkt = newFlushPacket(serial, targetUs);
    enqueue(queue, cond, pkt);
    av_packet_free(&pkt);
}

void VideoPlayer::clearAudioQuene()
{
    clearQueue(mAudioPacketQueue, mAudioQueueCond);
}

void VideoPlayer::clearVideoQuene()
{
    clearQueue(mVideoPacketQueue, mVideoQueueCond);
}

void VideoPlayer::doOpenVideoFileFailed(const int& code)
{
    fprintf(stderr, "%s \n", "doOpenVideoFileFailed");
    if (mVideoPlayerCallBack)
        mVideoPlayerCallBack->onOpenVideoFileFailed(code);
}

void VideoPlayer::doOpenSdlFailed(const int& code)
{
    fprintf(stderr, "%s \n", "doOpenSdlFailed");
    if (mVideoPlayerCallBack)
        mVideoPlayerCallBack->onOpenSdlFailed(code);
}

void VideoPlayer::doTotalTimeChanged(const long long& uSec)
{
    fprintf(stderr, "%s \n", "doTotalTimeChanged");
    if (mVideoPlayerCallBack)
        mVideoPlayerCallBack->onTotalTimeChanged(uSec);
}

void VideoPlayer::doPlayerStateChanged(const VideoPlayerState& state, const bool& hasVideo, const bool& hasAudio)
{
    fprintf(stderr, "%s \n", "doPlayerStateChanged");
    if (mVideoPlayerCallBack)
        mVideoPlayerCallBack->onPlayerStateChanged(state, hasVideo, hasAudio);
}
