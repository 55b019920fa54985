#pragma once

#include <QRect>
#include <QVector>
#include <QWindow>

#include <QEvent>

#include <functional>

// What the windowing system holds of a native window's input shape (the
// part of it that takes the pointer) and whether a compositing manager
// draws translucent windows over the desktop. Rectangles are in the
// window's own device pixels. GUI thread.
class IWindowShapeBackend
{
public:
    virtual ~IWindowShapeBackend() = default;

    // Only these rectangles take the pointer; an empty list lets every
    // click reach the windows below.
    virtual void SetInputRegion(WId window, const QVector<QRect>& rects) = 0;
    // The whole window takes the pointer again.
    virtual void ClearInputRegion(WId window) = 0;
    // The input shape as the windowing system holds it now.
    virtual QVector<QRect> InputRegion(WId window) = 0;
    virtual bool CompositorRunning() = 0;
    // changed runs on the GUI thread after a compositing manager started or
    // stopped; one watcher, given once.
    virtual void WatchCompositor(std::function<void()> changed) = 0;

    // A press, move or release on a pointer catcher: global device pixels.
    using PointerSink = std::function<void(QEvent::Type type, const QPoint& global, Qt::MouseButton button,
                                           Qt::MouseButtons buttons)>;
    // A window that takes the pointer over rect (global device pixels) and
    // draws nothing, so the screen under it stays as it is; it lies right
    // above `above` (a window of ours). 0 where there can be none.
    virtual WId CreatePointerCatcher(const QRect& rect, WId above, PointerSink sink) = 0;
    virtual void DestroyPointerCatcher(WId catcher) = 0;
};
