/*
 * Records a microphone through an FFmpeg input device: it reads packets, decodes them, turns the
 * samples into interleaved float where needed and passes the frames to the callbacks. init builds
 * the demuxer, decoder and converter; record_loop then works them on its own thread through decode
 * and deliver_decoded. These contexts have no lock, so stop, which joins that thread, has to come
 * before cleanup, as in the destructor. The loop also ends by itself after a read or decode
 * failure, reporting an error and clearing running.
 */
#include "capture/record_audio_dshow.h"

#include "audioinput/MicrophoneInput.h"
#include "common/error_define.h"
#include "common/ffmpeg_register.h"

#include <chrono>

namespace am {

namespace {

// True when every stream's codec, rate and channels are known without
// reading a packet (the decoder gives the sample format of raw PCM).
bool streamsDescribed(const AVFormatContext* ctx)
{
    if (ctx->nb_streams == 0)
        return false;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVCodecParameters* par = ctx->streams[i]->codecpar;
        // A single stream that is not audio, or lacks one of these values, is enough to send init
        // to the slower probing.
        if (par->codec_type != AVMEDIA_TYPE_AUDIO || par->codec_id == AV_CODEC_ID_NONE || par->sample_rate <= 0
            || par->ch_layout.nb_channels <= 0)
            return false;
    }
    return true;
}

} // namespace

record_audio_dshow::record_audio_dshow()
{
    ffmpeg_register_all();
}

record_audio_dshow::~record_audio_dshow()
{
    stop();
    cleanup();
}

int record_audio_dshow::init(const std::string&, const std::string& id, bool input)
{
    if (inited.load())
        return AE_NO;
    device_id = id;
    is_input = input;
    // Only the identifier selects the input; the name passed in is ignored, and device_name keeps
    // this prefixed form.
    device_name = "none:" + device_id;

    MicrophoneInput mapped;
    if (!mapMicrophoneInput(device_name, mapped))
        return AE_FFMPEG_OPEN_INPUT_FAILED;
    _input_fmt = av_find_input_format(mapped.format.c_str());
    if (!_input_fmt)
        return AE_FFMPEG_FIND_INPUT_FMT_FAILED;

    // From here on err carries the first failure: each later step runs only while it is AE_NO, and
    // a failure ends in cleanup, which frees whatever was built so far. The returns above come
    // before anything is allocated.
    int err = AE_NO;
    AVDictionary* options = nullptr;
    for (const auto& kv : mapped.options)
        av_dict_set(&options, kv.first.c_str(), kv.second.c_str(), 0);
    _fmt_ctx = avformat_alloc_context();
    if (!_fmt_ctx || avformat_open_input(&_fmt_ctx, mapped.url.c_str(), _input_fmt, &options) != 0) {
        // A failed open frees the context itself.
        _fmt_ctx = nullptr;
        err = AE_FFMPEG_OPEN_INPUT_FAILED;
    }
    // After the open the dictionary holds the options the input did not take, so it is freed on
    // success and failure alike.
    av_dict_free(&options);

    // The sound server's input knows its format once opened, but its first
    // packet waits for the server's timing report (about two seconds):
    // probing would read it here, on the caller's thread, which is the GUI's
    // when the level meters start. The capture thread reads it instead.
    if (err == AE_NO && !streamsDescribed(_fmt_ctx) && avformat_find_stream_info(_fmt_ctx, nullptr) < 0)
        err = AE_FFMPEG_FIND_INFO_FAILED;
    if (err == AE_NO) {
        // The first audio stream is taken; packets of other streams are dropped in record_loop.
        for (unsigned i = 0; i < _fmt_ctx->nb_streams; ++i) {
            if (_fmt_ctx->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
                _stream_index = int(i);
                break;
            }
        }
        if (_stream_index < 0)
            err = AE_FFMPEG_FIND_INFO_FAILED;
    }
    if (err == AE_NO) {
        _codec = avcodec_find_decoder(_fmt_ctx->streams[_stream_index]->codecpar->codec_id);
        if (!_codec)
            err = AE_FFMPEG_FIND_DECODER_FAILED;
    }
    if (err == AE_NO) {
        _codec_ctx = avcodec_alloc_context3(_codec);
        if (!_codec_ctx
            || avcodec_parameters_to_context(_codec_ctx, _fmt_ctx->streams[_stream_index]->codecpar) < 0
            || avcodec_open2(_codec_ctx, _codec, nullptr) != 0)
            err = AE_FFMPEG_OPEN_CODEC_FAILED;
    }
    // Rate and channels stay the same, only the sample format changes. _swr stays null when the
    // decoder already gives interleaved float, and deliver_decoded takes that as the sign to pass
    // frames on as they are.
    if (err == AE_NO && _codec_ctx->sample_fmt != AV_SAMPLE_FMT_FLT) {
        // The level meters and the writers read interleaved float.
        if (swr_alloc_set_opts2(&_swr, &_codec_ctx->ch_layout, AV_SAMPLE_FMT_FLT, _codec_ctx->sample_rate,
                                &_codec_ctx->ch_layout, _codec_ctx->sample_fmt, _codec_ctx->sample_rate, 0, nullptr) < 0
            || swr_init(_swr) < 0)
            err = AE_FFMPEG_OPEN_CODEC_FAILED;
    }
    if (err == AE_NO) {
        _out = av_frame_alloc();
        if (!_out)
            err = AE_FFMPEG_OPEN_CODEC_FAILED;
    }
    if (err != AE_NO) {
        cleanup();
        return err;
    }

    // The description follows the opened decoder, while bits_per_sample and sample_fmt tell of the
    // delivered float samples, whatever the device itself gives.
    sample_rate = _codec_ctx->sample_rate;
    bit_rate = int(_codec_ctx->bit_rate);
    bits_per_sample = 32;
    channel_num = _codec_ctx->ch_layout.nb_channels;
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channel_num);
    channel_layout = int64_t(layout.u.mask);
    av_channel_layout_uninit(&layout);
    sample_fmt = AV_SAMPLE_FMT_FLT;
    inited.exchange(true);
    return AE_NO;
}

