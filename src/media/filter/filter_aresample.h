#pragma once

#include "filter/filter_stage.h"

namespace am {

// Converts one sound stream to another rate, sample format and channel
// layout, optionally doubling its level and reducing its noise, on a worker
// thread of its own. Producers add frames from their threads; the worker
// hands every converted frame to cb_data with the filter's index.
class filter_aresample : public filter_stage
{
public:
    filter_aresample();
    ~filter_aresample() override;

    filter_aresample(const filter_aresample&) = delete;
    filter_aresample& operator=(const filter_aresample&) = delete;

    // 0, 47 (no graph), 48 (no buffer source or sink), 49 (the graph text
    // does not parse), 50 (the graph does not configure). 0 at once,
    // changing nothing, when already initialised.
    int init(const FILTER_CTX& ctx_in, int flags, const FILTER_CTX& ctx_out, int index);
    // Adds a frame in the input's format; the caller keeps its frame. 0,
    // 4 before init, 52 when the graph refuses it. Any thread.
    int add_frame(AVFrame* frame);

protected:
    int build() override;
    std::vector<FILTER_CTX*> contexts() override { return {&_ctx_in, &_ctx_out}; }
    // That lets the resampler give up the samples it holds back.
    bool end_inputs() override;

private:
    FILTER_CTX _ctx_in{};
    FILTER_CTX _ctx_out{};
    FILTER_CTX _want_in{};
    FILTER_CTX _want_out{};
    int _flags = 0;
};

} // namespace am
