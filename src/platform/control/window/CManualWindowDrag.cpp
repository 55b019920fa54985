#include "window/CManualWindowDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {
CManualWindowDrag* s_current = nullptr;
}

CManualWindowDrag::CManualWindowDrag(QWidget* window, const QPoint& globalPos)
    : m_window(window)
    , m_anchor(globalPos)
    , m_origin(window->pos())
{
    qApp->installEventFilter(this);
}

void CManualWindowDrag::start(QWidget* window, const QPoint& globalPos)
{
    if (!window)
        return;
    // Moves during a drag ask for it again: the drag under way goes on.
    if (s_current && s_current->m_window == window)
        return;
    if (s_current)
        s_current->finish();
    s_current = new CManualWindowDrag(window, globalPos);
}

bool CManualWindowDrag::isDragging(QWidget* window)
{
    return s_current && window && s_current->m_window == window;
}

void CManualWindowDrag::finish()
{
    qApp->removeEventFilter(this);
    if (s_current == this)
        s_current = nullptr;
    deleteLater();
}

bool CManualWindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (s_current != this)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (!m_window || !(me->buttons() & Qt::LeftButton)) {
            finish();
            break;
        }
        // The same move reaches the native window and then the widget: the
        // target position is the same for both.
        m_window->move(m_origin + (me->globalPos() - m_anchor));
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            finish();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
