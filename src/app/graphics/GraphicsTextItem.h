#pragma once

#include <QGraphicsTextItem>

#include "graphics/BasicGraphicsItem.h"

namespace Graphics {

// A text box typed in place. Like the shapes it may be added while the scene
// handles the press that should reach it, so it takes the mouse when it
// enters a scene and gives it back on the release; a press gives it the
// keyboard focus.
class GraphicsTextItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    explicit GraphicsTextItem(QGraphicsItem* parent = nullptr);

    int type() const override { return TextItemType; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

Q_SIGNALS:
    // The keyboard focus went elsewhere.
    void lostFocus(Graphics::GraphicsTextItem* item);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool m_bPressSeen = false;
};

} // namespace Graphics
