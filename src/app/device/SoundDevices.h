#pragma once

class CDeviceMenu;
class RecordManager;

// Lists the microphones (micro) or the system-sound sources, selects in
// manager the device named as the one selected before, else the default
// device, and rebuilds menu from the listing. Nothing is listed without a
// manager. False when no device is listed; the selection is then empty.
bool RefreshSoundDevices(RecordManager* manager, bool micro, CDeviceMenu* menu);
