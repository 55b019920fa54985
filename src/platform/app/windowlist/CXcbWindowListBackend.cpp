/*
 * Answers window queries with blocking X requests on Qt's connection. Windows takes the stacking
 * order and keeps what is viewable; Docks filters that list by window type and asks WindowGeometry
 * for each rectangle, which climbs to the frame, measures it in device pixels and converts it to
 * logical ones. A window can vanish between two requests, so every reply is checked for null and a
 * missing one gives an empty result. The public methods also return empty results when there is no
 * X11 connection.
 */
#include "windowlist/CXcbWindowListBackend.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QX11Info>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The longest title read, in bytes; longer ones are cut (nobody shows more).
constexpr uint32_t kTitleWords = 1024;
// The most windows a stacking list is read for.
constexpr uint32_t kListWords = 65536;
// The most types a window names (it names one or two).
constexpr uint32_t kTypeWords = 32;

// XCB allocates replies with malloc and leaves them to the caller, so they are released with free;
// a null reply is held without a call to it.
template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
XcbReply<T> own(T* reply)
{
    return XcbReply<T>(reply, &std::free);
}

// Qt keeps each screen's top-left corner unscaled and divides the distances
// from it by the screen's ratio: the same mapping, for a native point.
QPointF toLogical(const QPoint& native, const QScreen* screen)
{
    // With a screen at (1920, 0) and ratio 2, the native point (2120, 100) lies (200, 100) from
    // the corner and becomes (2020, 50).
    const QPointF origin = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio();
    return origin + (QPointF(native) - origin) / ratio;
}

const QScreen* screenOfNative(const QPoint& native)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const QRect logical = screen->geometry();
        // Only the size is scaled: a logical 1920x1080 screen at ratio 2 covers 3840x2160 native
        // pixels from the same corner. A point outside all screens falls to the primary one.
        const QRect nativeRect(logical.topLeft(), logical.size() * screen->devicePixelRatio());
        if (nativeRect.contains(native))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

CXcbWindowListBackend::CXcbWindowListBackend()
{
    // On another platform the connection stays null, which the public methods test before any
    // request.
    if (QX11Info::isPlatformX11()) {
        m_pConnection = QX11Info::connection();
        m_root = QX11Info::appRootWindow();
    }
}

xcb_atom_t CXcbWindowListBackend::Atom(const char* name)
{
    // Shared by all instances; it spares a round trip to the server for each name already found.
    static QHash<QByteArray, xcb_atom_t> cache;
    const QByteArray key(name);
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    // The 1 asks only for an existing atom, so a lookup never creates one on the server and an
    // unknown name gives XCB_ATOM_NONE.
    auto reply = own(xcb_intern_atom_reply(
        m_pConnection, xcb_intern_atom(m_pConnection, 1, uint16_t(std::strlen(name)), name), nullptr));
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // Only atoms that exist are kept: a window manager started later
    // creates its own.
    if (atom != XCB_ATOM_NONE)
        cache.insert(key, atom);
    return atom;
}

QList<xcb_window_t> CXcbWindowListBackend::StackingList()
{
    QList<xcb_window_t> list;
    const xcb_atom_t property = Atom("_NET_CLIENT_LIST_STACKING");
    if (property == XCB_ATOM_NONE)
        return list;
    auto reply = own(xcb_get_property_reply(
        m_pConnection, xcb_get_property(m_pConnection, 0, m_root, property, XCB_ATOM_WINDOW, 0, kListWords), nullptr));
    // A property that is not set comes back with no type and format 0, so it ends here as an empty
    // list.
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_WINDOW)
        return list;
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an id takes four, so 12 bytes hold three windows.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        list.append(ids[i]);
    return list;
}

QList<xcb_window_t> CXcbWindowListBackend::RootChildren()
{
    QList<xcb_window_t> list;
    auto tree = own(xcb_query_tree_reply(m_pConnection, xcb_query_tree(m_pConnection, m_root), nullptr));
    if (!tree)
        return list;
    const xcb_window_t* ids = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < count; ++i)
        list.append(ids[i]);
    return list;
}

bool CXcbWindowListBackend::IsViewable(xcb_window_t window)
{
    auto attributes = own(xcb_get_window_attributes_reply(
        m_pConnection, xcb_get_window_attributes(m_pConnection, window), nullptr));
    // Viewable means that the window and all its ancestors are mapped, which drops clients inside
    // an unmapped frame. Input-only windows can be mapped too, but have nothing to show.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
           attributes->_class != XCB_WINDOW_CLASS_INPUT_ONLY;
}

QList<WId> CXcbWindowListBackend::Windows()
{
    QList<WId> result;
    if (!m_pConnection)
        return result;
    // Both lists run bottom to top.
    QList<xcb_window_t> stack = StackingList();
    // Taken both when no window manager keeps the list and when the list is empty. The root's
    // children are then frames or unmanaged windows rather than clients.
    if (stack.isEmpty())
        stack = RootChildren();
    // Walked backwards to put the frontmost first: a stack of A, B, C gives C, B, A.
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        if (IsViewable(*it))
            result.append(WId(*it));
    }
    return result;
}

