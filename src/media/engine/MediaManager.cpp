/*
 * Passes recording calls on to four handlers that share one m_nState, so callers must keep to one
 * kind of recording at a time. InitMultiMedia comes first: it creates the sound handler, whose
 * microphone and speaker handles are lent to the screen, webcam and window handlers at each init.
 * Init, start, pause, stop and cancel calls then move the state, while the handlers' results come
 * back through relayed signals. Sampling runs beside this and leaves the state alone. Playback is
 * separate too: each file gets a player thread, stopped through a signal and a flag.
 */
#include "engine/MediaManager.h"

#include "capture/AggregateDeviceManager.h"
#include "convert/matting_worker.h"
#include "engine/AudioHandler.h"
#include "jobs/FFmpegBase.h"
#include "jobs/FFmpegTool.h"
#include "playback/SDLPlayer.h"
#include "engine/ScreenHandler.h"
#include "engine/TitleHandler.h"
#include "engine/WebcamHandler.h"
#include "engine/PostProcessTracker.h"

#include <QSet>

namespace {

// The managers alive, for IsBusyInProcess. GUI thread, as the managers are.
QSet<const MediaManager*>& liveManagers()
{
    // Built on first use, so the set exists before the first manager adds itself, whatever the
    // order of static initialisation. It has no lock, hence the one-thread rule.
    static QSet<const MediaManager*> managers;
    return managers;
}

} // namespace

// CreateMultiOutputDevice reads this as Latin-1, so the name must stay within that character set.
const char* const MediaManager::kAggregateDeviceName = "Vorn Audio Device";

namespace {

// Interleaved 32-bit float samples of the level blocks.
const int kFloatBytes = 4;

} // namespace

MediaManager::MediaManager(QObject* parent)
    : QObject(parent)
{
    // A new manager is idle, so being listed does not yet make the process count as busy.
    liveManagers().insert(this);
}

const int MediaManager::kFinishWaitMs = BaseHandler::kExitWaitMs;

bool MediaManager::IsFinishingInProcess()
{
    // This reads one atomic counter and touches neither a manager nor the set, which is why other
    // threads may ask.
    return PostProcessTracker::RunningInProcess() > 0;
}

bool MediaManager::IsPersonMattingAvailable()
{
    return am::matting_worker::model_installed();
}

bool MediaManager::IsBusyInProcess()
{
    // A stop sets its manager to idle at once, while cutting or converting may still go on in the
    // background. The states alone would report the engine free too early.
    if (IsFinishingInProcess())
        return true;
    for (const MediaManager* manager : liveManagers()) {
        // Init, recording and paused all count as busy. Sampling never changes m_nState, so a mere
        // camera preview or level meter does not.
        if (manager->m_nState != kStateIdle)
            return true;
    }
    return false;
}

MediaManager::~MediaManager()
{
    // Leaves the set first, so IsBusyInProcess cannot reach a manager that is half destroyed.
    liveManagers().remove(this);
    // Sampling ends while this object is still whole. The handler itself is a child and is deleted
    // later, by the QObject destructor.
    if (m_pAudioHandler) {
        m_pAudioHandler->StopSampleMicro();
        m_pAudioHandler->StopSampleSpeaker();
    }
    // Deleted by hand to fix the order: after the speaker sampling that reads from the device has
    // been stopped, and before the remaining children go. The pointer is null if
    // CreateMultiOutputDevice never ran, which delete accepts.
    delete m_pAggregateDevice;
    m_pAggregateDevice = nullptr;
}

void MediaManager::InitMultiMedia()
{
    // A repeated call runs this again, but InitAudioRecorder then keeps the handler it already
    // has.
    FFmpegBase::InitFFmpeg();
    InitAudioRecorder();
}

