/*
 * Passes button values from CMouseClickHook on as SignalMouseClicked; the callback captures the
 * static instance, which lives until the program exits.
 */
#include "shell/CHKMgr.h"

#include "inputhooks/CMouseClickHook.h"

CHKMgr* CHKMgr::getInstance(QObject* parent)
{
    Q_UNUSED(parent);
    static CHKMgr instance;
    return &instance;
}

void CHKMgr::InstallMouseHook()
{
    CMouseClickHook::Start([this](unsigned buttons) { emit SignalMouseClicked(buttons); });
}

void CHKMgr::UnInstallMouseHook()
{
    CMouseClickHook::Stop();
}

void CHKMgr::InstallKeyboardHook()
{
}

void CHKMgr::UnInstallKeyboardHook()
{
}
