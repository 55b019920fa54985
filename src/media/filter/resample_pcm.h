#pragma once

#include "common/headers_ffmpeg.h"

#include <cstdint>

namespace am {

// One side of a PCM conversion.
typedef struct {
    int nb_samples;          // samples per channel in one buffer
    int64_t channel_layout;
    int nb_channels;
    AVSampleFormat sample_fmt;
    int sample_rate;
} SAMPLE_SETTING;

// Converts buffers of packed PCM into two planes (stereo planar output).
class resample_pcm
{
public:
    resample_pcm();
    ~resample_pcm();

    resample_pcm(const resample_pcm&) = delete;
    resample_pcm& operator=(const resample_pcm&) = delete;

    // 0, or 41 when the converter cannot be made (nothing stays allocated).
    // *out_size: the byte size of one output buffer.
    int init(const SAMPLE_SETTING* sample_in, const SAMPLE_SETTING* sample_out, int* out_size);
    // Converts the input's nb_samples from one packed plane into the two
    // halves of out (out_len / 2 bytes each), at most the output's
    // nb_samples; returns the samples per channel written, or a negative
    // FFmpeg code. in_len is not consulted.
    int convert(const uint8_t* data, int data_len, uint8_t* out, int out_len);
    void cleanup();

private:
    SwrContext* _ctx = nullptr;
    SAMPLE_SETTING* _sample_in = nullptr;
    SAMPLE_SETTING* _sample_out = nullptr;
};

} // namespace am
