#pragma once

#include "common/headers_ffmpeg.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

// Opens a screen or a camera and decodes its video frames one by one,
// optionally converting them to packed 24-bit RGB. The device is named as
// the capture sources name it ("Capture screen N", a camera's name); a name
// no capture device answers to is opened as it stands (a file, for
// instance). One thread.
class VideoDecode : public QObject
{
    Q_OBJECT

public:
    explicit VideoDecode(QObject* parent = nullptr);
    ~VideoDecode() override;

    // Look up the input that serves screens, respectively cameras, here.
    void InitScreenFormat();
    void InitWebcamFormat();
    // "framerate" 20 and "draw_mouse" 1, and "video_size" when rect is valid.
    void SetScreenDictionary(const QRect& rect);
    // "framerate" and "video_size".
    void SetWebcamDictionary(int frameRate, const QSize& size);
    // The device to open; empty: StartDecode does nothing.
    void SetUrl(const QString& url) { m_strUrl = url; }
    QString Url() const { return m_strUrl; }

    // Opens device and decoder: 0, an FFmpeg error code or -1. Nothing is
    // opened and 0 is returned while the device name is empty.
    int StartDecode();
    // One step of reading and decoding: the decoded frame (the object's,
    // valid until the next call) or null while the decoder waits for more
    // or once the input has ended.
    AVFrame* ReadVideoFrame();
    // Converts source to packed RGB24 of the stream's size into newly
    // allocated planes of target (the caller frees target->data[0] with
    // av_freep); the converted height, or -1.
    int SwsFormat(AVFrame* source, AVFrame* target);
    // Drops what the opened input has buffered.
    void ClearBuffer();
    bool StopDecode();
    void ReleaseResources();

    // The options set so far (for the device's open).
    const AVDictionary* Options() const { return m_pOptions; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    double FrameRate() const { return m_dFrameRate; }
    bool IsEnd() const { return m_bEnd != 0; }

private:
    const AVInputFormat* m_pInputFormat = nullptr;
    AVDictionary* m_pOptions = nullptr;
    QString m_strUrl;
    AVFormatContext* m_pFormatCtx = nullptr;
    AVCodecContext* m_pCodecCtx = nullptr;
    AVPacket* m_pPacket = nullptr;
    AVFrame* m_pFrame = nullptr;
    SwsContext* m_pSwsCtx = nullptr;
    int m_nStreamIndex = 0;
    int m_nWidth = -1;
    int m_nHeight = -1;
    double m_dFrameRate = 0;
    int m_nRateNum = 0;
    int m_nRateDen = 0;
    int m_bEnd = 0;
};
