#pragma once

#include "common/headers_ffmpeg.h"

#include <cmath>
#include <cstdint>

// Frames of a sine tone in interleaved or planar float or 16-bit, for
// feeding filters and encoders. Consecutive frames continue the tone.
class SineFrames
{
public:
    SineFrames(AVSampleFormat fmt, int rate, int channels, double frequency, double amplitude)
        : m_fmt(fmt), m_rate(rate), m_channels(channels), m_frequency(frequency), m_amplitude(amplitude)
    {
    }

    // A new frame of n samples per channel; the caller frees it.
    AVFrame* next(int n)
    {
        AVFrame* f = av_frame_alloc();
        f->format = m_fmt;
        f->sample_rate = m_rate;
        av_channel_layout_default(&f->ch_layout, m_channels);
        f->nb_samples = n;
        av_frame_get_buffer(f, 0);
        f->pts = av_rescale_q(m_pos, AVRational{1, m_rate}, AVRational{1, 1000000});
        const bool planar = av_sample_fmt_is_planar(m_fmt);
        for (int i = 0; i < n; ++i) {
            const double v = m_amplitude * std::sin(2.0 * M_PI * m_frequency * double(m_pos + i) / m_rate);
            for (int c = 0; c < m_channels; ++c) {
                const int plane = planar ? c : 0;
                const int at = planar ? i : i * m_channels + c;
                if (m_fmt == AV_SAMPLE_FMT_FLT || m_fmt == AV_SAMPLE_FMT_FLTP)
                    reinterpret_cast<float*>(f->data[plane])[at] = float(v);
                else
                    reinterpret_cast<int16_t*>(f->data[plane])[at] = int16_t(std::lround(v * 32767.0));
            }
        }
        m_pos += n;
        return f;
    }

    int64_t position() const { return m_pos; }

private:
    AVSampleFormat m_fmt;
    int m_rate;
    int m_channels;
    double m_frequency;
    double m_amplitude;
    int64_t m_pos = 0;
};
