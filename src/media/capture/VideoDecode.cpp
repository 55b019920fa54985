#include "capture/VideoDecode.h"

#include "common/ffmpeg_register.h"
#include "capture/record_desktop_define.h"
#include "capture/record_desktop_ffmpeg_dshow.h"

#include "capture_input/capture_input.h"

#include <QDebug>
#include <QTime>

namespace {

// The decoder's threads: a preview decode needs few, and a shared machine
// has none to spare.
const int kDecoderThreads = 8;

} // namespace

VideoDecode::VideoDecode(QObject* parent)
    : QObject(parent)
{
    am::ffmpeg_register_all();
}

VideoDecode::~VideoDecode()
{
    ReleaseResources();
    av_dict_free(&m_pOptions);
}

void VideoDecode::InitScreenFormat()
{
    m_pInputFormat = av_find_input_format("x11grab");
    if (!m_pInputFormat)
        qWarning() << "find AVInputFormat failed!";
}

void VideoDecode::InitWebcamFormat()
{
    m_pInputFormat = av_find_input_format("video4linux2");
    if (!m_pInputFormat)
        qWarning() << "av_find_input_format failed";
}

void VideoDecode::SetScreenDictionary(const QRect& rect)
{
    av_dict_set(&m_pOptions, "framerate", "20", 0);
    av_dict_set(&m_pOptions, "draw_mouse", "1", 0);
    if (rect.right() >= rect.left() && rect.bottom() >= rect.top()) {
        const QByteArray size = QStringLiteral("%1x%2").arg(rect.width()).arg(rect.height()).toUtf8();
        av_dict_set(&m_pOptions, "video_size", size.constData(), 0);
    }
}

void VideoDecode::SetWebcamDictionary(int frameRate, const QSize& size)
{
    av_dict_set(&m_pOptions, "framerate", QByteArray::number(frameRate).constData(), 0);
    const QByteArray text = QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toUtf8();
    av_dict_set(&m_pOptions, "video_size", text.constData(), 0);
}

