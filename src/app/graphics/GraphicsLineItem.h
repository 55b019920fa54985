#pragma once

#include <QLineF>

#include "graphics/BasicGraphicsItem.h"

namespace Graphics {

// A straight line from the press to the release.
class GraphicsLineItem : public BasicGraphicsItem
{
    Q_OBJECT

public:
    explicit GraphicsLineItem(QGraphicsItem* parent = nullptr);

    int type() const override { return LineItemType; }
    // Valid once the end has left the start.
    bool isValid() const override;
    // In item coordinates, from the press to the last point.
    QLineF line() const { return m_line; }

    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QRectF shapeRect() const override;
    void startShape(const QPointF& point) override;
    void extendShape(const QPointF& point) override;

private:
    QLineF m_line;
};

} // namespace Graphics
