#include "graphics/ImageView.h"

#include <QGraphicsPixmapItem>
#include <QWheelEvent>

#include <cmath>
#include <limits>

namespace Graphics {

namespace {
// One wheel notch (120 units) zooms by this much: fine enough to aim, few
// enough notches to get from a screen to a detail.
constexpr double kZoomPerNotch = 1.15;
// The picture lies under every annotation, whatever z value they take.
constexpr qreal kPictureZ = -std::numeric_limits<qreal>::max();
} // namespace

ImageView::ImageView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
    setFrameShape(QFrame::NoFrame);
    if (scene) {
        m_pPixmapItem = scene->addPixmap(QPixmap());
        m_pPixmapItem->setZValue(kPictureZ);
        m_pPixmapItem->setAcceptedMouseButtons(Qt::NoButton);
        m_pPixmapItem->setTransformationMode(Qt::FastTransformation);
    }
}

void ImageView::setZoomEnable(bool enable)
{
    m_bZoomEnable = enable;
}

void ImageView::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    if (m_pPixmapItem)
        m_pPixmapItem->setPixmap(pixmap);
    if (scene())
        scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
}

void ImageView::resetToOriginalSize()
{
    resetTransform();
}

void ImageView::wheelEvent(QWheelEvent* event)
{
    if (!m_bZoomEnable) {
        // Neither zoom nor scroll: the picture stays where the host put it.
        event->ignore();
        return;
    }
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0.0) {
        const double factor = std::pow(kZoomPerNotch, notches);
        setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
        scale(factor, factor);
    }
    event->accept();
}

} // namespace Graphics
