#include "playback/SDLPlayer.h"

#include <QDebug>
#include <QFile>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

// How long the reading loop sleeps while the device works through the
// chunks read ahead: short against one pull (23 ms), so refills never lag.
const int kPollMs = 2;

// Shared between the reading loop and the pull callback; every field is
// touched under the device's audio lock, except the bytes of the free slot
// the loop is filling, which the callback never reads.
struct PlayState
{
    unsigned char chunks[SDLPlayer::kChunksAhead][SDLPlayer::kChunkBytes];
    int sizes[SDLPlayer::kChunksAhead] = {0};
    int head = 0;       // the chunk being played
    int count = 0;      // chunks ready, from head on
    int pos = 0;        // read position in the head chunk
    int lastMixed = 0;  // byte count of the piece mixed last
};

// SDL's subsystem set-up and device list are not safe to enter from two
// threads at once, and every player starts and ends on a thread of its own.
std::mutex& sdlLock()
{
    static std::mutex lock;
    return lock;
}

// Takes SDL's audio subsystem for this device alone and opens the default
// output; 0 when either fails (nothing is held then).
SDL_AudioDeviceID openDevice(const SDL_AudioSpec& want)
{
    std::lock_guard<std::mutex> guard(sdlLock());
    // The program's own handlers end a recording on SIGTERM and SIGINT;
    // SDL's would swallow them until SDL quits.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        qDebug() << "SDL_Init error" << SDL_GetError();
        return 0;
    }
    // No obtained format and no allowed changes: SDL converts to the device.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        qDebug() << "SDL_OpenAudio error" << SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return device;
}

// Closes the device and gives back this player's hold on the subsystem;
// other SDL users of the process keep theirs.
void closeDevice(SDL_AudioDeviceID device)
{
    std::lock_guard<std::mutex> guard(sdlLock());
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace

void pull_audio_data(void* userdata, unsigned char* stream, int len)
{
    PlayState* state = static_cast<PlayState*>(userdata);
    std::memset(stream, 0, size_t(len));
    while (len > 0 && state->count > 0) {
        const int remaining = state->sizes[state->head] - state->pos;
        const int n = std::min(len, remaining);
        SDL_MixAudioFormat(stream, state->chunks[state->head] + state->pos, AUDIO_S16LSB, Uint32(n),
                           SDL_MIX_MAXVOLUME);
        state->lastMixed = n;
        state->pos += n;
        stream += n;
        len -= n;
        if (state->pos >= state->sizes[state->head]) {
            state->head = (state->head + 1) % SDLPlayer::kChunksAhead;
            --state->count;
            state->pos = 0;
        }
    }
}

SDLPlayer::SDLPlayer(QObject* parent)
    : QThread(parent)
{
}

SDLPlayer::~SDLPlayer()
{
    disconnect();
    requestInterruption();
    quit();
    wait();
    qDebug() << this << "play end!";
}

void SDLPlayer::run()
{
    PlayState* state = new PlayState;

    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = kSampleRate;
    want.format = AUDIO_S16LSB;
    want.channels = kChannels;
    want.samples = kFramesPerPull;
    want.callback = pull_audio_data;
    want.userdata = state;
    const SDL_AudioDeviceID device = openDevice(want);
    if (device == 0) {
        delete state;
        return;
    }

    QFile file(m_strFilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "file open error" << m_strFilePath;
        closeDevice(device);
        delete state;
        return;
    }

    // Reads the next chunk into the free slot; false at the end of the file
    // or on a read error.
    auto readChunk = [&]() -> bool {
        SDL_LockAudioDevice(device);
        const bool full = state->count >= kChunksAhead;
        const int slot = (state->head + state->count) % kChunksAhead;
        SDL_UnlockAudioDevice(device);
        if (full)
            return true;
        const qint64 n = file.read(reinterpret_cast<char*>(state->chunks[slot]), kChunkBytes);
        if (n <= 0)
            return false;
        SDL_LockAudioDevice(device);
        state->sizes[slot] = int(n);
        ++state->count;
        SDL_UnlockAudioDevice(device);
        return true;
    };

    // The first chunks are ready before the device pulls, so playback does
    // not begin with a gap.
    bool atEnd = false;
    for (int i = 0; i < kChunksAhead && !atEnd; ++i)
        atEnd = !readChunk();

    SDL_PauseAudioDevice(device, 0);

    while (!isInterruptionRequested()) {
        if (!atEnd) {
            SDL_LockAudioDevice(device);
            const bool room = state->count < kChunksAhead;
            SDL_UnlockAudioDevice(device);
            if (room) {
                atEnd = !readChunk();
                continue;
            }
        } else {
            SDL_LockAudioDevice(device);
            const bool drained = state->count == 0;
            const int last = state->lastMixed;
            SDL_UnlockAudioDevice(device);
            if (drained) {
                // Lets the last piece be heard before the device closes.
                const int lastMs = (last / 4) * 1000 / kSampleRate;
                for (int waited = 0; waited < lastMs && !isInterruptionRequested(); waited += kPollMs)
                    QThread::msleep(kPollMs);
                break;
            }
        }
        QThread::msleep(kPollMs);
    }

    file.close();
    closeDevice(device);
    delete state;
}
