#pragma once

#include "common/headers_ffmpeg.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace am {

// Progress of a remux: the source name, percent done, 100.
typedef void (*cb_remux_progress)(const char* src, int progress, int total);
// State of a remux: the source name, 1 started or 0 ended, and 0 or the
// error number it ended with.
typedef void (*cb_remux_state)(const char* src, int state, int error);

// A remux request. The layout is fixed (552 bytes): names of at most 259
// bytes, zero-terminated.
typedef struct _REMUXER_PARAM
{
    char src[260];
    char dst[260];
    int64_t src_size;            // set by create_remux
    std::atomic<bool> running;   // set by create_remux, cleared by destroy_remux
    cb_remux_progress cb_progress;
    cb_remux_state cb_state;

    _REMUXER_PARAM();
    _REMUXER_PARAM(const _REMUXER_PARAM& other);
    _REMUXER_PARAM& operator=(const _REMUXER_PARAM& other);
} REMUXER_PARAM;

// One remux under way: a copy of its request and its thread.
typedef struct _REMUXER_HANDLE
{
    REMUXER_PARAM param;
    std::thread thread;
    std::atomic<bool> finished{false};
    // Tells this remux from a later one of the same source.
    uint64_t serial = 0;
} REMUXER_HANDLE;

// Copies every stream of one file into another container (chosen by the
// destination's suffix) without re-encoding, each on a thread of its own;
// the process-wide registry keeps two remuxes of one source from running at
// once. The callbacks run on the remux's thread.
class remuxer_ffmpeg
{
public:
    // The registry, created on first use. Any thread.
    static remuxer_ffmpeg* instance();
    // Waits for every remux, then deletes the registry. Any thread but a
    // remux's own.
    static void release();

    // 0, or 83 (this source is being remuxed), 85 (a name is empty or both
    // are the same), 84 (the source is missing or empty). Remux errors come
    // through cb_state only.
    int create_remux(const REMUXER_PARAM& param);
    // Forgets the remux of src; its thread runs on to the end unattended.
    void remove_remux(const std::string& src);
    // Waits for every remux to end and forgets them all.
    void destroy_remux();

    // Called by a remux thread as it ends: forgets its entry unless a newer
    // remux of the same source has taken its place.
    static void remove_finished(const std::string& src, uint64_t serial);

private:
    remuxer_ffmpeg() = default;
    ~remuxer_ffmpeg() = default;

    std::map<std::string, REMUXER_HANDLE*> _handlers;
    uint64_t _serial = 0;
};

// The remux thread's body.
void remuxing(REMUXER_HANDLE* handle);
// Creates the destination for the streams of src: 0, 35 (no container for
// the name), 42 (no stream), 40 (parameters not copied), 38 (the file does
// not open).
int open_dst(AVFormatContext** ctx_dst, const std::string& dst, AVFormatContext* ctx_src);

} // namespace am
