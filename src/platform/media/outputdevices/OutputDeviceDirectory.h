#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace am {

// One sound output as the sound system names it.
struct OutputDevice
{
    uint32_t id = 0;        // 0 is none
    std::string name;       // the shown name
    std::string uid;        // the system's own identifier
};

// Looks up sound outputs. Nothing here changes the system's routing: what
// the user hears already reaches the loopback capture on this platform.
class OutputDeviceDirectory
{
public:
    virtual ~OutputDeviceDirectory() = default;

    // The output the system plays to by default.
    virtual bool defaultOutput(OutputDevice& out) = 0;
    // The first device whose shown name equals name.
    virtual bool findByName(const std::string& name, OutputDevice& out) = 0;

    // PulseAudio when its server answers, otherwise one that finds nothing.
    static std::unique_ptr<OutputDeviceDirectory> create();
    using Factory = std::function<std::unique_ptr<OutputDeviceDirectory>()>;
    // Tests: create() returns what factory makes; an empty one restores
    // the system's.
    static void setForTests(Factory factory);
};

} // namespace am
