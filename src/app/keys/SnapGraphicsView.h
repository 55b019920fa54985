#pragma once

#include <QGraphicsView>

// A picture view that lets every mouse event through to its window, so the
// overlay around it can be dragged and resized by its inside.
class SnapGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit SnapGraphicsView(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
