#include "job/DenoiseOutputSize.h"

#include <algorithm>

namespace {

struct EncoderRate
{
    const char* suffix;
    // Bits a second the program's encoder writes for up to two channels of
    // filtered noise at 48 kHz (what a denoised recording is at worst);
    // measured with ffmpeg 5.1. Vorbis varies with what it is given: the
    // most it writes at its usual quality.
    double bitsPerSecond;
};

const EncoderRate kLossy[] = {
    {"mp3", 128000}, {"aac", 132000}, {"m4a", 132000}, {"wma", 152000},
    {"ogg", 192000}, {"mp2", 384000}, {"ac3", 192000},
};

// FLAC of noise takes up to this much more than PCM.
const double kFlacOverPcm = 1.1;
// Room above the estimate. More refuses jobs that would fit; less lets a
// file whose encoder writes more than measured run into a full disk.
const double kEstimateMargin = 1.25;
// The headers, and the index a second of sound takes (an M4A's is the
// largest).
const qint64 kHeaderBytes = 64 * 1024;
const qint64 kIndexBytesPerSecond = 1024;

double bitsPerSecond(const QString& suffix, int sampleRate, int channels)
{
    const QString s = suffix.toLower();
    const double pcm = double(sampleRate) * channels * 16;
    if (s == QLatin1String("wav"))
        return pcm;
    if (s == QLatin1String("flac"))
        return pcm * kFlacOverPcm;
    for (const EncoderRate& e : kLossy) {
        if (s == QLatin1String(e.suffix))
            return e.bitsPerSecond * std::max(1.0, channels / 2.0);
    }
    return 0;
}

} // namespace

qint64 DenoiseSoundOutputBytes(const QString& suffix, int sampleRate, int channels, long long durationUs)
{
    const double rate = bitsPerSecond(suffix, sampleRate, channels);
    if (rate <= 0 || sampleRate <= 0 || channels <= 0 || durationUs <= 0)
        return 0;
    const double seconds = double(durationUs) / 1e6;
    return qint64(rate * seconds / 8.0 * kEstimateMargin) + kHeaderBytes + qint64(seconds * kIndexBytesPerSecond);
}