void record_audio_dshow::cleanup()
{
    // Goes false before the contexts are freed, since get_time_base and get_start_time look at it
    // before they touch _fmt_ctx. The free calls below accept null and reset their pointers, so
    // cleanup can follow a half-done init or run twice.
    inited.exchange(false);
    swr_free(&_swr);
    av_frame_free(&_out);
    avcodec_free_context(&_codec_ctx);
    if (_fmt_ctx)
        avformat_close_input(&_fmt_ctx);
    _codec = nullptr;
    _stream_index = -1;
}

int record_audio_dshow::start()
{
    if (running.load())
        return AE_NO;
    if (!inited.load())
        return AE_NEED_INIT;
    // The last loop may have ended by itself, leaving a finished thread that must be joined before
    // worker can be assigned again.
    join_worker();
    // Set before the thread exists, or record_loop could find it false and end without reading.
    running.exchange(true);
    worker = std::thread(&record_audio_dshow::record_loop, this);
    return AE_NO;
}

int record_audio_dshow::pause()
{
    return AE_NO;
}

int record_audio_dshow::resume()
{
    return AE_NO;
}

int record_audio_dshow::stop()
{
    // The loop looks at running only between reads, so the join waits for the read in progress to
    // return. Frames drained from the decoder may still reach the callbacks before stop returns.
    running.exchange(false);
    join_worker();
    return AE_NO;
}

AVRational record_audio_dshow::get_time_base()
{
    // Before init and after cleanup there is no stream to ask, so microseconds are given instead.
    if (inited.load() && _fmt_ctx && _stream_index >= 0)
        return _fmt_ctx->streams[_stream_index]->time_base;
    return AVRational{1, 1000000};
}

int64_t record_audio_dshow::get_start_time()
{
    if (inited.load() && _fmt_ctx && _stream_index >= 0)
        return _fmt_ctx->streams[_stream_index]->start_time;
    return 0;
}

void record_audio_dshow::record_loop()
{
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int empty_reads = 0;
    while (running.load() && packet && frame) {
        const int ret = av_read_frame(_fmt_ctx, packet);
        if (ret == 0) {
            // Only empty reads in a row count; a packet of any stream starts the count again.
            empty_reads = 0;
            const bool ours = packet->stream_index == _stream_index;
            const int err = ours ? decode(frame, packet) : AE_NO;
            av_packet_unref(packet);
            if (err != AE_NO) {
                deliver_error(AE_FFMPEG_DECODE_FRAME_FAILED);
                break;
            }
        } else if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) {
            // No data yet and end of file are both retried after a millisecond's pause, and become
            // an error only at kMaxEmptyReads in a row.
            if (++empty_reads >= kMaxEmptyReads) {
                deliver_error(AE_FFMPEG_READ_FRAME_FAILED);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else {
            deliver_error(AE_FFMPEG_READ_FRAME_FAILED);
            break;
        }
    }
    // Frames the decoder still holds belong to the recording too.
    if (frame)
        decode(frame, nullptr);
    av_packet_free(&packet);
    av_frame_free(&frame);
    // Needed when the loop ends by itself: with running still true, start() would return at once
    // without a new thread. It comes last, after the drain, so the source counts as running while
    // frames are still being delivered.
    running.exchange(false);
}

int record_audio_dshow::decode(AVFrame* frame, AVPacket* packet)
{
    // A null packet tells the decoder that no more input comes, which makes it give out the frames
    // it holds back.
    if (avcodec_send_packet(_codec_ctx, packet) < 0)
        return AE_FFMPEG_DECODE_FRAME_FAILED;
    // One packet may yield no frame or several. EAGAIN means the decoder wants another packet, EOF
    // that it is drained; neither is an error.
    while (true) {
        const int ret = avcodec_receive_frame(_codec_ctx, frame);
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF)
            break;
        if (ret < 0)
            return AE_FFMPEG_READ_FRAME_FAILED;
        deliver_decoded(frame);
        av_frame_unref(frame);
    }
    // A drained decoder takes packets again after a flush.
    if (!packet)
        avcodec_flush_buffers(_codec_ctx);
    return AE_NO;
}

int record_audio_dshow::deliver_decoded(AVFrame* frame)
{
    AVFrame* out = frame;
    if (_swr) {
        av_frame_unref(_out);
        _out->format = AV_SAMPLE_FMT_FLT;
        av_channel_layout_copy(&_out->ch_layout, &frame->ch_layout);
        _out->sample_rate = frame->sample_rate;
        _out->nb_samples = frame->nb_samples;
        // A frame that gets no buffer or cannot be converted is dropped, and AE_NO lets the
        // recording go on with the next.
        if (av_frame_get_buffer(_out, 0) < 0)
            return AE_NO;
        const int n = swr_convert(_swr, _out->data, _out->nb_samples,
                                  const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
        if (n <= 0)
            return AE_NO;
        // Set before the time stamp below, which is counted from nb_samples.
        _out->nb_samples = n;
        out = _out;
    }
    // The frame's last sample has just come: its first came a frame before.
    out->pts = av_gettime_relative() - av_rescale(out->nb_samples, 1000000, out->sample_rate > 0 ? out->sample_rate : 48000);
    // For 480 samples at 48 kHz both stamps lie 10000 µs before now, replacing the times the
    // decoder gave in the stream's own units.
    out->pkt_dts = out->pts;
    deliver_frame(out);
    return AE_NO;
}

} // namespace am
