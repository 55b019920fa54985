/*
 * Lays out a picture beside a title and text inside a push button, and fills them from one table
 * entry. The constructor creates the labels, so SetItemData can be called at any time afterwards,
 * and again with another entry.
 */
#include "tools/ToolItem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "recordings/CLanguageTable.h"

namespace {

constexpr int kTileWidth = 362;
// Matches the picture label: 130 plus the layout's one-pixel margin above and below.
constexpr int kTileHeight = 132;

} // namespace

ToolItem::ToolItem(QWidget* parent)
    : QPushButton(parent)
{
    InitView();
    setFixedSize(kTileWidth, kTileHeight);
    setObjectName("button_tool");
    InitConnect();
}

void ToolItem::InitView()
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(20);
    layout->setContentsMargins(1, 1, 1, 1);
    m_pImage = new QLabel(this);
    m_pImage->setObjectName("label_image");
    m_pImage->setFixedSize(104, 130);
    m_pImage->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pImage, 0, Qt::AlignCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    column->setContentsMargins(0, 0, 0, 0);
    // This stretch and the one at the end centre the title and text vertically as a block.
    column->addStretch();
    auto* titleRow = new QHBoxLayout;
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName("label_title");
    m_pTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titleRow->addWidget(m_pTitle);
    titleRow->addStretch();
    column->addLayout(titleRow);
    m_pText = new QLabel(this);
    m_pText->setObjectName("label_text");
    m_pText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The room left for text is 362 - 2 - 104 - 20 = 236, so this minimum fits and longer text
    // wraps.
    m_pText->setMinimumWidth(220);
    m_pText->setWordWrap(true);
    column->addWidget(m_pText);
    column->addStretch();
    layout->addLayout(column);
    // The labels must not take the tile's clicks.
    for (QLabel* label : { m_pImage, m_pTitle, m_pText })
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString ToolItem::Title() const
{
    return m_pTitle->text();
}

void ToolItem::SetItemData(const QJsonObject& data)
{
    const QString title = data.value("Title").toString();
    const QString text = data.value("Text").toString();
    const QString image = data.value("Image").toString();
    // An entry without a boolean "Enable" gives a disabled tile, which emits no clicks.
    const bool enable = data.value("Enable").toBool(false);
    setEnabled(enable);
    // The whole entry is kept because the panel's click slot reads "Event" and "Url" from it.
    m_data = data;
    m_pTitle->setText(title);
    m_pText->setText(text);
    if (!enable) {
        m_pTitle->setObjectName("label_title_gray");
        m_pText->setObjectName("label_gray");
    }
    // border-image stretches the picture over the whole 104 x 130 label, whatever its own size.
    m_pImage->setStyleSheet(QStringLiteral("QLabel{border-image:url(%1);}").arg(CLanguageTable::PictureFolder("tools") + image));
}
