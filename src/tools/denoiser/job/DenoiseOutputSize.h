#pragma once

#include <QString>
#include <QtGlobal>

// About what the denoiser writes of a sound file: the ffmpeg program
// encodes the filtered sound again with its own encoder for the output's
// suffix, at that encoder's own rate (PCM for WAV, a little more than PCM
// at worst for FLAC of noise), for the duration given, with a margin and
// the container's headers and index. 0 when the duration, rate or channels
// are not known.
qint64 DenoiseSoundOutputBytes(const QString& suffix, int sampleRate, int channels, long long durationUs);
