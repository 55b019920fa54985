/*
 * Shows the platform table as checkable tiles and yields the name of the checked one. GetItemInfo
 * loads the JSON table into a static array shared by all dialogs and by the static lookups. The
 * constructor builds the view first, because the tiles need its flow layout and button group, then
 * adds one tile per entry and enables Select only while a tile is checked. Each tile carries its
 * platform name as a dynamic property, which GetSelectedItem reads back after the dialog is
 * accepted.
 */
#include "stream/StreamSelectBox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include "CDialogTitleBar.h"
#include "CJsonReader.h"
#include "ConfigManager.h"
#include "FlowLayout.h"
#include "game/GameItem.h"
#include "game/PickerParts.h"

// Filled on first need by GetItemInfo. Empty means not loaded, so a failed read is tried again at
// the next call.
QJsonArray StreamSelectBox::s_arrStream;

namespace {
// When not empty, replaces the path of the configured table.
QString s_strTableForTests;
constexpr int kTitleWidth = 560;
constexpr int kAreaHeight = 256;
constexpr int kContentMargin = 24;

const QString& StreamPath()
{
    // Evaluated once, at the first call; a later change of the skin path is not picked up.
    static const QString s_strStreamPath = ConfigManager::getInstance()->m_strSkinPath + "/resoures/main/stream/";
    return s_strStreamPath;
}
}

StreamSelectBox::StreamSelectBox(const QString& stored, QWidget* parent)
    : PXDialog(parent)
{
    m_pGroup = new QButtonGroup(this);
    InitView(this);
    m_pGroup->setExclusive(true);
    InitSteamItems(stored);
    InitConnect();
    // Select without a checked tile would store an empty platform.
    connect(m_pGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &StreamSelectBox::UpdateSelectEnabled);
    // The tiles were checked before the signal was connected, so the button's first state has to
    // be set by hand.
    UpdateSelectEnabled();
}

QString StreamSelectBox::TablePath()
{
    if (!s_strTableForTests.isEmpty())
        return s_strTableForTests;
    return ConfigManager::getInstance()->ConfigDirPath() + "/stream/English.json";
}

void StreamSelectBox::ResetTableForTests(const QString& path)
{
    s_strTableForTests = path;
    // Emptying the cache is what makes the next lookup read the new path.
    s_arrStream = QJsonArray();
}

void StreamSelectBox::InitView(QWidget* parent)
{
    auto* column = new QVBoxLayout(parent);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    m_pTitleBar = new CDialogTitleBar(parent);
    m_pTitleBar->setObjectName(QStringLiteral("titleBar"));
    m_pTitleBar->setFixedWidth(kTitleWidth);
    m_pTitleBar->SetTitle(QObject::tr("Select a Platform"), false);
    column->addWidget(m_pTitleBar);

    auto* content = new QVBoxLayout;
    content->setSpacing(12);
    content->setContentsMargins(kContentMargin, kContentMargin, kContentMargin, 0);
    m_pLabelTip = PickerParts::GrayLabel(parent);
    m_pLabelTip->setText(QObject::tr("Please select a platform to start recording"));
    content->addWidget(m_pLabelTip);
    // Also provides m_pFlowLayout, which AddStreamItem needs, so InitView must run before the
    // tiles are added.
    m_pArea = PickerParts::TileArea(parent, m_pFlowLayout);
    m_pArea->setFixedHeight(kAreaHeight);
    content->addWidget(m_pArea);
    m_pLabelNote = PickerParts::GrayLabel(parent);
    m_pLabelNote->setWordWrap(true);
    m_pLabelNote->setText(QObject::tr("Note: If the recording result is black, please restart the browser."));
    content->addWidget(m_pLabelNote);
    column->addLayout(content);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(24, 20, 24, 20);
    buttons->addStretch();
    m_pButtonOk = PickerParts::Button(parent, "button_ok", 88);
    m_pButtonOk->setText(QObject::tr("Select"));
    buttons->addWidget(m_pButtonOk);
    column->addLayout(buttons);
}

