#pragma once

#include "outputdevices/OutputDeviceDirectory.h"

namespace am {

// Where no sound server answers: no outputs.
class NullOutputDeviceDirectory : public OutputDeviceDirectory
{
public:
    bool defaultOutput(OutputDevice& out) override;
    bool findByName(const std::string& name, OutputDevice& out) override;
};

} // namespace am
