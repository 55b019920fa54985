#pragma once

#include <QList>

#include "keys/KeyOverlayPanel.h"

class QGraphicsSvgItem;

// The twelve keys a game is mostly played with, shown over a recording.
class GameKeyPanel : public KeyOverlayPanel
{
    Q_OBJECT

public:
    static constexpr int kWidth = 520;
    static constexpr int kHeight = 296;
    static constexpr int kMinWidth = 88;
    static constexpr int kMinHeight = 50;

    explicit GameKeyPanel(QWidget* parent = nullptr);

    // No key state is ever set on this platform: nothing feeds key events.
    void ClearWord();
    void UpdateKeyPanel(bool keyDown, unsigned long keyCode);

    // The pictures at rest and pressed, in key order.
    const QList<QGraphicsSvgItem*>& NormalItems() const { return m_listNormal; }
    const QList<QGraphicsSvgItem*>& ClickItems() const { return m_listClick; }

private:
    void DrawSvgItem();

    QList<QGraphicsSvgItem*> m_listNormal;
    QList<QGraphicsSvgItem*> m_listClick;
};
