/*
 * Pure functions that turn a selection, a pointer position and a scale into label text, widget
 * positions, a magnified picture and a mouse region. They keep no state, so the caller passes in
 * current geometry each time.
 */
#include "schedule/picker/RegionPickerParts.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace RegionPicker {

namespace {
constexpr int kPreviewOffset = 32;
}

QString PhysicalSizeText(const QRect& selection, double scale)
{
    // At scale 1.25 a side of 101 gives 126.25 and is shown as 127.
    return QStringLiteral("%1 x %2")
        .arg(int(std::ceil(selection.width() * scale)))
        .arg(int(std::ceil(selection.height() * scale)));
}

QPoint PreviewPosition(const QPoint& p, const QSize& preview, const QSize& overlay)
{
    int x = p.x() + kPreviewOffset;
    // Each axis flips by itself. With an overlay 1920 wide and a preview 120 wide, a pointer at x
    // 1800 would end at 1952, so the preview starts at 1648 instead.
    if (x + preview.width() > overlay.width())
        x = p.x() - preview.width() - kPreviewOffset;
    int y = p.y() + kPreviewOffset;
    if (y + preview.height() > overlay.height())
        y = p.y() - preview.height() - kPreviewOffset;
    return QPoint(x, y);
}

QPixmap MagnifierPixmap(const QPixmap& screen, const QPoint& p, double scale, int side, const QColor& colour)
{
    const int half = side / 2;
    QPixmap pixmap(half, half);
    pixmap.fill(Qt::black);
    const int grab = int(half * scale);
    const QPixmap copy = screen.copy(int((p.x() - half / 2) * scale), int((p.y() - half / 2) * scale), grab, grab);
    {
        QPainter painter(&pixmap);
        // QPixmap::copy clips to the picture, so near the left or top edge the copy is shifted to
        // keep the pointer under the cross. At scale 1 with half 60 and x 10, the copy starts 20
        // pixels in.
        painter.drawPixmap(std::max(0, half / 2 - p.x()), std::max(0, half / 2 - p.y()), copy);
        painter.setPen(QPen(colour, 1));
        const int w = pixmap.width();
        const int h = pixmap.height();
        painter.drawLine(0, h / 2 - 1, w, h / 2);
        painter.drawLine(w / 2 - 1, 0, w / 2, h);
    }
    // The scope above has ended the painter before the pixmap is read. Fast transformation keeps
    // the enlarged pixels sharp.
    return pixmap.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation);
}

QPoint ToolBarPosition(const QRect& selection, int toolBarHeight, int overlayHeight)
{
    const int left = std::max(0, selection.right() - kToolBarReach);
    int top = selection.bottom();
    // With a bar 40 high and an overlay 1080 high, a selection from 500 to 1060 puts the bar at
    // 460; one from 20 to 1060 puts it at 1040, inside the selection.
    if (selection.bottom() + toolBarHeight > overlayHeight)
        top = selection.top() - toolBarHeight > 0 ? selection.top() - toolBarHeight : overlayHeight - toolBarHeight;
    return QPoint(left, top);
}

QRegion HitRegion(const QRect& selection, const QRect& toolBar)
{
    // A selection 12 pixels or less in width or height has no interior left after shrinking, so
    // all of it counts as band.
    const QRegion band = QRegion(selection)
        - QRegion(selection.adjusted(kBorderBand, kBorderBand, -kBorderBand, -kBorderBand));
    const int cx = (selection.left() + selection.right()) / 2;
    const int cy = (selection.top() + selection.bottom()) / 2;
    const int h = kMoveHandleSide / 2;
    // QRect includes both corner points, hence the -1: a centre of 100 spans 76 to 123, which is
    // 48 pixels.
    const QRegion handle(QRect(QPoint(cx - h, cy - h), QPoint(cx + h - 1, cy + h - 1)));
    return band + handle + QRegion(toolBar);
}

} // namespace RegionPicker
