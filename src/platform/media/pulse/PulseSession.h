#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct pa_threaded_mainloop;
struct pa_context;

namespace am {

// One PulseAudio source as the server describes it.
struct PulseSourceInfo
{
    std::string name;          // the server's name, what a record stream opens
    std::string description;   // the text shown to people
    bool isMonitor = false;    // the monitor of a sink: what that sink plays
    int rate = 0;              // Hz of the source's own sample format
    int channels = 0;
};

// One PulseAudio sink: an output.
struct PulseSinkInfo
{
    uint32_t index = 0;
    std::string name;
    std::string description;
    std::string monitor;       // its monitor source ("" when none)
};

// A connection to the PulseAudio server on a threaded main loop of its own.
// The main loop's thread runs every PulseAudio callback; the calls below wait
// for their answer and may be made from any thread but that one.
class PulseSession
{
public:
    PulseSession();
    ~PulseSession();
    PulseSession(const PulseSession&) = delete;
    PulseSession& operator=(const PulseSession&) = delete;

    // Connects without spawning a server; false when none answers within
    // the time-out. A session connects once.
    bool connect(const char* clientName, int timeoutMs = kConnectTimeoutMs);
    bool connected() const;

    // The server's default sink and source names.
    bool serverDefaults(std::string& defaultSink, std::string& defaultSource);
    // Every source in the server's order, monitors included.
    bool sources(std::vector<PulseSourceInfo>& list);
    // Every sink in the server's order.
    bool sinks(std::vector<PulseSinkInfo>& list);
    // The monitor source of a sink ("" when the sink has none).
    bool sinkMonitor(const std::string& sink, std::string& monitor);

    // For the stream classes built on this session: the main loop must be
    // locked (lock()/unlock()) around every PulseAudio call made outside its
    // own callbacks.
    pa_threaded_mainloop* mainloop() const { return m_loop; }
    pa_context* context() const { return m_context; }
    void lock();
    void unlock();

    // A server that does not answer should not freeze a recording's start:
    // long enough for a loaded machine, short enough to be felt as an error.
    static constexpr int kConnectTimeoutMs = 3000;

private:
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    bool m_connected = false;
};

} // namespace am
