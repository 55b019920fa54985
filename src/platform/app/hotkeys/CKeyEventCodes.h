#pragma once

#include <QList>

#include <functional>

class QKeyEvent;

// The key codes (key plus modifiers, as QKeySequence takes them) that one
// key event can stand for on the current keyboard layout: with Shift held,
// the "A" key is both Shift+A and the character it types shifted. Backed by
// the toolkit's own key mapper, which reads the X keyboard map on xcb; an
// event without a native scan code (a synthetic one) stands for its key and
// modifiers alone. GUI thread only.
class CKeyEventCodes
{
public:
    // Empty when the event's physical key has no symbol on the layout.
    static QList<int> PossibleKeys(QKeyEvent* event);

    using Lookup = std::function<QList<int>(QKeyEvent*)>;
    // Test seam: replaces the lookup; an empty function restores the real one.
    static void setForTests(Lookup lookup);
};
