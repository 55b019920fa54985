#include "window/CXcbNetWmState.h"

#include <QVector>
#include <QWidget>
#include <QWindow>
#include <QX11Info>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {
// The atoms this needs, asked for together and once: an atom lives as long
// as the server, and every round trip waits for a server that may be busy
// with a screen grab (a dozen milliseconds each at the start of a
// recording).
struct Atoms
{
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t above = XCB_ATOM_NONE;
    xcb_atom_t wmCheck = XCB_ATOM_NONE;
};

const Atoms& atoms(xcb_connection_t* c)
{
    static Atoms cached;
    static xcb_connection_t* of = nullptr;
    if (of == c)
        return cached;
    const char* names[] = {"_NET_WM_STATE", "_NET_WM_STATE_ABOVE", "_NET_SUPPORTING_WM_CHECK"};
    xcb_intern_atom_cookie_t cookies[3];
    for (int i = 0; i < 3; ++i)
        cookies[i] = xcb_intern_atom(c, 0, uint16_t(strlen(names[i])), names[i]);
    xcb_atom_t* targets[] = {&cached.state, &cached.above, &cached.wmCheck};
    for (int i = 0; i < 3; ++i) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, cookies[i], nullptr);
        *targets[i] = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
    }
    of = c;
    return cached;
}

bool hasWindowManager(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_atom_t check = atoms(c).wmCheck;
    xcb_get_property_reply_t* p =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool present = p && p->format == 32 && xcb_get_property_value_length(p) >= 4;
    free(p);
    return present;
}

// A mapped window keeps the other states it holds. An unmapped one's
// states are only read when it is mapped, and Qt merges its own into them
// at every show, after this: they are written without asking for the old
// ones, a round trip saved on each window a start shows.
void writeProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t state, xcb_atom_t above, bool on,
                   bool mapped)
{
    QVector<xcb_atom_t> atoms;
    if (mapped) {
        xcb_get_property_reply_t* p =
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
        if (p && p->format == 32) {
            const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(p));
            for (int i = 0; i < xcb_get_property_value_length(p) / 4; ++i)
                if (data[i] != above)
                    atoms << data[i];
        }
        free(p);
    }
    if (on)
        atoms << above;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, uint32_t(atoms.size()),
                        atoms.constData());
}
} // namespace

void CXcbNetWmState::setAbove(QWidget* window, bool above)
{
    xcb_connection_t* c = QX11Info::connection();
    if (!c || !window || !window->windowHandle())
        return;
    const xcb_window_t id = xcb_window_t(window->windowHandle()->winId());
    const xcb_atom_t state = atoms(c).state;
    const xcb_atom_t aboveAtom = atoms(c).above;
    const xcb_window_t root = xcb_window_t(QX11Info::appRootWindow());
    // A mapped window's state belongs to the window manager: it is asked.
    // Unmapped, or with no manager to ask, the property is the state.
    const bool mapped = window->windowHandle()->isVisible();
    if (mapped && hasWindowManager(c, root)) {
        xcb_client_message_event_t ev;
        memset(&ev, 0, sizeof(ev));
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = id;
        ev.type = state;
        ev.data.data32[0] = above ? 1 : 0;
        ev.data.data32[1] = aboveAtom;
        ev.data.data32[3] = 1;   // from an application
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ev));
    } else {
        writeProperty(c, id, state, aboveAtom, above, mapped);
    }
    xcb_flush(c);
}
