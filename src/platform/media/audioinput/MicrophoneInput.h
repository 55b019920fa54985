#pragma once

#include <string>
#include <utility>
#include <vector>

namespace am {

// How a sound input is opened with FFmpeg's device inputs on this machine.
struct MicrophoneInput
{
    std::string format;   // the input format's name
    std::string url;      // what the input opens
    std::vector<std::pair<std::string, std::string>> options;
};

// Maps the capture's device string, "none:<id>" (no picture, the sound
// input <id>), to PulseAudio's input: the source named <id>, read at its own
// rate with at most two channels, in blocks short enough for the level
// meters. An empty <id> is the default source. False for a string of
// another shape.
bool mapMicrophoneInput(const std::string& device, MicrophoneInput& out);

} // namespace am