void MediaManager::InitAudioRecorder()
{
    // Returning here also keeps the connections single; a second set would relay each signal
    // twice.
    if (m_pAudioHandler)
        return;
    m_pAudioHandler = new AudioHandler(this);
    AudioHandler* audio = m_pAudioHandler;
    // The blocks come from buffers the handler reuses for the next block:
    // the relays carry the copies the handler makes of them, and hand the
    // receivers pointers into those, valid during the emission.
    connect(audio, &AudioHandler::SignalMicroResampleBlock, this, [this](QByteArray data, uint size, int channels) {
        // The pointer leads into the lambda's own data argument, which is gone once the emission
        // returns. A receiver with a queued connection would read freed memory, so it must connect
        // directly or copy in a direct slot.
        emit SignalMicroResampleData(reinterpret_cast<const uint8_t*>(data.constData()), size, channels);
    });
    connect(audio, &AudioHandler::SignalMicroBlock, this, [this](QByteArray data, uint size, int channels, float db) {
        // size counts samples per channel: 1024 stereo samples need 1024 * 2 * 4 = 8192 bytes. A
        // shorter block is dropped, so receivers can index size * channels floats. A block of size
        // 0 needs no bytes and passes.
        if (data.size() < int(size) * channels * kFloatBytes)
            return;
        emit SignalMicroData(reinterpret_cast<const uint8_t*>(data.constData()), size, channels, db);
    });
    connect(audio, &AudioHandler::SignalSpeakerBlock, this,
            [this](QByteArray data, uint size, int channels, float db) {
                if (data.size() < int(size) * channels * kFloatBytes)
                    return;
                emit SignalSpeakerData(reinterpret_cast<const uint8_t*>(data.constData()), size, channels, db);
            });
    connect(audio, &AudioHandler::SignalAudioRecordDuration, this, &MediaManager::SignalAudioRecordDuration);
    connect(audio, &AudioHandler::SignalSampleMicroError, this, &MediaManager::SignalSampleMicroError);
    connect(audio, &AudioHandler::SignalSampleSpeakerError, this, &MediaManager::SignalSampleSpeakerError);
    // Sound recording reports under signals of its own. The screen, webcam and window handlers
    // share SignalRecordVideoError and SignalVideoOperateFinished, so the signal alone does not
    // tell which of them sent it.
    connect(audio, &AudioHandler::SignalRecordError, this, &MediaManager::SignalRecordAudioError);
    connect(audio, &AudioHandler::SignalOperateFinished, this, &MediaManager::SignalAudioOperateFinished);
}

// ---- screen ----

int MediaManager::InitRecordScreen(const QMap<QString, QVariant>& option)
{
    // Creation and connections stand in one guard, so a later init reuses the handler without
    // doubling its signals.
    if (!m_pScreenHandler) {
        m_pScreenHandler = new ScreenHandler(this);
        connect(m_pScreenHandler, &ScreenHandler::SignalVideoRecordDuration, this,
                &MediaManager::SignalVideoRecordDuration);
        connect(m_pScreenHandler, &ScreenHandler::SignalRecordError, this, &MediaManager::SignalRecordVideoError);
        connect(m_pScreenHandler, &ScreenHandler::SignalOperateFinished, this,
                &MediaManager::SignalVideoOperateFinished);
    }
    // Handed over at each init, not just at creation, so a reused handler does not keep the
    // handles of an earlier recording. Both are null before InitMultiMedia.
    m_pScreenHandler->SetAudioHandle(m_pAudioHandler ? m_pAudioHandler->GetMicroHandle() : nullptr,
                                     m_pAudioHandler ? m_pAudioHandler->GetSpeakerHandle() : nullptr);
    // Busy already: the init waits for the writer with the event loop
    // running, and no second start may begin meanwhile.
    m_nState = kStateInit;
    const int ret = m_pScreenHandler->InitRecord(option);
    // A failed init goes back to idle; otherwise IsBusyInProcess would go on reporting a recording
    // that never began.
    m_nState = ret == 0 ? kStateInit : kStateIdle;
    return ret;
}

int MediaManager::CancelRecordScreen()
{
    if (m_pScreenHandler)
        m_pScreenHandler->CancelRecord();
    m_nState = kStateIdle;
    return 0;
}

int MediaManager::StartRecordScreen()
{
    if (!m_pScreenHandler)
        return 0;
    // The sound handles are not refreshed here: the recording uses those from the init, so
    // sampling should be set up before it.
    const int ret = m_pScreenHandler->StartRecord();
    m_nState = ret == 0 ? kStateRecording : kStateIdle;
    return ret;
}

