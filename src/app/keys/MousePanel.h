#pragma once

#include <QVector>

#include "keys/KeyOverlayPanel.h"

class QGraphicsSvgItem;

// The mouse with its three buttons and wheel arrows, shown over a recording.
class MousePanel : public KeyOverlayPanel
{
    Q_OBJECT

public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 240;
    static constexpr int kMinWidth = 48;
    static constexpr int kMinHeight = 72;
    // How long a wheel arrow shows after one step.
    static constexpr int kWheelShowMs = 300;
    // How long after the last release the panel fades.
    static constexpr int kReleaseFadeMs = 3000;

    // Bits of SetMouseState.
    enum State { Left = 1, Right = 2, Middle = 4, WheelUp = 8, WheelDown = 16 };
    // The pictures, in drawing order.
    enum Item { Body, LeftUp, LeftDown, MiddleUp, MiddleDown, RightUp, RightDown,
                ArrowUp, ArrowDown, ItemCount };

    explicit MousePanel(QWidget* parent = nullptr);

    // A set of State bits; 0 releases everything.
    void SetMouseState(int state);

    QGraphicsSvgItem* ItemAt(Item item) const { return m_items.value(item); }
    bool IsPressed() const { return m_bPressed; }

protected:
    bool IsHeld() const override { return m_bPressed; }

private:
    void DrawSvgItem();
    void ShowWheel(Item arrow, bool on);

    QVector<QGraphicsSvgItem*> m_items;
    bool m_bPressed = false;
};
