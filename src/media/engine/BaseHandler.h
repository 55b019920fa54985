#pragma once

#include "engine/PostProcessTracker.h"

#include <QMap>
#include <QString>
#include <QThread>
#include <QVariant>

#include <condition_variable>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <vector>

namespace am {
class muxer_file;
class record_audio;
}

// What every recording handler does: build a pipeline from a record-option
// map, run it through its states and finish its file. A handler is a thread
// class for its callers' sake but never starts its thread: the operations
// run on the caller's thread (the GUI thread) and the work on the pipeline's
// own threads. Every operation returns 0 for success, else an engine error
// number, or -1 when there is nothing to work on.
class BaseHandler : public QThread
{
    Q_OBJECT

public:
    // How long a handler's destruction waits for post-processing still
    // running. A conversion cut off at exit keeps its recorded file, so the
    // wait only spares the user a second copy to clean up; a long one
    // would hold up quitting.
    static constexpr int kExitWaitMs = 10000;

    explicit BaseHandler(QObject* parent = nullptr);
    ~BaseHandler() override;

public slots:
    // Builds the pipeline from option, not yet running.
    virtual int InitRecord(const QMap<QString, QVariant>& option) = 0;
    // Tears the pipeline down and deletes the file written so far.
    virtual int CancelRecord() = 0;
    virtual int StartRecord() = 0;
    // Stops; cutSeconds is used only when positive, text is the handler's
    // own, discard deletes the file instead of finishing it.
    virtual int StopRecord(int cutSeconds, const QString& text, bool discard) = 0;
    virtual int PauseRecord() = 0;
    virtual int ResumeRecord() = 0;
    // Throws the current file away and starts again with the same options.
    virtual int ReRecord() = 0;

public:
    // The sampling microphone and system-sound sources (owned by the audio
    // handler; either may be null). Before every InitRecord.
    void SetAudioHandle(am::record_audio* micro, am::record_audio* speaker);
    // The final file: output name and chosen suffix.
    QString GetOutputFilePath();
    // Waits up to ms for post-processing started so far; true when none is
    // left.
    bool WaitPostProcessing(int ms);

    // Waits ms milliseconds in a local event loop; returns at once for 0 or
    // less. Calling thread.
    void sleepMsec(int ms);

    // The cut file of a recording file: its path up to the last "." then
    // "_." and the recorded suffix.
    static QString CutFileName(const QString& recordFile, const QString& recordSuffix);

protected:
    // Never started: there is nothing to run.
    void run() override;

    // The result of operation as it leaves the handler: a failure is logged
    // here, once, with the handler's class, the operation and the code's
    // name; the steps inside log nothing. Returns code.
    int reported(const char* operation, int code) const;
    // A running pipeline's error report, logged likewise before it is
    // relayed.
    void reportRunningError(bool video, int code) const;

    // The sound sources a writer holds. A source its owner shares (the audio
    // handler's) stays alive while a hold has it, even when sampling stops
    // meanwhile; one owned outright by its caller is only pointed to.
    using SourceHold = std::vector<std::shared_ptr<am::record_audio>>;
    // Runs work on a thread of its own and waits for it with the event loop
    // running, user input held back, so that a stop that takes a while does
    // not freeze the windows; it returns when work has. Off the GUI thread,
    // or without an application, runs work in place.
    static void runOffGuiThread(const std::function<void()>& work);
    // The sources set with SetAudioHandle that are running, microphone first,
    // into sources (room for two), each added to hold. Their count.
    int holdRunningSources(am::record_audio** sources, SourceHold& hold) const;
    // The microphone and system-sound filter flags onto the sources that are
    // set.
    void setSourceFilters(int microFilter, int speakerFilter) const;
    static void pauseWriters(std::initializer_list<am::muxer_file*> writers);
    static void resumeWriters(std::initializer_list<am::muxer_file*> writers);
    // The recorded video turned into the chosen format's container; asf
    // and wmv by the ASF job when asfJob, else by the plain format change.
    // Sound encoded again takes audioBitRate (bits a second, 0: the
    // encoder's own).
    static bool convertVideo(const QString& outputSuffix, const QString& input, const QString& output, bool asfJob,
                             int audioBitRate);
    // The file a recording writes: the output name with recordSuffix.
    QString recordFilePath(const QString& recordSuffix) const;
    // Starting one of the handler's writers: -1 without one; else the
    // writer's start, with release run when it fails. Reported as
    // operation.
    int startWriter(am::muxer_file* writer, const std::function<void()>& release,
                    const char* operation = "StartRecord");
    // When writer exists: release, then its recording file deleted.
    void discardWriter(am::muxer_file* writer, const std::function<void()>& release, const QString& recordSuffix);
    // The names of one recording's files, taken before its writer goes:
    // a new recording may be set up while the old one is stopping.
    struct RecordingFiles
    {
        QString recordFile;
        QString finalFile;
        QString recordSuffix;
        QString outputSuffix;
    };
    RecordingFiles recordingFiles(const QString& recordSuffix) const;
    // A stopped recording, on a post-processing thread: release first
    // (when given: stopping and freeing a pipeline taken from the handler,
    // which may take a while), then its recording file deleted with
    // discard, else FinishRecordedFile and done with its result on that
    // thread, unless the handler went first.
    void finishStoppedRecording(const RecordingFiles& files, int cutSeconds, bool discard,
                                std::function<bool(const QString&, const QString&)> convert,
                                std::function<void(const QString&)> done,
                                std::function<void()> release = std::function<void()>());
    // Waits, with the event loop running and user input held back, until
    // every pipeline given to finishStoppedRecording has been released: a
    // new writer of the same sound sources must not meet the old one's
    // clean-up. At once when none is left.
    void waitForReleases();
    // The end of post-processing for a handler that goes: waits up to
    // kExitWaitMs, then nothing more is announced. Its destructor, after
    // it has stopped its recording.
    void endPostProcessing();
    // ReRecord once the old file is gone: InitRecord with option, then
    // StartRecord.
    int recordAgain(const QMap<QString, QVariant>& option);

    // Pipelines still being released on post-processing threads.
    struct Releases
    {
        std::mutex lock;
        std::condition_variable done;
        int pending = 0;
    };
    std::shared_ptr<Releases> m_releases = std::make_shared<Releases>();

    am::record_audio* m_pMicro = nullptr;
    am::record_audio* m_pSpeaker = nullptr;
    QString m_strOutputName;
    QString m_strOutputSuffix;
    PostProcessTracker m_post;

    // What follows a stop, on a post-processing thread: the recording file
    // cut to cutSeconds when positive (into the cut file, the recording then
    // removed), then the final name given, by a rename when the suffix is
    // already the chosen one, else by convert (the converted-from file then
    // removed). Returns the path of the file that holds the recording: the
    // final one, or the one a failed step left, so that none is stranded.
    static QString FinishRecordedFile(const QString& recordFile, const QString& finalFile,
                                      const QString& recordSuffix, const QString& outputSuffix, int cutSeconds,
                                      const std::function<bool(const QString&, const QString&)>& convert);
};
