#include "graphics/GraphicsRectItem.h"

#include <QPainter>

namespace Graphics {

GraphicsRectItem::GraphicsRectItem(QGraphicsItem* parent)
    : BasicGraphicsItem(parent)
{
}

bool GraphicsRectItem::isValid() const
{
    const QRectF r = shapeRect();
    return r.width() > 0 && r.height() > 0;
}

void GraphicsRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(pen());
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(shapeRect());
    paintSelection(painter);
}

QRectF GraphicsRectItem::shapeRect() const
{
    return QRectF(m_start, m_end).normalized();
}

void GraphicsRectItem::startShape(const QPointF& point)
{
    shapeAboutToChange();
    m_start = m_end = point;
}

void GraphicsRectItem::extendShape(const QPointF& point)
{
    shapeAboutToChange();
    m_end = point;
}

} // namespace Graphics
