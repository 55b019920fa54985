#include "services/message/CMessageManager.h"

#include "services/message/CMessageHandler.h"
#include "services/message/STMessageInfo.h"
#include "services/message/UIBanner.h"
#include "services/message/UIMessageCenter.h"

namespace {
constexpr int kSuccessCode = 2000;
}

CMessageManager* CMessageManager::getInstance()
{
    static CMessageManager* instance = new CMessageManager;
    return instance;
}

void CMessageManager::InitData(QWidget* parent)
{
    // One message center per process: a second main window shares the first's.
    if (m_pMessageCenter)
        return;
    CMessageHandler* handler = CMessageHandler::getInstance();
    handler->InitData();
    // Connected before the message center's own slot, so this one runs first.
    connect(handler, &CMessageHandler::SignalRequestMessageResult, this, &CMessageManager::SlotRequestMessageResult,
            Qt::UniqueConnection);
    m_pMessageCenter = new UIMessageCenter(parent);
    connect(m_pMessageCenter, &UIMessageCenter::SignalContainUnReadMessage, this,
            &CMessageManager::SignalContainUnReadMessage);
    m_pMessageCenter->setModal(true);
    m_pMessageCenter->hide();
}

void CMessageManager::ShowMessageCenter(QWidget* parent)
{
    if (!m_pMessageCenter || m_pMessageCenter->isVisible())
        return;
    m_pMessageCenter->ShowMask(parent);
    m_pMessageCenter->StartLoadMessage();
    m_pMessageCenter->show();
}

void CMessageManager::AccountStateChanged(const QString& strVip)
{
    CMessageHandler::getInstance()->SlotRequestMessage(strVip, 1);
}

void CMessageManager::ShowPopupMessage(QWidget* parent, const QString& strImageUrl, const QString& strLinkUrl)
{
    auto* banner = new UIBanner(parent);
    banner->ShowMask(parent);
    banner->LoadBanner(strImageUrl, strLinkUrl);
    banner->exec();
    CMessageHandler::getInstance()->SaveRecordToFile();
    delete banner;
}

void CMessageManager::SlotRequestMessageResult(int nResult, QString, QString)
{
    if (m_bFirstResultSeen)
        return;
    m_bFirstResultSeen = true;
    if (nResult != kSuccessCode)
        return;
    CMessageHandler* handler = CMessageHandler::getInstance();
    const QList<QVariant> items = handler->CurrentItems();
    if (items.isEmpty())
        return;

    int unread = 0;
    bool popup = false;
    QString picture;
    QString link;
    QString endDate;
    int popupId = 0;
    for (const QVariant& entry : items) {
        const QVariantMap item = entry.toMap();
        const int id = item.value(QStringLiteral("id")).toInt();
        if (!popup) {
            picture = item.value(QStringLiteral("pic")).toString();
            link = item.value(QStringLiteral("url")).toString();
            endDate = STMessageInfo::FormatDateString(item.value(QStringLiteral("etime")).toLongLong());
            popup = handler->IsNeedPopup(id, item.value(QStringLiteral("auto")).toInt());
            popupId = id;
        }
        if (!handler->IsMarkRead(id))
            ++unread;
    }
    Q_EMIT SignalContainUnReadMessage(unread > 0);
    if (popup) {
        handler->MarkMessagePopup(popupId, endDate);
        Q_EMIT SignalNeedPopup(picture, link);
    }
}
