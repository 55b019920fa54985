#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace am {

// Capture of what the machine plays: the input side of a loopback device.
// The system-sound source drives it through these steps:
//   open(wanted) -> readFormat -> prepare(rate, channels, render) ->
//   start / stop (any number of times) -> close.
// Once started, the back-end calls the render function on a thread of its
// own (the audio system's I/O thread) with interleaved 32-bit float samples
// in the prepared format, at most kMaxRenderFrames sample frames at a time.
// After stop() returns, render is not called again until the next start().
class LoopbackCapture
{
public:
    using RenderFn = std::function<void(const uint8_t* data, size_t bytes)>;
    using LostFn = std::function<void()>;

    virtual ~LoopbackCapture() = default;

    // Finds the device by its name, a part of its shown name, or its
    // identifier; the fixed loopback entry's name kLoopbackDeviceName asks
    // for the capture of the default output. False when nothing matches.
    virtual bool open(const std::string& wanted) = 0;
    // The device's own rate and channel count (0 channels: unusable).
    virtual bool readFormat(int& rate, int& channels) = 0;
    // Fixes the delivered format and the render function.
    virtual bool prepare(int rate, int channels, RenderFn render) = 0;
    virtual bool start() = 0;
    virtual void stop() = 0;
    // Called on the I/O thread when a started capture ends by itself (the
    // sound server went away); never after stop() has returned. A back-end
    // that cannot lose its device never calls it.
    virtual void setLostHandler(LostFn lost) { (void)lost; }
    virtual void close() = 0;
    // The device found by open(), as the audio system names it.
    virtual std::string deviceName() const = 0;
    // Blocks of about this many milliseconds from now on, also while
    // started, without restarting the capture: longer blocks wake the
    // machine less often. A back-end that cannot change them keeps its own.
    // Any thread but the I/O thread.
    virtual void setFragmentMs(int ms) { (void)ms; }

    // The render function never gets more than this: bigger requests would
    // not fit the capture's render buffer.
    static constexpr int kMaxRenderFrames = 4096;
    // The fixed device entry that stands for what the machine plays.
    static constexpr const char* kLoopbackDeviceName = "BlackHole 2ch";

    // The back-end for this machine: PulseAudio when its server answers,
    // otherwise one that finds no device.
    static std::unique_ptr<LoopbackCapture> create();
    using Factory = std::function<std::unique_ptr<LoopbackCapture>()>;
    // Tests: create() returns what factory makes; an empty one restores
    // the system's.
    static void setForTests(Factory factory);
};

} // namespace am
