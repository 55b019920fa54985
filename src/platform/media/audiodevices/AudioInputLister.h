#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace am {

// One audio input as the sound system lists it.
struct AudioInput
{
    std::string name;          // what a capture opens: the source's own name
    std::string description;   // the text shown to people
    bool isMonitor = false;    // it only repeats what an output plays
    int rate = 0;              // the input's own sample rate, Hz (0: unknown)
    int channels = 0;          // and channel count (0: unknown)
};

// The audio inputs of the machine, in the sound system's order.
class AudioInputLister
{
public:
    virtual ~AudioInputLister() = default;

    // Every input, monitors included, and the name of the default input
    // ("" when the system names none). False when the system cannot be asked.
    virtual bool list(std::vector<AudioInput>& inputs, std::string& defaultName) = 0;

    using Factory = std::function<std::unique_ptr<AudioInputLister>()>;
    // The lister for this machine: PulseAudio when its server answers,
    // otherwise one that lists nothing. Tests put their own in its place.
    static std::unique_ptr<AudioInputLister> create();
    static void setForTests(Factory factory);
};

} // namespace am
