#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// Sound for the tests that listen to the test session's PulseAudio.
namespace PxTest {

// Writes a WAV file of a sine tone (16-bit) with the given peak amplitude
// (0..1) on every channel; false when ffmpeg fails.
bool makeTone(const QString& path, double frequency, double amplitude, double seconds,
              int rate = 48000, int channels = 2);

// Plays a file into a PulseAudio sink with paplay, in the background.
class TonePlayer
{
public:
    TonePlayer() = default;
    ~TonePlayer();
    bool play(const QString& sink, const QString& file);
    // Waits for the end of the file; false when paplay failed.
    bool wait(int timeoutMs = 30000);

private:
    std::unique_ptr<QProcess> m_process;
};

// Loads a null sink with the given channel count into the test session and
// unloads it again when destroyed. Its monitor is "<name>.monitor".
class ScopedNullSink
{
public:
    ScopedNullSink(const QString& name, int channels, int rate = 48000);
    ~ScopedNullSink();
    bool ok() const { return m_module >= 0; }

private:
    int m_module = -1;
};

// A sound server of the test's own, laid out as the test session's (a
// "system_sound" sink, a "microphone" over the "mic_feed" sink), for the
// tests that kill it: the shared one must survive them. Stopped when
// destroyed.
class PrivateSoundServer
{
public:
    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // Whether it answers.
    bool ok() const { return m_ok; }
    // The address for PULSE_SERVER.
    QString address() const;
    // Ends it at once, as a crash would.
    void kill();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    bool m_ok = false;
};

} // namespace PxTest
