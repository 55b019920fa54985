#include "game/GameSelectBox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>

#include "CPublicFunction.h"
#include "ConfigManager.h"
#include "FlowLayout.h"
#include "game/GameGuidBox.h"
#include "game/GameItem.h"
#include "game/PickerParts.h"
#include "windowlist/CWindowList.h"

bool IsNeedShowGameTip()
{
    const QString dir = ConfigManager::getInstance()->CacheDirPath() + "/record/";
    PXBase::CPublicFunction::MakeDirPath(dir);
    QSettings ini(dir + "game.ini", QSettings::IniFormat);
    if (ini.contains(QStringLiteral("ShowBox")))
        return false;
    ini.setValue(QStringLiteral("ShowBox"), true);
    return true;
}

GameSelectBox::GameSelectBox(QWidget* parent)
    : PXDialog(parent)
{
    ui.setupUi(this);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    ui.button_ok->setEnabled(false);
    InitConnect();
    if (IsNeedShowGameTip())
        ui.button_question->animateClick(100);
}

void GameSelectBox::InitConnect()
{
    connect(ui.button_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui.button_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui.button_refresh, &QPushButton::clicked, this, &GameSelectBox::SlotUpdateGameList);
    connect(ui.button_question, &QPushButton::clicked, this, &GameSelectBox::SlotClickedQuestion);
    connect(ui.label_link, &QLabel::linkActivated, this, &GameSelectBox::SlotClickLink);
}

void GameSelectBox::AddIgnorWId(unsigned long long id)
{
    m_listIgnore.append(WId(id));
}

QList<GameItem*> GameSelectBox::Items() const
{
    QList<GameItem*> items;
    for (QAbstractButton* button : m_pGroup->buttons())
        items.append(static_cast<GameItem*>(button));
    return items;
}

WId GameSelectBox::GetSelectedWindow() const
{
    auto* item = static_cast<GameItem*>(m_pGroup->checkedButton());
    return item ? item->ItemWId() : 0;
}

QString GameSelectBox::GetSelectedTitle() const
{
    auto* item = static_cast<GameItem*>(m_pGroup->checkedButton());
    return item ? item->GetItemTitle() : QString();
}

void GameSelectBox::SlotUpdateGameList()
{
    QTimer::singleShot(kListDelayMs, this, [this] {
        ClearGameList();
        ListGameItems();
        const QList<QAbstractButton*> tiles = m_pGroup->buttons();
        ui.button_ok->setEnabled(!tiles.isEmpty());
        if (!tiles.isEmpty())
            tiles.first()->setChecked(true);
        ui.stackedWidget->setCurrentIndex(tiles.isEmpty() ? 0 : 1);
        PickerParts::FitScrollBar(ui.scrollArea, ui.flowLayout,
                                  QSize(UIGameSelectBox::kTitleWidth - 2 * UIGameSelectBox::kBodyMargin,
                                        UIGameSelectBox::kPageHeight));
    });
}

void GameSelectBox::ListGameItems()
{
    for (WId id : CWindowList::windows()) {
        if (!m_listIgnore.contains(id))
            AddGameItem(id);
    }
}

void GameSelectBox::AddGameItem(unsigned long long id)
{
    auto* item = new GameItem(this);
    item->SetItemWId(id);
    item->setCheckable(true);
    ui.flowLayout->addWidget(item);
    m_pGroup->addButton(item, -1);
    connect(item, &GameItem::SignalItemDoubleClicked, this, &GameSelectBox::SlotItemDoubleClicked);
}

void GameSelectBox::ClearGameList()
{
    for (QAbstractButton* button : m_pGroup->buttons()) {
        m_pGroup->removeButton(button);
        ui.flowLayout->removeWidget(button);
        delete button;
    }
}

void GameSelectBox::SlotClickedQuestion()
{
    auto* guide = new GameGuidBox(this);
    guide->resize(size());
    guide->move(0, 0);
    guide->ShowBox();
}

void GameSelectBox::SlotClickLink(const QString& link)
{
    Q_UNUSED(link)
    emit SignalShowFeedback();
    reject();
}

void GameSelectBox::SlotItemDoubleClicked()
{
    accept();
}

void GameSelectBox::closeEvent(QCloseEvent* event)
{
    PXDialog::closeEvent(event);
}
