#pragma once

#include <QPointF>

#include "TransparentWidget.h"

// A frameless overlay the user drags by any point of its surface (the
// recording toolbar). Subclasses stop the drag by clearing m_bMoveable.
class MoveableWidget : public TransparentWidget
{
    Q_OBJECT

public:
    explicit MoveableWidget(QWidget* parent = nullptr);

    // Off: the window stays where its owner puts it.
    void SetMoveable(bool moveable) { m_bMoveable = moveable; }

signals:
    void SignalMousePress();
    void SignalMouseRelease();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    bool m_bPressed = false;
    // The press in the window's own coordinates.
    QPointF m_ptPress;
    bool m_bMoveable = true;
};
