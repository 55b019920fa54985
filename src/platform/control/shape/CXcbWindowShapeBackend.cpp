#include "shape/CXcbWindowShapeBackend.h"

#include <QCoreApplication>
#include <QX11Info>

#include <xcb/shape.h>
#include <xcb/xfixes.h>

#include <cstdlib>

namespace {

xcb_atom_t internAtom(xcb_connection_t* c, const QByteArray& name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    free(reply);
    return atom;
}

} // namespace

CXcbWindowShapeBackend::CXcbWindowShapeBackend()
    : m_connection(QX11Info::connection())
{
    if (!m_connection)
        return;
    m_compositorAtom = internAtom(m_connection, "_NET_WM_CM_S" + QByteArray::number(QX11Info::appScreen()));
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(m_connection, &xcb_xfixes_id);
    if (xfixes && xfixes->present) {
        // Each client states the version it speaks before using XFixes;
        // Qt has done so on this connection, asking again is harmless.
        free(xcb_xfixes_query_version_reply(
            m_connection, xcb_xfixes_query_version(m_connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
            nullptr));
        m_xfixesFirstEvent = xfixes->first_event;
    }
}

CXcbWindowShapeBackend::~CXcbWindowShapeBackend()
{
    if (m_filtering && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void CXcbWindowShapeBackend::Filter()
{
    if (!m_filtering)
        QCoreApplication::instance()->installNativeEventFilter(this);
    m_filtering = true;
}

void CXcbWindowShapeBackend::SetInputRegion(WId window, const QVector<QRect>& rects)
{
    if (!m_connection || !window)
        return;
    QVector<xcb_rectangle_t> xrects;
    xrects.reserve(rects.size());
    for (const QRect& r : rects)
        xrects.append({ int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height()) });
    xcb_shape_rectangles(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         xcb_window_t(window), 0, 0, uint32_t(xrects.size()), xrects.constData());
    xcb_flush(m_connection);
}

void CXcbWindowShapeBackend::ClearInputRegion(WId window)
{
    if (!m_connection || !window)
        return;
    // No mask gives the window its default input shape, all of it.
    xcb_shape_mask(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, xcb_window_t(window), 0, 0, XCB_NONE);
    xcb_flush(m_connection);
}

QVector<QRect> CXcbWindowShapeBackend::InputRegion(WId window)
{
    QVector<QRect> rects;
    if (!m_connection || !window)
        return rects;
    xcb_shape_get_rectangles_reply_t* reply = xcb_shape_get_rectangles_reply(
        m_connection, xcb_shape_get_rectangles(m_connection, xcb_window_t(window), XCB_SHAPE_SK_INPUT), nullptr);
    if (!reply)
        return rects;
    const xcb_rectangle_t* r = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0, n = xcb_shape_get_rectangles_rectangles_length(reply); i < n; ++i)
        rects.append(QRect(r[i].x, r[i].y, r[i].width, r[i].height));
    free(reply);
    return rects;
}

bool CXcbWindowShapeBackend::CompositorRunning()
{
    if (!m_connection || m_compositorAtom == XCB_NONE)
        return false;
    if (m_bOwnerKnown)
        return m_bOwned;
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_compositorAtom), nullptr);
    const bool answered = reply != nullptr;
    const bool owned = answered && reply->owner != XCB_NONE;
    free(reply);
    // Asked after the watch began: a change from here on is told.
    if (m_watching && answered) {
        m_bOwnerKnown = true;
        m_bOwned = owned;
    }
    return owned;
}

