#pragma once

#include <QObject>
#include <QRegion>
#include <QWindow>

#include <memory>

#include "shape/IWindowShapeBackend.h"

class QWidget;
class CPointerCatcher;

// How a window of ours lies over the desktop: the part of it that takes the
// pointer, and whether translucent pixels show the desktop through (a
// compositing manager runs) or are drawn opaque (a bare X server).
//
// The input region is what the pointer meets: elsewhere clicks pass through
// to whatever lies below, with or without a compositing manager. It may be
// set before the native window is shown and is given again each time the
// window is on the screen; it goes with the native window, as the other
// native settings do. Regions are in the window's logical coordinates. The
// visible shape is QWidget::setMask's; the input region is always cut to it. The signal says that a compositing manager started or
// stopped; windows that cut themselves down without one shape themselves
// again. GUI thread only.
//
// Test seam: CWindowShape::setForTests(std::make_shared<MyBackend>())
// makes every call go to that back end; setForTests(nullptr) goes back to
// the windowing system's.
class CWindowShape : public QObject
{
    Q_OBJECT

public:
    static CWindowShape* instance();

    // Only region takes the pointer; an empty region passes every click.
    static void SetInputRegion(QWidget* window, const QRegion& region);
    // The whole window takes the pointer (the default).
    static void ClearInputRegion(QWidget* window);
    // No part of the window takes the pointer while on.
    static void SetPassThrough(QWidget* window, bool passThrough);
    static bool PassesThrough(const QWidget* window);
    // The input region set last, and whether one is set at all.
    static bool HasInputRegion(const QWidget* window);
    static QRegion InputRegion(const QWidget* window);
    // What the windowing system holds now, in logical coordinates (for
    // checks; an unshaped window answers its whole rectangle).
    static QRegion NativeInputRegion(QWidget* window);

    static bool CompositorRunning();

    static void setForTests(std::shared_ptr<IWindowShapeBackend> backend);

Q_SIGNALS:
    void SignalCompositorChanged(bool running);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CPointerCatcher;

    CWindowShape();
    static void Apply(QWidget* window);
    static WId CreatePointerCatcher(const QRect& deviceRect, WId above, IWindowShapeBackend::PointerSink sink);
    static void DestroyPointerCatcher(WId catcher);
};
