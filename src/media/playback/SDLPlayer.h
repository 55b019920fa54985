#pragma once

#include <QString>
#include <QThread>

// Plays one file of raw PCM (signed 16-bit little-endian, 2 interleaved
// channels, 44100 Hz, no header) on the default audio output. The file is
// read on the player's own thread; SDL's audio thread pulls the bytes.
//
// SDL is taken per subsystem and per device, so other SDL users of the
// process (the editor's player) keep their own device while this one opens
// and closes.
class SDLPlayer : public QThread
{
    Q_OBJECT

public:
    explicit SDLPlayer(QObject* parent = nullptr);
    // Asks the thread to stop and waits for it. GUI thread.
    ~SDLPlayer() override;

    // Set before start().
    void SetFilePath(const QString& path) { m_strFilePath = path; }
    QString FilePath() const { return m_strFilePath; }

    // The file's read size. One chunk is also one pull of the device
    // (1024 frames of 4 bytes).
    static constexpr int kChunkBytes = 4096;
    // Chunks read ahead of the device: enough that a busy machine does not
    // leave gaps between chunks (about 93 ms), small enough that a stop is
    // heard at once.
    static constexpr int kChunksAhead = 4;
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kFramesPerPull = 1024;

    QString m_strFilePath;

protected:
    void run() override;
};

// The device's pull callback: fills len bytes of stream from the chunks read
// ahead, silence where none are ready. SDL's audio thread, under the device
// lock.
void pull_audio_data(void* userdata, unsigned char* stream, int len);
