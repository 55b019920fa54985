/*
 * Ties a worker thread to the state of its codec: stopping a run marks the codec flushed, input is
 * then refused, and the next start reopens the codec before its thread begins.
 */
#include "common/codec_run.h"

#include "common/error_define.h"

namespace am {

int codec_run::start(bool open, const std::function<int()>& reopen, std::function<void()> body)
{
    if (worker.running())
        return AE_NO;
    if (!open)
        return AE_NEED_INIT;
    if (_flushed.load()) {
        const int err = reopen();
        if (err != AE_NO)
            return err;
        // Cleared only after reopen succeeded, so a failed reopen is tried again by the next
        // start.
        _flushed.exchange(false);
    }
    worker.start(std::move(body));
    return AE_NO;
}

void codec_run::stop()
{
    if (worker.stop())
        _flushed.exchange(true);
}

int codec_run::accepts(bool open) const
{
    if (!open)
        return AE_NEED_INIT;
    if (_flushed.load())
        return AE_FFMPEG_ENCODE_FRAME_FAILED;
    return AE_NO;
}

int codec_run::encode(AVCodecContext* codec, AVFrame* frame, AVPacket* packet, const cb_encoder_data& cb)
{
    if (avcodec_send_frame(codec, frame) < 0)
        return AE_FFMPEG_ENCODE_FRAME_FAILED;
    while (true) {
        const int ret = avcodec_receive_packet(codec, packet);
        // Neither is an error: the codec wants another frame, or a null frame has drained it
        // completely.
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF)
            break;
        if (ret < 0)
            return AE_FFMPEG_READ_PACKET_FAILED;
        if (cb)
            cb(packet);
        av_packet_unref(packet);
    }
    return AE_NO;
}

} // namespace am
