#pragma once

#include <QElapsedTimer>

#include <functional>

// Lets the screen catch up with our own window changes before a picture of
// it is taken: a window we hid is gone from the screen, and what lay under
// it has been painted again (by a compositing manager, or by the windows
// below answering their expose), before the first frame or the frozen
// screenshot is grabbed. Without it a hidden overlay or the main view can
// still be in the first pictures.
//
// On X11 the hide requests are flushed and the server is asked for a reply,
// so it has carried them out; then the screen is given a moment to repaint
// while the event loop runs without user input. Elsewhere nothing is done.
// The moment counts from the flush, so work that grabs nothing (opening the
// encoders) can run inside it: construct, do that work, then Finish().
// GUI thread.
class CScreenSettle
{
public:
    using Settler = std::function<void()>;

    // Flushes our window changes and starts the allowance.
    CScreenSettle();
    // Waits what is left of the allowance. A second call returns at once.
    void Finish();

    // The flush and the whole wait in one.
    static void Settle();

    // Tests take the wait: the settler runs in Finish's place. An empty
    // settler goes back to the windowing system's.
    static void setForTests(Settler settler);

    // Long enough for a compositing manager's next repaint and for the
    // windows below to repaint what was uncovered on a busy machine (where
    // 120 ms let a corner of the region overlay into a first frame); every
    // millisecond more delays the start of a recording, though work that
    // grabs nothing runs inside it.
    static constexpr int kRepaintAllowanceMs = 170;

private:
    QElapsedTimer m_clock;
    bool m_bFinished = false;
};
