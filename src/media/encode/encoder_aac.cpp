#include "encode/encoder_aac.h"

#include "common/error_define.h"
#include "common/ffmpeg_register.h"

#include <cstring>

namespace am {

encoder_aac::encoder_aac()
    : _ring(new ring_buffer<AVFrame>())
{
    ffmpeg_register_all();
}

encoder_aac::~encoder_aac()
{
    stop();
    cleanup();
    delete _ring;
}

int encoder_aac::init(int nb_channels, int sample_rate, AVSampleFormat sample_fmt, int bit_rate)
{
    if (_inited.load())
        return AE_NO;
    _nb_channels = nb_channels;
    _sample_rate = sample_rate;
    _sample_fmt = sample_fmt;
    _bit_rate = bit_rate;
    const int err = open_codec();
    if (err != AE_NO) {
        cleanup();
        return err;
    }
    _run.opened();
    _inited.exchange(true);
    return AE_NO;
}

int encoder_aac::open_codec()
{
    if (_nb_channels <= 0 || _sample_rate <= 0)
        return AE_FFMPEG_OPEN_CODEC_FAILED;
    _encoder = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!_encoder)
        return AE_FFMPEG_FIND_ENCODER_FAILED;
    _encoder_ctx = avcodec_alloc_context3(_encoder);
    if (!_encoder_ctx)
        return AE_FFMPEG_ALLOC_CONTEXT_FAILED;

    av_channel_layout_default(&_encoder_ctx->ch_layout, _nb_channels);
    _encoder_ctx->sample_rate = _sample_rate;
    _encoder_ctx->sample_fmt = _sample_fmt;
    _encoder_ctx->bit_rate = _bit_rate;
    _encoder_ctx->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    _encoder_ctx->time_base = AVRational{1, _sample_rate};
    _encoder_ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    if (avcodec_open2(_encoder_ctx, _encoder, nullptr) < 0)
        return AE_FFMPEG_OPEN_CODEC_FAILED;

    _buff_size = av_samples_get_buffer_size(nullptr, _nb_channels, _encoder_ctx->frame_size, _sample_fmt, 1);
    if (_buff_size <= 0)
        return AE_FFMPEG_ALLOC_FRAME_FAILED;
    _buff = static_cast<uint8_t*>(av_malloc(size_t(_buff_size)));
    _frame = av_frame_alloc();
    if (!_buff || !_frame)
        return AE_FFMPEG_ALLOC_FRAME_FAILED;
    _frame->nb_samples = _encoder_ctx->frame_size;
    av_channel_layout_copy(&_frame->ch_layout, &_encoder_ctx->ch_layout);
    _frame->format = _sample_fmt;
    _frame->sample_rate = _sample_rate;
    if (avcodec_fill_audio_frame(_frame, _nb_channels, _sample_fmt, _buff, _buff_size, 1) < 0)
        return AE_FFMPEG_ALLOC_FRAME_FAILED;
    return AE_NO;
}

int encoder_aac::start()
{
    // A flushed codec is opened again: a codec takes no frames after its
    // end of stream.
    auto reopen = [this] {
        cleanup();
        const int err = open_codec();
        if (err != AE_NO) {
            cleanup();
            _inited.exchange(false);
            return err;
        }
        _inited.exchange(true);
        return int(AE_NO);
    };
    return _run.start(_inited.load(), reopen, [this] { encode_loop(); });
}

void encoder_aac::stop()
{
    _run.stop();
}

int encoder_aac::put(const uint8_t* data, int len, AVFrame* frame)
{
    const int refused = _run.accepts(_inited.load());
    if (refused != AE_NO)
        return refused;
    AVFrame record;
    if (frame)
        record = *frame;
    else
        memset(&record, 0, sizeof(record));
    _run.worker.post([&] { _ring->put(data, len, record); });
    return AE_NO;
}

int encoder_aac::get_nb_samples() const
{
    return _encoder_ctx ? _encoder_ctx->frame_size : 0;
}

int encoder_aac::get_sample_rate() const
{
    return _encoder_ctx ? _encoder_ctx->sample_rate : 0;
}

AVRational encoder_aac::get_time_base() const
{
    return _encoder_ctx ? _encoder_ctx->time_base : AVRational{1, 1000000};
}

const uint8_t* encoder_aac::get_extradata() const
{
    return _encoder_ctx ? _encoder_ctx->extradata : nullptr;
}

int encoder_aac::get_extradata_size() const
{
    return _encoder_ctx ? _encoder_ctx->extradata_size : 0;
}

AVCodecID encoder_aac::get_codec_id() const
{
    return _inited.load() && _encoder ? _encoder->id : AV_CODEC_ID_NONE;
}

int encoder_aac::encode(AVFrame* frame, AVPacket* packet)
{
    if (!_encoder_ctx)
        return AE_NEED_INIT;
    return codec_run::encode(_encoder_ctx, frame, packet, cb_data);
}

void encoder_aac::encode_loop()
{
    AVPacket* packet = av_packet_alloc();
    _run.worker.run(
        [&] {
            while (_ring->has_storage()) {
                AVFrame stamps;
                memset(&stamps, 0, sizeof(stamps));
                const int len = _ring->take(_buff, _buff_size, stamps);
                if (len <= 0)
                    break;
                _frame->pts = stamps.pts;
                _frame->pkt_dts = stamps.pkt_dts;
                const int err = encode(_frame, packet);
                if (err != AE_NO) {
                    if (cb_error)
                        cb_error(err);
                    break;
                }
            }
        },
        [&] { encode(nullptr, packet); });
    av_packet_free(&packet);
}

void encoder_aac::cleanup()
{
    if (_encoder_ctx)
        avcodec_free_context(&_encoder_ctx);
    _encoder_ctx = nullptr;
    _encoder = nullptr;
    if (_frame)
        av_frame_free(&_frame);
    _frame = nullptr;
    if (_buff)
        av_free(_buff);
    _buff = nullptr;
    _buff_size = 0;
    _inited.exchange(false);
}

} // namespace am