void CXcbWindowShapeBackend::WatchCompositor(std::function<void()> changed)
{
    m_changed = std::move(changed);
    if (m_watching || !m_connection || !m_xfixesFirstEvent || m_compositorAtom == XCB_NONE)
        return;
    m_watching = true;
    Filter();
    xcb_xfixes_select_selection_input(m_connection, xcb_window_t(QX11Info::appRootWindow()), m_compositorAtom,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(m_connection);
}

bool CXcbWindowShapeBackend::nativeEventFilter(const QByteArray& eventType, void* message, long*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (!m_catchers.isEmpty() && DeliverPointer(event))
        return true;
    if (!m_changed)
        return false;
    if ((event->response_type & ~0x80) != m_xfixesFirstEvent + XCB_XFIXES_SELECTION_NOTIFY)
        return false;
    const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
    if (notify->selection == m_compositorAtom) {
        // Asked anew: the event's owner field is not the new owner for
        // every kind of change.
        m_bOwnerKnown = false;
        m_changed();
    }
    // Qt may watch selections of its own: the event goes on to it.
    return false;
}

namespace {

// The top-level window that holds ours: the window manager's frame, or the
// window itself where none frames it.
xcb_window_t topLevelOf(xcb_connection_t* c, xcb_window_t window)
{
    xcb_window_t current = window;
    for (int depth = 0; depth < 8; ++depth) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, current), nullptr);
        if (!tree)
            return current;
        const xcb_window_t parent = tree->parent;
        const xcb_window_t root = tree->root;
        free(tree);
        if (parent == root || parent == XCB_NONE)
            return current;
        current = parent;
    }
    return current;
}

Qt::MouseButton buttonOf(uint8_t detail)
{
    switch (detail) {
    case 1: return Qt::LeftButton;
    case 2: return Qt::MiddleButton;
    case 3: return Qt::RightButton;
    default: return Qt::NoButton;
    }
}

Qt::MouseButtons buttonsOf(uint16_t state)
{
    Qt::MouseButtons buttons;
    buttons.setFlag(Qt::LeftButton, state & XCB_BUTTON_MASK_1);
    buttons.setFlag(Qt::MiddleButton, state & XCB_BUTTON_MASK_2);
    buttons.setFlag(Qt::RightButton, state & XCB_BUTTON_MASK_3);
    return buttons;
}

} // namespace

WId CXcbWindowShapeBackend::CreatePointerCatcher(const QRect& rect, WId above, PointerSink sink)
{
    if (!m_connection || rect.isEmpty())
        return 0;
    const xcb_window_t catcher = xcb_generate_id(m_connection);
    // Input-only: nothing is drawn and nothing under it is hidden; no
    // window manager frames it (it is placed by us).
    const uint32_t values[] = { 1, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE
                                       | XCB_EVENT_MASK_POINTER_MOTION };
    xcb_create_window(m_connection, 0, catcher, xcb_window_t(QX11Info::appRootWindow()), int16_t(rect.x()),
                      int16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(m_connection, catcher);
    if (above) {
        const uint32_t stacking[] = { topLevelOf(m_connection, xcb_window_t(above)), XCB_STACK_MODE_ABOVE };
        xcb_configure_window(m_connection, catcher, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
                             stacking);
    }
    xcb_flush(m_connection);
    m_catchers.insert(catcher, std::move(sink));
    Filter();
    return WId(catcher);
}

void CXcbWindowShapeBackend::DestroyPointerCatcher(WId catcher)
{
    if (!m_connection || !m_catchers.remove(xcb_window_t(catcher)))
        return;
    xcb_destroy_window(m_connection, xcb_window_t(catcher));
    xcb_flush(m_connection);
}

bool CXcbWindowShapeBackend::DeliverPointer(const xcb_generic_event_t* event)
{
    const uint8_t type = event->response_type & ~0x80;
    if (type == XCB_BUTTON_PRESS || type == XCB_BUTTON_RELEASE) {
        const auto* e = reinterpret_cast<const xcb_button_press_event_t*>(event);
        const auto it = m_catchers.constFind(e->event);
        if (it == m_catchers.constEnd())
            return false;
        // The state is the one before the event: the button itself changes.
        const Qt::MouseButton button = buttonOf(e->detail);
        Qt::MouseButtons buttons = buttonsOf(e->state);
        buttons.setFlag(button, type == XCB_BUTTON_PRESS);
        // A copy: the receiver may end the catcher.
        const PointerSink sink = it.value();
        if (button != Qt::NoButton)
            sink(type == XCB_BUTTON_PRESS ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                 QPoint(e->root_x, e->root_y), button, buttons);
        return true;
    }
    if (type == XCB_MOTION_NOTIFY) {
        const auto* e = reinterpret_cast<const xcb_motion_notify_event_t*>(event);
        const auto it = m_catchers.constFind(e->event);
        if (it == m_catchers.constEnd())
            return false;
        const PointerSink sink = it.value();
        sink(QEvent::MouseMove, QPoint(e->root_x, e->root_y), Qt::NoButton, buttonsOf(e->state));
        return true;
    }
    return false;
}
