#include "keys/SnapGraphicsView.h"

#include <QMouseEvent>

SnapGraphicsView::SnapGraphicsView(QWidget* parent)
    : QGraphicsView(parent)
{
}

void SnapGraphicsView::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
}

void SnapGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
}

void SnapGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}
