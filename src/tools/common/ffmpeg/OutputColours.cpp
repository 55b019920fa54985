/*
 * Chooses the filter from the input's probed colour space, height and colour range.
 */
#include "ffmpeg/OutputColours.h"

#include <QFileInfo>

#include "jobs/ColourMatrix.h"
#include "jobs/MediaProbe.h"

QString OutputColourFilter(const QString& input, const QString& output)
{
    // Asked first, so that an output with another suffix costs no probe of the input.
    if (!SuffixWritesUntaggedVideo(QFileInfo(output).suffix()))
        return QString();
    MediaProbeInfo info;
    if (MediaProbe::Probe(input, info) != MediaProbe::kOk || info.videoStream < 0)
        return QString();
    ColourMatrix matrix = MatrixOfTag(info.colorSpace);
    if (matrix == ColourMatrix::Unknown)
        matrix = MatrixPlayersAssume(info.height);
    return UntaggedOutputFilter(matrix, info.height, info.colorRange);
}
