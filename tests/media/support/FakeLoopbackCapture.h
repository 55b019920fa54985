#pragma once

#include "loopback/LoopbackCapture.h"

#include <set>
#include <string>
#include <vector>

// A loopback capture whose devices, format and sound the test decides. The
// test's own thread plays the audio system's I/O thread through render().
// The state it records lives in a Log the test keeps, since the source owns
// the capture.
class FakeLoopbackCapture : public am::LoopbackCapture
{
public:
    struct Log
    {
        std::vector<std::string> opened; // every open() asked for
        bool started = false;
        int preparedRate = 0;
        int preparedChannels = 0;
        RenderFn render;
        std::vector<int> fragments; // every setFragmentMs() asked for
    };

    FakeLoopbackCapture(Log& log, std::set<std::string> devices, int rate = 48000, int channels = 2)
        : m_log(log), m_devices(std::move(devices)), m_rate(rate), m_channels(channels)
    {
    }

    bool open(const std::string& wanted) override
    {
        m_log.opened.push_back(wanted);
        if (!m_devices.count(wanted))
            return false;
        m_name = wanted;
        return true;
    }
    bool readFormat(int& rate, int& channels) override
    {
        rate = m_rate;
        channels = m_channels;
        return true;
    }
    bool prepare(int rate, int channels, RenderFn render) override
    {
        if (!prepareOk)
            return false;
        m_log.preparedRate = rate;
        m_log.preparedChannels = channels;
        m_log.render = std::move(render);
        return true;
    }
    bool start() override
    {
        m_log.started = startOk;
        return startOk;
    }
    void stop() override { m_log.started = false; }
    void close() override {}
    std::string deviceName() const override { return m_name; }
    void setFragmentMs(int ms) override { m_log.fragments.push_back(ms); }

    bool prepareOk = true;
    bool startOk = true;

private:
    Log& m_log;
    std::set<std::string> m_devices;
    int m_rate;
    int m_channels;
    std::string m_name;
};
