/*
 * Turns the tool table into tiles and routes their clicks. InitToolItem serves both the first
 * build and each language change, told apart by whether m_listItems is empty. All tiles share one
 * click slot, which finds its tile through sender() and reads the action from the tile's stored
 * entry.
 */
#include "tools/RecordToolPanel.h"

#include <QEvent>
#include <QJsonArray>
#include <QJsonObject>

#include "CJsonReader.h"
#include "FlowLayout.h"
#include "recordings/CLanguageTable.h"
#include "tools/ToolItem.h"

RecordToolPanel::RecordToolPanel(QWidget* parent)
    : QWidget(parent)
{
    // A QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    ui.setupUi(this);
    InitToolItem();
}

RecordToolPanel::~RecordToolPanel()
{
    ClearAll();
}

void RecordToolPanel::InitToolItem()
{
    const QJsonValue root = PXBase::CJsonReader::ParseJsonFile(CLanguageTable::FilePath("toolitem"), QStringLiteral("root"));
    // An unreadable table leaves existing tiles as they are.
    if (!root.isArray())
        return;
    const QJsonArray entries = root.toArray();
    if (m_listItems.isEmpty()) {
        for (const QJsonValue& entry : entries) {
            auto* tile = new ToolItem(ui.widgetContent);
            connect(tile, &QPushButton::clicked, this, &RecordToolPanel::SlotItemClicked);
            tile->SetItemData(entry.toObject());
            ui.flowLayout->addWidget(tile);
            m_listItems.append(tile);
        }
        return;
    }
    // Tiles are matched to entries by position, so each language's table must keep the same order
    // and length.
    for (int i = 0; i < m_listItems.size() && i < entries.size(); ++i)
        m_listItems.at(i)->SetItemData(entries.at(i).toObject());
}

void RecordToolPanel::ClearAll()
{
    for (ToolItem* tile : m_listItems) {
        ui.flowLayout->removeWidget(tile);
        // Deletes at once, so this must not be called from a tile's own click handler.
        delete tile;
    }
    m_listItems.clear();
}

void RecordToolPanel::SlotItemClicked()
{
    auto* tile = qobject_cast<ToolItem*>(sender());
    if (!tile)
        return;
    const QJsonObject& data = tile->ItemData();
    // The id is stored as a string; a missing or non-numeric one becomes 0.
    const int event = data.value("Event").toString().toInt();
    const QString url = data.value("Url").toString();
    // An address takes precedence: an entry with both opens the page and emits no signal.
    if (!url.isEmpty()) {
        CLanguageTable::OpenWebLink(url);
        return;
    }
    emit SignalClickedTool(event);
}

void RecordToolPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        InitToolItem();
    QWidget::changeEvent(event);
}
