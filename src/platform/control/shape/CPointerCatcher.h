#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWindow>

class QWidget;

// An invisible window over a rectangle that takes the pointer for a widget
// of ours and hands it the presses, moves and releases as mouse events.
// It draws nothing and hides nothing: without a compositing manager the
// widget can stay cut to what it shows, while the screen between its marks
// is the live screen, and the strokes over it still reach the widget.
// It lies right above the widget's window, below our raised windows.
// GUI thread only; the events go through CWindowShape's back-end.
class CPointerCatcher : public QObject
{
    Q_OBJECT

public:
    explicit CPointerCatcher(QWidget* target);
    ~CPointerCatcher() override;

    // Over rect (global logical coordinates); again to move it.
    void Show(const QRect& rect);
    void Hide();
    bool IsShown() const { return m_catcher != 0; }
    QRect Rect() const { return m_rect; }

Q_SIGNALS:
    // After each event handed to the widget.
    void SignalDelivered(QEvent::Type type);

private:
    void Deliver(QEvent::Type type, const QPoint& global, Qt::MouseButton button, Qt::MouseButtons buttons);

    QPointer<QWidget> m_target;
    // The widget a press went to keeps the moves and the release.
    QPointer<QWidget> m_pressed;
    WId m_catcher = 0;
    QRect m_rect;
};
