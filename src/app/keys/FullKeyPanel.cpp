#include "keys/FullKeyPanel.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include "CPublicFunction.h"

namespace {
// Legend, one blank, width in scene units; a row is full at 606 units.
const QStringList s_listKey = {
    "Esc 66", "F1 43", "F2 43", "F3 43", "F4 43", "F5 43", "F6 43", "F7 43", "F8 43", "F9 43",
    "F10 43", "F11 43", "F12 43",
    "~\n` 40", "!\n1 40", "@\n2 40", "#\n3 40", "$\n4 40", "%\n5 40", "^\n6 40", "&\n7 40",
    "*\n8 40", "(\n9 40", ")\n0 40", "-\n_ 40", "+\n= 40", "Back 60",
    "Tab 50", "Q 40", "W 40", "E 40", "R 40", "T 40", "Y 40", "U 40", "I 40", "O 40", "P 40",
    "{\n[ 40", "}\n] 40", "|\n\\ 50",
    "Caps 71", "A 40", "S 40", "D 40", "F 40", "G 40", "H 40", "J 40", "K 40", "L 40",
    ":\n; 40", "\"\n' 40", "Enter 71",
    "Shift 92", "Z 40", "X 40", "C 40", "V 40", "B 40", "N 40", "M 40", "<\n, 40", ">\n. 40",
    "?\n/ 40", "Shift 92",
    "Ctrl 60", "Win 56", "Alt 56", "Space 250", "Alt 56", "Win 56", "Ctrl 60",
};

constexpr int kKeyHeight = 40;
constexpr int kKeyGap = 2;
constexpr int kRowPitch = 42;
// A running x at or past this starts a new row (every row ends at 606).
constexpr int kRowBreak = 607;
constexpr int kLegendPointSize = 12;
constexpr int kLegendWeight = 60;
}

FullKeyPanel::FullKeyPanel(QWidget* parent)
    : KeyOverlayPanel(QSize(kWidth, kHeight), QSize(kMinWidth, kMinHeight), parent)
{
    DrawTextItem();
}

void FullKeyPanel::DrawTextItem()
{
    int x = 0;
    int y = 0;
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(qMax(1, int(kLegendPointSize / PXBase::CPublicFunction::GetDpiScale())));
    font.setWeight(kLegendWeight);
    for (const QString& entry : s_listKey) {
        if (x >= kRowBreak) {
            y += kRowPitch;
            x = 0;
        }
        const QStringList parts = entry.split(QLatin1Char(' '));
        const QString legend = parts.value(0);
        const int width = parts.value(1).toInt();

        auto* key = new QGraphicsRectItem(0, 0, width, kKeyHeight);
        key->setBrush(QColor(QStringLiteral("#80181A1F")));
        key->setPen(Qt::NoPen);
        key->setPos(x, y);
        Scene()->addItem(key);
        m_listKeys.append(key);

        auto* text = new QGraphicsSimpleTextItem(legend, key);
        text->setFont(font);
        text->setBrush(Qt::white);
        const QRectF box = text->boundingRect();
        text->setPos(int((width - box.width()) / 2), int((kKeyHeight - box.height()) / 2));

        x += width + kKeyGap;
    }
}

void FullKeyPanel::ClearWord()
{
}

void FullKeyPanel::UpdateKeyPanel(bool keyDown, unsigned long keyCode)
{
    Q_UNUSED(keyDown)
    Q_UNUSED(keyCode)
}
