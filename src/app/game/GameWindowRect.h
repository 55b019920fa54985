#pragma once

#include <QMap>
#include <QRect>
#include <QVariant>
#include <QWindow>

// Where a game recording's window lies: its rectangle on the desktop, read
// from the window list, and the capture rectangle the engine gets.
class GameWindowRect
{
public:
    // A window that reports an unusable rectangle (being mapped, or moved
    // off the desktop) gets this long to settle before it is read again.
    static constexpr int kSettleMs = 500;

    // Positive size, left and top not negative.
    static bool IsUsable(const QRect& rect);
    // The window (logical pixels, global) relative to the desktop's top-left
    // corner and clipped to the desktop.
    static QRect ToDesktop(const QRect& window, const QRect& desktop);
    // The left and top edges moved in by one pixel, then scaled to device
    // pixels (truncating).
    static QRect CaptureRect(const QRect& onDesktop, double scale);
    // The stored video settings with a new file in the record cache and the
    // capture rectangle. No screen index nor desktop flag: the engine takes
    // the first screen, cropped to the rectangle.
    static QMap<QString, QVariant> RecordOption(const QRect& capture);

    // Reads the window's rectangle on the desktop (all screens). When the
    // first reading is unusable it waits kSettleMs in a local event loop
    // and reads again. Returns false, reading nothing, while another call is
    // still waiting: a second REC or hot key during the wait starts nothing.
    static bool Read(WId id, QRect& onDesktop);
    static bool IsWaiting();
};