int MediaManager::StopRecordScreen(int seconds, const QString& text, bool discard)
{
    if (m_pScreenHandler) {
        // The state turns idle after the handler returns, and the caller gets 0 whatever happened
        // in it. Later results arrive through SignalVideoOperateFinished and
        // SignalRecordVideoError.
        m_pScreenHandler->StopRecord(seconds, text, discard);
        m_nState = kStateIdle;
    }
    return 0;
}

int MediaManager::PauseRecordScreen()
{
    if (m_pScreenHandler) {
        // Neither the present state nor a result is looked at, so call this for a running
        // recording: after a stop it would turn idle into paused, and the process would read as
        // busy.
        m_pScreenHandler->PauseRecord();
        m_nState = kStatePaused;
    }
    return 0;
}

int MediaManager::ResumeRecordScreen()
{
    if (m_pScreenHandler) {
        m_pScreenHandler->ResumeRecord();
        m_nState = kStateRecording;
    }
    return 0;
}

int MediaManager::ReRecordScreen()
{
    if (!m_pScreenHandler)
        return 0;
    // Sampling may have restarted its sources since the init.
    m_pScreenHandler->SetAudioHandle(m_pAudioHandler ? m_pAudioHandler->GetMicroHandle() : nullptr,
                                     m_pAudioHandler ? m_pAudioHandler->GetSpeakerHandle() : nullptr);
    // Success leads straight to recording, with no StartRecordScreen in between. No options are
    // passed, unlike in ReRecordWebcam.
    const int ret = m_pScreenHandler->ReRecord();
    m_nState = ret == 0 ? kStateRecording : kStateIdle;
    return ret;
}

void MediaManager::OnMouseClicked(unsigned int button)
{
    if (m_pScreenHandler)
        m_pScreenHandler->OnMouseClicked(button);
}

// ---- webcam ----

void MediaManager::CreateWebcamHandle()
{
    // Both sample starts and the recording init come through here, so preview and recording share
    // one handler, whichever is asked for first.
    if (m_pWebcamHandler)
        return;
    m_pWebcamHandler = new WebcamHandler(this);
    // Frames are handed on on the capture thread, as they come.
    connect(m_pWebcamHandler, &WebcamHandler::SignalYUVData, this, &MediaManager::SignalWebcamYUVData,
            Qt::DirectConnection);
    connect(m_pWebcamHandler, &WebcamHandler::SignalVideoRecordDuration, this,
            &MediaManager::SignalWebcamRecordDuration);
    connect(m_pWebcamHandler, &WebcamHandler::SignalSampleError, this, &MediaManager::SignalSampleWebcamError);
    connect(m_pWebcamHandler, &WebcamHandler::SignalSampleStarted, this, &MediaManager::SignalSampleWebcamStarted);
    connect(m_pWebcamHandler, &WebcamHandler::SignalRecordError, this, &MediaManager::SignalRecordVideoError);
    connect(m_pWebcamHandler, &WebcamHandler::SignalOperateFinished, this,
            &MediaManager::SignalVideoOperateFinished);
}

int MediaManager::StartSampleWebcam(const QMap<QString, QVariant>& option, QSize& size)
{
    CreateWebcamHandle();
    const int ret = m_pWebcamHandler->StartSample(option);
    // size is written even when the start failed, so check the result before using it.
    size = m_pWebcamHandler->GetWebcamSize();
    return ret;
}

void MediaManager::StartSampleWebcamAsync(const QMap<QString, QVariant>& option)
{
    CreateWebcamHandle();
    m_pWebcamHandler->StartSampleAsync(option);
}

int MediaManager::StopSampleWebcam()
{
    if (m_pWebcamHandler)
        m_pWebcamHandler->StopSample();
    return 0;
}

