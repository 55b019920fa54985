#include "encode/encoder_video.h"

#include "common/error_define.h"
#include "common/ffmpeg_register.h"

#include <cstring>

namespace am {

encoder_video::encoder_video()
{
    ffmpeg_register_all();
}

encoder_video::~encoder_video() = default;

int encoder_video::start()
{
    if (worker.running())
        return AE_NO;
    if (!inited.load())
        return AE_NEED_INIT;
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
    const int64_t pts = frame ? frame->pts : 0;
    const int64_t dts = frame ? frame->pkt_dts : 0;
    if (!pictures.put(data, data_len, pts, dts))
        ++_dropped;
    else
        worker.post([] {});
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
    return pictures.reset(width, height, kMaxQueuedPictures) ? AE_NO : AE_FFMPEG_ALLOC_CONTEXT_FAILED;
}

void encoder_video::free_codec()
{
    pictures.reset(0, 0, 0);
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
            while (AVFrame* picture = pictures.take()) {
                int err = AE_NO;
                worker.unlocked([&] { err = encode(picture, packet); });
                pictures.give_back(picture);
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
