#include "ffmpeg/CFFmpegJob.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <sys/types.h>

#include "ffmpeg/FFmpegOutput.h"
#include "jobs/FFmpegExecutable.h"
#include "jobs/FFmpegMessages.h"
#include "jobs/FFmpegWorkFile.h"
#include "jobs/JobOutputCheck.h"

CFFmpegJob::CFFmpegJob(QObject* parent)
    : QObject(parent)
{
    // A program left behind by a quitting recorder would go on (or stay
    // held) with nobody to take its file.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &CFFmpegJob::SlotStopForQuit);
}

void CFFmpegJob::SlotStopForQuit()
{
    // A finished program's output is read back to its end and reported.
    if (m_pCheck) {
        m_pCheck->wait();
        SlotOutputChecked();
    }
    if (!m_pProcess)
        return;
    StopJob();
    // The end is reported from within the wait, which removes the work file.
    if (m_pProcess && !m_pProcess->waitForFinished(QuitWaitMs) && m_pProcess) {
        m_pProcess->kill();
        QFile::remove(m_strWorkFile);
    }
}

CFFmpegJob::~CFFmpegJob()
{
    StopJob();
    // Nobody is told of an output read back now: it goes.
    if (m_pCheck) {
        m_pCheck->wait();
        delete m_pCheck;
        QFile::remove(m_strWorkFile);
    }
}

QStringList CFFmpegJob::BuildArguments(const QString& input, const QStringList& options, const QString& output)
{
    // A damaged packet of the input must not end the run, as "-xerror"
    // would: the program goes on without it and what it wrote is judged. A
    // failed write of the trailer, which the program follows with a
    // success, is told by its error lines (ReadLines).
    QStringList arguments{QStringLiteral("-y"), QStringLiteral("-nostdin")};
    arguments << FFmpegLogArguments();
    arguments << QStringLiteral("-protocol_whitelist") << QStringLiteral("file") << QStringLiteral("-i")
              << QFileInfo(input).absoluteFilePath();
    arguments << options << QFileInfo(output).absoluteFilePath();
    return arguments;
}

bool CFFmpegJob::StartJob(const QStringList& arguments, const char* failureLine, qint64 knownTotalMs,
                          qint64 partStartMs)
{
    m_bKnownTotal = knownTotalMs > 0;
    m_nTotalMs = m_bKnownTotal ? knownTotalMs : 0;
    m_bStopped = false;
    m_bHeld = false;
    m_strPending.clear();
    m_bIncomplete = false;
    m_enFailure = JobFailure::None;
    m_strOutput = arguments.isEmpty() ? QString() : arguments.last();
    m_strWorkFile = m_strOutput.isEmpty() ? QString() : CreateFFmpegWorkFile(m_strOutput);
    if (m_strWorkFile.isEmpty()) {
        qDebug() << failureLine << "no work file can be made beside" << m_strOutput;
        m_enFailure = JobFailure::NotWritable;
        emit SignalJobFinished(false, false);
        return false;
    }
    QStringList programArguments = arguments;
    programArguments.last() = m_strWorkFile;
    m_inputs.clear();
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-i"))
            m_inputs << arguments.at(i + 1);
    }
    m_nPartStartUs = partStartMs * 1000;
    m_nPartLengthUs = m_bKnownTotal ? knownTotalMs * 1000 : -1;

    m_pProcess = new QProcess(this);
    connect(m_pProcess, &QProcess::readyReadStandardError, this, &CFFmpegJob::SlotHandleFFmpegOutput);
    connect(m_pProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &CFFmpegJob::SlotHandleFFmpegFinished);
    m_pProcess->start(ResolveFFmpegProgram(), programArguments, QIODevice::ReadWrite);
    if (!m_pProcess->waitForStarted(StartTimeoutMs)) {
        qDebug() << failureLine << m_pProcess->errorString();
        // Gone before the report, so that a receiver sees the job idle.
        QProcess* failed = m_pProcess;
        m_pProcess = nullptr;
        failed->disconnect(this);
        delete failed;
        QFile::remove(m_strWorkFile);
        emit SignalJobFinished(false, false);
        return false;
    }
    return true;
}

bool CFFmpegJob::StopJob()
{
    if (!m_pProcess || m_pProcess->state() != QProcess::Running)
        return false;
    m_bStopped = true;
    m_pProcess->terminate();
    // A held program takes the request once it runs again.
    ContinueJob();
    return true;
}

bool CFFmpegJob::HoldJob()
{
    if (m_bHeld || !m_pProcess || m_pProcess->state() != QProcess::Running)
        return false;
    if (::kill(pid_t(m_pProcess->processId()), SIGSTOP) != 0)
        return false;
    m_bHeld = true;
    return true;
}

void CFFmpegJob::ContinueJob()
{
    if (!m_bHeld)
        return;
    m_bHeld = false;
    if (m_pProcess && m_pProcess->state() == QProcess::Running)
        ::kill(pid_t(m_pProcess->processId()), SIGCONT);
}

bool CFFmpegJob::IsJobHeld() const
{
    return m_bHeld;
}

bool CFFmpegJob::IsJobFinished() const
{
    return m_pProcess == nullptr && m_pCheck == nullptr;
}

