#pragma once

#include "loopback/LoopbackCapture.h"

namespace am {

// Where no sound server answers: there is nothing to capture.
class NullLoopbackCapture : public LoopbackCapture
{
public:
    bool open(const std::string& wanted) override;
    bool readFormat(int& rate, int& channels) override;
    bool prepare(int rate, int channels, RenderFn render) override;
    bool start() override;
    void stop() override;
    void close() override;
    std::string deviceName() const override;
};

} // namespace am
