/*
 * Carries a sound filter through init, start, stop and cleanup, leaving the graph itself to the
 * derived class. The worker drains the sink into the callbacks, and stop flushes the graph and
 * builds a new one from the stored request. The worker's mutex guards graph and contexts, while
 * _inited tells whether a graph is ready.
 */
#include "filter/filter_stage.h"

#include "common/ffmpeg_register.h"

namespace am {

filter_stage::filter_stage(int index)
    : _index(index)
{
    ffmpeg_register_all();
}

int filter_stage::start()
{
    if (!_inited.load())
        return AE_NEED_INIT;
    _worker.start([this] {
        run_filter_worker(_worker, [this](AVFrame* frame) { drain(frame); },
                          [this](AVFrame* frame) {
                              // Ended inputs let the graph give up what it
                              // holds back, so the tail of the sound reaches
                              // the file.
                              if (end_inputs())
                                  drain(frame);
                          });
    });
    return AE_NO;
}

int filter_stage::stop()
{
    if (!_inited.load() || !_worker.running())
        return AE_NO;
    // Comes before the lock is taken: the last drain runs under the same lock, so waiting for it
    // with the lock held would block for good.
    _worker.stop();
    // The flushed graph has seen its end; a fresh one serves the next start.
    std::lock_guard<std::mutex> guard(_worker.mutex());
    free_graph();
    // If the rebuild fails, the filter counts as uninitialised: start returns AE_NEED_INIT until
    // init succeeds again.
    if (build() != AE_NO) {
        free_graph();
        _inited.exchange(false);
    }
    return AE_NO;
}

AVRational filter_stage::get_time_base()
{
    std::lock_guard<std::mutex> guard(_worker.mutex());
    // Without a sink the answer is 0/1, so callers must not divide by its numerator.
    if (!sink().ctx)
        return AVRational{0, 1};
    return av_buffersink_get_time_base(sink().ctx);
}

void filter_stage::cleanup()
{
    std::lock_guard<std::mutex> guard(_worker.mutex());
    free_graph();
    clear_contexts();
    _inited.exchange(false);
}

FILTER_CTX& filter_stage::sink()
{
    return *contexts().back();
}

// Expects the lock to be held, as init_with does. _inited turns true only after the whole build
// succeeded.
int filter_stage::build_first()
{
    const int err = build();
    if (err != AE_NO) {
        free_graph();
        clear_contexts();
        return err;
    }
    _inited.exchange(true);
    return AE_NO;
}

void filter_stage::free_graph()
{
    if (_filter_graph)
        avfilter_graph_free(&_filter_graph);
    // Freeing the graph frees its filters too, so the pointers to them are dropped. The formats
    // stay.
    for (FILTER_CTX* c : contexts())
        c->ctx = nullptr;
}

void filter_stage::clear_contexts()
{
    for (FILTER_CTX* c : contexts())
        *c = FILTER_CTX{};
}

void filter_stage::drain(AVFrame* frame)
{
    if (!sink().ctx)
        return;
    drain_filter_sink(sink().ctx, frame,
        [this](AVFrame* f) { if (cb_data) cb_data(f, _index); },
        [this](int e) { if (cb_error) cb_error(e, _index); });
}

} // namespace am
