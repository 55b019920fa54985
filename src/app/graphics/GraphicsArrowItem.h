#pragma once

#include <QPolygonF>

#include "graphics/GraphicsLineItem.h"

namespace Graphics {

// A line with a filled head at its end (where the mouse was released).
class GraphicsArrowItem : public GraphicsLineItem
{
    Q_OBJECT

public:
    explicit GraphicsArrowItem(QGraphicsItem* parent = nullptr);

    int type() const override { return ArrowItemType; }
    // The head's triangle, tip first; empty while the line has no length.
    QPolygonF head() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

} // namespace Graphics
