#pragma once

#include <QObject>

class QWidget;

// The target of a styled window's zoom button: the button switches full
// screen on and off instead of maximising. The close button of a window that
// must not close through it is sent to closeButtonAction, which does nothing.
class ButtonPasser : public QObject
{
    Q_OBJECT

public:
    explicit ButtonPasser(QObject* parent = nullptr);

    // Not owned. Without a window the zoom button does nothing.
    QWidget* window() const { return m_window; }
    void setWindow(QWidget* window) { m_window = window; }

    // Full screen on; or off, with the window's onRestoreFromFullScreen()
    // one second later. Not on for a window that cannot fill its screen.
    void zoomButtonAction();
    static void closeButtonAction();

    // Whether full screen would fill the window's screen: a window held
    // below the screen's size (a fixed size, or a maximum) would only be
    // moved into the corner and marked full screen.
    static bool canFillScreen(const QWidget* window);

    // Time the window is given to leave full screen before its title bar
    // look is restored.
    static constexpr int RestoreDelayMs = 1000;

private:
    QWidget* m_window = nullptr;
};
