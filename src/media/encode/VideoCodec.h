#pragma once

#include "common/headers_ffmpeg.h"

#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

// Encodes frames into a video file; the container and its default video
// codec follow from the file name. Frames may be written from a capture
// thread while another thread stops the encoder.
class VideoCodec : public QObject
{
    Q_OBJECT

public:
    explicit VideoCodec(QObject* parent = nullptr);
    ~VideoCodec() override;

    // Frame size, frame rate as numerator (x) over denominator (y), output
    // path. Before StartCodec.
    void SetCodecParameter(const QSize& size, const QPoint& rate, const QString& path);

    // Opens file, encoder and stream and writes the header: 0, an FFmpeg
    // error code, or -1. Without a path, size or rate it does nothing and
    // returns 0; when already started it returns 0.
    int StartCodec();

    // Encodes one frame (converted to the encoder's format, stamped with the
    // next frame number), or drains the encoder when frame is null. False
    // before StartCodec, after ClearBuffer, or for a frame of another size
    // than the encoder's. Any thread.
    bool WriteVideoFrame(AVFrame* frame);

    // Drains the encoder, writes the trailer once and closes the file. Any
    // thread.
    void ClearBuffer();
    // Frees encoder, packet, conversion context and frame. Any thread.
    void ReleaseResources();
    // ClearBuffer, then ReleaseResources; true.
    bool StopCodec();

    // The encoder's thread count: bounded, since an encoder left to pick its
    // own takes every core of a shared machine and gains little at the
    // sizes recorded here.
    static constexpr int kEncoderThreads = 4;
    static constexpr int kBitRate = 1000000;
    static constexpr int kGopSize = 12;

private:
    bool writeFrameLocked(AVFrame* frame);
    void closeOutputLocked();

    AVFormatContext* m_pFormatCtx = nullptr;
    AVCodecContext* m_pCodecCtx = nullptr;
    SwsContext* m_pSwsCtx = nullptr;
    AVStream* m_pStream = nullptr;
    AVPacket* m_pPacket = nullptr;
    AVFrame* m_pFrame = nullptr;
    int m_nFrameIndex = 0;
    bool m_bHeaderWritten = false;
    QMutex m_mutex;
    QSize m_size;
    QPoint m_rate;
    QString m_strPath;
};

// Converts source into target, same size, in the target's pixel format.
// The context is made on first use and kept in context (renewed only when
// the source's format or size changes); the target's buffers are allocated
// once for that size and made writable again, never reallocated per frame.
// The source is left as it is. False for a source without a size or when no
// context can be made.
bool swsFormat(SwsContext*& context, AVFrame* source, AVFrame* target);

// Logs an FFmpeg error code as text (a warning). Any thread.
void showError(int code);
