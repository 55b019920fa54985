#pragma once

#include "common/headers_ffmpeg.h"
#include "muxer/muxer_recording.h"

namespace am {

class muxer_audio_part;

// The writer of audio-only recordings: one AAC track mixed from one or two
// sound sources into the container the path's suffix names (an ADTS
// stream for ".aac"). It shares the sound half of the audio/video writer;
// it has no picture.
//
// Threads: as the audio/video writer; cb_duration runs on the AAC
// encoder's thread, once per written packet.
class muxer_audio_ffmpeg : public muxer_recording
{
public:
    muxer_audio_ffmpeg();
    ~muxer_audio_ffmpeg() override;

    // The picture source is ignored. 0, or 35 (no container for the
    // suffix: the file is not touched), 38 (the file does not open), -1,
    // 29, 34, 37, 39, 40, 44 (also for a count of 0: a container takes no
    // header without streams), 47 to 50. Called once.
    int init(const char* path, record_desktop* source_desktop, record_audio** source_audios,
             int source_audios_nb, const MUX_SETTING_T& setting) override;
    // 0: there is no picture.
    int get_out_width() override;
    int get_out_height() override;
    // No picture, no effects: these do nothing.
    void set_flip(int flip) override;
    void set_shape(int shape) override;
    void set_recognize(int code) override;
    void set_background(std::string path) override;

    // Releases what init built, lets go of the sources and closes the
    // file. Returns whether the writer was initialised.
    bool cleanup();

private:
    int start_parts() override;
    void stop_parts() override;
    void cleanup_audio();
    void on_enc_aac_data(AVPacket* packet);
    void write_audio(AVPacket* packet);

    muxer_audio_part* _audio = nullptr;
    AVStream* _stream = nullptr;
    AVIOContext* _io_ctx = nullptr;
};

} // namespace am
