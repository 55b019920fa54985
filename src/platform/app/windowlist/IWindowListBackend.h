#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWindow>

// What the windowing system tells of the desktop's top-level windows. Ids
// are the windowing system's, equal to QWidget::winId() for the program's
// own windows. Rectangles are in logical pixels, the space of
// QScreen::geometry(). GUI thread.
class IWindowListBackend
{
public:
    virtual ~IWindowListBackend() = default;

    // The windows on screen, frontmost first.
    virtual QList<WId> Windows() = 0;
    // The window with its frame; empty for a window that is gone.
    virtual QRect WindowGeometry(WId id) = 0;
    // Empty for a window without a title or one that is gone.
    virtual QString WindowTitle(WId id) = 0;
    // Where the desktop's docks are (panels, trays: windows that ask to be
    // kept above the others along an edge), with their frames, whether or
    // not they keep a band of the screen free; none known by default.
    virtual QList<QRect> Docks() { return {}; }
};
