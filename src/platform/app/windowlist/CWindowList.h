#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWindow>

#include <memory>

class IWindowListBackend;

// The desktop's top-level windows, for snapping a selection to a window and
// for picking a window to record. GUI thread.
//
// One unit for every caller: rectangles are in logical pixels, global, the
// space of QScreen::geometry() and of widget geometry. A caller that needs
// device pixels scales the rectangle itself (it must not divide it again).
//
// Test seam: CWindowList::setForTests(std::make_shared<MyBackend>()) makes
// every call go to that back end; setForTests(nullptr) goes back to the
// windowing system's.
class CWindowList
{
public:
    // One id per window on screen (mapped and viewable), frontmost first;
    // ids equal QWidget::winId() for the program's own windows.
    static QList<WId> windows();
    // The window's rectangle including its frame; empty when it is gone.
    static QRect windowGeometry(WId id);
    // The window's title (UTF-8 titles kept); empty when it has none.
    static QString windowTitle(WId id);
    // The docks on screen (panels and trays), frames included: also those
    // that keep no band of the screen free, which the work area leaves out.
    static QList<QRect> docks();

    static void setForTests(std::shared_ptr<IWindowListBackend> backend);
};
