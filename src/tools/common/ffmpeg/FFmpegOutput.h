#pragma once

#include <QString>
#include <QtGlobal>

// What the tool jobs read from one chunk of the ffmpeg program's error
// output. Each chunk is read on its own; nothing carries over between chunks.

// A clock as ffmpeg prints it, "hh:mm:ss.ff" (hours may run past 23; the
// digits after the point are a decimal fraction of a second), in ms; -1 when
// the text is no such clock.
qint64 ParseFFmpegClock(const QString& text);

// The input's length from the first "Duration: <clock>," of the chunk, in
// ms; 0 when the chunk has none or it does not read ("N/A").
qint64 FFmpegDurationMs(const QString& chunk);

// The position from the first "time=<clock> " of the chunk, in ms; -1 when
// the chunk has none, no blank follows it, or it does not read.
qint64 FFmpegTimeMs(const QString& chunk);

// Whether the program asks whether to overwrite its output.
bool FFmpegAsksOverwrite(const QString& chunk);

// Whole percent of time in total, the remainder dropped and not limited to
// 100; -1 when either is not positive.
int FFmpegProgressPercent(qint64 timeMs, qint64 totalMs);
