#pragma once

#include "audiodevices/AudioInputLister.h"

namespace am {

// Where no sound server answers: no inputs.
class NullAudioInputLister : public AudioInputLister
{
public:
    bool list(std::vector<AudioInput>& inputs, std::string& defaultName) override;
};

} // namespace am
