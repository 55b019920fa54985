#pragma once

#include "common/callback_define.h"
#include "filter/filter_define.h"
#include "common/pipeline_worker.h"

#include <atomic>
#include <string>

namespace am {

// Mixes two sound streams into one on a worker thread of its own: each input
// is converted to the output's rate, format and layout with its own filter
// flags, then the two are mixed. The mix lasts as long as the first input.
// Callbacks get index -1; they run with the filter's lock held, so they
// must not add frames to this same filter.
class filter_amix
{
public:
    filter_amix();
    ~filter_amix();

    filter_amix(const filter_amix&) = delete;
    filter_amix& operator=(const filter_amix&) = delete;

    // 0, 47, 48 (also: the output format has no name), 49, 50; 0 at once
    // when already initialised.
    int init(const FILTER_CTX& ctx_in0, int flags0, const FILTER_CTX& ctx_in1, int flags1, const FILTER_CTX& ctx_out);
    int start();
    // Ends the worker after it has delivered the mix of everything still in
    // the graph; the filter stays initialised and may be started again.
    int stop();
    // index 0 or 1: 0, 4 before init, 51 for another index or a missing
    // input, 52 when the graph refuses the frame. Any thread.
    int add_frame(AVFrame* frame, int index);
    AVRational get_time_base();
    void cleanup();

    const std::string& graph_text() const { return _text; }

    cb_filter_data cb_data;
    cb_filter_error cb_error;

private:
    int build();
    void free_graph();
    void drain(AVFrame* frame);
    // Ends the inputs and delivers what the graph still holds.
    void finish(AVFrame* frame);

    FILTER_CTX _ctx_in0{};
    FILTER_CTX _ctx_in1{};
    FILTER_CTX _ctx_out{};
    FILTER_CTX _want_in0{};
    FILTER_CTX _want_in1{};
    FILTER_CTX _want_out{};
    int _flags0 = 0;
    int _flags1 = 0;
    AVFilterGraph* _filter_graph = nullptr;
    std::string _text;

    std::atomic<bool> _inited{false};
    pipeline_worker _worker;
};

} // namespace am
