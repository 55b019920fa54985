/*
 * Turns stream formats into FFmpeg graph text and arguments, links sources and sink around that
 * text, and empties the sink afterwards. link_filter_graph does the construction with the help of
 * format_pad_arg and set_sink_constraints, while run_filter_worker and drain_filter_sink serve the
 * running graph. The functions keep no state of their own: graph, contexts and frames come from
 * the caller, except the frame that run_filter_worker allocates.
 */
#include "filter/filter_define.h"

#include "common/error_define.h"

#include <cstdio>

namespace am {

namespace {

// Gives FFmpeg's default mask for a channel count, such as 0x3 for 2, or 0 when the default layout
// is not one described by a mask.
uint64_t default_mask(int channels)
{
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    const uint64_t mask = layout.order == AV_CHANNEL_ORDER_NATIVE ? layout.u.mask : 0;
    av_channel_layout_uninit(&layout);
    return mask;
}

std::string layout_text(int channels, int64_t mask)
{
    AVChannelLayout layout;
    // The mask counts only if it agrees with the channel count. With channels 2, mask 0x3 gives
    // "stereo"; mask 0x4 holds one channel, so the default for 2 is used, again "stereo".
    if (mask == 0 || av_channel_layout_from_mask(&layout, uint64_t(mask)) < 0 || layout.nb_channels != channels)
        av_channel_layout_default(&layout, channels);
    char buf[256] = {0};
    av_channel_layout_describe(&layout, buf, sizeof(buf));
    av_channel_layout_uninit(&layout);
    return buf;
}

} // namespace

std::string sample_fmt_name(AVSampleFormat fmt)
{
    const char* name = av_get_sample_fmt_name(fmt);
    return name ? name : "";
}

int format_pad_arg(char* buf, int, const FILTER_CTX& ctx)
{
    // For 1/48000, 48000 Hz, s16 and 2 channels this gives
    // time_base=1/48000:sample_rate=48000:sample_fmt=s16:channel_layout=0x3.
    return snprintf(buf, 512, "time_base=%d/%d:sample_rate=%d:sample_fmt=%s:channel_layout=0x%llx",
                    ctx.time_base.num, ctx.time_base.den, ctx.sample_rate, sample_fmt_name(ctx.sample_fmt).c_str(),
                    static_cast<unsigned long long>(default_mask(ctx.nb_channel)));
}

std::string filter_conversion_text(const FILTER_CTX& out, int flags)
{
    // The treatments come after the conversion and so work on the output format. For 48000 Hz,
    // fltp, stereo and flags 3 the text is
    // aresample=48000,aformat=sample_fmts=fltp:channel_layouts=stereo,volume=2.0,afftdn=nr=30.
    std::string text = "aresample=" + std::to_string(out.sample_rate);
    text += ",aformat=sample_fmts=" + sample_fmt_name(out.sample_fmt);
    text += ":channel_layouts=" + layout_text(out.nb_channel, out.channel_layout);
    if (flags & FILTER_FLAG_VOLUME)
        text += ",volume=2.0";
    if (flags & FILTER_FLAG_DENOISE)
        text += ",afftdn=nr=30";
    return text;
}

} // namespace am

namespace am {

int drain_filter_sink(AVFilterContext* sink, AVFrame* frame, const std::function<void(AVFrame*)>& on_frame,
                      const std::function<void(int)>& on_error)
{
    while (true) {
        const int ret = av_buffersink_get_frame(sink, frame);
        // Both codes are the normal way out of the loop, so on_error does not hear of them.
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF)
            return ret;
        if (ret < 0) {
            on_error(ret);
            return ret;
        }
        on_frame(frame);
        // The one frame is reused for the next get, so on_frame must take its own reference to
        // data it wants to keep.
        av_frame_unref(frame);
    }
}