int MediaManager::InitRecordWebcam(const QMap<QString, QVariant>& option, QSize& size)
{
    CreateWebcamHandle();
    m_pWebcamHandler->SetAudioHandle(m_pAudioHandler ? m_pAudioHandler->GetMicroHandle() : nullptr,
                                     m_pAudioHandler ? m_pAudioHandler->GetSpeakerHandle() : nullptr);
    const int ret = m_pWebcamHandler->InitRecord(option);
    size = m_pWebcamHandler->GetWebcamSize();
    m_nState = ret == 0 ? kStateRecording : kStateIdle;
    return ret;
}

int MediaManager::CancelRecordWebcam()
{
    if (m_pWebcamHandler)
        m_pWebcamHandler->CancelRecord();
    m_nState = kStateIdle;
    return 0;
}

int MediaManager::StartRecordWebcam()
{
    if (!m_pWebcamHandler)
        return 0;
    const int ret = m_pWebcamHandler->StartRecord();
    m_nState = ret == 0 ? kStateRecording : kStateIdle;
    return ret;
}

int MediaManager::StopRecordWebcam(int seconds, const QString& text, bool discard)
{
    if (m_pWebcamHandler) {
        m_pWebcamHandler->StopRecord(seconds, text, discard);
        m_nState = kStateIdle;
    }
    return 0;
}

int MediaManager::PauseRecordWebcam()
{
    // The handler's own result is returned, where the screen and window versions return 0.
    return m_pWebcamHandler ? m_pWebcamHandler->PauseRecord() : 0;
}

int MediaManager::ResumeRecordWebcam()
{
    return m_pWebcamHandler ? m_pWebcamHandler->ResumeRecord() : 0;
}

int MediaManager::ReRecordWebcam(const QMap<QString, QVariant>& option)
{
    if (!m_pWebcamHandler)
        return 0;
    m_pWebcamHandler->SetAudioHandle(m_pAudioHandler ? m_pAudioHandler->GetMicroHandle() : nullptr,
                                     m_pAudioHandler ? m_pAudioHandler->GetSpeakerHandle() : nullptr);
    const int ret = m_pWebcamHandler->ReRecord(option);
    m_nState = ret == 0 ? kStateRecording : kStateIdle;
    return ret;
}

// Without a handler the value is dropped, not remembered for later. Call CreateWebcamHandle or
// start sampling before setting shape, flip, recognition or background.
void MediaManager::SetWebcamShape(int shape)
{
    if (m_pWebcamHandler)
        m_pWebcamHandler->SetShape(shape);
}

void MediaManager::SetWebcamFlip(int flip)
{
    if (m_pWebcamHandler)
        m_pWebcamHandler->SetFlip(flip);
}

void MediaManager::SetWebcamRecognize(int code)
{
    if (m_pWebcamHandler)
        m_pWebcamHandler->SetRecognize(code);
}

void MediaManager::SetWebcamBackground(const QString& path)
{
    if (m_pWebcamHandler)
        m_pWebcamHandler->SetBackground(path);
}

// ---- audio only ----

int MediaManager::InitRecordAudio(const QMap<QString, QVariant>& option)
{
    // The handler is not created here, unlike for the screen: without InitMultiMedia this returns
    // 0 and leaves the state as it was, so 0 alone does not prove that an init took place.
    if (!m_pAudioHandler)
        return 0;
    // No SetAudioHandle is needed, as the handles lent to the other kinds come from this very
    // handler.
    const int ret = m_pAudioHandler->InitRecord(option);
    m_nState = ret == 0 ? kStateInit : kStateIdle;
    return ret;
}

int MediaManager::CancelRecordAudio()
{
    if (m_pAudioHandler)
        m_pAudioHandler->CancelRecord();
    m_nState = kStateIdle;
    return 0;
}

int MediaManager::StartRecordAudio()
{
    if (!m_pAudioHandler)
        return 0;
    const int ret = m_pAudioHandler->StartRecord();
    m_nState = ret == 0 ? kStateRecording : kStateIdle;
    return ret;
}

int MediaManager::StopRecordAudio(int seconds, bool discard)
{
    if (!m_pAudioHandler)
        return 0;
    // Idle is set before the call, and the result is returned without being checked, so the state
    // is idle even after a stop that reports an error.
    m_nState = kStateIdle;
    return m_pAudioHandler->StopRecord(seconds, QString(), discard);
}

