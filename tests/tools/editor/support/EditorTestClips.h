#pragma once

#include <QString>
#include <QStringList>

// Test clips made by the ffmpeg program from its generated sources.
namespace EditorTest {

// Runs ffmpeg -y -nostdin -loglevel error with the arguments; false on failure.
bool ffmpeg(const QStringList& args);

// A clip of the test pattern (and a tone when withAudio) of the given size,
// length and rate, H.264 (or the given codec) in the container of the
// path's suffix.
bool makeClip(const QString& path, int width, int height, double seconds, bool withAudio = true, int fps = 25,
              const QString& codec = "libx264");

// AAC sound in an .mp4 with a PNG cover picture as a second stream.
bool makeAudioWithCover(const QString& path, double seconds);

// Copies a clip with a display rotation of the given degrees (clockwise).
bool makeRotated(const QString& source, const QString& path, int degrees);

} // namespace EditorTest
