#include "settings/cache/EngineBusyQuery.h"

#include "engine/MediaManager.h"

bool IsRecorderEngineBusy()
{
    return MediaManager::IsBusyInProcess();
}
