#pragma once

#include <QPixmap>
#include <QPoint>
#include <QSize>

// The 2x magnifier of the info box: the screen around the cursor, with an
// accent cross-hair through the cursor.
namespace Magnifier {

// Side of the logical square around the cursor that is enlarged.
constexpr int kSourceSide = 60;
// Side of the picture shown, twice the source: a nearest-neighbour 2x.
constexpr int kShownSide = 120;

// The picture for the cursor at `pt` (logical, screen-local) from a screen
// picture in device pixels at the given scale. The source is the
// 60s x 60s device-pixel square around the cursor, brought to 60 x 60
// logical pixels first, so the cross-hair meets the cursor at every scale;
// parts beyond the picture stay black.
QPixmap Render(const QPixmap& screen, const QPoint& pt, double scale);

// Where a box of `box` size goes beside the cursor: 32 px right of and below
// it, flipped to the other side on an axis where it would leave `area`.
QPoint BoxPosition(const QPoint& pt, const QSize& box, const QSize& area);

constexpr int kCursorGap = 32;

} // namespace Magnifier
