#include "jobs/ColourMatrix.h"

#include <QStringList>

extern "C" {
#include <libavutil/pixfmt.h>
}

namespace {

// The picture height from which players read an untagged picture as
// BT.709.
constexpr int kUntaggedBt709FromLines = 720;

QString filterName(ColourMatrix matrix)
{
    return matrix == ColourMatrix::Bt709 ? QStringLiteral("bt709") : QStringLiteral("smpte170m");
}

} // namespace

ColourMatrix MatrixOfTag(int avColorSpace)
{
    switch (avColorSpace) {
    case AVCOL_SPC_BT709:
        return ColourMatrix::Bt709;
    case AVCOL_SPC_SMPTE170M:
    case AVCOL_SPC_BT470BG:
        return ColourMatrix::Bt601;
    default:
        return ColourMatrix::Unknown;
    }
}

ColourMatrix MatrixPlayersAssume(int height)
{
    return height >= kUntaggedBt709FromLines ? ColourMatrix::Bt709 : ColourMatrix::Bt601;
}

bool SuffixWritesUntaggedVideo(const QString& suffix)
{
    static const QStringList untagged{"flv", "wmv", "asf", "avi", "mpeg", "mpg"};
    return untagged.contains(suffix.toLower());
}

QString UntaggedOutputFilter(ColourMatrix from, int height, int avColorRange)
{
    const ColourMatrix to = MatrixPlayersAssume(height);
    if (from == ColourMatrix::Unknown || from == to || height <= 0)
        return QString();
    const QString range = avColorRange == AVCOL_RANGE_JPEG ? QStringLiteral("pc") : QStringLiteral("tv");
    // Primaries and transfer are named the same on both sides: only the
    // matrix changes.
    return QStringLiteral("colorspace=space=%1:ispace=%2:primaries=bt709:iprimaries=bt709:trc=srgb:itrc=srgb:"
                          "range=%3:irange=%3:fast=1")
        .arg(filterName(to), filterName(from), range);
}
