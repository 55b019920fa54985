#pragma once

#include "graphics/BasicGraphicsItem.h"

namespace Graphics {

// A rectangle dragged from the press to the release, outline only.
class GraphicsRectItem : public BasicGraphicsItem
{
    Q_OBJECT

public:
    explicit GraphicsRectItem(QGraphicsItem* parent = nullptr);

    int type() const override { return RectItemType; }
    // Valid once the drag spans both directions.
    bool isValid() const override;
    // Normalised, in item coordinates.
    QRectF rect() const { return shapeRect(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QRectF shapeRect() const override;
    void startShape(const QPointF& point) override;
    void extendShape(const QPointF& point) override;

private:
    QPointF m_start;
    QPointF m_end;
};

} // namespace Graphics
