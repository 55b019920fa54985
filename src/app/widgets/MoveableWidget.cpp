#include "widgets/MoveableWidget.h"

#include <QMouseEvent>

namespace {

QPoint LocalPos(const QMouseEvent* event)
{
    return QPoint(qRound(event->localPos().x()), qRound(event->localPos().y()));
}

} // namespace

MoveableWidget::MoveableWidget(QWidget* parent)
    : TransparentWidget(parent)
{
    setMouseTracking(true);
}

void MoveableWidget::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = false;
    if (event->button() == Qt::LeftButton) {
        m_bPressed = true;
        m_ptPress = LocalPos(event);
        emit SignalMousePress();
    }
    TransparentWidget::mousePressEvent(event);
}

void MoveableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bPressed = false;
        emit SignalMouseRelease();
    }
    TransparentWidget::mouseReleaseEvent(event);
}

void MoveableWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressed && m_bMoveable) {
        const QPoint pos = LocalPos(event);
        const QRect current = geometry();
        // The press point stays under the pointer: local coordinates shift
        // by the move, so the window follows the difference.
        const int left = int(current.left() - m_ptPress.x() + pos.x());
        const int top = int(current.top() - m_ptPress.y() + pos.y());
        setGeometry(left, top, current.width(), current.height());
    }
    TransparentWidget::mouseMoveEvent(event);
}
