#pragma once

#include "common/headers_ffmpeg.h"
#include "common/pipeline_worker.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

namespace am {

// One end of an audio filter graph. Callers fill time_base to
// channel_layout; init fills ctx and inout.
typedef struct {
    AVFilterContext* ctx;
    AVFilterInOut* inout;
    AVRational time_base;
    int sample_rate;
    AVSampleFormat sample_fmt;
    int nb_channel;
    int64_t channel_layout;
} FILTER_CTX;

// Filter flags of a source: bit 0 doubles the level, bit 1 reduces noise.
enum FILTER_FLAGS : int {
    FILTER_FLAG_VOLUME = 1,
    FILTER_FLAG_DENOISE = 2,
};

// Writes the buffer source's arguments for ctx into buf ("time_base=..:
// sample_rate=..:sample_fmt=..:channel_layout=0x.."; the layout is the
// default one for ctx.nb_channel) and returns their length. buf must hold
// 512 bytes.
int format_pad_arg(char* buf, int size, const FILTER_CTX& ctx);

// The conversion of one input to out: resampling, sample format and
// channel layout, then the treatments that flags ask for.
std::string filter_conversion_text(const FILTER_CTX& out, int flags);

// Name of an FFmpeg sample format, "" when it has none.
std::string sample_fmt_name(AVSampleFormat fmt);

} // namespace am

namespace am {

// Hands every frame the sink holds to on_frame (then unreferences it) until
// the sink asks for more input or has ended; another failure goes to
// on_error with FFmpeg's negative code. Returns the last result of the sink:
// AVERROR(EAGAIN), AVERROR_EOF or the failure.
int drain_filter_sink(AVFilterContext* sink, AVFrame* frame, const std::function<void(AVFrame*)>& on_frame,
                      const std::function<void(int)>& on_error);

// A filter thread's body: one frame of its own for the graph's drain and
// its finish, through the worker's loop (nothing runs without the frame).
void run_filter_worker(pipeline_worker& worker, const std::function<void(AVFrame*)>& drain,
                       const std::function<void(AVFrame*)>& finish);

// The frame layout of a graph end's sink constraints and buffer source.
int set_sink_constraints(AVFilterContext* sink, const FILTER_CTX& out);

// One buffer source of a graph: its filter's name, which is also the label
// of the graph text's open input it feeds, and the end it belongs to.
// The threads an audio graph may slice its work over. FFmpeg's default
// starts one per core for every graph, and each start of the meters or a
// recording builds a graph (a stop builds the next): on a loaded machine
// those starts held the GUI thread for tens of milliseconds, while a few
// kilobytes of sound a block gain nothing from slices.
constexpr int kAudioGraphThreads = 1;

struct filter_graph_source
{
    const char* name;
    FILTER_CTX* end;
};

// Creates a buffer source for each of sources (in their order, with the
// format of its end) and the buffer sink "out" with out's constraints, then
// parses text between them and configures graph. Fills each end's ctx and
// frees every inout list before it returns. The graph runs on the calling
// thread (kAudioGraphThreads). 0, 48 (an end cannot be
// created), 49 (text does not parse), 50 (graph does not configure).
int link_filter_graph(AVFilterGraph* graph, const std::string& text, std::initializer_list<filter_graph_source> sources,
                      FILTER_CTX& out);

} // namespace am
