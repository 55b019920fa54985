#include "encode/encoder_video.h"

#include "common/error_define.h"
#include "common/ffmpeg_register.h"

#include <cstring>

namespace am {

encoder_video::encoder_video()
    : ring(new ring_buffer<AVFrame>(kRingBytes))
{
    ffmpeg_register_all();
}

encoder_video::~encoder_video()
{
    delete ring;
}

int encoder_video::start()
{
    if (worker.running())
        return AE_NO;
    if (!inited.load())
        return AE_NEED_INIT;
    if (!ring->has_storage())
        return AE_NO_ENCODER_BUFFER;
    if (_flushed.load()) {
        // The last stop sent the end of stream; a codec takes no pictures
        // after that, so the new run gets a fresh one.
        const int err = reopen();
        if (err != AE_NO)
            return err;
        _flushed.exchange(false);
    }
    worker.start([this] { encode_loop(); });
    return AE_NO;
}

void encoder_video::stop()
{
    if (worker.stop())
        _flushed.exchange(true);
}

int encoder_video::put(const uint8_t* data, int data_len, AVFrame* frame)
{
    if (!inited.load())
        return AE_NEED_INIT;
    if (_flushed.load())
        return AE_FFMPEG_ENCODE_FRAME_FAILED;
    AVFrame record;
    if (frame)
        record = *frame;
    else
        memset(&record, 0, sizeof(record));
    worker.post([&] {
        if (!ring->put(data, data_len, record))
            ++_dropped;
    });
    return AE_NO;
}

int encoder_video::open_codec(const codec_settings& s)
{
    if (inited.load())
        return AE_NO;
    const int err = open(s);
    if (err != AE_NO) {
        cleanup();
        return err;
    }
    _settings = s;
    inited.exchange(true);
    return AE_NO;
}

int encoder_video::reopen()
{
    cleanup();
    const int err = open(_settings);
    if (err != AE_NO) {
        cleanup();
        return err;
    }
    inited.exchange(true);
    return AE_NO;
}

int encoder_video::alloc_picture(int width, int height)
{
    picture_size = av_image_get_buffer_size(AV_PIX_FMT_YUV420P, width, height, 1);
    picture = av_frame_alloc();
    buffer = picture_size > 0 ? static_cast<uint8_t*>(av_malloc(size_t(picture_size))) : nullptr;
    if (!picture || !buffer)
        return AE_FFMPEG_ALLOC_CONTEXT_FAILED;
    if (av_image_fill_arrays(picture->data, picture->linesize, buffer, AV_PIX_FMT_YUV420P, width, height, 1) < 0)
        return AE_FFMPEG_ALLOC_CONTEXT_FAILED;
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = width;
    picture->height = height;
    return AE_NO;
}

void encoder_video::free_codec()
{
    if (picture)
        av_frame_free(&picture);
    picture = nullptr;
    if (buffer)
        av_free(buffer);
    buffer = nullptr;
    picture_size = 0;
    if (codec_ctx)
        avcodec_free_context(&codec_ctx);
    codec_ctx = nullptr;
    inited.exchange(false);
}

int encoder_video::encode(AVFrame* frame, AVPacket* packet)
{
    if (avcodec_send_frame(codec_ctx, frame) < 0)
        return AE_FFMPEG_ENCODE_FRAME_FAILED;
    while (true) {
        const int ret = avcodec_receive_packet(codec_ctx, packet);
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF)
            break;
        if (ret < 0)
            return AE_FFMPEG_READ_PACKET_FAILED;
        if (cb_data)
            cb_data(packet);
        av_packet_unref(packet);
    }
    return AE_NO;
}

void encoder_video::run_loop()
{
    AVPacket* packet = av_packet_alloc();
    if (!packet)
        return;
    worker.run(
        [&] {
            while (true) {
                AVFrame stamps;
                memset(&stamps, 0, sizeof(stamps));
                const int len = ring->take(buffer, picture_size, stamps);
                if (len <= 0)
                    break;
                picture->pts = stamps.pts;
                picture->pkt_dts = stamps.pkt_dts;
                const int err = encode(picture, packet);
                if (err != AE_NO) {
                    if (cb_error)
                        cb_error(err);
                    break;
                }
            }
        },
        [&] {
            // Failures of the flush are not reported: the recording is ending.
            if (avcodec_send_frame(codec_ctx, nullptr) >= 0) {
                while (avcodec_receive_packet(codec_ctx, packet) >= 0) {
                    if (cb_data)
                        cb_data(packet);
                    av_packet_unref(packet);
                }
            }
        });
    av_packet_free(&packet);
}

} // namespace am
