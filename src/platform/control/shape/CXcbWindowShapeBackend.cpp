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
    if (m_watching && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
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
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_compositorAtom), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    free(reply);
    return owned;
}

void CXcbWindowShapeBackend::WatchCompositor(std::function<void()> changed)
{
    m_changed = std::move(changed);
    if (m_watching || !m_connection || !m_xfixesFirstEvent || m_compositorAtom == XCB_NONE)
        return;
    m_watching = true;
    QCoreApplication::instance()->installNativeEventFilter(this);
    xcb_xfixes_select_selection_input(m_connection, xcb_window_t(QX11Info::appRootWindow()), m_compositorAtom,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(m_connection);
}

bool CXcbWindowShapeBackend::nativeEventFilter(const QByteArray& eventType, void* message, long*)
{
    if (eventType != "xcb_generic_event_t" || !m_changed)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != m_xfixesFirstEvent + XCB_XFIXES_SELECTION_NOTIFY)
        return false;
    const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
    if (notify->selection == m_compositorAtom)
        m_changed();
    // Qt may watch selections of its own: the event goes on to it.
    return false;
}
