#pragma once

#include "window/CNativeWindowLayer.h"

// The back-end on Qt's xcb platform. Levels above the normal one keep the
// window above others (the window manager's "above" state, and restacking
// where no window manager honours it); click-through is an empty input shape
// (CWindowShape); the shadow is a
// stored setting; a drag is handed to the window manager and done by hand
// where none answers.
class CXcbNativeWindowLayer : public CNativeWindowLayer
{
public:
    QWidget* nativeWindow(QWidget* widget) override;

    int level(QWidget* window) const override;
    void setLevel(QWidget* window, int level) override;
    bool ignoresMouseEvents(QWidget* window) const override;
    void setIgnoresMouseEvents(QWidget* window, bool ignore) override;
    bool hasShadow(QWidget* window) const override;
    void setHasShadow(QWidget* window, bool shadow) override;
    void invalidateShadow(QWidget* window) override;
    void performWindowDrag(QWidget* window, const QPoint& globalPos) override;

    int styleMask(QWidget* window) const override;
    void setStyleMask(QWidget* window, int mask) override;
    bool titleHidden(QWidget* window) const override;
    void setTitleHidden(QWidget* window, bool hidden) override;
    bool titlebarTransparent(QWidget* window) const override;
    void setTitlebarTransparent(QWidget* window, bool transparent) override;
    bool isMovable(QWidget* window) const override;
    void setMovable(QWidget* window, bool movable) override;
    QColor backgroundColor(QWidget* window) const override;
    void setBackgroundColor(QWidget* window, const QColor& color) override;
    bool isOpaque(QWidget* window) const override;
    void setOpaque(QWidget* window, bool opaque) override;

    CWindowButton* standardWindowButton(QWidget* window, WindowButton which) override;
    void setWindowButtonsTop(QWidget* window, int top) override;

private:
    static void setQtFlag(QWidget* window, Qt::WindowType flag, bool on);
    static void updateChrome(QWidget* window);
};
