#include "window/CNativeWindowState.h"

#include <QWidget>
#include <QEvent>

namespace {
const char* const kStateName = "px_native_window_state";
}

CNativeWindowState::CNativeWindowState(QWidget* window)
    : QObject(window)
{
    setObjectName(QLatin1String(kStateName));
    m_window = window;
    hasShadow = !(window->windowFlags() & Qt::NoDropShadowWindowHint);
    window->installEventFilter(this);
}

void CNativeWindowState::resetNativeSettings()
{
    level = 0;
    hasShadow = !(m_window && (m_window->windowFlags() & Qt::NoDropShadowWindowHint));
}

bool CNativeWindowState::eventFilter(QObject* watched, QEvent* event)
{
    // The X id may be handed out again to the next native window, so the
    // loss of the native window itself is what counts.
    if (watched == m_window && event->type() == QEvent::WinIdChange && !m_window->internalWinId())
        resetNativeSettings();
    return QObject::eventFilter(watched, event);
}

CNativeWindowState* CNativeWindowState::of(QWidget* window, bool create)
{
    if (!window)
        return nullptr;
    auto* state = window->findChild<CNativeWindowState*>(QLatin1String(kStateName), Qt::FindDirectChildrenOnly);
    if (!state && create)
        state = new CNativeWindowState(window);
    return state;
}
