#pragma once

#include "outputdevices/OutputDeviceDirectory.h"

#include <memory>

namespace am {

class PulseSession;

// PulseAudio's sinks: the id is the sink's index plus one (so that 0 stays
// "none"), the name its description, the uid its own name.
class PulseOutputDeviceDirectory : public OutputDeviceDirectory
{
public:
    explicit PulseOutputDeviceDirectory(std::unique_ptr<PulseSession> session);
    ~PulseOutputDeviceDirectory() override;

    bool defaultOutput(OutputDevice& out) override;
    bool findByName(const std::string& name, OutputDevice& out) override;

private:
    std::unique_ptr<PulseSession> m_session;
};

} // namespace am
