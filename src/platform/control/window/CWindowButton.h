#pragma once

#include <QAbstractButton>

#include <functional>

#include "window/CNativeWindowLayer.h"

// One of the three window buttons (close, minimise, zoom) that the layer
// draws for a titled window. A click runs the button's action, which its
// owner may replace, as a desktop lets an application retarget a standard
// window button.
class CWindowButton : public QAbstractButton
{
    Q_OBJECT

public:
    // The button's square, and the circle drawn in it.
    static constexpr int Size = 14;
    static constexpr int Diameter = 12;

    CWindowButton(CNativeWindowLayer::WindowButton kind, QWidget* parent);

    CNativeWindowLayer::WindowButton kind() const { return m_kind; }
    void setAction(std::function<void()> action);
    // The symbols inside the circles, shown while the mouse is over the group.
    void setSymbolsShown(bool shown);
    bool symbolsShown() const { return m_symbols; }

    QSize sizeHint() const override { return QSize(Size, Size); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CNativeWindowLayer::WindowButton m_kind;
    std::function<void()> m_action;
    bool m_symbols = false;
};