// Restricts the sink to exactly one sample format, layout and rate. The options belong to the
// sink's private context, hence the search in children. It must run before the graph is
// configured, as that is when formats are negotiated.
int set_sink_constraints(AVFilterContext* sink, const FILTER_CTX& out)
{
    const int fmt = out.sample_fmt;
    const int rate = out.sample_rate;
    const std::string layouts = layout_text(out.nb_channel, out.channel_layout);
    // The option is a binary list of ints; the size of one int makes it a list of one entry.
    if (av_opt_set_bin(sink, "sample_fmts", reinterpret_cast<const uint8_t*>(&fmt), sizeof(fmt), AV_OPT_SEARCH_CHILDREN) < 0)
        return -1;
    if (av_opt_set(sink, "ch_layouts", layouts.c_str(), AV_OPT_SEARCH_CHILDREN) < 0)
        return -1;
    if (av_opt_set_bin(sink, "sample_rates", reinterpret_cast<const uint8_t*>(&rate), sizeof(rate), AV_OPT_SEARCH_CHILDREN) < 0)
        return -1;
    return 0;
}

int link_filter_graph(AVFilterGraph* graph, const std::string& text, std::initializer_list<filter_graph_source> sources,
                      FILTER_CTX& out)
{
    // Before the first filter: that is when FFmpeg starts the graph's threads.
    graph->nb_threads = kAudioGraphThreads;
    // Once created turns false, the later steps create nothing more, yet each end still gets its
    // inout pointer assigned, so one clean-up at the bottom fits all outcomes.
    bool created = true;
    for (const filter_graph_source& src : sources) {
        src.end->inout = avfilter_inout_alloc();
        created = created && src.end->inout;
    }
    out.inout = avfilter_inout_alloc();
    created = created && out.inout;
    const AVFilter* abuffer = avfilter_get_by_name("abuffer");
    for (const filter_graph_source& src : sources) {
        char args[512] = {0};
        format_pad_arg(args, sizeof(args), *src.end);
        created = created && avfilter_graph_create_filter(&src.end->ctx, abuffer, src.name, args, nullptr, graph) >= 0;
    }
    created = created
              && avfilter_graph_create_filter(&out.ctx, avfilter_get_by_name("abuffersink"), "out", nullptr, nullptr, graph) >= 0
              && set_sink_constraints(out.ctx, out) >= 0;
    int err = created ? AE_NO : AE_FILTER_CREATE_FILTER_FAILED;

    if (err == AE_NO) {
        // The graph text's open inputs are fed by our sources, in a list
        // that now owns their entries; its open output feeds our sink.
        AVFilterInOut* outputs = nullptr;
        // tail points at the link to fill next, which keeps the order of sources: in0, then in1
        // gives in0 -> in1 -> null.
        AVFilterInOut** tail = &outputs;
        for (const filter_graph_source& src : sources) {
            AVFilterInOut* entry = src.end->inout;
            entry->name = av_strdup(src.name);
            entry->filter_ctx = src.end->ctx;
            entry->pad_idx = 0;
            entry->next = nullptr;
            *tail = entry;
            tail = &entry->next;
            // The list owns the entry from here; without this reset the loop at the end would free
            // it a second time.
            src.end->inout = nullptr;
        }
        out.inout->name = av_strdup("out");
        out.inout->filter_ctx = out.ctx;
        out.inout->pad_idx = 0;
        out.inout->next = nullptr;
        // The parser takes the sink's entry as the open input and the sources as the open outputs,
        // seen from outside the text. It updates both pointers to what remains unlinked, which is
        // then freed below.
        if (avfilter_graph_parse_ptr(graph, text.c_str(), &out.inout, &outputs, nullptr) < 0)
            err = AE_FILTER_PARSE_PTR_FAILED;
        else if (avfilter_graph_config(graph, nullptr) < 0)
            err = AE_FILTER_CONFIG_FAILED;
        avfilter_inout_free(&outputs);
    }
    // Frees entries that never reached the list. After a successful creation these pointers are
    // null and the call does nothing.
    for (const filter_graph_source& src : sources)
        avfilter_inout_free(&src.end->inout);
    avfilter_inout_free(&out.inout);
    return err;
}

void run_filter_worker(pipeline_worker& worker, const std::function<void(AVFrame*)>& drain,
                       const std::function<void(AVFrame*)>& finish)
{
    AVFrame* frame = av_frame_alloc();
    if (!frame)
        return;
    // Both steps share the one frame, which must outlive run and is freed only once run has
    // returned.
    worker.run([&] { drain(frame); }, [&] { finish(frame); });
    av_frame_free(&frame);
}

} // namespace am
