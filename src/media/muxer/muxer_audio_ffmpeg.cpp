/*
 * Writes recordings that have sound but no picture, in the container the path's suffix selects.
 * init opens the file, lets a muxer_audio_part take over the sources and build the encoder,
 * creates the stream from that part's parameters and writes the header. Afterwards encoded packets
 * come back through on_enc_aac_data and are written while running is set. The flags, the clock and
 * the output context are inherited, and start_parts and stop_parts supply the steps particular to
 * sound.
 */
#include "muxer/muxer_audio_ffmpeg.h"

#include "encode/encoder_aac.h"
#include "common/error_define.h"
#include "muxer/muxer_audio_part.h"

namespace am {

muxer_audio_ffmpeg::muxer_audio_ffmpeg() = default;

muxer_audio_ffmpeg::~muxer_audio_ffmpeg()
{
    // Called here and not left to the base destructor, where a virtual call would no longer reach
    // this class's stop_parts.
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
    // Runs once; each break leads to the single cleanup below, which copes with whatever has been
    // built so far.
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
        // The context owns this copy and avformat_free_context frees it.
        _output_ctx->url = av_strdup(name);
        // Has FFmpeg flush its output after each packet, so the file keeps up with the recording
        // at the cost of more small writes.
        _output_ctx->flush_packets = 1;

        if (source_audios_nb > 0) {
            if (!source_audios) {
                err = AE_INVALID_CONTEXT;
                break;
            }
            // The part keeps these pointers, so it has to be deleted before the writer's own flags
            // and clock go away.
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
            // Containers such as MP4 store the AAC setup data in their header, so a stream without
            // it is refused before the header is written.
            if (!_stream->codecpar->extradata_size) {
                err = AE_FFMPEG_COPY_PARAMS_FAILED;
                break;
            }
        }

        err = write_header();
    } while (false);

    if (err != AE_NO) {
        cleanup();
        return err;
    }
    inited.exchange(true);
    return AE_NO;
}

int muxer_audio_ffmpeg::start_parts()
{
    return _audio ? _audio->start(own_sources) : AE_NO;
}

void muxer_audio_ffmpeg::stop_parts()
{
    // As the audio/video writer: sources first, then the filter and the
    // encoder hand on the tail while it is still written. Sources that are
    // not ours keep the callbacks until cleanup; they deliver nothing more
    // into the file.
    if (_audio) {
        _audio->stop_sources(own_sources, false);
        _audio->drain();
    }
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

void muxer_audio_ffmpeg::on_enc_aac_data(AVPacket* packet)
{
    // The tail drained by stop_parts passes this test too, so running must stay set until
    // stop_parts has returned.
    if (running.load() && _stream)
        write_audio(packet);
}

void muxer_audio_ffmpeg::write_audio(AVPacket* packet)
{
    write_guarded(packet, false, "src/media/muxer/muxer_audio_ffmpeg", __LINE__, [&] {
        report_duration();
        return write_audio_packet(packet, _stream, *_audio);
    });
}

void muxer_audio_ffmpeg::cleanup_audio()
{
    delete _audio; // lets go of the sources first
    _audio = nullptr;
    _stream = nullptr;
}

bool muxer_audio_ffmpeg::cleanup()
{
    // The part goes before the file is closed, since its encoder delivers packets into _output_ctx
    // and _stream.
    cleanup_audio();
    if (_io_ctx)
        avio_closep(&_io_ctx);
    if (_output_ctx) {
        _output_ctx->pb = nullptr;
        avformat_free_context(_output_ctx);
    }
    _output_ctx = nullptr;
    _header_written = false;
    // Tells the caller whether init had succeeded; a repeated call gives false.
    return inited.exchange(false);
}

} // namespace am
