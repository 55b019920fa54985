#include "filter/filter_aresample.h"

#include "common/error_define.h"
#include "common/ffmpeg_register.h"

namespace am {

filter_aresample::filter_aresample()
{
    ffmpeg_register_all();
}

filter_aresample::~filter_aresample()
{
    stop();
    cleanup();
}

int filter_aresample::init(const FILTER_CTX& ctx_in, int flags, const FILTER_CTX& ctx_out, int index)
{
    if (_inited.load())
        return AE_NO;
    std::lock_guard<std::mutex> guard(_worker.mutex());
    _index = index;
    _flags = flags;
    _want_in = ctx_in;
    _want_out = ctx_out;
    const int err = build();
    if (err != AE_NO) {
        free_graph();
        _ctx_in = FILTER_CTX{};
        _ctx_out = FILTER_CTX{};
        return err;
    }
    _inited.exchange(true);
    return AE_NO;
}

int filter_aresample::build()
{
    _ctx_in = _want_in;
    _ctx_out = _want_out;
    _ctx_in.ctx = _ctx_out.ctx = nullptr;
    _ctx_in.inout = _ctx_out.inout = nullptr;
    _filter_graph = avfilter_graph_alloc();
    if (!_filter_graph)
        return AE_FILTER_ALLOC_GRAPH_FAILED;
    _text = filter_conversion_text(_ctx_out, _flags);

    return link_filter_graph(_filter_graph, _text, {{"in", &_ctx_in}}, _ctx_out);
}

void filter_aresample::free_graph()
{
    if (_filter_graph)
        avfilter_graph_free(&_filter_graph);
    _ctx_in.ctx = nullptr;
    _ctx_out.ctx = nullptr;
}

int filter_aresample::start()
{
    if (!_inited.load())
        return AE_NEED_INIT;
    _worker.start([this] { run_filter_worker(_worker, [this](AVFrame* frame) { drain(frame); },
                                      [this](AVFrame* frame) { finish(frame); }); });
    return AE_NO;
}

int filter_aresample::stop()
{
    if (!_inited.load() || !_worker.running())
        return AE_NO;
    _worker.stop();
    // The flushed graph has seen its end; a fresh one serves the next start.
    std::lock_guard<std::mutex> guard(_worker.mutex());
    free_graph();
    if (build() != AE_NO) {
        free_graph();
        _inited.exchange(false);
    }
    return AE_NO;
}

int filter_aresample::add_frame(AVFrame* frame)
{
    if (!_inited.load())
        return AE_NEED_INIT;
    int err = AE_NO;
    _worker.post([&] {
        if (!_ctx_in.ctx || av_buffersrc_add_frame_flags(_ctx_in.ctx, frame, AV_BUFFERSRC_FLAG_KEEP_REF) < 0)
            err = AE_FILTER_ADD_FRAME_FAILED;
    });
    return err;
}

AVRational filter_aresample::get_time_base()
{
    std::lock_guard<std::mutex> guard(_worker.mutex());
    if (!_ctx_out.ctx)
        return AVRational{0, 1};
    return av_buffersink_get_time_base(_ctx_out.ctx);
}

void filter_aresample::cleanup()
{
    std::lock_guard<std::mutex> guard(_worker.mutex());
    free_graph();
    _ctx_in = FILTER_CTX{};
    _ctx_out = FILTER_CTX{};
    _inited.exchange(false);
}

void filter_aresample::drain(AVFrame* frame)
{
    if (!_ctx_out.ctx)
        return;
    drain_filter_sink(_ctx_out.ctx, frame,
        [this](AVFrame* f) { if (cb_data) cb_data(f, _index); },
        [this](int e) { if (cb_error) cb_error(e, _index); });
}

void filter_aresample::finish(AVFrame* frame)
{
    // The end of the stream lets the resampler give up what it holds, so the
    // tail of the sound reaches the file.
    if (_ctx_in.ctx && av_buffersrc_add_frame_flags(_ctx_in.ctx, nullptr, 0) >= 0)
        drain(frame);
}

} // namespace am
