/*
 * Carries captured sound through a resampling filter and an AAC encoder into a file, in the order
 * on_source_data, on_filter_data, on_encoder_data. init builds the chain step by step, each step
 * running only while err is still AE_NO, and undoes a failed build in one place. start and stop
 * exclude each other through _mutex, while the data callbacks look only at the atomic flags and
 * _write_lock keeps packets and cleanup apart at the file. Timestamps are counted from the samples
 * encoded, not taken from the capture clock. The trailer is written by cleanup, so the file is
 * complete only after that.
 */
#include "muxer/muxer_audio.h"

#include "capture/device_audios.h"
#include "encode/encoder_aac.h"
#include "common/error_define.h"
#include "filter/filter_aresample.h"
#include "capture/record_audio.h"
#include "filter/resample_pcm.h"

#include <cstdio>
#include <cstring>

namespace am {

namespace {

// For 2 channels this gives the stereo mask, 0x3: front left and front right.
int64_t default_mask(int channels)
{
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    const int64_t mask = int64_t(layout.u.mask);
    av_channel_layout_uninit(&layout);
    return mask;
}

} // namespace

muxer_audio::muxer_audio() = default;

muxer_audio::~muxer_audio()
{
    // stop comes first so that the filter and encoder can still pass on what they hold while the
    // header is open; cleanup then writes the trailer.
    stop();
    cleanup();
}

int muxer_audio::init(const char* path, const char*, const MUX_SETTING_T&)
{
    // A second call on an initialised writer reports success and ignores the new path.
    if (_inited.load())
        return AE_NO;
    int err = AE_NO;
    if (!path || avio_open(&_io_ctx, path, AVIO_FLAG_READ_WRITE) < 0) {
        _io_ctx = nullptr;
        return AE_FFMPEG_OPEN_IO_FAILED;
    }
    // The container follows from the path's extension; an extension FFmpeg does not know ends
    // here.
    if (avformat_alloc_output_context2(&_fmt_ctx, nullptr, nullptr, path) < 0 || !_fmt_ctx)
        err = AE_FFMPEG_ALLOC_CONTEXT_FAILED;
    else
        _fmt_ctx->pb = _io_ctx;

    if (err == AE_NO) {
        std::string id, name;
        device_audios::get_default_ouput_device(id, name);
        record_audio_new(AT_AUDIO_COREAUDIO, &_source);
        _source->cb_data = [this](AVFrame* f, int i) { on_source_data(f, i); };
        _source->cb_error = [](int, int) {};
        _source->index = 0;
        // Without its sound there is nothing to record: the writer fails
        // rather than write an empty file.
        err = _source->init(name, id, false);
    }

    if (err == AE_NO) {
        _encoder = new encoder_aac();
        err = _encoder->init(kChannels, kSampleRate, AV_SAMPLE_FMT_FLTP, kBitRate);
        _encoder->cb_data = [this](AVPacket* p) { on_encoder_data(p); };
        _encoder->cb_error = [](int) {};
    }

    if (err == AE_NO) {
        const int frame_size = _encoder->get_nb_samples();
        SAMPLE_SETTING in{frame_size, default_mask(_source->channel_num), _source->channel_num,
                          AVSampleFormat(_source->sample_fmt), _source->sample_rate};
        SAMPLE_SETTING out{frame_size, int64_t(AV_CH_LAYOUT_STEREO), kChannels, AV_SAMPLE_FMT_FLTP, kSampleRate};
        _resample = new resample_pcm();
        err = _resample->init(&in, &out, &_resample_size);
        if (err == AE_NO) {
            // on_filter_data relies on this size: it writes kChannels planes of frame_size floats.
            // With 1024 samples that is 1024 * 2 * 4 = 8192 bytes, the second plane starting at
            // byte 4096. The check below refuses a smaller buffer.
            _chunk.assign(size_t(_resample_size), 0);
            _chunk_size = av_samples_get_buffer_size(nullptr, kChannels, frame_size, AVSampleFormat(_source->sample_fmt), 1);
            _spare.assign(size_t(_chunk_size > 0 ? _chunk_size : 0), 0);
            // One encoder frame of planar float stereo must fit the chunk.
            if (_resample_size < av_samples_get_buffer_size(nullptr, kChannels, frame_size, AV_SAMPLE_FMT_FLTP, 1))
                err = AE_RESAMPLE_INIT_FAILED;
        }
    }

    if (err == AE_NO) {
        FILTER_CTX in{};
        in.time_base = _source->get_time_base();
        in.sample_rate = _source->sample_rate;
        in.sample_fmt = AVSampleFormat(_source->sample_fmt);
        in.nb_channel = _source->channel_num;
        in.channel_layout = default_mask(_source->channel_num);
        FILTER_CTX out{};
        out.time_base = AVRational{1, 1000000};
        out.sample_rate = kSampleRate;
        out.sample_fmt = AV_SAMPLE_FMT_FLTP;
        out.nb_channel = kChannels;
        out.channel_layout = int64_t(AV_CH_LAYOUT_STEREO);
        _filter = new filter_aresample();
        _filter->cb_data = [this](AVFrame* f, int i) { on_filter_data(f, i); };
        _filter->cb_error = [](int, int) {};
        err = _filter->init(in, 0, out, 0);
    }

    if (err == AE_NO && _encoder->get_codec_id() == AV_CODEC_ID_NONE)
        err = AE_FFMPEG_FIND_ENCODER_FAILED;
    if (err == AE_NO) {
        _stream = avformat_new_stream(_fmt_ctx, nullptr);
        if (!_stream)
            err = AE_FFMPEG_CREATE_STREAM_FAILED;
    }
    if (err == AE_NO) {
        AVCodecParameters* par = _stream->codecpar;
        par->codec_type = AVMEDIA_TYPE_AUDIO;
        par->codec_id = _encoder->get_codec_id();
        par->format = AV_SAMPLE_FMT_FLTP;
        par->sample_rate = kSampleRate;
        par->bit_rate = kBitRate;
        par->frame_size = _encoder->get_nb_samples();
        av_channel_layout_default(&par->ch_layout, kChannels);
        const int size = _encoder->get_extradata_size();
        if (size > 0) {
            // The stream's parameters own this memory, and avformat_free_context releases it with
            // them. The zeroed padding is there because FFmpeg's readers may run past the end of
            // the data.
            par->extradata = static_cast<uint8_t*>(av_mallocz(size_t(size) + AV_INPUT_BUFFER_PADDING_SIZE));
            if (!par->extradata) {
                err = AE_FFMPEG_COPY_PARAMS_FAILED;
            } else {
                memcpy(par->extradata, _encoder->get_extradata(), size_t(size));
                par->extradata_size = size;
            }
        }
        // This is only a proposal: avformat_write_header may put another time base in its place,
        // which is why on_encoder_data rescales each packet to the one the stream holds by then.
        _stream->time_base = AVRational{1, kSampleRate};
    }
    if (err == AE_NO) {
        if (avformat_write_header(_fmt_ctx, nullptr) < 0)
            err = AE_FFMPEG_WRITE_HEADER_FAILED;
        else
            _header_written = true;
    }
    if (err != AE_NO) {
        // Closes the file before it is removed, as some systems refuse to delete an open file.
        cleanup();
        // No recording came of it: leave no empty file behind.
        std::remove(path);
        return err;
    }
    _inited.exchange(true);
    return AE_NO;
}

int muxer_audio::start()
{
    std::lock_guard<std::mutex> guard(_mutex);
    // A running writer answers a second start with success; one without init gets AE_NEED_INIT.
    if (_running.load() || !_inited.load())
        return _running.load() ? AE_NO : AE_NEED_INIT;
    // The receiving parts start before the source, so the first frame finds them ready. Frames
    // that arrive before _running is set below are dropped in on_source_data.
    int err = _filter->start();
    if (err == AE_NO)
        err = _encoder->start();
    if (err == AE_NO)
        err = _source->start();
    if (err != AE_NO) {
        _source->stop();
        _filter->stop();
        _encoder->stop();
        return err;
    }
    _running.exchange(true);
    return AE_NO;
}

int muxer_audio::stop()
{
    std::lock_guard<std::mutex> guard(_mutex);
    if (!_running.load())
        return AE_NO;
    // Clearing the flag first shuts out new source frames. on_filter_data and on_encoder_data do
    // not test it, so what the filter and encoder release while stopping still reaches the file.
    _running.exchange(false);
    _source->stop();
    _filter->stop();
    _encoder->stop();
    return AE_NO;
}

// Only sets a flag: the source keeps capturing and on_source_data discards its frames. As
// _next_pts counts encoded samples, the sound after resume follows directly on the sound before.
// start and stop leave the flag as it is.
int muxer_audio::pause()
{
    _paused.exchange(true);
    return AE_NO;
}

int muxer_audio::resume()
{
    _paused.exchange(false);
    return AE_NO;
}

void muxer_audio::on_source_data(AVFrame* frame, int)
{
    if (!_running.load() || _paused.load())
        return;
    _filter->add_frame(frame);
}

void muxer_audio::on_filter_data(AVFrame* frame, int)
{
    // Collect the filter's frames, whatever their length, into chunks of
    // exactly one encoder frame: the first plane's samples into the chunk's
    // first half, the second plane's into its second half.
    const int frame_size = _encoder->get_nb_samples();
    const int plane_bytes = frame_size * int(sizeof(float));
    const bool planar = av_sample_fmt_is_planar(AVSampleFormat(frame->format));
    // The copy below takes one plane per channel, so frames of another shape are left out; a
    // frame_size of 0 would never let the loop advance.
    if (!planar || frame->ch_layout.nb_channels != kChannels || frame_size <= 0)
        return;
    int taken = 0;
    while (taken < frame->nb_samples) {
        // Takes what the frame still has or what the chunk still lacks, whichever is less. With a
        // 1024-sample chunk filled to 900, a frame of 441 samples gives 124 to complete it and 317
        // to begin the next.
        const int n = std::min(frame->nb_samples - taken, frame_size - _chunk_fill);
        for (int c = 0; c < kChannels; ++c)
            memcpy(_chunk.data() + c * plane_bytes + _chunk_fill * int(sizeof(float)),
                   frame->extended_data[c] + taken * int(sizeof(float)), size_t(n) * sizeof(float));
        _chunk_fill += n;
        taken += n;
        if (_chunk_fill == frame_size) {
            // Carries only the two timestamps to the encoder; it has no buffers, so there is
            // nothing to release.
            AVFrame stamps;
            memset(&stamps, 0, sizeof(stamps));
            stamps.pts = _next_pts;
            stamps.pkt_dts = _next_pts;
            _encoder->put(_chunk.data(), kChannels * plane_bytes, &stamps);
            // Stamps grow by one encoder frame each time: 0, 1024, 2048 for frames of 1024
            // samples.
            _next_pts += frame_size;
            _chunk_fill = 0;
        }
    }
}

void muxer_audio::on_encoder_data(AVPacket* packet)
{
    std::lock_guard<std::mutex> guard(_write_lock);
    if (!_header_written || !_stream)
        return;
    // Turns sample counts into the container's unit: with a stream time base of 1/1000, stamp
    // 44100 in units of 1/44100 becomes 1000.
    av_packet_rescale_ts(packet, _encoder->get_time_base(), _stream->time_base);
    packet->stream_index = _stream->index;
    // With a single stream there is nothing to interleave, so the packet is written directly; it
    // still belongs to the caller.
    av_write_frame(_fmt_ctx, packet);
}

void muxer_audio::cleanup()
{
    // The parts go first: after this no thread writes to the file.
    record_audio_destroy(&_source);
    delete _filter;
    _filter = nullptr;
    delete _encoder;
    _encoder = nullptr;
    delete _resample;
    _resample = nullptr;
    // Taken only once the encoder is gone: on_encoder_data needs the same lock, and a packet
    // callback in progress would block on it if it were held across the delete.
    std::lock_guard<std::mutex> guard(_write_lock);
    if (_header_written && _fmt_ctx)
        av_write_trailer(_fmt_ctx);
    _header_written = false;
    if (_fmt_ctx) {
        // The I/O context was opened separately and is closed through _io_ctx below, after the
        // trailer has gone out through it.
        _fmt_ctx->pb = nullptr;
        avformat_free_context(_fmt_ctx);
        _fmt_ctx = nullptr;
    }
    _stream = nullptr;
    if (_io_ctx)
        avio_closep(&_io_ctx);
    _chunk.clear();
    _spare.clear();
    _chunk_fill = 0;
    _inited.exchange(false);
}

} // namespace am
