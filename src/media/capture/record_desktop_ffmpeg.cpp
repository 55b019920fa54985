#include "capture/record_desktop_ffmpeg.h"

#include "capture/click_marker.h"
#include "common/error_define.h"
#include "common/ffmpeg_register.h"
#include "capture_input/single_core_scope.h"

#include <optional>

namespace am {

namespace {

bool has_raw_parameters(const AVFormatContext* ctx)
{
    if (ctx->nb_streams == 0)
        return false;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        const AVCodecParameters* par = ctx->streams[i]->codecpar;
        if (par->codec_type != AVMEDIA_TYPE_VIDEO || par->codec_id != AV_CODEC_ID_RAWVIDEO || par->width <= 0
            || par->height <= 0 || par->format < 0)
            return false;
    }
    return true;
}

} // namespace

record_desktop_ffmpeg::record_desktop_ffmpeg(const read_mode& mode)
    : _mode(mode)
{
    ffmpeg_register_all();
}

record_desktop_ffmpeg::~record_desktop_ffmpeg()
{
    running.exchange(false);
    if (thread.joinable())
        thread.join();
    record_desktop_ffmpeg::clean_up();
}

int record_desktop_ffmpeg::init(const RECORD_DESKTOP_RECT& r, int frame_rate)
{
    if (inited.load())
        return AE_NO;
    fps = frame_rate;
    rect = r;

    AVDictionary* options = nullptr;
    int err = open_input(&options);
    av_dict_free(&options);
    if (err != AE_NO) {
        clean_up();
        return err;
    }
    inited.exchange(true);
    return AE_NO;
}

int record_desktop_ffmpeg::open_input(AVDictionary** options)
{
    capture_target target;
    if (!capture_input::instance().resolve(request_for(rect, fps), target))
        return AE_FFMPEG_OPEN_INPUT_FAILED;
    for (const auto& option : target.options)
        av_dict_set(options, option.first.c_str(), option.second.c_str(), 0);

    fmt_ctx = avformat_alloc_context();
    if (!fmt_ctx)
        return AE_FFMPEG_OPEN_INPUT_FAILED;
    if (_mode.nonblocking)
        fmt_ctx->flags |= AVFMT_FLAG_NONBLOCK;
    if (!target.format.empty()) {
        input_fmt = av_find_input_format(target.format.c_str());
        if (!input_fmt)
            return AE_FFMPEG_OPEN_INPUT_FAILED;
    }
    // avformat_open_input frees the context itself when it fails.
    std::optional<single_core_scope> one_core;
    if (target.open_on_one_core)
        one_core.emplace();
    const int opened = avformat_open_input(&fmt_ctx, target.url.c_str(), input_fmt, options);
    one_core.reset();
    if (opened != 0)
        return AE_FFMPEG_OPEN_INPUT_FAILED;

    // A raw grab (the screen, a window, a raw camera) declares its size and
    // pixel format in the header; probing would only wait for a first
    // picture, tens of milliseconds on the way to the first frame. Coded
    // inputs (a camera's MJPEG) are probed.
    if (!has_raw_parameters(fmt_ctx) && avformat_find_stream_info(fmt_ctx, nullptr) < 0)
        return AE_FFMPEG_FIND_INFO_FAILED;
    for (unsigned i = 0; i < fmt_ctx->nb_streams; ++i) {
        if (fmt_ctx->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            stream_index = int(i);
            break;
        }
    }
    if (stream_index < 0)
        return AE_FFMPEG_FIND_INFO_FAILED;
    AVStream* stream = fmt_ctx->streams[stream_index];

    codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return AE_FFMPEG_FIND_DECODER_FAILED;
    codec_ctx = avcodec_alloc_context3(codec);
    if (!codec_ctx || avcodec_parameters_to_context(codec_ctx, stream->codecpar) < 0
        || avcodec_open2(codec_ctx, codec, nullptr) != 0)
        return AE_FFMPEG_OPEN_CODEC_FAILED;

    // Frames are restamped with the monotonic clock in µs on decoding, so
    // the base declared to the writer is µs too, whatever the input's.
    time_base = AVRational{1, 1000000};
    start_time = stream->start_time == AV_NOPTS_VALUE
        ? AV_NOPTS_VALUE
        : av_rescale_q(stream->start_time, stream->time_base, time_base);
    pixel_fmt = codec_ctx->pix_fmt;

    if (!target.click_display.empty()) {
        _pointer = pointer_state::create(target.click_display);
        _origin_x = target.origin_x;
        _origin_y = target.origin_y;
    }

    if (_mode.adopt_stream_size || !record_rect_has_extent(rect)) {
        rect.right = rect.left + stream->codecpar->width;
        rect.bottom = rect.top + stream->codecpar->height;
    }
    return AE_NO;
}

