#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>

#include <xcb/xcb.h>

#include "shape/IWindowShapeBackend.h"

// The back-end on Qt's xcb platform: the input shape through the X Shape
// extension (it holds with and without a compositing manager), the
// compositing manager as the owner of the screen's _NET_WM_CM_Sn selection,
// its changes through XFixes selection events on Qt's own connection.
class CXcbWindowShapeBackend : public IWindowShapeBackend, public QAbstractNativeEventFilter
{
public:
    CXcbWindowShapeBackend();
    ~CXcbWindowShapeBackend() override;

    void SetInputRegion(WId window, const QVector<QRect>& rects) override;
    void ClearInputRegion(WId window) override;
    QVector<QRect> InputRegion(WId window) override;
    bool CompositorRunning() override;
    void WatchCompositor(std::function<void()> changed) override;
    WId CreatePointerCatcher(const QRect& rect, WId above, PointerSink sink) override;
    void DestroyPointerCatcher(WId catcher) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_atom_t m_compositorAtom = XCB_NONE;
    uint8_t m_xfixesFirstEvent = 0;
    bool m_watching = false;
    // While the selection is watched its owner is known without asking the
    // server again (a round trip at every show of a window that asks).
    bool m_bOwnerKnown = false;
    bool m_bOwned = false;
    std::function<void()> m_changed;
    bool m_filtering = false;
    QHash<xcb_window_t, PointerSink> m_catchers;

    void Filter();
    bool DeliverPointer(const xcb_generic_event_t* event);
};
