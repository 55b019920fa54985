#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVariant>

#include <cstdint>

class AggregateDeviceManager;
class AudioHandler;
class ScreenHandler;
class TitleHandler;
class WebcamHandler;

// The media engine's one interface object: it creates one recording handler
// per kind on first use, forwards every call to it, keeps the one recording
// state the recorder reads, and relays the handlers' signals under its own
// names, so callers connect to the manager only.
//
// Threads: every operation on the GUI thread (the manager's). Relayed
// signals arrive on the GUI thread, queued, each block of samples as a copy
// of its own; only the two frame signals are emitted on the capture thread,
// and their receivers copy the frame before returning.
//
// Results are 0 for success, else the handler's error number (-1 where a
// handler has nothing to work on). A handler that does not exist yet is no
// error: the call does nothing and reports 0.
class MediaManager : public QObject
{
    Q_OBJECT

public:
    // Recording states of m_nState.
    enum { kStateInit = 1, kStateRecording = 2, kStatePaused = 3, kStateIdle = 4 };

    explicit MediaManager(QObject* parent = nullptr);
    // Stops the sampling and removes the aggregate output device; the
    // handlers go with the manager's children.
    ~MediaManager() override;

    // Once, before any recording or sampling call.
    void InitMultiMedia();

    int InitRecordScreen(const QMap<QString, QVariant>& option);
    int CancelRecordScreen();
    int StartRecordScreen();
    int StopRecordScreen(int seconds, const QString& text, bool discard);
    int PauseRecordScreen();
    int ResumeRecordScreen();
    int ReRecordScreen();
    void OnMouseClicked(unsigned int button);

    void CreateWebcamHandle();
    int StartSampleWebcam(const QMap<QString, QVariant>& option, QSize& size);
    // Opens the camera off the GUI thread and returns at once:
    // SignalSampleWebcamStarted tells the outcome, unless a stop or a new
    // start comes first.
    void StartSampleWebcamAsync(const QMap<QString, QVariant>& option);
    int StopSampleWebcam();
    // A successful init reads as recording (2) at once.
    int InitRecordWebcam(const QMap<QString, QVariant>& option, QSize& size);
    int CancelRecordWebcam();
    int StartRecordWebcam();
    int StopRecordWebcam(int seconds, const QString& text, bool discard);
    // The state is left as it is.
    int PauseRecordWebcam();
    int ResumeRecordWebcam();
    int ReRecordWebcam(const QMap<QString, QVariant>& option);
    void SetWebcamShape(int shape);
    void SetWebcamFlip(int flip);
    void SetWebcamRecognize(int code);
    void SetWebcamBackground(const QString& path);

    int InitRecordAudio(const QMap<QString, QVariant>& option);
    int CancelRecordAudio();
    int StartRecordAudio();
    int StopRecordAudio(int seconds, bool discard);
    int PauseRecordAudio();
    int ResumeRecordAudio();
    int ReRecordAudio();

    // Append the devices to list and set def to the default one; the count
    // of entries in list, or a negative error.
    int GetMicroDevices(QList<QMap<QString, QVariant> >& list, QMap<QString, QVariant>& def);
    int GetSpeakerDevices(QList<QMap<QString, QVariant> >& list, QMap<QString, QVariant>& def);
    void EnableResampleMicro(bool enable);
    void SetSampleMicroVolume(int volume);
    void SetSampleSpeakerVolume(int volume);
    int StartSampleMicro(const QString& name, const QString& id, int volume);
    int StartSampleSpeaker(const QString& name, const QString& id, int volume);
    int StopSampleMicro();
    int PauseSampleMicro();
    int ResumeSampleMicro();
    int StopSampleSpeaker();
    int PauseSampleSpeaker();
    int ResumeSampleSpeaker();
    // Makes (again) the aggregate output device the system sound is read
    // from.
    void CreateMultiOutputDevice();

    // No instance needed. Any thread.
    static bool getVideoThumbnail(const QString& path, QPixmap& thumbnail, long long& duration, QSize& size);
    static bool getAudioDuration(const QString& path, long long& duration);

    int InitRecordTitle(const QMap<QString, QVariant>& option);
    int CancelRecordTitle();
    int StartRecordTitle();
    int StopRecordTitle(int seconds, const QString& text, bool discard);
    int PauseRecordTitle();
    int ResumeRecordTitle();

    // Plays a raw PCM file (16-bit stereo at 44100 Hz) on a player of its
    // own, which deletes itself when it ends.
    void StartPlayAudio(const QString& path);
    // Stops the oldest player still playing; nothing without one.
    void StopPlayAudio();

    static const char* const kAggregateDeviceName;

    // Whether the engine is writing into the record cache anywhere in the
    // process: a manager that is not idle, or a stopped recording still being
    // cut or converted. GUI thread.
    static bool IsBusyInProcess();
    // Whether person matting (recognition code 1) can run: no model is
    // shipped, so without one installed it never can. Any thread.
    static bool IsPersonMattingAvailable();
    // Whether a stopped recording is still being cut or converted anywhere
    // in the process. Any thread.
    static bool IsFinishingInProcess();
    // How long a quit waits for that: the bound each handler waits for its
    // own post-processing when it goes.
    static const int kFinishWaitMs;

    int m_nState = kStateIdle;

signals:
    void SignalWebcamYUVData(const uint8_t* data, const uint8_t* mask, int size, int width, int height, int type);
    void SignalTitleYUVData(const uint8_t* data, const uint8_t* mask, int size, int width, int height, int type);
    void SignalMicroResampleData(const uint8_t* data, uint size, int channel_num);
    void SignalMicroData(const uint8_t* data, uint size, int channel_num, float db);
    void SignalSpeakerData(const uint8_t* data, uint size, int channel_num, float db);
    void SignalAudioRecordDuration(int nDuration);
    void SignalVideoRecordDuration(int nDuration);
    void SignalWebcamRecordDuration(int nDuration);
    void SignalStopPlayAudio();
    void SignalSampleWebcamError(int error);
    // 0 or the error number of an asynchronous webcam start, and the size
    // of its frames.
    void SignalSampleWebcamStarted(int code, QSize size);
    void SignalSampleMicroError(int error);
    void SignalSampleSpeakerError(int error);
    void SignalRecordVideoError(bool bVideo, int error);
    void SignalRecordAudioError(int error);
    // strOutput holds the recording, strTarget is the file it was to become.
    void SignalVideoOperateFinished(QString strOutput, QString strTarget);
    void SignalAudioOperateFinished(QString strOutput, QString strTarget);

protected:
    void InitAudioRecorder();

    ScreenHandler* m_pScreenHandler = nullptr;
    WebcamHandler* m_pWebcamHandler = nullptr;
    TitleHandler* m_pTitleHandler = nullptr;
    AudioHandler* m_pAudioHandler = nullptr;
    AggregateDeviceManager* m_pAggregateDevice = nullptr;

private:
    // Set by StopPlayAudio for the length of its emission: the first player
    // that takes it stops, the others keep playing.
    bool m_bStopPending = false;
};