void StreamSelectBox::InitConnect()
{
    connect(m_pButtonOk, &QPushButton::clicked, this, &QDialog::accept);
}

// Adds the tiles and settles the preselection. A stored name that is neither "None" nor in the
// table checks nothing, and Select stays disabled until the user picks a tile.
void StreamSelectBox::InitSteamItems(const QString& stored)
{
    if (s_arrStream.isEmpty()) {
        QString picture;
        QString url;
        // Called only to load the table; both outputs are dropped.
        GetItemInfo(stored, picture, url);
    }
    for (const QJsonValue& entry : qAsConst(s_arrStream))
        AddStreamItem(stored, entry);
    const QList<QAbstractButton*> tiles = m_pGroup->buttons();
    if (stored == QLatin1String("None") && !tiles.isEmpty())
        tiles.first()->setChecked(true);
    // Done after the last tile is added, since the fit depends on the content. The visible area is
    // 560 - 2 * 24 = 512 wide and 256 high.
    PickerParts::FitScrollBar(m_pArea, m_pFlowLayout, QSize(kTitleWidth - 2 * kContentMargin, kAreaHeight));
}

void StreamSelectBox::AddStreamItem(const QString& stored, const QJsonValue& entry)
{
    const QJsonObject object = entry.toObject();
    auto* item = new GameItem(this);
    item->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    item->setCheckable(true);
    item->SetItemText(object.value("ShowName").toString());
    item->SetItemImage(StreamPath() + object.value("Icon").toString());
    const QString name = object.value("Name").toString();
    item->setProperty("Name", name);
    // Checking before addButton works: the exclusive group adopts a tile that is already checked
    // as its checked button.
    if (name == stored)
        item->setChecked(true);
    m_pFlowLayout->addWidget(item);
    // With -1 the group assigns an id itself; tiles are identified by their "Name" property, never
    // by id.
    m_pGroup->addButton(item, -1);
    connect(item, &GameItem::SignalItemDoubleClicked, this, &StreamSelectBox::SlotItemDoubleClicked);
}

void StreamSelectBox::UpdateSelectEnabled()
{
    m_pButtonOk->setEnabled(m_pGroup->checkedButton() != nullptr);
}

QString StreamSelectBox::GetSelectedItem() const
{
    QAbstractButton* checked = m_pGroup->checkedButton();
    return checked ? checked->property("Name").toString() : QString();
}

QList<GameItem*> StreamSelectBox::Items() const
{
    QList<GameItem*> items;
    // The cast relies on AddStreamItem, the only place that adds to the group, adding nothing but
    // GameItem objects.
    for (QAbstractButton* button : m_pGroup->buttons())
        items.append(static_cast<GameItem*>(button));
    return items;
}

// Accepts whichever tile is checked, just as Select does; without one the double click does
// nothing.
void StreamSelectBox::SlotItemDoubleClicked()
{
    if (m_pGroup->checkedButton())
        accept();
}

bool StreamSelectBox::GetItemInfo(const QString& name, QString& picture, QString& url)
{
    if (s_arrStream.isEmpty()) {
        // A root that is not an array leaves the cache empty, and the search below then finds
        // nothing.
        const QJsonValue root = PXBase::CJsonReader::ParseJsonFile(TablePath(), QStringLiteral("root"));
        if (root.isArray())
            s_arrStream = root.toArray();
    }
    // The loop does not stop at a match, so of two entries with the same name the later one
    // supplies both outputs.
    for (const QJsonValue& entry : qAsConst(s_arrStream)) {
        const QJsonObject object = entry.toObject();
        if (object.value("Name").toString() == name) {
            picture = StreamPath() + object.value("Icon").toString();
            url = object.value("Url").toString();
        }
    }
    return true;
}

bool StreamSelectBox::OpenStreamPage(const QString& name)
{
    QString picture;
    QString address;
    // For an unknown name the address stays empty, which makes the URL invalid and the result
    // false.
    GetItemInfo(name, picture, address);
    // Strict mode rejects a malformed address instead of repairing it. The checks after it also
    // turn away http, file and custom schemes, and addresses without a host.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}
