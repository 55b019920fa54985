#include "keys/MousePanel.h"

#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QTimer>

#include "ConfigManager.h"

namespace {
struct Picture {
    const char* file;
    QPointF pos;
};
// In drawing order: later pictures lie on top.
const Picture s_pictures[MousePanel::ItemCount] = {
    { "mouse_body.svg", { 0, 100 } },
    { "mouse_left_normal.svg", { 0, 0 } },
    { "mouse_left_click.svg", { 0, 0 } },
    { "mouse_center_normal.svg", { 67, 46 } },
    { "mouse_center_click.svg", { 67, 46 } },
    { "mouse_right_normal.svg", { 82, 0 } },
    { "mouse_right_click.svg", { 82, 0 } },
    { "mouse_up.svg", { 62, 116 } },
    { "mouse_down.svg", { 62, 116 } },
};
}

MousePanel::MousePanel(QWidget* parent)
    : KeyOverlayPanel(QSize(kWidth, kHeight), QSize(kMinWidth, kMinHeight), parent)
{
    DrawSvgItem();
    for (Item up : { LeftUp, MiddleUp, RightUp })
        m_items[up]->setVisible(true);
    for (Item down : { LeftDown, MiddleDown, RightDown, ArrowUp, ArrowDown })
        m_items[down]->setVisible(false);
    m_bPressed = false;
    StartTimer(kReleaseFadeMs);
}

void MousePanel::DrawSvgItem()
{
    const QString dir = ConfigManager::getInstance()->m_strSkinPath + "/resoures/main/mouse/";
    for (const Picture& picture : s_pictures) {
        auto* item = new QGraphicsSvgItem(dir + QLatin1String(picture.file));
        item->setPos(picture.pos);
        Scene()->addItem(item);
        m_items.append(item);
    }
}

void MousePanel::SetMouseState(int state)
{
    const struct { int bit; Item up; Item down; } buttons[] = {
        { Left, LeftUp, LeftDown }, { Right, RightUp, RightDown }, { Middle, MiddleUp, MiddleDown },
    };
    for (const auto& button : buttons) {
        const bool down = state & button.bit;
        m_items[button.down]->setVisible(down);
        m_items[button.up]->setVisible(!down);
    }
    if (state == 0) {
        m_bPressed = false;
        StartTimer(kReleaseFadeMs);
    } else if (state & (Left | Right | Middle)) {
        m_bPressed = true;
        StopTimer();
    }
    ShowWheel(ArrowUp, state & WheelUp);
    ShowWheel(ArrowDown, state & WheelDown);
}

void MousePanel::ShowWheel(Item arrow, bool on)
{
    m_items[arrow]->setVisible(on);
    if (!on)
        return;
    m_bPressed = true;
    StopTimer();
    QTimer::singleShot(kWheelShowMs, this, [this, arrow] {
        m_items[arrow]->setVisible(false);
        m_bPressed = false;
        StartTimer(kReleaseFadeMs);
    });
}
