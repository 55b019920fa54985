// The in-process readers of FFmpegTool: thumbnails and durations.
#include "jobs/FFmpegTool.h"

#include "jobs/FFmpegBase.h"
#include "jobs/MediaContent.h"
#include "jobs/MediaProbe.h"
#include "common/headers_ffmpeg.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

// The frame a thumbnail is made of: the first ones of a recording are
// often black or still settling.
const int kThumbnailFrame = 11;
// The scaler's vector code writes whole blocks: rows aligned to this and a
// tail of the same size keep it inside the picture's buffer.
const int kPlaneAlign = 64;

// Owns what the thumbnail reader makes and frees it on every return path.
struct ThumbnailReader
{
    AVFormatContext* input = nullptr;
    AVCodecContext* decoder = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* rgb = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* sws = nullptr;

    ~ThumbnailReader()
    {
        sws_freeContext(sws);
        if (rgb)
            av_freep(&rgb->data[0]);
        av_frame_free(&rgb);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&decoder);
        avformat_close_input(&input);
    }
};

bool fail(const char* message)
{
    qCritical() << message;
    return false;
}

} // namespace

long long FFmpegTool::DurationSeconds(long long microseconds)
{
    if (microseconds == AV_NOPTS_VALUE || microseconds <= 0)
        return 0;
    const double seconds = microseconds / 1000000.0;
    return static_cast<long long>(microseconds > 999999 ? std::floor(seconds) : std::ceil(seconds));
}

QSize FFmpegTool::ThumbnailSize(const QSize& pictureSize)
{
    return pictureSize.scaled(kThumbnailWidth, kThumbnailHeight, Qt::KeepAspectRatio);
}

bool FFmpegTool::getVideoThumbnail(const QString& path, QImage& thumbnail, long long& duration, QSize& size)
{
    FFmpegBase::InitFFmpeg();
    ThumbnailReader r;
    MediaProbeInfo info;
    const int opened = MediaProbe::Open(path, &r.input, info);
    if (opened == MediaProbe::kPictureTooLarge)
        return fail("The picture is too large for a thumbnail");
    if (opened != MediaProbe::kOk)
        return fail("Failed to open input file");
    duration = DurationSeconds(r.input->duration);
    const int index = info.videoStream;
    if (index < 0)
        return fail("Failed to find video stream");

    const AVCodecParameters* par = r.input->streams[index]->codecpar;
    const int width = par->width;
    const int height = par->height;
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    if (!codec)
        return fail("Failed to find decoder");
    r.decoder = avcodec_alloc_context3(codec);
    if (!r.decoder)
        return fail("Failed to allocate codec context");
    if (avcodec_parameters_to_context(r.decoder, par) < 0)
        return fail("Failed to copy codec parameters to codec context");
    // The stream's own pictures may claim more than its header did.
    r.decoder->max_pixels = MediaProbe::MaxPixels();
    if (avcodec_open2(r.decoder, codec, nullptr) < 0)
        return fail("Failed to open codec");
    r.frame = av_frame_alloc();
    r.packet = av_packet_alloc();
    if (!r.frame || !r.packet)
        return fail("Failed to allocate frame");

    int decoded = 0;
    bool found = false;
    while (!found && av_read_frame(r.input, r.packet) >= 0) {
        if (r.packet->stream_index != index) {
            av_packet_unref(r.packet);
            continue;
        }
        if (avcodec_send_packet(r.decoder, r.packet) < 0) {
            av_packet_unref(r.packet);
            return fail("Failed to send packet to decoder");
        }
        av_packet_unref(r.packet);
        const int got = avcodec_receive_frame(r.decoder, r.frame);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
            continue;
        if (got < 0)
            return fail("Failed to receive frame from decoder");
        if (++decoded >= kThumbnailFrame)
            found = true;
        else
            av_frame_unref(r.frame);
    }
    if (!found || width <= 0 || height <= 0)
        return fail("Failed to get video thumbnail");

    r.sws = sws_getContext(r.frame->width, r.frame->height, AVPixelFormat(r.frame->format), width, height,
                           AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!r.sws)
        return fail("Failed to create SwsContext");
    r.rgb = av_frame_alloc();
    if (!r.rgb || av_image_alloc(r.rgb->data, r.rgb->linesize, width, height, AV_PIX_FMT_RGBA, kPlaneAlign) < 0)
        return fail("Failed to allocate RGB frame");
    sws_scale(r.sws, r.frame->data, r.frame->linesize, 0, r.frame->height, r.rgb->data, r.rgb->linesize);

    // The wrapped plane is freed with the reader: the thumbnail is scaled
    // into an image of its own and copied, since scaling to the same size
    // would only share the plane.
    const QImage picture(r.rgb->data[0], width, height, r.rgb->linesize[0], QImage::Format_RGBA8888);
    thumbnail = picture.scaled(ThumbnailSize(picture.size()), Qt::IgnoreAspectRatio, Qt::FastTransformation).copy();
    size = QSize(width, height);
    return true;
}

bool FFmpegTool::getVideoThumbnail(const QString& path, QPixmap& thumbnail, long long& duration, QSize& size)
{
    QImage image;
    if (!getVideoThumbnail(path, image, duration, size))
        return false;
    thumbnail = QPixmap::fromImage(image);
    return true;
}

bool FFmpegTool::getAudioDuration(const QString& path, long long& duration)
{
    FFmpegBase::InitFFmpeg();
    MediaProbeInfo info;
    if (MediaProbe::Probe(path, info) != MediaProbe::kOk || !info.hasAudio) {
        qDebug() << "Error: Could not find audio stream";
        return false;
    }
    duration = DurationSeconds(info.durationUs);
    return true;
}

qint64 FFmpegTool::MediaDurationUs(const QString& path)
{
    FFmpegBase::InitFFmpeg();
    // A raw stream (ADTS, an MP3 without its header frame) has its length
    // guessed from the first packets' bit rate, which quiet passages throw
    // off: its packets are read instead.
    MediaContent content;
    if (!MediaContent::Read(path, MediaContent::Header, content))
        return -1;
    if (content.claimedUs < 0 && !MediaContent::Read(path, MediaContent::AllPackets, content))
        return -1;
    return content.LengthUs();
}