xcb_window_t CXcbWindowListBackend::TopFrame(xcb_window_t window)
{
    xcb_window_t current = window;
    // A window manager nests a client a few levels deep at most; the bound
    // only guards against a tree that changes while it is walked.
    for (int depth = 0; depth < 16; ++depth) {
        auto tree = own(xcb_query_tree_reply(m_pConnection, xcb_query_tree(m_pConnection, current), nullptr));
        if (!tree)
            return XCB_WINDOW_NONE;
        // For a client inside a frame, the first pass moves up to the frame and the second finds
        // the root as its parent and returns the frame. The root itself has no parent and is
        // returned as it is.
        if (tree->parent == m_root || tree->parent == XCB_WINDOW_NONE)
            return current;
        current = tree->parent;
    }
    return current;
}

QRect CXcbWindowListBackend::WindowGeometry(WId id)
{
    if (!m_pConnection || id == 0)
        return {};
    const xcb_window_t frame = TopFrame(xcb_window_t(id));
    if (frame == XCB_WINDOW_NONE)
        return {};
    auto geometry = own(xcb_get_geometry_reply(m_pConnection, xcb_get_geometry(m_pConnection, frame), nullptr));
    if (!geometry)
        return {};
    // The geometry's own x and y are relative to the parent, so the position is asked for in root
    // coordinates. The translated point (0, 0) is the corner inside the border.
    auto origin = own(xcb_translate_coordinates_reply(
        m_pConnection, xcb_translate_coordinates(m_pConnection, frame, m_root, 0, 0), nullptr));
    if (!origin)
        return {};
    // The frame's border belongs to what the user sees of the window.
    const int border = geometry->border_width;
    // An inner corner at (102, 52) with border 2 and size 800x600 gives (100, 50) and 804x604.
    const QRect native(origin->dst_x - border, origin->dst_y - border, geometry->width + 2 * border,
                       geometry->height + 2 * border);
    // A window across two screens is scaled as a whole by the screen that holds its centre.
    const QScreen* screen = screenOfNative(native.center());
    // Without any screen there is no ratio to divide by, and the rectangle stays in device pixels.
    if (!screen)
        return native;
    const QPointF topLeft = toLogical(native.topLeft(), screen);
    // This is the corner just past the last pixel, not QRect::bottomRight(), so that windows which
    // touch natively round to the same edge.
    const QPointF bottomRight = toLogical(native.topLeft() + QPoint(native.width(), native.height()), screen);
    // QRect's second corner is inclusive, hence the -1. At ratio 1.5 from origin 0, a native x of
    // 100 and width of 301 give edges 66.67 and 267.33, rounded to 67 and 267: the rectangle spans
    // 67 to 266, a width of 200.
    return QRect(QPoint(int(std::lround(topLeft.x())), int(std::lround(topLeft.y()))),
                 QPoint(int(std::lround(bottomRight.x())) - 1, int(std::lround(bottomRight.y())) - 1));
}

bool CXcbWindowListBackend::IsDock(xcb_window_t window)
{
    const xcb_atom_t property = Atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t dock = Atom("_NET_WM_WINDOW_TYPE_DOCK");
    // If either atom does not exist on the server, no window can carry the dock type.
    if (property == XCB_ATOM_NONE || dock == XCB_ATOM_NONE)
        return false;
    auto reply = own(xcb_get_property_reply(
        m_pConnection, xcb_get_property(m_pConnection, 0, window, property, XCB_ATOM_ATOM, 0, kTypeWords), nullptr));
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM)
        return false;
    const auto* types = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    // A window may list several types in order of preference; the dock type counts at any place.
    return std::find(types, types + count, dock) != types + count;
}

QList<QRect> CXcbWindowListBackend::Docks()
{
    QList<QRect> docks;
    if (!m_pConnection)
        return docks;
    for (WId id : Windows()) {
        if (IsDock(xcb_window_t(id))) {
            const QRect frame = WindowGeometry(id);
            // A dock that closed since the list was read has an empty rectangle and is left out.
            if (!frame.isEmpty())
                docks.append(frame);
        }
    }
    return docks;
}

bool CXcbWindowListBackend::ReadText(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, QByteArray& text,
                                     xcb_atom_t* gotType)
{
    // Atom gives this for a name the server does not know, so there is nothing to ask for.
    if (property == XCB_ATOM_NONE)
        return false;
    auto reply = own(xcb_get_property_reply(
        m_pConnection, xcb_get_property(m_pConnection, 0, window, property, type, 0, kTitleWords), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 8)
        return false;
    // The value has no terminating zero, so it is copied by its length, before the reply is freed.
    text = QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
    if (gotType)
        *gotType = reply->type;
    return true;
}

QString CXcbWindowListBackend::WindowTitle(WId id)
{
    if (!m_pConnection || id == 0)
        return {};
    QByteArray text;
    if (ReadText(xcb_window_t(id), Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), text, nullptr))
        return QString::fromUtf8(text);
    xcb_atom_t type = XCB_ATOM_NONE;
    // Any type is accepted here, because the type that comes back decides how the bytes are
    // decoded.
    if (!ReadText(xcb_window_t(id), XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, text, &type))
        return {};
    // WM_NAME in the STRING type is Latin-1; programs that write UTF-8 or
    // compound text there mostly stay within ASCII, which both read alike.
    return type == XCB_ATOM_STRING ? QString::fromLatin1(text) : QString::fromUtf8(text);
}
