#include "encode/encoder_video.h"

#include "common/error_define.h"
#include "common/ffmpeg_register.h"

#include <algorithm>
#include <cstring>

namespace am {

encoder_video::encoder_video()
{
    ffmpeg_register_all();
}

encoder_video::~encoder_video() = default;

int encoder_video::start()
{
    return run.start(inited.load(), [this] { return reopen(); }, [this] { encode_loop(); });
}

void encoder_video::stop()
{
    run.stop();
}

int encoder_video::put(const uint8_t* data, int data_len, AVFrame* frame)
{
    const int refused = run.accepts(inited.load());
    if (refused != AE_NO)
        return refused;
    const int64_t pts = frame ? frame->pts : 0;
    const int64_t dts = frame ? frame->pkt_dts : 0;
    if (!pictures.put(data, data_len, pts, dts))
        ++_dropped;
    else
        run.worker.post([] {});
    return AE_NO;
}

AVFrame* encoder_video::picture_to_fill()
{
    if (run.accepts(inited.load()) != AE_NO)
        return nullptr;
    AVFrame* picture = pictures.acquire();
    if (!picture)
        ++_dropped;
    return picture;
}

int encoder_video::put_filled(AVFrame* picture, const AVFrame* frame)
{
    const int refused = run.accepts(inited.load());
    if (refused != AE_NO) {
        pictures.give_back(picture);
        return refused;
    }
    pictures.queue(picture, frame ? frame->pts : 0, frame ? frame->pkt_dts : 0);
    run.worker.post([] {});
    return AE_NO;
}

void encoder_video::give_back_unfilled(AVFrame* picture)
{
    pictures.give_back(picture);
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

int encoder_video::alloc_picture(int width, int height, int codec_held)
{
    const int queued = std::max(2, kMaxQueuedPictures - std::max(0, codec_held));
    return pictures.reset(width, height, queued) ? AE_NO : AE_FFMPEG_ALLOC_CONTEXT_FAILED;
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
    return codec_run::encode(codec_ctx, frame, packet, cb_data);
}

void encoder_video::run_loop()
{
    AVPacket* packet = av_packet_alloc();
    if (!packet)
        return;
    run.worker.run(
        [&] {
            while (AVFrame* picture = pictures.take()) {
                int err = AE_NO;
                run.worker.unlocked([&] { err = encode(picture, packet); });
                pictures.give_back(picture);
                if (err != AE_NO) {
                    if (cb_error)
                        cb_error(err);
                    break;
                }
            }
        },
        // Failures of the flush are not reported: the recording is ending.
        [&] { encode(nullptr, packet); });
    av_packet_free(&packet);
}

} // namespace am
