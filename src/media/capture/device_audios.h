#pragma once

#include <list>
#include <string>

namespace am {

// One entry of an audio device list.
typedef struct {
    std::string id;      // what the sound source's init opens, UTF-8
    std::string name;    // what the user is shown, UTF-8
    bool is_default;     // the system's default device of this kind
    int volume;          // always 1
} DEVICE_AUDIOS;

// Which microphones can be recorded and which system-sound source exists.
// Microphones are the system's sound inputs without the ones that only
// repeat what an output plays (monitors, the loopback device); the system
// sound is always the one fixed loopback entry. Every function returns 0.
// Any thread.
class device_audios
{
public:
    static int get_input_devices(std::list<DEVICE_AUDIOS>& devices);
    static int get_output_devices(std::list<DEVICE_AUDIOS>& devices);
    static int get_devices(bool input, std::list<DEVICE_AUDIOS>& devices);

    // The default microphone: the entry the input list marks as default.
    static int get_default_input_device(std::string& id, std::string& name);
    // The fixed loopback entry: "BlackHole 2ch", "Default Audio Device".
    static int get_default_ouput_device(std::string& id, std::string& name);
    static int get_default(bool input, std::string& id, std::string& name);

    static constexpr const char* kLoopbackId = "BlackHole 2ch";
    static constexpr const char* kLoopbackName = "Default Audio Device";
};

} // namespace am