void CFFmpegJob::SlotHandleFFmpegOutput()
{
    if (!m_pProcess)
        return;
    const QByteArray bytes = m_pProcess->readAllStandardError();
    // Up to a NUL byte, as the program's text never holds one.
    m_strPending += QString::fromUtf8(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size()))));
    // The question ends without a line end: the program waits for the answer.
    if (FFmpegAsksOverwrite(m_strPending)) {
        m_pProcess->write("y\n");
        m_strPending.clear();
        return;
    }
    // The program writes its lines in pieces ("  Duration: ", then the
    // value): only whole lines, ended by a line feed or a carriage return,
    // are read.
    const int end = qMax(m_strPending.lastIndexOf(QLatin1Char('\n')), m_strPending.lastIndexOf(QLatin1Char('\r')));
    if (end < 0) {
        if (m_strPending.size() > PendingLimit)
            m_strPending.clear();
        return;
    }
    const QString lines = m_strPending.left(end + 1);
    m_strPending.remove(0, end + 1);
    ReadLines(lines);
    if (m_nTotalMs == 0 && !m_bKnownTotal)
        m_nTotalMs = FFmpegDurationMs(lines);
    const int percent = FFmpegProgressPercent(FFmpegTimeMs(lines), m_nTotalMs);
    if (percent >= 0)
        emit SignalJobProgress(percent);
}

void CFFmpegJob::ReadLines(const QString& lines)
{
    for (const QString& line : lines.split(QRegularExpression(QStringLiteral("[\\r\\n]")), Qt::SkipEmptyParts)) {
        const FFmpegLineVerdict verdict = ReadFFmpegLine(line, m_inputs, {m_strWorkFile, m_strOutput});
        if (verdict.incomplete)
            m_bIncomplete = true;
        const JobFailure failure = verdict.failure;
        // The first cause named is the one the others follow from.
        if (failure != JobFailure::None && m_enFailure == JobFailure::None)
            m_enFailure = failure;
    }
}

void CFFmpegJob::SlotHandleFFmpegFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    QProcess* process = m_pProcess;
    m_pProcess = nullptr;
    if (process) {
        // The last lines may lack their line end.
        m_strPending += QString::fromUtf8(process->readAllStandardError());
        ReadLines(m_strPending);
        m_strPending.clear();
        process->deleteLater();
    }
    m_bHeld = false;
    // A program that wrote its whole output before the stop reached it has
    // done the job: its output is read back like any other.
    if (exitCode == 0 && exitStatus == QProcess::NormalExit && !m_bIncomplete) {
        StartOutputCheck();
        return;
    }
    ReportEnd(false, exitCode);
}

void CFFmpegJob::StartOutputCheck()
{
    auto verdict = std::make_shared<JobOutputVerdict>();
    m_pVerdict = verdict;
    const QString work = m_strWorkFile;
    JobOutputExpectation expected;
    expected.input = m_inputs.value(0);
    expected.startUs = m_nPartStartUs;
    expected.lengthUs = m_nPartLengthUs;
    expected.needPicture = m_bNeedPicture;
    m_pCheck = QThread::create([verdict, work, expected]() { *verdict = CheckJobOutput(work, expected); });
    connect(m_pCheck, &QThread::finished, this, &CFFmpegJob::SlotOutputChecked, Qt::QueuedConnection);
    m_pCheck->start();
}

void CFFmpegJob::SlotOutputChecked()
{
    // Once only: a quit may have taken the result first.
    if (!m_pCheck)
        return;
    m_pCheck->wait();
    delete m_pCheck;
    m_pCheck = nullptr;
    const JobOutputVerdict verdict = m_pVerdict ? *m_pVerdict : JobOutputVerdict();
    m_pVerdict.reset();
    if (verdict.fault != JobOutputFault::None) {
        m_enFailure = JobFailureOfOutput(verdict.fault);
        qWarning().noquote() << "The ffmpeg job's output falls short:" << m_strOutput << "-" << verdict.Describe()
                             << "- cause" << int(m_enFailure);
    }
    ReportEnd(verdict.fault == JobOutputFault::None, 0, verdict.fault != JobOutputFault::None);
}

void CFFmpegJob::ReportEnd(bool success, int exitCode, bool told)
{
    if (success && !CommitFFmpegWorkFile(m_strWorkFile, m_strOutput)) {
        qWarning() << "The finished output could not take its name:" << m_strOutput;
        m_enFailure = JobFailure::NotWritable;
        success = false;
    }
    // Lines about damaged packets of the input name no cause of a job that
    // wrote what it was to.
    if (success)
        m_enFailure = JobFailure::None;
    const bool stopped = m_bStopped && !success;
    // What an unfinished run wrote goes; a file that was there under the
    // output's name stays as it was.
    if (!success && QFile::exists(m_strWorkFile) && !QFile::remove(m_strWorkFile))
        qWarning() << "The unfinished output could not be removed:" << m_strWorkFile;
    if (!success && !stopped && !told)
        qWarning() << "The ffmpeg job failed, exit code" << exitCode << "cause" << int(m_enFailure);
    emit SignalJobFinished(success, stopped);
}
