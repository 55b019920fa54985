#pragma once

#include <QGraphicsView>

// The view of the frozen screen: it ignores the mouse, so every press, move
// and release over the picture reaches the screenshot window.
class SnapGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit SnapGraphicsView(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
