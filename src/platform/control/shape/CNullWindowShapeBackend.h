#pragma once

#include "shape/IWindowShapeBackend.h"

// Platforms without native windows we can shape: the input shape is never
// changed and reads as empty, and no compositing manager is known.
class CNullWindowShapeBackend : public IWindowShapeBackend
{
public:
    void SetInputRegion(WId, const QVector<QRect>&) override {}
    void ClearInputRegion(WId) override {}
    QVector<QRect> InputRegion(WId) override { return {}; }
    bool CompositorRunning() override { return false; }
    void WatchCompositor(std::function<void()>) override {}
    WId CreatePointerCatcher(const QRect&, WId, PointerSink) override { return 0; }
    void DestroyPointerCatcher(WId) override {}
};
