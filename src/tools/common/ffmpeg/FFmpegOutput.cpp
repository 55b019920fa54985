/*
 * Finds the duration, the position and the overwrite question in ffmpeg's error text, and turns
 * the two clocks into milliseconds and a percentage. The text after a mark is cut out by between
 * and read by ParseFFmpegClock; FFmpegProgressPercent then sets position against total. No state
 * is kept between calls.
 */
#include "ffmpeg/FFmpegOutput.h"

#include <QRegularExpression>

namespace {

const QLatin1String kDurationMark("Duration: ");
const QLatin1String kTimeMark("time=");
const QLatin1String kOverwriteQuestion("already exists. Overwrite");

// The text between the end of the first mark and the next stop character,
// null when either is missing.
QString between(const QString& chunk, const QLatin1String& mark, QChar stop)
{
    const int start = chunk.indexOf(mark);
    if (start < 0)
        return QString();
    const int from = start + mark.size();
    const int end = chunk.indexOf(stop, from);
    if (end < 0)
        return QString();
    return chunk.mid(from, end - from);
}

} // namespace

qint64 ParseFFmpegClock(const QString& text)
{
    // Anchored at both ends, so "N/A" or a clock with a leading minus does not match.
    static const QRegularExpression clock(QStringLiteral("^(\\d+):([0-5]\\d):([0-5]\\d)(?:\\.(\\d{1,9}))?$"));
    const QRegularExpressionMatch m = clock.match(text);
    if (!m.hasMatch())
        return -1;
    const qint64 hours = m.captured(1).toLongLong();
    const qint64 minutes = m.captured(2).toLongLong();
    const qint64 seconds = m.captured(3).toLongLong();
    // ffmpeg prints hundredths: ".12" is 120 ms, not 12.
    const QString fraction = (m.captured(4) + QStringLiteral("000")).left(3);
    const qint64 ms = fraction.toLongLong();
    // "00:01:02.5" has its fraction padded to "500" and gives 62500.
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + ms;
}

qint64 FFmpegDurationMs(const QString& chunk)
{
    const QString text = between(chunk, kDurationMark, QLatin1Char(','));
    if (text.isNull())
        return 0;
    // An unreadable clock's -1 becomes 0, which FFmpegProgressPercent answers with -1 instead of a
    // percentage.
    return qMax<qint64>(0, ParseFFmpegClock(text));
}

qint64 FFmpegTimeMs(const QString& chunk)
{
    const QString text = between(chunk, kTimeMark, QLatin1Char(' '));
    if (text.isNull())
        return -1;
    return ParseFFmpegClock(text);
}

bool FFmpegAsksOverwrite(const QString& chunk)
{
    return chunk.contains(kOverwriteQuestion);
}

int FFmpegProgressPercent(qint64 timeMs, qint64 totalMs)
{
    if (timeMs <= 0 || totalMs <= 0)
        return -1;
    // Multiplied before the division, which drops the remainder: 1500 of 4000 ms gives 37, where
    // dividing first would give 0.
    return int(timeMs * 100 / totalMs);
}
