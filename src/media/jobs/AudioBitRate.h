#pragma once

#include <QString>

// The bit rate a conversion asks of the encoder the ffmpeg program uses for
// an audio format (the suffix of an audio output, or "aac" and "mp2" where
// a video conversion names that sound codec), for sound of the given rate
// and channels: the user's choice (bits a second) brought within what that
// encoder takes, since a rate it refuses fails the conversion. 0 where the
// format is lossless (wav, flac) or not one the recorder writes, or
// nothing was chosen: the encoder keeps its own. Any thread.
int ConversionAudioBitRate(const QString& format, int sampleRate, int channels, int requested);
