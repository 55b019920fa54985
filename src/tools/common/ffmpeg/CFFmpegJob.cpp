#include "ffmpeg/CFFmpegJob.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <QRegularExpression>

#include "ffmpeg/FFmpegOutput.h"
#include "jobs/FFmpegExecutable.h"

CFFmpegJob::CFFmpegJob(QObject* parent)
    : QObject(parent)
{
}

CFFmpegJob::~CFFmpegJob()
{
    StopJob();
}

QStringList CFFmpegJob::BuildArguments(const QString& input, const QStringList& options, const QString& output)
{
    QStringList arguments{QStringLiteral("-y"), QStringLiteral("-nostdin"), QStringLiteral("-protocol_whitelist"),
                          QStringLiteral("file"), QStringLiteral("-i"), QFileInfo(input).absoluteFilePath()};
    arguments << options << QFileInfo(output).absoluteFilePath();
    return arguments;
}

bool CFFmpegJob::StartJob(const QStringList& arguments, const char* failureLine, qint64 knownTotalMs)
{
    m_bKnownTotal = knownTotalMs > 0;
    m_nTotalMs = m_bKnownTotal ? knownTotalMs : 0;
    m_bStopped = false;
    m_strPending.clear();
    m_bIncomplete = false;
    m_enFailure = JobFailure::None;
    m_strOutput = arguments.isEmpty() ? QString() : arguments.last();
    m_bCreatesOutput = !m_strOutput.isEmpty() && !QFileInfo::exists(m_strOutput);

    m_pProcess = new QProcess(this);
    connect(m_pProcess, &QProcess::readyReadStandardError, this, &CFFmpegJob::SlotHandleFFmpegOutput);
    connect(m_pProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &CFFmpegJob::SlotHandleFFmpegFinished);
    m_pProcess->start(ResolveFFmpegProgram(), arguments, QIODevice::ReadWrite);
    if (!m_pProcess->waitForStarted(StartTimeoutMs)) {
        qDebug() << failureLine << m_pProcess->errorString();
        // Gone before the report, so that a receiver sees the job idle.
        QProcess* failed = m_pProcess;
        m_pProcess = nullptr;
        failed->disconnect(this);
        delete failed;
        emit SignalJobFinished(false, false);
        return false;
    }
    return true;
}

void CFFmpegJob::StopJob()
{
    if (m_pProcess && m_pProcess->state() == QProcess::Running) {
        m_bStopped = true;
        m_pProcess->terminate();
    }
}

bool CFFmpegJob::IsJobFinished() const
{
    return m_pProcess == nullptr;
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
        if (FFmpegLineMeansIncomplete(line))
            m_bIncomplete = true;
        const JobFailure failure = ClassifyFFmpegLine(line, m_strOutput);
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
    }
    // A program that wrote its whole output before the stop reached it has
    // done the job: that is what the user is told, and the file stays.
    const bool success = exitCode == 0 && exitStatus == QProcess::NormalExit && !m_bIncomplete;
    const bool stopped = m_bStopped && !success;
    if (!success && m_bCreatesOutput && QFile::exists(m_strOutput)) {
        if (!QFile::remove(m_strOutput))
            qWarning() << "The unfinished output could not be removed:" << m_strOutput;
    }
    if (!success && !stopped)
        qWarning() << "The ffmpeg job failed, exit code" << exitCode << "cause" << int(m_enFailure);
    emit SignalJobFinished(success, stopped);
    if (process)
        process->deleteLater();
}
