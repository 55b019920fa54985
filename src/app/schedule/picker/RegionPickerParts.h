#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

// The arithmetic of the region picker's magnifier, size labels, tool bar
// and click-through, apart from any widget so that another region overlay
// can share it. All rectangles are in the overlay's logical pixels unless
// a name says physical.
namespace RegionPicker {

// The selection's size in physical pixels, "W x H", each side rounded up.
QString PhysicalSizeText(const QRect& selection, double scale);

// Where the preview (magnifier and size) goes for the pointer at p: 32 px
// right of and below it, flipped to the other side where it would leave
// the overlay.
QPoint PreviewPosition(const QPoint& p, const QSize& preview, const QSize& overlay);

// The magnifier picture for the pointer at p: the square of side/2 logical
// pixels around p copied unscaled from the screen picture (physical
// pixels), with a cross through its middle in colour, scaled up to side x
// side. Parts beyond the screen's left and top edges stay black.
QPixmap MagnifierPixmap(const QPixmap& screen, const QPoint& p, double scale, int side, const QColor& colour);

// The tool bar's top-left for a selection: its right end at the
// selection's right less kToolBarReach, below the selection, or above it
// when there is no room below, or at the overlay's bottom when there is
// none above either.
QPoint ToolBarPosition(const QRect& selection, int toolBarHeight, int overlayHeight);
constexpr int kToolBarReach = 176;

// The part of the overlay that takes the mouse once a region is framed:
// the frame's border band, the move handle in its centre and the tool bar;
// clicks anywhere else go to the windows below.
QRegion HitRegion(const QRect& selection, const QRect& toolBar);
constexpr int kBorderBand = 6;
constexpr int kMoveHandleSide = 48;

} // namespace RegionPicker
