#include "audioinput/MicrophoneInput.h"

#include "audiodevices/AudioInputLister.h"

namespace am {

namespace {

const char kNoVideo[] = "none:";
// Blocks of this length reach the source: shorter keeps the level meters
// lively, longer costs fewer wake-ups. Meters redrawn about 25 times a
// second need no shorter.
constexpr int kFragmentMs = 40;
constexpr int kBytesPerSample = 2; // the input hands 16-bit samples

} // namespace

bool mapMicrophoneInput(const std::string& device, MicrophoneInput& out)
{
    const std::string prefix = kNoVideo;
    if (device.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string id = device.substr(prefix.size());

    out = MicrophoneInput();
    out.format = "pulse";
    out.url = id.empty() ? std::string("default") : id;

    int rate = 0;
    int channels = 0;
    std::vector<AudioInput> inputs;
    std::string def;
    const std::string wanted = id.empty() ? std::string() : id;
    if (AudioInputLister::create()->list(inputs, def)) {
        const std::string& name = wanted.empty() ? def : wanted;
        for (const AudioInput& in : inputs) {
            if (in.name == name) {
                rate = in.rate;
                channels = in.channels;
                break;
            }
        }
    }
    if (rate <= 0)
        rate = 48000;
    channels = channels == 1 ? 1 : 2;
    out.options.emplace_back("sample_rate", std::to_string(rate));
    out.options.emplace_back("channels", std::to_string(channels));
    out.options.emplace_back("fragment_size", std::to_string(rate * channels * kBytesPerSample * kFragmentMs / 1000));
    out.options.emplace_back("stream_name", "Microphone");
    return true;
}

} // namespace am
