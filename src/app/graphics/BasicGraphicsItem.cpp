#include "graphics/BasicGraphicsItem.h"

#include "graphics/EditMarks.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>

namespace Graphics {

namespace {
// Half of the selection mark's dashed frame lies this far outside the shape.
constexpr qreal kSelectionMargin = 3.0;
// A press this much wider than a stroke still hits it.
constexpr qreal kHitMargin = 4.0;
} // namespace

BasicGraphicsItem::BasicGraphicsItem(QGraphicsItem* parent)
    : QObject(nullptr)
    , QAbstractGraphicsShapeItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setItemEditable(true);
}

void BasicGraphicsItem::setItemEditable(bool editable)
{
    m_bEditable = editable;
    setFlag(QGraphicsItem::ItemIsSelectable, editable);
    setFlag(QGraphicsItem::ItemIsMovable, editable);
    if (!editable)
        setSelected(false);
}

QRectF BasicGraphicsItem::boundingRect() const
{
    const qreal margin = qMax(pen().widthF(), 1.0) / 2.0 + kSelectionMargin;
    return shapeRect().normalized().adjusted(-margin, -margin, margin, margin);
}

void BasicGraphicsItem::paintSelection(QPainter* painter) const
{
    if (!isSelected() || !EditMarksShown(scene()))
        return;
    painter->save();
    QPen dash(QColor(0x0E, 0xED, 0xAF), 1, Qt::DashLine);
    dash.setCosmetic(true);
    painter->setPen(dash);
    painter->setBrush(Qt::NoBrush);
    const qreal margin = qMax(pen().widthF(), 1.0) / 2.0 + 1.0;
    painter->drawRect(shapeRect().normalized().adjusted(-margin, -margin, margin, margin));
    painter->restore();
}

QPainterPath BasicGraphicsItem::strokeOf(const QPainterPath& path) const
{
    QPainterPathStroker stroker;
    stroker.setWidth(qMax(pen().widthF(), 1.0) + kHitMargin);
    return stroker.createStroke(path);
}

QPen BasicGraphicsItem::roundPen() const
{
    QPen round = pen();
    round.setCapStyle(Qt::RoundCap);
    round.setJoinStyle(Qt::RoundJoin);
    return round;
}

QVariant BasicGraphicsItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged && scene() && !m_bFinished && isVisible())
        grabMouse();
    return QAbstractGraphicsShapeItem::itemChange(change, value);
}

void BasicGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bFinished) {
        if (m_bEditable)
            QAbstractGraphicsShapeItem::mousePressEvent(event);
        else
            event->ignore();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_bDrawing = true;
    startShape(mapFromScene(event->scenePos()));
    event->accept();
}

void BasicGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_bDrawing) {
        QAbstractGraphicsShapeItem::mouseMoveEvent(event);
        return;
    }
    extendShape(mapFromScene(event->scenePos()));
}

void BasicGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_bDrawing) {
        QAbstractGraphicsShapeItem::mouseReleaseEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    extendShape(mapFromScene(event->scenePos()));
    m_bDrawing = false;
    m_bFinished = true;
    if (scene() && scene()->mouseGrabberItem() == this)
        ungrabMouse();
}

} // namespace Graphics
