#pragma once

#include "engine/BaseHandler.h"
#include "engine/PostProcessTracker.h"
#include "engine/RecordOptions.h"
#include "engine/SerialWorker.h"

#include <QMap>
#include <QSize>
#include <QString>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct AVFrame;

namespace am {
class muxer_file;
class record_audio;
class record_desktop;
class sws_helper;
} // namespace am

// The camera: a preview that hands out every frame, converted with the live
// effects (shape, mirroring, background removal, background picture), and a
// webcam-only recording with the running sound sources. All operations run
// on the GUI thread; frames are handed out on the camera's capture thread.
// Cameras are opened and closed on a thread of the handler's own, in the
// order asked for: opening one starts threads and waits for the device,
// tens of milliseconds the windows would stand still for.
class WebcamHandler : public BaseHandler
{
    Q_OBJECT

public:
    explicit WebcamHandler(QObject* parent = nullptr);
    // Stops a running preview and discards an unfinished recording.
    ~WebcamHandler() override;

    // Preview: opens the camera named by "input_name" at the size of
    // "rec_rect" and "frame_rate", with the effect codes of the map. A new
    // call replaces a running preview. 0 or a pipeline error number, once
    // the camera is open.
    int StartSample(const QMap<QString, QVariant>& option);
    // The same without waiting: returns at once, and SignalSampleStarted
    // tells the outcome once the camera is open (frames follow) or has
    // failed. A StopSample or a new start before then drops it unheard.
    void StartSampleAsync(const QMap<QString, QVariant>& option);
    // Frames stop at once; the camera is closed on the handler's thread.
    int StopSample();
    int PauseSample() { return 0; }
    int ResumeSample() { return 0; }

    // The size handed out: the preview's, else the recording's, else
    // (-1, -1).
    QSize GetWebcamSize();

    int InitRecord(const QMap<QString, QVariant>& option) override;
    int CancelRecord() override;
    int StartRecord() override;
    int StopRecord(int seconds, const QString& text, bool discard) override;
    int PauseRecord() override;
    int ResumeRecord() override;
    int ReRecord() override;
    // Takes the effect codes and the background of map, then starts again.
    int ReRecord(const QMap<QString, QVariant>& map);

    // Live effects on the preview and the recording.
    void SetShape(int shape);
    void SetFlip(int flip);
    void SetRecognize(int code);
    void SetBackground(const QString& path);

    // A separate sound file beside the recording (the path's suffix becomes
    // ".aac").
    int init_record_audio(const char* path);
    int start_record_audio();
    int pause_record_audio();
    int resume_record_audio();
    int stop_record_audio();
    int cancel_record_audio();

signals:
    // One frame, planar YUV 4:2:0 with a mask of width x height bytes (or
    // null); both valid during the emission only. Capture thread.
    void SignalYUVData(const uint8_t* data, const uint8_t* mask, int size, int width, int height, int type);
    void SignalSampleError(int error);
    // The outcome of StartSampleAsync: 0 or the pipeline's error number,
    // and the size of the frames handed out. GUI thread.
    void SignalSampleStarted(int code, QSize size);
    void SignalRecordError(bool bVideo, int error);
    void SignalVideoRecordDuration(int nDuration);
    // Post-processing thread.
    // strOutput: the file that holds the recording; strTarget: the file
    // the recording was to become (another format when a conversion failed).
    void SignalOperateFinished(QString strOutput, QString strTarget);

protected:
    void run() override {}

private:
    // A preview's camera and converter, made on the camera thread.
    struct Preview
    {
        am::record_desktop* desktop = nullptr;
        am::sws_helper* sws = nullptr;
        int code = 0;
    };
    // The live effects asked for since the preview's start: a start still
    // opening takes them when it arrives.
    struct Effects
    {
        int shape = 0;
        int flip = 2;
        int recognize = 0;
        std::string background;
        bool shapeSet = false, flipSet = false, recognizeSet = false, backgroundSet = false;
    };

    int beginSample(const QMap<QString, QVariant>& option, RecordOptions& o);
    // Camera thread.
    Preview openPreview(const RecordOptions& o, int generation);
    void takePreview(int generation, bool announce);
    void installPreview(const Preview& preview);
    // Closed on the camera thread, the capture thread before the converter.
    void closePreview(const Preview& preview);
    void on_webcam_data(am::sws_helper* sws, int generation, AVFrame* frame);
    void on_webcam_error(int error);
    void on_record_error(bool video, int error);
    void on_duration(long long seconds);
    void on_yuv_data(const uint8_t* data, const uint8_t* mask, int size, int width, int height, int type);
    int openCamera(const RecordOptions& o, am::record_desktop** out);
    void releaseRecording();
    void releaseAudioMuxer();

    am::record_desktop* m_pDesktop = nullptr;
    am::sws_helper* m_pSwsHelper = nullptr;
    am::muxer_file* m_pMuxer = nullptr;
    // While InitRecord waits for the old writer or opens the camera off the
    // GUI thread: the event loop runs meanwhile, and a second init would
    // build a second pipeline on the same camera.
    bool m_bInitialising = false;
    QString m_strRecordSuffix;
    am::muxer_file* m_pAudioMuxer = nullptr;
    QString m_strAudioPath;
    QMap<QString, QVariant> m_mapOption;
    // m_mapOption as the last InitRecord read it.
    RecordOptions m_options;

    // The sound sources the recording's writer and the sound file's writer
    // hold.
    SourceHold m_vecBorrowed;
    SourceHold m_vecAudioBorrowed;

    // Opens and closes cameras, one at a time.
    SerialWorker m_camera;
    // The latest preview start (GUI thread); the one whose errors go out,
    // and the one whose frames do: only once the GUI thread has given it
    // the effects asked for while it opened (0 for none). Read on the
    // capture thread.
    int m_nSampleGeneration = 0;
    std::atomic<int> m_nLiveGeneration{0};
    std::atomic<int> m_nShownGeneration{0};
    Effects m_effects;
    // Previews opened on the camera thread and not yet taken by the GUI
    // thread, by their start.
    std::mutex m_openedLock;
    std::map<int, Preview> m_opened;
};

// The capture device string of a camera name: the part before the first
// ":", or the whole name.
QString operateInputName(const QString& name);

// The path up to its last "." followed by ".aac" (".aac" appended without
// a ".").
std::string changesuffix(const char* path);
