#pragma once

#include <QAbstractGraphicsShapeItem>
#include <QObject>
#include <QPointF>

namespace Graphics {

// Type numbers of the drawable items, above QGraphicsItem::UserType. The
// text item's number is fixed: the canvas tells text items apart by it.
enum ItemType
{
    RectItemType = QGraphicsItem::UserType + 1,
    EllipseItemType = QGraphicsItem::UserType + 2,
    TextItemType = QGraphicsItem::UserType + 3,
    LineItemType = QGraphicsItem::UserType + 4,
    ArrowItemType = QGraphicsItem::UserType + 5,
    PencilItemType = QGraphicsItem::UserType + 6,
};

// A shape drawn with the mouse. The item is made empty at the origin of its
// scene and builds its shape from the left press, the moves and the release
// that follow, in scene coordinates. It is usually added to the scene while
// the scene handles the very press that should start it, before that press
// is dispatched, and has no area under the cursor yet: so it takes the mouse
// as soon as it enters a scene and gives it back on the release.
//
// Once drawn, a shape that is not editable lets every press go on to the
// items below it; an editable one can be selected and moved.
class BasicGraphicsItem : public QObject, public QAbstractGraphicsShapeItem
{
    Q_OBJECT

public:
    explicit BasicGraphicsItem(QGraphicsItem* parent = nullptr);

    void setItemEditable(bool editable);
    bool itemEditable() const { return m_bEditable; }

    // False while the item holds no drawn shape (nothing but a press).
    virtual bool isValid() const = 0;
    // True from the release that ended the drawing.
    bool isFinished() const { return m_bFinished; }

    QRectF boundingRect() const override;

protected:
    // The subclass's shape, without the pen.
    virtual QRectF shapeRect() const = 0;
    virtual void startShape(const QPointF& point) = 0;
    virtual void extendShape(const QPointF& point) = 0;

    // The selection mark around the shape.
    void paintSelection(QPainter* painter) const;
    // The area a press hits on a thin stroke: the stroke, a little wider.
    QPainterPath strokeOf(const QPainterPath& path) const;
    // The pen the stroke-like shapes draw with: round ends and corners.
    QPen roundPen() const;

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

    // Geometry is about to change: the item's old area gets repainted.
    void shapeAboutToChange() { prepareGeometryChange(); }

private:
    bool m_bEditable = true;
    bool m_bDrawing = false;
    bool m_bFinished = false;
};

} // namespace Graphics
