#include "muxer/muxer_audio_ffmpeg.h"

#include "encode/encoder_aac.h"
#include "common/error_define.h"
#include "common/ffmpeg_register.h"
#include "muxer/muxer_audio_part.h"

namespace am {

muxer_audio_ffmpeg::muxer_audio_ffmpeg()
{
    ffmpeg_register_all();
}

muxer_audio_ffmpeg::~muxer_audio_ffmpeg()
{
    stop();
    cleanup();
}

int muxer_audio_ffmpeg::init(const char* path, record_desktop*, record_audio** source_audios, int source_audios_nb,
                             const MUX_SETTING_T& setting)
{
    if (inited.load())
        return AE_NO;
    const char* name = path ? path : "";
    int err = AE_NO;
    do {
        // The container first: a name without one must not cost the user
        // the file that may already stand there.
        const AVOutputFormat* format = av_guess_format(nullptr, name, nullptr);
        if (!format) {
            err = AE_FFMPEG_ALLOC_CONTEXT_FAILED;
            break;
        }
        if (avio_open(&_io_ctx, name, AVIO_FLAG_READ_WRITE) < 0) {
            err = AE_FFMPEG_OPEN_IO_FAILED;
            break;
        }
        _output_ctx = avformat_alloc_context();
        if (!_output_ctx) {
            err = AE_FFMPEG_ALLOC_CONTEXT_FAILED;
            break;
        }
        _output_ctx->oformat = format;
        _output_ctx->pb = _io_ctx;
        _output_ctx->url = av_strdup(name);
        _output_ctx->flush_packets = 1;

        if (source_audios_nb > 0) {
            if (!source_audios) {
                err = AE_INVALID_CONTEXT;
                break;
            }
            _audio = new muxer_audio_part(&_accepting, &running, &_clock);
            _audio->on_packet = [this](AVPacket* packet) { on_enc_aac_data(packet); };
            _audio->on_error = [this](int e) {
                if (cb_error)
                    cb_error(false, e);
            };
            err = _audio->build(source_audios, source_audios_nb, setting);
            if (err != AE_NO)
                break;
            if (!avcodec_find_encoder(_audio->encoder()->get_codec_id())) {
                err = AE_FFMPEG_FIND_ENCODER_FAILED;
                break;
            }
            _stream = avformat_new_stream(_output_ctx, nullptr);
            if (!_stream) {
                err = AE_FFMPEG_CREATE_STREAM_FAILED;
                break;
            }
            _audio->fill_parameters(_stream->codecpar);
            if (!_stream->codecpar->extradata_size) {
                err = AE_FFMPEG_COPY_PARAMS_FAILED;
                break;
            }
        }

        AVDictionary* options = muxer_file::header_options(format);
        const int ret = avformat_write_header(_output_ctx, &options);
        av_dict_free(&options);
        if (ret < 0) {
            err = AE_FFMPEG_WRITE_HEADER_FAILED;
            break;
        }
        _header_written = true;
    } while (false);

    if (err != AE_NO) {
        cleanup();
        return err;
    }
    inited.exchange(true);
    return AE_NO;
}

int muxer_audio_ffmpeg::start()
{
    std::lock_guard<std::mutex> control(_control_lock);
    std::lock_guard<std::mutex> guard(_write_lock);
    if (running.load())
        return AE_NO;
    if (!inited.load())
        return AE_NEED_INIT;
    _clock.start(get_current_time());
    running.exchange(true);
    _accepting.exchange(!paused.load());
    const int err = _audio ? _audio->start(own_sources) : AE_NO;
    if (err != AE_NO) {
        _accepting.exchange(false);
        running.exchange(false);
        return err;
    }
    return AE_NO;
}

int muxer_audio_ffmpeg::stop()
{
    std::lock_guard<std::mutex> control(_control_lock);
    if (!running.load())
        return AE_NO;
    // As the audio/video writer: sources first, then the filter and the
    // encoder hand on the tail while it is still written, then the trailer.
    // Sources that are not ours keep the callbacks until cleanup; they
    // deliver nothing more into the file.
    _accepting.exchange(false);
    if (_audio) {
        _audio->stop_sources(own_sources, false);
        _audio->drain();
    }
    std::lock_guard<std::mutex> guard(_write_lock);
    running.exchange(false);
    if (_header_written && _output_ctx)
        av_write_trailer(_output_ctx);
    _header_written = false;
    return AE_NO;
}

int muxer_audio_ffmpeg::pause()
{
    if (paused.exchange(true))
        return AE_NO;
    _accepting.exchange(false);
    _clock.pause(get_current_time());
    return AE_NO;
}

int muxer_audio_ffmpeg::resume()
{
    if (!paused.exchange(false))
        return AE_NO;
    _clock.resume(get_current_time());
    std::lock_guard<std::mutex> control(_control_lock);
    _accepting.exchange(running.load());
    return AE_NO;
}

long long muxer_audio_ffmpeg::get_record_duration()
{
    return _clock.elapsed(get_current_time()) / 1000000;
}

int muxer_audio_ffmpeg::get_out_width()
{
    return 0;
}

int muxer_audio_ffmpeg::get_out_height()
{
    return 0;
}

void muxer_audio_ffmpeg::set_flip(int) {}
void muxer_audio_ffmpeg::set_shape(int) {}
void muxer_audio_ffmpeg::set_recognize(int) {}
void muxer_audio_ffmpeg::set_background(std::string) {}

int64_t muxer_audio_ffmpeg::get_current_time()
{
    std::lock_guard<std::mutex> guard(_time_lock);
    return av_gettime_relative();
}

void muxer_audio_ffmpeg::on_enc_aac_data(AVPacket* packet)
{
    if (running.load() && _stream)
        write_audio(packet);
}

void muxer_audio_ffmpeg::write_audio(AVPacket* packet)
{
    if (!write_audio_locked(packet))
        return;
    // What was written stays a playable file; the recording stops and the
    // user learns why at once.
    _accepting.exchange(false);
    if (cb_error)
        cb_error(false, AE_FFMPEG_WRITE_FRAME_FAILED);
}

bool muxer_audio_ffmpeg::write_audio_locked(AVPacket* packet)
{
    std::lock_guard<std::mutex> guard(_write_lock);
    if (!_header_written)
        return false;
    if (!packet->data) {
        av_log(nullptr, AV_LOG_PANIC, "Assertion %s failed at %s:%d\n", "packet->data != __null",
               "src/media/muxer/muxer_audio_ffmpeg", __LINE__);
        return false;
    }
    if (cb_duration)
        cb_duration(_clock.elapsed(get_current_time()) / 1000000);
    packet->stream_index = _stream->index;
    // A broken stamp would make the container library give up on the
    // whole file; such a packet is dropped instead.
    if (!muxer_audio_part::plausible(packet, _audio->time_base()))
        return false;
    av_packet_rescale_ts(packet, _audio->time_base(), _stream->time_base);
    packet->pos = -1;
    return write_packet(_output_ctx, packet);
}

void muxer_audio_ffmpeg::cleanup_audio()
{
    delete _audio; // lets go of the sources first
    _audio = nullptr;
    _stream = nullptr;
}

bool muxer_audio_ffmpeg::cleanup()
{
    cleanup_audio();
    if (_io_ctx)
        avio_closep(&_io_ctx);
    if (_output_ctx) {
        _output_ctx->pb = nullptr;
        avformat_free_context(_output_ctx);
    }
    _output_ctx = nullptr;
    _header_written = false;
    return inited.exchange(false);
}

} // namespace am
