#pragma once

#include <QList>

#include "keys/KeyOverlayPanel.h"

class QGraphicsRectItem;

// The whole keyboard, 73 keys in six rows, shown over a recording.
class FullKeyPanel : public KeyOverlayPanel
{
    Q_OBJECT

public:
    static constexpr int kWidth = 606;
    static constexpr int kHeight = 250;
    static constexpr int kMinWidth = 121;
    static constexpr int kMinHeight = 50;

    explicit FullKeyPanel(QWidget* parent = nullptr);

    // No key state is ever set on this platform: nothing feeds key events.
    void ClearWord();
    void UpdateKeyPanel(bool keyDown, unsigned long keyCode);

    // The key rectangles, in the order of the key table.
    const QList<QGraphicsRectItem*>& KeyItems() const { return m_listKeys; }

private:
    void DrawTextItem();

    QList<QGraphicsRectItem*> m_listKeys;
};
