#include "overlay/CMagnifier.h"

#include <QPainter>
#include <QtMath>

#include "overlay/CSnapColors.h"

namespace Magnifier {

QPixmap Render(const QPixmap& screen, const QPoint& pt, double scale)
{
    const int cx = int(qCeil(pt.x() - kSourceSide / 2.0));
    const int cy = int(qCeil(pt.y() - kSourceSide / 2.0));
    const int side = int(kSourceSide * scale);
    const QRect source(int(cx * scale), int(cy * scale), side, side);

    QPixmap magnified(kSourceSide, kSourceSide);
    magnified.fill(Qt::black);
    {
        QPainter painter(&magnified);
        if (!screen.isNull()) {
            const QPixmap part = screen.copy(source);
            // copy() clips to the picture: a source that starts left of or
            // above the screen keeps its place in the square.
            const double offX = qMax(0.0, -cx * 1.0);
            const double offY = qMax(0.0, -cy * 1.0);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(QRectF(offX, offY, part.width() / scale, part.height() / scale), part,
                               QRectF(part.rect()));
        }
        painter.setPen(QPen(SnapColors::accent(), 1));
        painter.drawLine(0, kSourceSide / 2, kSourceSide, kSourceSide / 2);
        painter.drawLine(kSourceSide / 2, 0, kSourceSide / 2, kSourceSide);
    }
    return magnified.scaled(kShownSide, kShownSide, Qt::KeepAspectRatio, Qt::FastTransformation);
}

QPoint BoxPosition(const QPoint& pt, const QSize& box, const QSize& area)
{
    int x = pt.x() + kCursorGap;
    if (x + box.width() > area.width())
        x = pt.x() - box.width() - kCursorGap;
    int y = pt.y() + kCursorGap;
    if (y + box.height() > area.height())
        y = pt.y() - box.height() - kCursorGap;
    return QPoint(x, y);
}

} // namespace Magnifier
