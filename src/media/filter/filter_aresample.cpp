/*
 * Feeds one buffer source through a single conversion chain, with the thread, lock and restart
 * taken from filter_stage. init stores the request and build makes the graph from it, again after
 * each stop of a running worker.
 */
#include "filter/filter_aresample.h"

#include "common/error_define.h"

namespace am {

filter_aresample::filter_aresample()
    : filter_stage(-1)
{
}

filter_aresample::~filter_aresample()
{
    stop();
    cleanup();
}

int filter_aresample::init(const FILTER_CTX& ctx_in, int flags, const FILTER_CTX& ctx_out, int index)
{
    return init_with([&] {
        // Set within the step, so an init on an initialised filter leaves the index alone too.
        set_index(index);
        _flags = flags;
        _want_in = ctx_in;
        _want_out = ctx_out;
    });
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
    // The chain has no labels: FFmpeg treats an unlabelled first input as "in" and last output as
    // "out", the names that link_filter_graph gets and uses.
    _text = filter_conversion_text(_ctx_out, _flags);

    return link_filter_graph(_filter_graph, _text, {{"in", &_ctx_in}}, _ctx_out);
}

int filter_aresample::add_frame(AVFrame* frame)
{
    if (!_inited.load())
        return AE_NEED_INIT;
    int err = AE_NO;
    _worker.post([&] {
        // ctx is tested again here, since a cleanup may come between the check of _inited and this
        // step.
        if (!_ctx_in.ctx || av_buffersrc_add_frame_flags(_ctx_in.ctx, frame, AV_BUFFERSRC_FLAG_KEEP_REF) < 0)
            err = AE_FILTER_ADD_FRAME_FAILED;
    });
    return err;
}

bool filter_aresample::end_inputs()
{
    return _ctx_in.ctx && av_buffersrc_add_frame_flags(_ctx_in.ctx, nullptr, 0) >= 0;
}

} // namespace am
