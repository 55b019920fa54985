#include "services/message/UIMessageCenter.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QScrollBar>

#include "ConfigManager.h"
#include "services/message/CMessageHandler.h"
#include "services/message/MessageItem.h"
#include "services/networkimage/CNetworkImage.h"

namespace {
constexpr int kSuccessCode = 2000;
// The page size the handler asks the server for.
constexpr int kPageSize = 10;
}

UIMessageCenter::UIMessageCenter(QWidget* parent)
    : PXDialog(parent)
{
    ui.setupUi(this, ConfigManager::getInstance()->m_strSkinPath + QStringLiteral("/resoures/messagecenter/loading.gif"));
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    connect(m_pGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &UIMessageCenter::SlotGroupButtonClicked);
    connect(ui.label_text, &QLabel::linkActivated, this, &UIMessageCenter::SlotClickLink);
    connect(CMessageHandler::getInstance(), &CMessageHandler::SignalRequestMessageResult, this,
            &UIMessageCenter::SlotRequestMessageResult);
    connect(ui.scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &UIMessageCenter::SlotSliderChanged);
}

QList<MessageItem*> UIMessageCenter::Items() const
{
    QList<MessageItem*> items;
    for (int i = 0; i < ui.listLayout->count(); ++i)
        if (auto* item = qobject_cast<MessageItem*>(ui.listLayout->itemAt(i)->widget()))
            items.append(item);
    return items;
}

void UIMessageCenter::StartLoadMessage()
{
    StartLoading(true);
    ui.stackedWidget->setCurrentIndex(Ui_UIMessageCenter::PageLoading);
}

void UIMessageCenter::StartLoading(bool start)
{
    ui.label_gif->setVisible(start);
    if (start && ui.movie->state() != QMovie::Running)
        ui.movie->start();
    else if (!start && ui.movie->state() == QMovie::Running)
        ui.movie->stop();
}

void UIMessageCenter::SlotRequestMessageResult(int nResult, QString strLang, QString strVip)
{
    m_strLang = strLang;
    m_strVip = strVip;
    StartLoading(false);
    if (ui.failedForNoServer != (nResult == CMessageHandler::kNoServerInBuild)) {
        ui.failedForNoServer = !ui.failedForNoServer;
        ui.retranslateUi(this);
    }
    int otherwise = Ui_UIMessageCenter::PageFailed;
    if (nResult == kSuccessCode) {
        ParseRequestResult(CMessageHandler::getInstance()->CurrentItems(), strLang, strVip);
        otherwise = Ui_UIMessageCenter::PageEmpty;
    }
    const int shown = RefreshMessageItem(strLang, strVip);
    ui.stackedWidget->setCurrentIndex(shown > 0 ? int(Ui_UIMessageCenter::PageContent) : otherwise);
}

void UIMessageCenter::ParseRequestResult(const QList<QVariant>& items, const QString& strLang, const QString& strVip)
{
    for (const QVariant& item : items) {
        STMessageInfo info = STMessageInfo::FromItem(item.toMap());
        info.bRead = CMessageHandler::getInstance()->IsMarkRead(info.nId);
        AddMessageItem(info, strLang, strVip);
    }
}

void UIMessageCenter::AddMessageItem(const STMessageInfo& info, const QString& strLang, const QString& strVip)
{
    for (QAbstractButton* button : m_pGroup->buttons()) {
        auto* existing = qobject_cast<MessageItem*>(button);
        if (existing && existing->MessageInfo().nId == info.nId) {
            existing->SetMessageItemData(info);
            existing->AddLangAndVip(strLang, strVip);
            return;
        }
    }
    auto* item = new MessageItem(this);
    item->SetMessageItemData(info);
    item->setCheckable(true);
    item->AddLangAndVip(strLang, strVip);
    m_pGroup->addButton(item, info.nId);

    const QList<MessageItem*> items = Items();
    int at = items.size();
    while (at > 0 && !(info <= items.at(at - 1)->MessageInfo()))
        --at;
    ui.listLayout->insertWidget(at, item);
    CNetworkImage* picture = item->GetNetworkImage(this);
    picture->setFixedSize(538, CNetworkImage::kPictureHeight);
    ui.imageStack->insertWidget(at, picture);
}

int UIMessageCenter::RefreshMessageItem(const QString& strLang, const QString& strVip)
{
    int shown = 0;
    for (MessageItem* item : Items()) {
        const bool match = item->IsContainLangAndVip(strLang, strVip);
        item->setVisible(match);
        shown += match ? 1 : 0;
    }
    CheckUnReadMessage();
    if (isVisible())
        SelectUnReadItem(strLang, strVip);
    return shown;
}

void UIMessageCenter::CheckUnReadMessage()
{
    int unread = 0;
    for (MessageItem* item : Items())
        if (!item->IsMarkAsRead() && item->IsContainLangAndVip(m_strLang, m_strVip))
            ++unread;
    Q_EMIT SignalContainUnReadMessage(unread > 0);
}

void UIMessageCenter::SelectUnReadItem(const QString& strLang, const QString& strVip)
{
    MessageItem* first = nullptr;
    for (MessageItem* item : Items()) {
        if (!item->IsContainLangAndVip(strLang, strVip))
            continue;
        if (!first)
            first = item;
        if (!item->IsMarkAsRead()) {
            item->animateClick(100);
            return;
        }
    }
    if (first)
        first->animateClick(100);
}

void UIMessageCenter::SlotGroupButtonClicked(QAbstractButton* button)
{
    if (auto* item = qobject_cast<MessageItem*>(button)) {
        ui.imageStack->setCurrentIndex(Items().indexOf(item));
        item->LoadNetworkImage();
        item->MarkAsRead(true);
        CMessageHandler::getInstance()->MarkMessageRead(item->MessageInfo().nId, item->MessageInfo().strEndTime);
    }
    CheckUnReadMessage();
}

void UIMessageCenter::SlotClickLink(QString)
{
    for (MessageItem* item : Items()) {
        if (item->IsMarkAsRead() || !item->IsContainLangAndVip(m_strLang, m_strVip))
            continue;
        CMessageHandler::getInstance()->MarkMessageRead(item->MessageInfo().nId, item->MessageInfo().strEndTime);
        item->MarkAsRead(true);
    }
    Q_EMIT SignalContainUnReadMessage(false);
}

void UIMessageCenter::SlotSliderChanged(int value)
{
    if (value != ui.scrollArea->verticalScrollBar()->maximum())
        return;
    const int count = m_pGroup->buttons().size();
    if (count % kPageSize == 0)
        CMessageHandler::getInstance()->SlotRequestMessage(m_strVip, count / kPageSize + 1);
}

void UIMessageCenter::reject()
{
    SlotHideMask();
    PXDialog::reject();
}

void UIMessageCenter::closeEvent(QCloseEvent* event)
{
    SlotHideMask();
    CMessageHandler::getInstance()->SaveRecordToFile();
    for (MessageItem* item : Items())
        item->StopLoadNetworResource();
    event->accept();
}

void UIMessageCenter::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    PXDialog::changeEvent(event);
}

void UIMessageCenter::UpdateText()
{
    ui.retranslateUi(this);
}
