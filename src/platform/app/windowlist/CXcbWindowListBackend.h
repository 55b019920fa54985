#pragma once

#include "windowlist/IWindowListBackend.h"

#include <xcb/xcb.h>

// The window list of an X server, on the toolkit's own connection: the
// window manager's stacking list (_NET_CLIENT_LIST_STACKING) where one keeps
// it, else the root's children as the server stacks them; only viewable
// windows. Rectangles are the outermost frame below the root, turned from
// device pixels into Qt's logical pixels by the screen they lie on.
class CXcbWindowListBackend : public IWindowListBackend
{
public:
    CXcbWindowListBackend();

    QList<WId> Windows() override;
    QRect WindowGeometry(WId id) override;
    QString WindowTitle(WId id) override;
    QList<QRect> Docks() override;

private:
    xcb_atom_t Atom(const char* name);
    QList<xcb_window_t> StackingList();
    QList<xcb_window_t> RootChildren();
    bool IsViewable(xcb_window_t window);
    // The window's ancestor that is a child of the root: the frame a
    // reparenting window manager put around it, or the window itself.
    xcb_window_t TopFrame(xcb_window_t window);
    bool IsDock(xcb_window_t window);
    bool ReadText(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, QByteArray& text, xcb_atom_t* gotType);

    xcb_connection_t* m_pConnection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};
