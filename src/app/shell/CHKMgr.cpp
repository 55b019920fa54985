#include "shell/CHKMgr.h"

CHKMgr* CHKMgr::getInstance(QObject* parent)
{
    Q_UNUSED(parent);
    static CHKMgr instance;
    return &instance;
}

void CHKMgr::InstallMouseHook()
{
}

void CHKMgr::UnInstallMouseHook()
{
}

void CHKMgr::InstallKeyboardHook()
{
}

void CHKMgr::UnInstallKeyboardHook()
{
}
