#include "graphics/GraphicsTextItem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace Graphics {

GraphicsTextItem::GraphicsTextItem(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
{
}

QVariant GraphicsTextItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged && scene() && !m_bPressSeen && isVisible())
        grabMouse();
    return QGraphicsTextItem::itemChange(change, value);
}

void GraphicsTextItem::focusOutEvent(QFocusEvent* event)
{
    QGraphicsTextItem::focusOutEvent(event);
    emit lostFocus(this);
}

void GraphicsTextItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_bPressSeen = true;
    if ((textInteractionFlags() & Qt::TextEditable) && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    QGraphicsTextItem::mousePressEvent(event);
}

void GraphicsTextItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsTextItem::mouseReleaseEvent(event);
    if (scene() && scene()->mouseGrabberItem() == this)
        ungrabMouse();
}

} // namespace Graphics
