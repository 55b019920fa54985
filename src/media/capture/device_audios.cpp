/*
 * Lists the microphones and the one system-sound entry. The public input and output calls only
 * choose a branch of get_devices or get_default; get_default finds its microphone by walking the
 * list get_devices builds, so both agree on which one is the default. No state is kept, and each
 * microphone query asks the system anew.
 */
#include "capture/device_audios.h"

#include "audiodevices/AudioInputLister.h"

namespace am {

int device_audios::get_input_devices(std::list<DEVICE_AUDIOS>& devices)
{
    return get_devices(true, devices);
}

int device_audios::get_output_devices(std::list<DEVICE_AUDIOS>& devices)
{
    return get_devices(false, devices);
}

int device_audios::get_devices(bool input, std::list<DEVICE_AUDIOS>& devices)
{
    devices.clear();
    if (!input) {
        devices.push_back(DEVICE_AUDIOS{kLoopbackId, kLoopbackName, true, 1});
        return 0;
    }
    std::vector<AudioInput> inputs;
    std::string def;
    // A failed listing looks the same as having no microphones: an empty list and 0.
    if (!AudioInputLister::create()->list(inputs, def))
        return 0;
    bool has_default = false;
    for (const AudioInput& in : inputs) {
        // What an output plays is the system sound's business, never a
        // microphone.
        if (in.isMonitor || in.name.find(kLoopbackId) != std::string::npos
            || in.description.find(kLoopbackId) != std::string::npos)
            continue;
        // Compared only after the filter, so a default that is a monitor leaves has_default false
        // and the first kept entry gets the mark.
        const bool is_default = in.name == def;
        has_default = has_default || is_default;
        devices.push_back(DEVICE_AUDIOS{in.name, in.description, is_default, 1});
    }
    // When the system's default input is not one the list offers, the first
    // microphone takes its place.
    if (!has_default && !devices.empty())
        devices.front().is_default = true;
    return 0;
}

int device_audios::get_default_input_device(std::string& id, std::string& name)
{
    return get_default(true, id, name);
}

int device_audios::get_default_ouput_device(std::string& id, std::string& name)
{
    return get_default(false, id, name);
}

int device_audios::get_default(bool input, std::string& id, std::string& name)
{
    if (!input) {
        id = kLoopbackId;
        name = kLoopbackName;
        return 0;
    }
    // Cleared first, so both come back empty when there is no microphone.
    id.clear();
    name.clear();
    std::list<DEVICE_AUDIOS> devices;
    get_devices(true, devices);
    for (const DEVICE_AUDIOS& d : devices) {
        if (d.is_default) {
            id = d.id;
            name = d.name;
            break;
        }
    }
    return 0;
}

} // namespace am
