#pragma once

#include <QPainter>
#include <QTest>
#include <QWidget>

#include "XSessionTools.h"

namespace PxX {

// A plain window of the desktop, filled with one colour, that counts the
// presses it receives: what lies under an overlay.
class PatternWindow : public QWidget
{
public:
    PatternWindow(const QRect& geometry, QColor colour)
        : m_colour(colour)
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(geometry);
    }
    int presses = 0;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_colour); }
    void mousePressEvent(QMouseEvent*) override { ++presses; }

private:
    QColor m_colour;
};

// Shows and raises the window and waits until the server has it on screen.
inline bool showAndWait(QWidget* w, int settleMs = 50)
{
    w->show();
    w->raise();
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    sync();
    QTest::qWait(settleMs);
    return true;
}

} // namespace PxX
