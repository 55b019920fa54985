#pragma once

#include <QPainterPath>

#include "graphics/BasicGraphicsItem.h"

namespace Graphics {

// A free-hand stroke through every point the mouse passed.
class GraphicsPencilItem : public BasicGraphicsItem
{
    Q_OBJECT

public:
    explicit GraphicsPencilItem(QGraphicsItem* parent = nullptr);

    int type() const override { return PencilItemType; }
    // Valid once the stroke has left its first point.
    bool isValid() const override;
    QPainterPath path() const { return m_path; }

    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QRectF shapeRect() const override;
    void startShape(const QPointF& point) override;
    void extendShape(const QPointF& point) override;

private:
    QPainterPath m_path;
};

} // namespace Graphics
