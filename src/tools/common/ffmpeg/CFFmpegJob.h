#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>

#include <memory>

#include "ffmpeg/JobFailure.h"

class QThread;
struct JobOutputVerdict;

// One run of the ffmpeg program for a tool window: starts it with an argument
// list (never a shell), follows its progress on standard error line by line,
// answers its overwrite question and reports the end once it has read back
// what the program wrote. The tool jobs (compression, denoising, trim
// export) build their arguments and derive from it. GUI thread only: output
// and the end arrive through the event loop.
class CFFmpegJob : public QObject
{
    Q_OBJECT

public:
    explicit CFFmpegJob(QObject* parent = nullptr);
    // Asks a running program to terminate; the process object goes with us
    // (a read-back still running is waited for, and its file removed).
    ~CFFmpegJob() override;

    // "-y", "-nostdin", the log options, then the input (absolute, and read
    // through the file protocol only, so a playlist behind a video's name
    // reaches no other file and no network), the options, and the absolute
    // output path last. A damaged packet of the input does not end the run:
    // the program goes on without it, and what it wrote is judged.
    static QStringList BuildArguments(const QString& input, const QStringList& options, const QString& output);

    // Starts the program the locator gives and waits for it to start; the
    // last argument is the output. The program writes to a work file beside
    // the output, which takes the output's name (replacing an older file)
    // only when the run succeeded. A program that does not start, or a
    // folder that takes no work file, is written to the debug output after
    // failureLine, reported by SignalJobFinished(false, false) before this
    // returns, and gives false. With knownTotalMs positive, progress is
    // measured against it instead of the input's printed duration, and the
    // output is to hold that much of the input from partStartMs on (else
    // the whole input).
    bool StartJob(const QStringList& arguments, const char* failureLine, qint64 knownTotalMs = 0,
                  qint64 partStartMs = 0);
    // Asks a running program to terminate (a held one is let go on to take
    // the request); its end is then reported with bDelete true, unless the
    // program had finished its output first (then as it went). Without a
    // running program nothing happens. True when a program was asked.
    bool StopJob();
    // Holds the running program where it is (it is stopped by SIGSTOP and
    // writes nothing) while the user is asked whether to stop it; false when
    // no program runs or it is held already. A held job never stays held:
    // ContinueJob, StopJob, the program's end and the destructor let it go.
    bool HoldJob();
    // Lets a held program go on; otherwise nothing happens.
    void ContinueJob();
    bool IsJobHeld() const;
    // True while no program runs and no output is being read back: before
    // the first start, after a failed start, and once an end has been
    // reported.
    bool IsJobFinished() const;

    // How long StartJob waits for the program to start. Long enough for a
    // loaded machine; the GUI thread is blocked meanwhile.
    static constexpr int StartTimeoutMs = 5000;
    // Text kept while waiting for the end of its line; a program that never
    // ends a line loses it past this size, and with it one progress report.
    static constexpr int PendingLimit = 64 * 1024;
    // How long a quitting program waits for a stopped job's program to end
    // (then it is killed): long enough for the program to close its file.
    static constexpr int QuitWaitMs = 3000;

    // Why the last run failed, as its error lines or the read-back of its
    // output tell.
    JobFailure Failure() const { return m_enFailure; }

protected:
    // Every output of the job must hold a picture, whatever its input has.
    void RequirePicture() { m_bNeedPicture = true; }

Q_SIGNALS:
    // bSuccess: a normal exit with code 0, no error line saying the output
    // is incomplete, an output that holds the input's kinds of stream for
    // as long as the input holds them (JobOutputCheck), and the output in
    // its place; bDelete: the user stopped the job before it finished. A run
    // that did not succeed has removed its work file and left a file that
    // was there under the output's name as it was.
    void SignalJobFinished(bool bSuccess, bool bDelete);
    void SignalJobProgress(int nProcess);

private Q_SLOTS:
    void SlotHandleFFmpegOutput();
    // The application quits: a running program is stopped and its work
    // file removed.
    void SlotStopForQuit();
    void SlotHandleFFmpegFinished(int exitCode, QProcess::ExitStatus exitStatus);
    // The read-back of the output has ended.
    void SlotOutputChecked();

private:
    QProcess* m_pProcess = nullptr;
    // The start of a line the program has not finished writing.
    QString m_strPending;
    qint64 m_nTotalMs = 0;
    bool m_bKnownTotal = false;
    bool m_bStopped = false;
    bool m_bHeld = false;
    QString m_strOutput;
    QString m_strWorkFile;
    // The job's inputs, taken out of the program's lines before they are read.
    QStringList m_inputs;
    bool m_bIncomplete = false;
    JobFailure m_enFailure = JobFailure::None;
    // The part of the first input the output is to hold.
    qint64 m_nPartStartUs = 0;
    qint64 m_nPartLengthUs = -1;
    bool m_bNeedPicture = false;
    // Reads the output back off the GUI thread: a long or damaged file
    // takes a while. Null while none runs.
    QThread* m_pCheck = nullptr;
    std::shared_ptr<JobOutputVerdict> m_pVerdict;

    void ReadLines(const QString& lines);
    void StartOutputCheck();
    // Gives the output its name or removes it, and tells of the end; a
    // failure is logged unless told says it was already.
    void ReportEnd(bool success, int exitCode, bool told = false);
};
