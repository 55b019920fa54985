/*
 * Swallows mouse presses that reach a stack's buttons just after its page changed. PageCame stamps
 * the time and the pointer's position, on a change of page or a Show event of the stack, and
 * eventFilter measures later presses against that stamp.
 */
#include "clicks/LateClickGuard.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>

LateClickGuard::LateClickGuard(QStackedWidget* stack)
    : QObject(stack)
    , m_pStack(stack)
{
    stack->installEventFilter(this);
    for (QPushButton* button : stack->findChildren<QPushButton*>())
        button->installEventFilter(this);
    connect(stack, &QStackedWidget::currentChanged, this, &LateClickGuard::PageCame);
}

void LateClickGuard::PageCame()
{
    m_sinceChange.start();
    m_pointerAtChange = QCursor::pos();
}

bool LateClickGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pStack) {
        if (event->type() == QEvent::Show)
            PageCame();
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    // Before the first stamp the timer is invalid and presses pass, as does one at exactly 600 ms.
    if (!m_sinceChange.isValid() || m_sinceChange.elapsed() >= kQuietMs)
        return false;
    const QPoint at = static_cast<QMouseEvent*>(event)->globalPos();
    // With the stamp at (100, 100), a press at (103, 97) is swallowed and one at (104, 100) goes
    // through.
    return qAbs(at.x() - m_pointerAtChange.x()) <= kStillPx && qAbs(at.y() - m_pointerAtChange.y()) <= kStillPx;
}