int MediaManager::PauseRecordAudio()
{
    if (!m_pAudioHandler)
        return 0;
    m_nState = kStatePaused;
    return m_pAudioHandler->PauseRecord();
}

int MediaManager::ResumeRecordAudio()
{
    if (!m_pAudioHandler)
        return 0;
    m_nState = kStateRecording;
    return m_pAudioHandler->ResumeRecord();
}

int MediaManager::ReRecordAudio()
{
    if (!m_pAudioHandler)
        return 0;
    const int ret = m_pAudioHandler->ReRecord();
    m_nState = ret == 0 ? kStateRecording : kStateIdle;
    return ret;
}

// ---- sampling and devices ----

int MediaManager::GetMicroDevices(QList<QMap<QString, QVariant> >& list, QMap<QString, QVariant>& def)
{
    // A static function of AudioHandler, so devices can be listed before InitMultiMedia has run.
    return AudioHandler::GetMicroDevices(list, def);
}

int MediaManager::GetSpeakerDevices(QList<QMap<QString, QVariant> >& list, QMap<QString, QVariant>& def)
{
    return AudioHandler::GetSpeakerDevices(list, def);
}

void MediaManager::EnableResampleMicro(bool enable)
{
    if (m_pAudioHandler)
        m_pAudioHandler->EnableResampleMicro(enable);
}

void MediaManager::SetSampleMicroVolume(int volume)
{
    if (m_pAudioHandler)
        m_pAudioHandler->SetSampleMicroVolume(volume);
}

void MediaManager::SetSampleSpeakerVolume(int volume)
{
    if (m_pAudioHandler)
        m_pAudioHandler->SetSampleSpeakerVolume(volume);
}

int MediaManager::StartSampleMicro(const QString& name, const QString& id, int volume)
{
    if (!m_pAudioHandler)
        return 0;
    m_pAudioHandler->StartSampleMicro(name, id);
    // The volume follows the start, so it is set on the sampling just begun. The 0 returned says
    // that the call was passed on, not that the source opened.
    SetSampleMicroVolume(volume);
    return 0;
}

int MediaManager::StartSampleSpeaker(const QString& name, const QString& id, int volume)
{
    if (!m_pAudioHandler)
        return 0;
    // The device must exist before sampling starts, since the system sound is read from it.
    CreateMultiOutputDevice();
    m_pAudioHandler->StartSampleSpeaker(name, id);
    SetSampleSpeakerVolume(volume);
    return 0;
}

int MediaManager::StopSampleMicro()
{
    if (m_pAudioHandler)
        m_pAudioHandler->StopSampleMicro();
    return 0;
}

int MediaManager::PauseSampleMicro()
{
    if (m_pAudioHandler)
        m_pAudioHandler->PauseSampleMicro();
    return 0;
}

int MediaManager::ResumeSampleMicro()
{
    if (m_pAudioHandler)
        m_pAudioHandler->ResumeSampleMicro();
    return 0;
}

int MediaManager::StopSampleSpeaker()
{
    if (m_pAudioHandler)
        m_pAudioHandler->StopSampleSpeaker();
    return 0;
}

int MediaManager::PauseSampleSpeaker()
{
    if (m_pAudioHandler)
        m_pAudioHandler->PauseSampleSpeaker();
    return 0;
}

int MediaManager::ResumeSampleSpeaker()
{
    if (m_pAudioHandler)
        m_pAudioHandler->ResumeSampleSpeaker();
    return 0;
}

void MediaManager::CreateMultiOutputDevice()
{
    // The manager object is made once, but the device is requested again on each call, thus at
    // each StartSampleSpeaker.
    if (!m_pAggregateDevice)
        m_pAggregateDevice = new AggregateDeviceManager(this);
    m_pAggregateDevice->createAggregateDevice(QString::fromLatin1(kAggregateDeviceName));
}

// ---- files ----

bool MediaManager::getVideoThumbnail(const QString& path, QPixmap& thumbnail, long long& duration, QSize& size)
{
    return FFmpegTool::getVideoThumbnail(path, thumbnail, duration, size);
}