int record_desktop_ffmpeg::start()
{
    if (running.load())
        return AE_NO;
    if (!inited.load())
        return AE_NEED_INIT;
    if (thread.joinable())
        thread.join();
    running.exchange(true);
    _last_delivered_us = -1;
    thread = std::thread(&record_desktop_ffmpeg::record_func, this);
    return AE_NO;
}

int record_desktop_ffmpeg::pause()
{
    paused.exchange(true);
    return AE_NO;
}

int record_desktop_ffmpeg::resume()
{
    paused.exchange(false);
    return AE_NO;
}

int record_desktop_ffmpeg::stop()
{
    running.exchange(false);
    if (thread.joinable())
        thread.join();
    return AE_NO;
}

int record_desktop_ffmpeg::clean_up()
{
    if (codec_ctx)
        avcodec_free_context(&codec_ctx);
    if (fmt_ctx)
        avformat_close_input(&fmt_ctx);
    codec_ctx = nullptr;
    fmt_ctx = nullptr;
    input_fmt = nullptr;
    codec = nullptr;
    stream_index = -1;
    _pointer.reset();
    inited.exchange(false);
    return AE_NO;
}

int record_desktop_ffmpeg::read_packet(AVPacket* packet)
{
    return av_read_frame(fmt_ctx, packet);
}

int record_desktop_ffmpeg::decode(AVFrame* frame, AVPacket* packet)
{
    if (avcodec_send_packet(codec_ctx, packet) < 0)
        return AE_FFMPEG_DECODE_FRAME_FAILED;
    while (true) {
        const int ret = avcodec_receive_frame(codec_ctx, frame);
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF)
            break;
        if (ret < 0)
            return AE_FFMPEG_READ_FRAME_FAILED;
        const int64_t now = av_gettime_relative();
        if (cb_data && !delivers(now)) {
            av_frame_unref(frame);
            continue;
        }
        if (cb_data) {
            if (_pointer)
                mark_click(frame);
            frame->pts = now;
            frame->pkt_dts = frame->pts;
            cb_data(frame);
        }
        av_frame_unref(frame);
    }
    return AE_NO;
}

bool record_desktop_ffmpeg::delivers(int64_t now)
{
    if (_last_delivered_us >= 0 && fps > 0 && now - _last_delivered_us < 500000 / fps)
        return false;
    _last_delivered_us = now;
    return true;
}

void record_desktop_ffmpeg::mark_click(AVFrame* frame)
{
    int x = 0;
    int y = 0;
    unsigned buttons = 0;
    if (!_pointer->query(x, y, buttons))
        return;
    // A held button is seen by the poll; a quick click only through the
    // hook, and its ring stays where the pointer was at its first frame.
    if (!buttons) {
        int64_t stamp = 0;
        buttons = hooked_click(steady_now_us(), stamp);
        if (!buttons)
            return;
        if (stamp != _ring_stamp_us) {
            _ring_stamp_us = stamp;
            _ring_x = x;
            _ring_y = y;
        }
        x = _ring_x;
        y = _ring_y;
    }
    // The decoded picture may share its memory with the packet.
    if (av_frame_make_writable(frame) < 0)
        return;
    draw_click_marker(frame, x - _origin_x, y - _origin_y, click_color((buttons & pointer_state::left) != 0));
}

void record_desktop_ffmpeg::record_func()
{
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int error = AE_NO;
    int empty_reads = 0;
    while (running.load() && packet && frame) {
        const int ret = read_packet(packet);
        if (ret < 0) {
            if (_mode.nonblocking) {
                av_usleep(unsigned(retry_sleep_us));
                if ((ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) && empty_reads < kMaxTryAgain) {
                    ++empty_reads;
                    continue;
                }
            }
            error = AE_FFMPEG_READ_FRAME_FAILED;
            break;
        }
        if (packet->stream_index == stream_index && decode(frame, packet) != AE_NO) {
            av_packet_unref(packet);
            error = AE_FFMPEG_DECODE_FRAME_FAILED;
            break;
        }
        av_packet_unref(packet);
        empty_reads = 0;
    }
    if (error != AE_NO && cb_error)
        cb_error(error);
    if (frame && codec_ctx) {
        // Drain what the decoder still holds, then reset it so that a later
        // start decodes again instead of finding it at end of stream.
        decode(frame, nullptr);
        avcodec_flush_buffers(codec_ctx);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
}

} // namespace am
