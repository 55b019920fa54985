#include "window/CWindowStacking.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {
// When the program last showed or raised a window (CWindowStacking's count).
const char kTurnProperty[] = "_px_stacking_turn";
}

#include "window/CNativeWindowLayer.h"
#include "window/CNativeWindowState.h"
#include "window/CXcbNetWmState.h"

CWindowStacking::CWindowStacking()
    : QObject(qApp)
{
    qApp->installEventFilter(this);
}

CWindowStacking* CWindowStacking::instance()
{
    static CWindowStacking* s_instance = new CWindowStacking;
    return s_instance;
}

void CWindowStacking::restackSoon()
{
    if (m_pending)
        return;
    m_pending = true;
    // After the event that showed a window, so that its map request is
    // ahead of the restacking.
    QMetaObject::invokeMethod(this, "restack", Qt::QueuedConnection);
}

bool CWindowStacking::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::ZOrderChange) && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow()) {
        auto* window = static_cast<QWidget*>(watched);
        window->setProperty(kTurnProperty, ++m_nTurn);
        if (type == QEvent::Show) {
            // A window manager drops the state of a withdrawn window: it is
            // given again before the window is mapped.
            const CNativeWindowState* state = CNativeWindowState::of(window, false);
            if (state && state->level > 0)
                CXcbNetWmState::setAbove(window, true);
        }
        if (!m_raised.contains(window))
            m_raised << window;
        restackSoon();
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// The visible dialogs that belong to the window, each followed by its own:
// a raised window would otherwise cover the dialog it dims for (a window
// manager keeps a window's dialogs above it; the X server alone does not).
void appendDialogsOf(QWidget* window, QList<QWidget*>& order)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if ((type == Qt::Dialog || type == Qt::Sheet) && w->isVisible() && w->windowHandle() && w->parentWidget()
            && w->parentWidget()->window() == window && !order.contains(w)) {
            order << w;
            appendDialogsOf(w, order);
        }
    }
}

} // namespace

void CWindowStacking::restack()
{
    m_pending = false;
    QList<QWidget*> order;
    for (const QPointer<QWidget>& window : qAsConst(m_raised))
        if (window && window->isVisible())
            appendDialogsOf(window, order);
    m_raised.clear();
    struct Entry { QWidget* window; int level; };
    std::vector<Entry> raised;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->windowHandle())
            continue;
        int level = 0;
        if (const CNativeWindowState* state = CNativeWindowState::of(w, false))
            level = state->level;
        // Menus and tool tips sit at the pop-up level, above the floating one.
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip)
            level = qMax(level, CNativeWindowLayer::PopUpMenuLevel);
        if (level > 0)
            raised.push_back({ w, level });
    }
    std::stable_sort(raised.begin(), raised.end(), [](const Entry& a, const Entry& b) {
        if (a.level != b.level)
            return a.level < b.level;
        return a.window->property(kTurnProperty).toULongLong() < b.window->property(kTurnProperty).toULongLong();
    });
    for (const Entry& e : raised) {
        QList<QWidget*> dialogs;
        appendDialogsOf(e.window, dialogs);
        for (QWidget* w : dialogs + QList<QWidget*>{e.window})
            order.removeAll(w);
        order << e.window << dialogs;
    }
    for (QWidget* window : order)
        window->windowHandle()->raise();
}
