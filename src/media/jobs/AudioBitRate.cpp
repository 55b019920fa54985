#include "jobs/AudioBitRate.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// What libvorbis takes as an average rate, in kbit/s, for mono and stereo
// at a sample rate (from that rate up to the next row's): measured with
// libvorbis 1.3.7, which refuses anything outside.
struct VorbisRow
{
    int sampleRate;
    int monoMin, monoMax, stereoMin, stereoMax;
};
const VorbisRow kVorbis[] = {
    {8000, 8, 42, 12, 84},      {11025, 12, 50, 16, 100},  {16000, 16, 100, 24, 200},
    {22050, 16, 90, 30, 180},   {32000, 30, 190, 36, 380}, {44100, 32, 240, 45, 500},
};

// The rates MPEG audio layer II allows, in kbit/s: at 32 kHz and above
// (MPEG-1), and at the half rates (MPEG-2), to which the program resamples
// anything lower.
const int kMp2Rates[] = {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384};
const int kMp2HalfRates[] = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
const int kMp2FullFromRate = 32000;

// WMA version 2 refuses anything below this, in bits a second.
const int kWmaMinimum = 24000;

int vorbisRate(int sampleRate, int channels, int requested)
{
    // The multi-channel limits are not known: the encoder keeps its own.
    if (channels < 1 || channels > 2)
        return 0;
    const VorbisRow* row = &kVorbis[0];
    for (const VorbisRow& r : kVorbis) {
        if (sampleRate >= r.sampleRate)
            row = &r;
    }
    const int low = (channels == 1 ? row->monoMin : row->stereoMin) * 1000;
    const int high = (channels == 1 ? row->monoMax : row->stereoMax) * 1000;
    return qBound(low, requested, high);
}

// The highest allowed rate not above the one asked for, else the lowest.
template <size_t N>
int fromList(const int (&rates)[N], int requested)
{
    int chosen = rates[0] * 1000;
    for (int r : rates) {
        if (r * 1000 <= requested)
            chosen = r * 1000;
    }
    return chosen;
}

} // namespace

int ConversionAudioBitRate(const QString& format, int sampleRate, int channels, int requested)
{
    if (requested <= 0)
        return 0;
    const QString s = format.toLower();
    if (s == QLatin1String("ogg"))
        return vorbisRate(sampleRate, channels, requested);
    if (s == QLatin1String("mp2"))
        return sampleRate >= kMp2FullFromRate ? fromList(kMp2Rates, requested) : fromList(kMp2HalfRates, requested);
    if (s == QLatin1String("wma"))
        return std::max(kWmaMinimum, requested);
    // LAME and the AAC and AC-3 encoders take the nearest rate they can
    // themselves.
    if (s == QLatin1String("mp3") || s == QLatin1String("aac") || s == QLatin1String("m4a") || s == QLatin1String("ac3"))
        return requested;
    return 0;
}
