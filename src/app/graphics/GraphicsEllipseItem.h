#pragma once

#include "graphics/GraphicsRectItem.h"

namespace Graphics {

// The ellipse inscribed in a dragged rectangle.
class GraphicsEllipseItem : public GraphicsRectItem
{
    Q_OBJECT

public:
    explicit GraphicsEllipseItem(QGraphicsItem* parent = nullptr);

    int type() const override { return EllipseItemType; }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

} // namespace Graphics