namespace {

// The device options of a capture device's dictionary in a request: its
// "framerate", "video_size" and "draw_mouse". False when one of them does
// not parse: the name then opens as it stands.
bool requestOptions(const AVDictionary* dictionary, am::capture_request& request)
{
    const AVDictionaryEntry* entry = nullptr;
    while ((entry = av_dict_get(dictionary, "", entry, AV_DICT_IGNORE_SUFFIX))) {
        const QByteArray key(entry->key);
        const QByteArray value(entry->value);
        bool ok = true;
        if (key == "framerate") {
            request.frame_rate = value.toInt(&ok);
        } else if (key == "video_size") {
            const QList<QByteArray> parts = value.split('x');
            bool wide = false;
            bool high = false;
            if (parts.size() == 2) {
                request.width = parts[0].toInt(&wide);
                request.height = parts[1].toInt(&high);
            }
            ok = wide && high && request.width > 0 && request.height > 0;
        } else if (key == "draw_mouse") {
            request.cursor = value == "1";
        }
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

int VideoDecode::StartDecode()
{
    if (m_strUrl.isEmpty())
        return 0;
    if (m_pFormatCtx)
        return 0;

    // The capture devices' names go through the platform's capture layer;
    // anything else opens as it stands.
    const std::string device = m_strUrl.toUtf8().toStdString();
    am::capture_request request = am::named_device_request(device);
    const bool understood = requestOptions(m_pOptions, request);
    am::capture_target target;
    const AVInputFormat* format = m_pInputFormat;
    std::string url = device;
    AVDictionary* options = nullptr;
    if (understood && am::capture_input::instance().resolve(request, target)) {
        format = target.format.empty() ? nullptr : av_find_input_format(target.format.c_str());
        url = target.url;
        for (const auto& option : target.options)
            av_dict_set(&options, option.first.c_str(), option.second.c_str(), 0);
    } else {
        av_dict_copy(&options, m_pOptions, 0);
    }
    av_dict_free(&m_pOptions);

    int ret = avformat_open_input(&m_pFormatCtx, url.c_str(), format, &options);
    av_dict_free(&options);
    if (ret < 0) {
        qWarning() << "avformat_open_input failed!";
        ReleaseResources();
        return ret;
    }

    ret = avformat_find_stream_info(m_pFormatCtx, nullptr);
    if (ret < 0) {
        qWarning() << "avformat_find_stream_info failed!";
        ReleaseResources();
        return ret;
    }

    const qint64 ms = m_pFormatCtx->duration == AV_NOPTS_VALUE ? 0 : m_pFormatCtx->duration / 1000;
    qDebug() << QStringLiteral("total video duration:%1 ms, [%2]")
                    .arg(ms)
                    .arg(QTime::fromMSecsSinceStartOfDay(int(ms % (24 * 3600 * 1000))).toString("HH:mm:ss zzz"));

    const int index = av_find_best_stream(m_pFormatCtx, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) {
        ReleaseResources();
        return -1;
    }
    AVStream* stream = m_pFormatCtx->streams[index];
    m_nStreamIndex = index;
    m_nWidth = stream->codecpar->width;
    m_nHeight = stream->codecpar->height;
    // Live inputs often leave the average unset; their nominal rate holds.
    const AVRational rate = (stream->avg_frame_rate.num && stream->avg_frame_rate.den) ? stream->avg_frame_rate
                                                                                       : stream->r_frame_rate;
    m_nRateNum = rate.num;
    m_nRateDen = rate.den;
    m_dFrameRate = m_nRateDen == 0 ? 0 : double(m_nRateNum) / m_nRateDen;

    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    qDebug() << QStringLiteral("resolution: [w:%1,h:%2]; frame rate: %3;  total frames: %4  decoder: %5")
                    .arg(m_nWidth)
                    .arg(m_nHeight)
                    .arg(m_dFrameRate)
                    .arg(stream->nb_frames)
                    .arg(codec ? codec->name : "");

    m_pCodecCtx = avcodec_alloc_context3(codec);
    if (!m_pCodecCtx) {
        qWarning() << "Create avcodec context failed!";
        ReleaseResources();
        return -1;
    }
    ret = avcodec_parameters_to_context(m_pCodecCtx, stream->codecpar);
    if (ret < 0) {
        qWarning() << "avcodec_parameters_to_context failed!";
        ReleaseResources();
        return ret;
    }
    m_pCodecCtx->flags2 |= AV_CODEC_FLAG2_FAST;
    m_pCodecCtx->thread_count = kDecoderThreads;
    ret = avcodec_open2(m_pCodecCtx, codec, nullptr);
    if (ret < 0) {
        qWarning() << "avcodec_open2 failed!";
        ReleaseResources();
        return ret;
    }

    m_pPacket = av_packet_alloc();
    if (!m_pPacket) {
        qWarning() << QStringLiteral("av_packet_alloc() Error！");
        ReleaseResources();
        return -1;
    }
    m_pFrame = av_frame_alloc();
    if (!m_pFrame) {
        qWarning() << QStringLiteral("av_frame_alloc() Error！");
        ReleaseResources();
        return -1;
    }
    m_bEnd = 0;
    return 0;
}

AVFrame* VideoDecode::ReadVideoFrame()
{
    if (!m_pFormatCtx || !m_pCodecCtx || !m_pPacket || !m_pFrame)
        return nullptr;
    const int read = av_read_frame(m_pFormatCtx, m_pPacket);
    if (read < 0) {
        avcodec_send_packet(m_pCodecCtx, nullptr);
    } else if (m_pPacket->stream_index == m_nStreamIndex) {
        if (avcodec_send_packet(m_pCodecCtx, m_pPacket) < 0)
            qWarning() << "avcodec_send_packet failed!";
    }
    av_packet_unref(m_pPacket);
    av_frame_unref(m_pFrame);
    if (avcodec_receive_frame(m_pCodecCtx, m_pFrame) == 0)
        return m_pFrame;
    av_frame_unref(m_pFrame);
    if (read < 0)
        m_bEnd = 1;
    return nullptr;
}

int VideoDecode::SwsFormat(AVFrame* source, AVFrame* target)
{
    if (!source || !target || source->width <= 0 || source->height <= 0 || m_nWidth <= 0 || m_nHeight <= 0)
        return -1;
    // Made once: a decoder's frames keep their format and size.
    if (!m_pSwsCtx)
        m_pSwsCtx = sws_getContext(source->width, source->height, AVPixelFormat(source->format), m_nWidth, m_nHeight,
                                   AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_pSwsCtx)
        return -1;
    if (av_image_alloc(target->data, target->linesize, m_nWidth, m_nHeight, AV_PIX_FMT_RGB24, 1) < 0)
        return -1;
    target->width = m_nWidth;
    target->height = m_nHeight;
    target->format = AV_PIX_FMT_RGB24;
    return sws_scale(m_pSwsCtx, source->data, source->linesize, 0, source->height, target->data, target->linesize);
}

void VideoDecode::ClearBuffer()
{
    if (!m_pFormatCtx)
        return;
    if (m_pFormatCtx->pb)
        avio_flush(m_pFormatCtx->pb);
    avformat_flush(m_pFormatCtx);
}

bool VideoDecode::StopDecode()
{
    ClearBuffer();
    ReleaseResources();
    return true;
}

void VideoDecode::ReleaseResources()
{
    avcodec_free_context(&m_pCodecCtx);
    avformat_close_input(&m_pFormatCtx);
    av_packet_free(&m_pPacket);
    av_frame_free(&m_pFrame);
    sws_freeContext(m_pSwsCtx);
    m_pSwsCtx = nullptr;
}
