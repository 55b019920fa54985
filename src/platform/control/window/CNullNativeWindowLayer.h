#pragma once

#include "window/CNativeWindowLayer.h"

// The back-end of platforms without native windows we can reach: there is no
// native window, so every setter is without effect and every getter answers
// the value of a plain window.
class CNullNativeWindowLayer : public CNativeWindowLayer
{
public:
    QWidget* nativeWindow(QWidget*) override { return nullptr; }
    int level(QWidget*) const override { return NormalLevel; }
    void setLevel(QWidget*, int) override {}
    bool ignoresMouseEvents(QWidget*) const override { return false; }
    void setIgnoresMouseEvents(QWidget*, bool) override {}
    bool hasShadow(QWidget*) const override { return false; }
    void setHasShadow(QWidget*, bool) override {}
    void invalidateShadow(QWidget*) override {}
    void performWindowDrag(QWidget*, const QPoint&) override {}
    int styleMask(QWidget*) const override { return 0; }
    void setStyleMask(QWidget*, int) override {}
    bool titleHidden(QWidget*) const override { return false; }
    void setTitleHidden(QWidget*, bool) override {}
    bool titlebarTransparent(QWidget*) const override { return false; }
    void setTitlebarTransparent(QWidget*, bool) override {}
    bool isMovable(QWidget*) const override { return false; }
    void setMovable(QWidget*, bool) override {}
    QColor backgroundColor(QWidget*) const override { return QColor(); }
    void setBackgroundColor(QWidget*, const QColor&) override {}
    bool isOpaque(QWidget*) const override { return true; }
    void setOpaque(QWidget*, bool) override {}
    CWindowButton* standardWindowButton(QWidget*, WindowButton) override { return nullptr; }
    void setWindowButtonsTop(QWidget*, int) override {}
};
