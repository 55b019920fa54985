#include "keys/GameKeyPanel.h"

#include <QGraphicsScene>
#include <QGraphicsSvgItem>

#include "ConfigManager.h"

namespace {
const QStringList s_listKey = {
    "tab", "q", "w", "e", "r", "shift", "a", "s", "d", "f", "ctrl", "space",
};
// Slanted caps 120 wide interlock at a pitch of 100, five to a row.
constexpr int kPitch = 100;
constexpr int kPerRow = 5;
}

GameKeyPanel::GameKeyPanel(QWidget* parent)
    : KeyOverlayPanel(QSize(kWidth, kHeight), QSize(kMinWidth, kMinHeight), parent)
{
    DrawSvgItem();
}

void GameKeyPanel::DrawSvgItem()
{
    const QString dir = ConfigManager::getInstance()->m_strSkinPath + "/resoures/main/keyboard/";
    for (int i = 0; i < s_listKey.size(); ++i) {
        const QPointF pos((i % kPerRow) * kPitch, (i / kPerRow) * kPitch);
        auto* normal = new QGraphicsSvgItem(dir + s_listKey[i] + "_normal.svg");
        auto* click = new QGraphicsSvgItem(dir + s_listKey[i] + "_click.svg");
        normal->setPos(pos);
        click->setPos(pos);
        Scene()->addItem(normal);
        Scene()->addItem(click);
        normal->setVisible(true);
        click->setVisible(false);
        m_listNormal.append(normal);
        m_listClick.append(click);
    }
}

void GameKeyPanel::ClearWord()
{
}

void GameKeyPanel::UpdateKeyPanel(bool keyDown, unsigned long keyCode)
{
    Q_UNUSED(keyDown)
    Q_UNUSED(keyCode)
}
