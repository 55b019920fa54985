#include "filter/filter_amix.h"

#include "common/error_define.h"
#include "common/ffmpeg_register.h"

namespace am {

filter_amix::filter_amix()
{
    ffmpeg_register_all();
}

filter_amix::~filter_amix()
{
    stop();
    cleanup();
}

int filter_amix::init(const FILTER_CTX& ctx_in0, int flags0, const FILTER_CTX& ctx_in1, int flags1, const FILTER_CTX& ctx_out)
{
    if (_inited.load())
        return AE_NO;
    if (sample_fmt_name(ctx_out.sample_fmt).empty())
        return AE_FILTER_CREATE_FILTER_FAILED;
    std::lock_guard<std::mutex> guard(_worker.mutex());
    _want_in0 = ctx_in0;
    _want_in1 = ctx_in1;
    _want_out = ctx_out;
    _flags0 = flags0;
    _flags1 = flags1;
    const int err = build();
    if (err != AE_NO) {
        free_graph();
        _ctx_in0 = _ctx_in1 = _ctx_out = FILTER_CTX{};
        return err;
    }
    _inited.exchange(true);
    return AE_NO;
}

int filter_amix::build()
{
    _ctx_in0 = _want_in0;
    _ctx_in1 = _want_in1;
    _ctx_out = _want_out;
    for (FILTER_CTX* c : {&_ctx_in0, &_ctx_in1, &_ctx_out}) {
        c->ctx = nullptr;
        c->inout = nullptr;
    }
    _filter_graph = avfilter_graph_alloc();
    if (!_filter_graph)
        return AE_FILTER_ALLOC_GRAPH_FAILED;
    _text = "[in0]" + filter_conversion_text(_ctx_out, _flags0) + "[a0];"
          + "[in1]" + filter_conversion_text(_ctx_out, _flags1) + "[a1];"
          + "[a0][a1]amix=inputs=2:duration=first:dropout_transition=0[out]";

    return link_filter_graph(_filter_graph, _text, {{"in0", &_ctx_in0}, {"in1", &_ctx_in1}}, _ctx_out);
}

void filter_amix::free_graph()
{
    if (_filter_graph)
        avfilter_graph_free(&_filter_graph);
    _ctx_in0.ctx = _ctx_in1.ctx = _ctx_out.ctx = nullptr;
}

int filter_amix::start()
{
    if (!_inited.load())
        return AE_NEED_INIT;
    _worker.start([this] { run_filter_worker(_worker, [this](AVFrame* frame) { drain(frame); },
                                      [this](AVFrame* frame) { finish(frame); }); });
    return AE_NO;
}

int filter_amix::stop()
{
    if (!_inited.load() || !_worker.running())
        return AE_NO;
    _worker.stop();
    std::lock_guard<std::mutex> guard(_worker.mutex());
    free_graph();
    if (build() != AE_NO) {
        free_graph();
        _inited.exchange(false);
    }
    return AE_NO;
}

int filter_amix::add_frame(AVFrame* frame, int index)
{
    int err = AE_NO;
    _worker.post([&] {
        AVFilterContext* src = index == 0 ? _ctx_in0.ctx : index == 1 ? _ctx_in1.ctx : nullptr;
        if (!src)
            err = AE_FILTER_INVALID_CTX_INDEX;
        else if (av_buffersrc_add_frame_flags(src, frame, AV_BUFFERSRC_FLAG_KEEP_REF) < 0)
            err = AE_FILTER_ADD_FRAME_FAILED;
    });
    return err;
}

AVRational filter_amix::get_time_base()
{
    std::lock_guard<std::mutex> guard(_worker.mutex());
    if (!_ctx_out.ctx)
        return AVRational{0, 1};
    return av_buffersink_get_time_base(_ctx_out.ctx);
}

void filter_amix::cleanup()
{
    std::lock_guard<std::mutex> guard(_worker.mutex());
    free_graph();
    _ctx_in0 = _ctx_in1 = _ctx_out = FILTER_CTX{};
    _inited.exchange(false);
}

void filter_amix::drain(AVFrame* frame)
{
    if (!_ctx_out.ctx)
        return;
    drain_filter_sink(_ctx_out.ctx, frame,
        [this](AVFrame* f) { if (cb_data) cb_data(f, -1); },
        [this](int e) { if (cb_error) cb_error(e, -1); });
}

void filter_amix::finish(AVFrame* frame)
{
    // Ending both inputs lets the mix give up what waits for the other one,
    // so the tail of the sound reaches the file.
    bool ended = true;
    for (AVFilterContext* src : {_ctx_in1.ctx, _ctx_in0.ctx})
        ended = src && av_buffersrc_add_frame_flags(src, nullptr, 0) >= 0 && ended;
    if (ended)
        drain(frame);
}

} // namespace am
