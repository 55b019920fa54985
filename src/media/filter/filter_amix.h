#pragma once

#include "filter/filter_stage.h"

namespace am {

// Mixes two sound streams into one on a worker thread of its own: each input
// is converted to the output's rate, format and layout with its own filter
// flags, then the two are mixed. The mix lasts as long as the first input.
// Callbacks get index -1.
class filter_amix : public filter_stage
{
public:
    filter_amix();
    ~filter_amix() override;

    filter_amix(const filter_amix&) = delete;
    filter_amix& operator=(const filter_amix&) = delete;

    // 0, 47, 48 (also: the output format has no name), 49, 50; 0 at once
    // when already initialised.
    int init(const FILTER_CTX& ctx_in0, int flags0, const FILTER_CTX& ctx_in1, int flags1, const FILTER_CTX& ctx_out);
    // index 0 or 1: 0, 4 before init, 51 for another index or a missing
    // input, 52 when the graph refuses the frame. Any thread.
    int add_frame(AVFrame* frame, int index);

protected:
    int build() override;
    std::vector<FILTER_CTX*> contexts() override { return {&_ctx_in0, &_ctx_in1, &_ctx_out}; }
    // Both: that lets the mix give up what waits for the other one.
    bool end_inputs() override;

private:

    FILTER_CTX _ctx_in0{};
    FILTER_CTX _ctx_in1{};
    FILTER_CTX _ctx_out{};
    FILTER_CTX _want_in0{};
    FILTER_CTX _want_in1{};
    FILTER_CTX _want_out{};
    int _flags0 = 0;
    int _flags1 = 0;
};

} // namespace am
