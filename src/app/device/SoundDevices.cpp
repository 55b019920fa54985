#include "device/SoundDevices.h"

#include "device/CDeviceMenu.h"
#include "shell/RecordManager.h"

bool RefreshSoundDevices(RecordManager* manager, bool micro, CDeviceMenu* menu)
{
    QList<CDeviceMenu::Device> devices;
    CDeviceMenu::Device def;
    CDeviceMenu::Device selection;
    if (manager) {
        if (micro)
            manager->GetMicroDevices(devices, def);
        else
            manager->GetSpeakerDevices(devices, def);
        if (!devices.isEmpty())
            selection = CDeviceMenu::ChooseDevice(devices, def, micro ? manager->m_mapMicro : manager->m_mapSpeaker);
        if (micro)
            manager->SelectMicro(selection);
        else
            manager->SelectSpeaker(selection);
    }
    menu->SetDevices(devices, selection);
    return !devices.isEmpty();
}
