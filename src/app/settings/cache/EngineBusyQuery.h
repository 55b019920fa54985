#pragma once

#include <functional>

// Answers whether the media engine is writing into the record cache: a
// recording is initialised, running or paused, or a stopped one is still
// being cut or converted. Clearing the cache must wait for it.
using EngineBusyQuery = std::function<bool()>;

// The process's engine: every media manager's recording state and every
// post-processing job still running. GUI thread.
bool IsRecorderEngineBusy();
