#pragma once

#include "common/callback_define.h"
#include "common/error_define.h"
#include "common/pipeline_worker.h"
#include "filter/filter_define.h"

#include <atomic>
#include <string>
#include <vector>

namespace am {

// What the sound filters share: a graph built from the contexts asked for
// at init, a worker thread that drains its sink into cb_data, and the
// restart with a fresh graph after a stop (a flushed graph has seen its
// end). The kinds build the graph and end its inputs. Install the
// callbacks before start; they run with the filter's lock held, so they
// must not add frames to this same filter.
class filter_stage
{
public:
    virtual ~filter_stage() = default;

    filter_stage(const filter_stage&) = delete;
    filter_stage& operator=(const filter_stage&) = delete;

    // 0; 4 before init.
    int start();
    // Ends the worker after it has delivered everything still in the graph.
    // The filter stays initialised and may be started again. 0.
    int stop();
    AVRational get_time_base();
    void cleanup();

    // The graph description init built.
    const std::string& graph_text() const { return _text; }

    cb_filter_data cb_data;
    cb_filter_error cb_error;

protected:
    // index: what the callbacks get beside each frame or error.
    explicit filter_stage(int index);

    // init's common part: 0 at once when initialised; else, under the lock,
    // keeps the kind's wanted contexts through want, then builds: 0 or the
    // build's error, with nothing left built.
    template <typename Want>
    int init_with(Want want)
    {
        if (_inited.load())
            return AE_NO;
        std::lock_guard<std::mutex> guard(_worker.mutex());
        want();
        return build_first();
    }

    // Fills the live contexts from the wanted ones, makes _filter_graph
    // and _text and links them: 0, 47 to 50.
    virtual int build() = 0;
    // The kind's live contexts, the sink last.
    virtual std::vector<FILTER_CTX*> contexts() = 0;
    // Ends the inputs: true when every one took its end.
    virtual bool end_inputs() = 0;

    void set_index(int index) { _index = index; }
    // The live sink; null before the graph is built.
    FILTER_CTX& sink();

    AVFilterGraph* _filter_graph = nullptr;
    std::string _text;
    std::atomic<bool> _inited{false};
    pipeline_worker _worker;

private:
    int build_first();
    void free_graph();
    void clear_contexts();
    void drain(AVFrame* frame);

    int _index;
};

} // namespace am
