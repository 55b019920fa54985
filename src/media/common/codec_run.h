#pragma once

#include "common/callback_define.h"
#include "common/headers_ffmpeg.h"
#include "common/pipeline_worker.h"

#include <atomic>
#include <functional>

namespace am {

// The runs of an encoder's thread. A run ends by flushing the codec, which
// then takes nothing more: input is refused until the next start, which
// opens a fresh codec first.
class codec_run
{
public:
    // 0 (also while running); 4 when the codec is not open; else the error
    // of reopen, which opens a flushed codec again. Then runs body on the
    // worker.
    int start(bool open, const std::function<int()>& reopen, std::function<void()> body);
    // Stops the worker; a run that ended leaves the codec flushed.
    void stop();
    // Whether input may be queued now: 0, 4 before the codec is open, 36
    // once flushed. Any thread.
    int accepts(bool open) const;
    // A codec opened by init: not flushed.
    void opened() { _flushed.exchange(false); }

    // Sends frame (null: the end of stream) and hands every packet the
    // codec has to cb: 0, 36 refused, 31 a packet failed. Worker thread.
    static int encode(AVCodecContext* codec, AVFrame* frame, AVPacket* packet, const cb_encoder_data& cb);

    pipeline_worker worker;

private:
    std::atomic<bool> _flushed{false};
};

} // namespace am
