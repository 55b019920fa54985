#pragma once

#include "common/callback_define.h"
#include "muxer/mux_define.h"

#include <atomic>
#include <string>

struct AVDictionary;
struct AVFormatContext;
struct AVPacket;
struct AVOutputFormat;

namespace am {

class record_desktop;
class record_audio;

// A recording file writer: given an output path, a picture source and up to
// two sound sources, it builds the pipeline into one container file, runs
// it, pauses it and finishes the file. The recording handlers own the
// sources and the writer; they call every operation from one control
// thread and install the callbacks after init, before start.
class muxer_file
{
public:
    muxer_file() = default;
    virtual ~muxer_file() = default;

    muxer_file(const muxer_file&) = delete;
    muxer_file& operator=(const muxer_file&) = delete;

    virtual int init(const char* path, record_desktop* source_desktop, record_audio** source_audios,
                     int source_audios_nb, const MUX_SETTING_T& setting) = 0;
    virtual int start() = 0;
    virtual int stop() = 0;
    virtual int pause() = 0;
    virtual int resume() = 0;
    virtual long long get_record_duration() = 0;
    virtual int get_out_width() = 0;
    virtual int get_out_height() = 0;
    virtual void set_flip(int flip) = 0;
    virtual void set_shape(int shape) = 0;
    virtual void set_recognize(int code) = 0;
    virtual void set_background(std::string path) = 0;

    // Exchange the callable with the member; the previous one is dropped.
    // Control thread, never while the writer runs.
    void registe_cb_error(cb_muxer_error cb);
    void registe_duration(cb_muxer_duration cb);

    // The options the header is written with: MP4 and MOV files are
    // written as fragments of at most half a second (and one at each key frame)
    // behind an empty index, so a recorder that dies leaves a file that
    // plays up to its last fragment.
    // The caller frees the dictionary.
    static AVDictionary* header_options(const AVOutputFormat* format);

    cb_muxer_yuv cb_yuv;
    cb_muxer_duration cb_duration;
    cb_muxer_error cb_error;

    std::atomic<bool> inited{false};
    std::atomic<bool> running{false};
    std::atomic<bool> paused{false};
    std::atomic<bool> preview_enabled{false};

    // True: start and stop start and stop the sound sources too. False:
    // they belong to someone else and only carry the writer's callbacks.
    bool own_sources = true;
    std::string output_path;

protected:
    // Writes one packet into the container. True only for the first write
    // the file itself refused (the disk is full, or any other I/O error):
    // the caller reports it once, outside its write lock, and the writer
    // takes no more pictures or sound. A packet the container refuses for
    // its stamp is not a failed write. Call under the writer's write lock.
    bool write_packet(AVFormatContext* ctx, AVPacket* packet);
    // A write has failed since start: nothing more is written.
    std::atomic<bool> write_failed{false};
};

} // namespace am
