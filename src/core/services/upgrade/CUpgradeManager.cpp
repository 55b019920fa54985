#include "services/upgrade/CUpgradeManager.h"

#include <QTimer>

#include "PXApplication.h"
#include "services/upgrade/CUpgradeHandler.h"
#include "services/upgrade/UICheckUpdate.h"

CUpgradeManager* CUpgradeManager::getInstance()
{
    static CUpgradeManager* instance = new CUpgradeManager;
    return instance;
}

void CUpgradeManager::InitData()
{
    CUpgradeHandler::getInstance()->InitData();
    InitConnect();
    QTimer::singleShot(kAutomaticCheckDelayMs, CUpgradeHandler::getInstance(), &CUpgradeHandler::SlotCheckUpdate);
}

void CUpgradeManager::InitConnect()
{
    connect(CUpgradeHandler::getInstance(), &CUpgradeHandler::SignalCheckResult, this, &CUpgradeManager::SlotCheckResult,
            Qt::UniqueConnection);
}

void CUpgradeManager::SlotCheckResult(int nResult)
{
    if (nResult == 0 && CUpgradeHandler::getInstance()->ReplyData().value(QStringLiteral("needUpdate")).toBool())
        Q_EMIT SignalNeedUpdate();
}

void CUpgradeManager::ShowUpgradeWindow(QWidget* parent)
{
    if (m_bOpen)
        return;
    m_bOpen = true;
    {
        UICheckUpdate dialog(parent);
        PXApplication* app = PXApplication::s_instance;
        if (app)
            dialog.SetProductInfo(app->GetProductInfoMap(), app->GetAppSlogan());
        dialog.StartCheckUpdate();
        dialog.ShowMask(parent);
        dialog.exec();
    }
    m_bOpen = false;
}
