#pragma once

#include "audiodevices/AudioInputLister.h"

#include <memory>

namespace am {

class PulseSession;

// PulseAudio's sources: each source's name, description and whether it is a
// sink's monitor, and the server's default source.
class PulseAudioInputLister : public AudioInputLister
{
public:
    explicit PulseAudioInputLister(std::unique_ptr<PulseSession> session);
    ~PulseAudioInputLister() override;

    bool list(std::vector<AudioInput>& inputs, std::string& defaultName) override;

private:
    std::unique_ptr<PulseSession> m_session;
};

} // namespace am
