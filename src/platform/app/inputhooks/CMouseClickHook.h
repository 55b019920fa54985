#pragma once

#include <memory>

#include "inputhooks/IMouseClickSource.h"

// The desktop's global mouse presses, for the click overlays and the click
// rings of a recording. GUI thread.
//
// Test seam: CMouseClickHook::setForTests(std::make_shared<MySource>())
// makes Start and Stop go to that source; setForTests(nullptr) goes back
// to the windowing system's.
class CMouseClickHook
{
public:
    // False when the desktop reports no global clicks.
    static bool Start(IMouseClickSource::Callback onClick);
    static void Stop();

    static void setForTests(std::shared_ptr<IMouseClickSource> source);
};
