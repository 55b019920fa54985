#pragma once

#include "loopback/LoopbackCapture.h"

#include <pulse/def.h>

#include <atomic>
#include <memory>
#include <string>

struct pa_stream;

namespace am {

class PulseSession;

// Records a PulseAudio source, by default the monitor of the default sink:
// the monitor carries exactly what the user hears. The record stream's
// callbacks run on the session's main-loop thread, which plays the part of
// the audio system's I/O thread.
class PulseLoopbackCapture : public LoopbackCapture
{
public:
    explicit PulseLoopbackCapture(std::unique_ptr<PulseSession> session);
    ~PulseLoopbackCapture() override;

    bool open(const std::string& wanted) override;
    bool readFormat(int& rate, int& channels) override;
    bool prepare(int rate, int channels, RenderFn render) override;
    bool start() override;
    void stop() override;
    void close() override;
    void setLostHandler(LostFn lost) override;
    std::string deviceName() const override;
    void setFragmentMs(int ms) override;

    // Blocks arrive about this often until setFragmentMs says otherwise:
    // shorter keeps the level meters lively, longer wakes the machine less.
    static constexpr int kFragmentMs = 40;
    // How long start() waits for the server to set the stream up.
    static constexpr int kStartTimeoutMs = 3000;

private:
    static void onRead(pa_stream* stream, size_t bytes, void* self);
    static void onState(pa_stream* stream, void* self);
    void deliver(const uint8_t* data, size_t bytes);
    pa_buffer_attr bufferAttr() const;

    std::unique_ptr<PulseSession> m_session;
    std::string m_source;
    bool m_monitor = true;
    int m_deviceRate = 0;
    int m_deviceChannels = 0;
    int m_rate = 0;
    int m_channels = 0;
    RenderFn m_render;
    LostFn m_lost;
    pa_stream* m_stream = nullptr;
    std::atomic<int> m_fragmentMs { kFragmentMs };
};

} // namespace am
