/*
 * Runs two buffer sources through one conversion each and an amix into a single sink, on the
 * thread and life cycle of filter_stage. init keeps the wanted formats and flags, and build turns
 * them into a graph, again after a stop. Producers push frames through add_frame, and end_inputs
 * closes both sources.
 */
#include "filter/filter_amix.h"

#include "common/error_define.h"

namespace am {

filter_amix::filter_amix()
    : filter_stage(-1)
{
}

filter_amix::~filter_amix()
{
    // Done here and not in the base destructor, because both calls reach the virtual build,
    // end_inputs and contexts, which need this class still alive.
    stop();
    cleanup();
}

int filter_amix::init(const FILTER_CTX& ctx_in0, int flags0, const FILTER_CTX& ctx_in1, int flags1, const FILTER_CTX& ctx_out)
{
    // An unnamed format would leave sample_fmts empty in the graph text. An initialised filter
    // skips the test, so a repeated init still returns 0.
    if (!_inited.load() && sample_fmt_name(ctx_out.sample_fmt).empty())
        return AE_FILTER_CREATE_FILTER_FAILED;
    return init_with([&] {
        _want_in0 = ctx_in0;
        _want_in1 = ctx_in1;
        _want_out = ctx_out;
        _flags0 = flags0;
        _flags1 = flags1;
    });
}

int filter_amix::build()
{
    _ctx_in0 = _want_in0;
    _ctx_in1 = _want_in1;
    _ctx_out = _want_out;
    // The copies start without pointers, so a failed link leaves null ctx for whatever was not
    // created.
    for (FILTER_CTX* c : {&_ctx_in0, &_ctx_in1, &_ctx_out}) {
        c->ctx = nullptr;
        c->inout = nullptr;
    }
    _filter_graph = avfilter_graph_alloc();
    if (!_filter_graph)
        return AE_FILTER_ALLOC_GRAPH_FAILED;
    // With 48000 Hz, s16 and stereo, no flags, the first chain reads
    // [in0]aresample=48000,aformat=sample_fmts=s16:channel_layouts=stereo[a0].
    _text = "[in0]" + filter_conversion_text(_ctx_out, _flags0) + "[a0];"
          + "[in1]" + filter_conversion_text(_ctx_out, _flags1) + "[a1];"
          + "[a0][a1]amix=inputs=2:duration=first:dropout_transition=0[out]";

    return link_filter_graph(_filter_graph, _text, {{"in0", &_ctx_in0}, {"in1", &_ctx_in1}}, _ctx_out);
}

int filter_amix::add_frame(AVFrame* frame, int index)
{
    int err = AE_NO;
    _worker.post([&] {
        // Read inside the posted step, because a restart replaces the contexts.
        AVFilterContext* src = index == 0 ? _ctx_in0.ctx : index == 1 ? _ctx_in1.ctx : nullptr;
        if (!src)
            err = AE_FILTER_INVALID_CTX_INDEX;
        else if (av_buffersrc_add_frame_flags(src, frame, AV_BUFFERSRC_FLAG_KEEP_REF) < 0)
            err = AE_FILTER_ADD_FRAME_FAILED;
    });
    return err;
}

bool filter_amix::end_inputs()
{
    bool ended = true;
    // A null frame marks the end of a source. The test of ended comes last, so in0 still gets its
    // end when in1 failed.
    for (AVFilterContext* src : {_ctx_in1.ctx, _ctx_in0.ctx})
        ended = src && av_buffersrc_add_frame_flags(src, nullptr, 0) >= 0 && ended;
    return ended;
}

} // namespace am