bool MediaManager::getAudioDuration(const QString& path, long long& duration)
{
    return FFmpegTool::getAudioDuration(path, duration);
}

// ---- window recording ----

int MediaManager::InitRecordTitle(const QMap<QString, QVariant>& option)
{
    if (!m_pTitleHandler) {
        m_pTitleHandler = new TitleHandler(this);
        connect(m_pTitleHandler, &TitleHandler::SignalVideoRecordDuration, this,
                &MediaManager::SignalVideoRecordDuration);
        // Direct, as for webcam frames: a queued relay would pass on raw pointers whose frame may
        // be gone by then.
        connect(m_pTitleHandler, &TitleHandler::SignalYUVData, this, &MediaManager::SignalTitleYUVData,
                Qt::DirectConnection);
        connect(m_pTitleHandler, &TitleHandler::SignalRecordError, this, &MediaManager::SignalRecordVideoError);
        connect(m_pTitleHandler, &TitleHandler::SignalOperateFinished, this,
                &MediaManager::SignalVideoOperateFinished);
    }
    m_pTitleHandler->SetAudioHandle(m_pAudioHandler ? m_pAudioHandler->GetMicroHandle() : nullptr,
                                    m_pAudioHandler ? m_pAudioHandler->GetSpeakerHandle() : nullptr);
    const int ret = m_pTitleHandler->InitRecord(option);
    m_nState = ret == 0 ? kStateInit : kStateIdle;
    return ret;
}

int MediaManager::CancelRecordTitle()
{
    if (m_pTitleHandler)
        m_pTitleHandler->CancelRecord();
    m_nState = kStateIdle;
    return 0;
}

int MediaManager::StartRecordTitle()
{
    if (!m_pTitleHandler)
        return 0;
    const int ret = m_pTitleHandler->StartRecord();
    m_nState = ret == 0 ? kStateRecording : kStateIdle;
    return ret;
}

int MediaManager::StopRecordTitle(int seconds, const QString& text, bool discard)
{
    if (m_pTitleHandler) {
        m_pTitleHandler->StopRecord(seconds, text, discard);
        m_nState = kStateIdle;
    }
    return 0;
}

int MediaManager::PauseRecordTitle()
{
    if (m_pTitleHandler) {
        m_pTitleHandler->PauseRecord();
        m_nState = kStatePaused;
    }
    return 0;
}

int MediaManager::ResumeRecordTitle()
{
    if (m_pTitleHandler) {
        m_pTitleHandler->ResumeRecord();
        m_nState = kStateRecording;
    }
    return 0;
}

// ---- playback ----

void MediaManager::StartPlayAudio(const QString& path)
{
    // Each call makes a new player, so several files can play at once.
    SDLPlayer* player = new SDLPlayer(this);
    // The player object lives on the thread that created it, so deleteLater needs that thread's
    // event loop to run.
    connect(player, &QThread::finished, player, &QObject::deleteLater);
    // The player is the context: its connection goes with it, and it drops
    // only its own connection, so every player can be stopped in its turn.
    connect(this, &MediaManager::SignalStopPlayAudio, player, [this, player]() {
        // Slots run in the order they were connected, so the oldest player is asked first. With A
        // and B playing, A clears the flag and B then returns here; the next stop reaches B. A
        // player that has ended but is not yet deleted is passed over.
        if (!m_bStopPending || !player->isRunning() || player->isInterruptionRequested())
            return;
        m_bStopPending = false;
        player->requestInterruption();
        disconnect(this, &MediaManager::SignalStopPlayAudio, player, nullptr);
    });
    // The path must be set before start, because the new thread may run at once.
    player->SetFilePath(path);
    player->start(QThread::InheritPriority);
}

void MediaManager::StopPlayAudio()
{
    // The players live on the manager's thread, so the slots run inside the emission and the flag
    // can be cleared right after it. Left set with no player to take it, it would let a later
    // stray emission stop one.
    m_bStopPending = true;
    emit SignalStopPlayAudio();
    m_bStopPending = false;
}
