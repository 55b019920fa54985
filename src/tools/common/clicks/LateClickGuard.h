#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>

class QStackedWidget;

// A tool's panel puts its pages' buttons in the same places: the result's
// "Open File" where the progress page's "Cancel" was, "Retry" or "NO" where
// a moment ago the user aimed at something else. A press on a button of a
// page that has just come up, at the very spot where the pointer stood when
// the page came, is a late click meant for the page before and is ignored;
// a press after the pointer moved, or after a moment, is the user's own.
// GUI thread.
class LateClickGuard : public QObject
{
public:
    // Watches the buttons the stack's pages hold at this call; a change of
    // page, or the stack coming into view, starts the moment.
    explicit LateClickGuard(QStackedWidget* stack);

    // Long enough for a click already on its way when the page changed (a
    // hand answers a new sight in a quarter second or more, and a double
    // click's second press comes within this), short enough that a quick
    // but deliberate click is rarely lost, and then only at a pointer that
    // did not move.
    static constexpr int kQuietMs = 600;
    // The pointer counts as not moved within this many pixels either way.
    static constexpr int kStillPx = 3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PageCame();

    QStackedWidget* m_pStack = nullptr;
    QElapsedTimer m_sinceChange;
    QPoint m_pointerAtChange;
};
