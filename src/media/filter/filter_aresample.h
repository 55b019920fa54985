#pragma once

#include "common/callback_define.h"
#include "filter/filter_define.h"
#include "common/pipeline_worker.h"

#include <atomic>
#include <string>

namespace am {

// Converts one sound stream to another rate, sample format and channel
// layout, optionally doubling its level and reducing its noise, on a worker
// thread of its own. Producers add frames from their threads; the worker
// hands every converted frame to cb_data with the filter's index. Install
// the callbacks before start; they run with the filter's lock held, so they
// must not add frames to this same filter.
class filter_aresample
{
public:
    filter_aresample();
    ~filter_aresample();

    filter_aresample(const filter_aresample&) = delete;
    filter_aresample& operator=(const filter_aresample&) = delete;

    // 0, 47 (no graph), 48 (no buffer source or sink), 49 (the graph text
    // does not parse), 50 (the graph does not configure). 0 at once,
    // changing nothing, when already initialised.
    int init(const FILTER_CTX& ctx_in, int flags, const FILTER_CTX& ctx_out, int index);
    // 0; 4 before init.
    int start();
    // Ends the worker after it has delivered everything still in the graph,
    // the samples the resampler holds back included. The filter stays
    // initialised and may be started again. 0.
    int stop();
    // Adds a frame in the input's format; the caller keeps its frame. 0,
    // 4 before init, 52 when the graph refuses it. Any thread.
    int add_frame(AVFrame* frame);
    AVRational get_time_base();
    void cleanup();

    // The graph description init built.
    const std::string& graph_text() const { return _text; }

    cb_filter_data cb_data;
    cb_filter_error cb_error;

private:
    int build();
    void free_graph();
    void drain(AVFrame* frame);
    // Ends the inputs and delivers what the graph still holds.
    void finish(AVFrame* frame);

    int _index = -1;
    FILTER_CTX _ctx_in{};
    FILTER_CTX _ctx_out{};
    FILTER_CTX _want_in{};
    FILTER_CTX _want_out{};
    int _flags = 0;
    AVFilterGraph* _filter_graph = nullptr;
    std::string _text;

    std::atomic<bool> _inited{false};
    pipeline_worker _worker;
};

} // namespace am
