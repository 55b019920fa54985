#include "encode/encoder_aac_save.h"

#include "common/error_define.h"

#include <cstring>

namespace am {

encoder_aac_save::encoder_aac_save() = default;

encoder_aac_save::~encoder_aac_save()
{
    stop();
    cleanup();
}

int encoder_aac_save::init(int nb_channels, int sample_rate, AVSampleFormat sample_fmt, int bit_rate, const char* path)
{
    if (_fmt_ctx)
        return AE_NO;
    _path = path ? path : "";
    int err = _encoder.init(nb_channels, sample_rate, sample_fmt, bit_rate);
    if (err != AE_NO)
        return err;
    _encoder.cb_data = [this](AVPacket* p) { write_packet(p); };
    _encoder.cb_error = [this](int e) { if (cb_error) cb_error(e); };

    if (_path.empty() || avio_open(&_io_ctx, _path.c_str(), AVIO_FLAG_READ_WRITE) < 0) {
        _io_ctx = nullptr;
        _encoder.cleanup();
        return AE_FFMPEG_OPEN_IO_FAILED;
    }
    if (avformat_alloc_output_context2(&_fmt_ctx, nullptr, nullptr, _path.c_str()) < 0 || !_fmt_ctx)
        err = AE_FFMPEG_ALLOC_CONTEXT_FAILED;
    if (err == AE_NO) {
        _fmt_ctx->pb = _io_ctx;
        _stream = avformat_new_stream(_fmt_ctx, nullptr);
        if (!_stream)
            err = AE_FFMPEG_CREATE_STREAM_FAILED;
    }
    if (err == AE_NO) {
        AVCodecParameters* par = _stream->codecpar;
        par->codec_type = AVMEDIA_TYPE_AUDIO;
        par->codec_id = _encoder.get_codec_id();
        par->format = sample_fmt;
        par->sample_rate = sample_rate;
        par->bit_rate = bit_rate;
        par->frame_size = _encoder.get_nb_samples();
        av_channel_layout_default(&par->ch_layout, nb_channels);
        const int size = _encoder.get_extradata_size();
        if (size > 0) {
            par->extradata = static_cast<uint8_t*>(av_mallocz(size_t(size) + AV_INPUT_BUFFER_PADDING_SIZE));
            if (!par->extradata) {
                err = AE_FFMPEG_COPY_PARAMS_FAILED;
            } else {
                memcpy(par->extradata, _encoder.get_extradata(), size_t(size));
                par->extradata_size = size;
            }
        }
        _stream->time_base = AVRational{1, sample_rate};
    }
    if (err != AE_NO) {
        cleanup();
        return err;
    }
    return AE_NO;
}

int encoder_aac_save::start()
{
    if (!_fmt_ctx)
        return AE_NEED_INIT;
    if (_running)
        return AE_NO;
    {
        std::lock_guard<std::mutex> guard(_write_lock);
        if (!_header_written) {
            if (avformat_write_header(_fmt_ctx, nullptr) < 0)
                return AE_FFMPEG_WRITE_HEADER_FAILED;
            _header_written = true;
        }
    }
    const int err = _encoder.start();
    if (err == AE_NO)
        _running = true;
    return err;
}

void encoder_aac_save::stop()
{
    if (!_running)
        return;
    _running = false;
    _encoder.stop();
    std::lock_guard<std::mutex> guard(_write_lock);
    if (_header_written && _fmt_ctx) {
        av_write_trailer(_fmt_ctx);
        avio_flush(_fmt_ctx->pb);
        _header_written = false;
    }
}

int encoder_aac_save::put(const uint8_t* data, int len, AVFrame* frame)
{
    return _encoder.put(data, len, frame);
}

int encoder_aac_save::get_nb_samples() const { return _encoder.get_nb_samples(); }
int encoder_aac_save::get_sample_rate() const { return _encoder.get_sample_rate(); }
AVRational encoder_aac_save::get_time_base() const { return _encoder.get_time_base(); }
const uint8_t* encoder_aac_save::get_extradata() const { return _encoder.get_extradata(); }
int encoder_aac_save::get_extradata_size() const { return _encoder.get_extradata_size(); }
AVCodecID encoder_aac_save::get_codec_id() const { return _encoder.get_codec_id(); }

void encoder_aac_save::write_packet(AVPacket* packet)
{
    if (cb_data)
        cb_data(packet);
    std::lock_guard<std::mutex> guard(_write_lock);
    if (!_header_written || !_stream)
        return;
    av_packet_rescale_ts(packet, _encoder.get_time_base(), _stream->time_base);
    packet->stream_index = _stream->index;
    av_write_frame(_fmt_ctx, packet);
}

void encoder_aac_save::close_output()
{
    if (_fmt_ctx) {
        _fmt_ctx->pb = nullptr;
        avformat_free_context(_fmt_ctx);
        _fmt_ctx = nullptr;
    }
    _stream = nullptr;
    if (_io_ctx)
        avio_closep(&_io_ctx);
}

void encoder_aac_save::cleanup()
{
    stop();
    _encoder.cleanup();
    std::lock_guard<std::mutex> guard(_write_lock);
    close_output();
}

} // namespace am
