#include "job/VideoEditor.h"

#include "jobs/FFmpegExecutable.h"

#include <QDebug>
#include <QFileInfo>
#include <QRect>
#include <QTime>

VideoEditor::VideoEditor(QObject* parent)
    : QObject(parent)
{
}

VideoEditor::~VideoEditor()
{
    StopEdit();
}

QString VideoEditor::DelogoFilter(const QRect& rect)
{
    const int left = rect.left() + 1;
    const int top = rect.top() + 1;
    const int right = rect.right() - 1;
    const int bottom = rect.bottom() - 1;
    if (left > right || top > bottom)
        return QString();
    return QString("delogo=x=%1:y=%2:w=%3:h=%4:show=0").arg(left).arg(top).arg(right - left).arg(bottom - top);
}

QStringList VideoEditor::BuildArguments(const QString& input, const QString& output, const QString& startTime,
                                        const QString& endTime, const QVariantList& rects)
{
    QStringList filters;
    for (const QVariant& v : rects) {
        const QString filter = DelogoFilter(v.toRect());
        if (!filter.isEmpty())
            filters << filter;
    }
    QStringList args{"-y", "-nostdin", "-protocol_whitelist", "file", "-i", QFileInfo(input).absoluteFilePath(),
                     "-ss", startTime, "-to", endTime};
    if (!filters.isEmpty())
        args << "-vf" << filters.join(",");
    args << QFileInfo(output).absoluteFilePath();
    return args;
}

qint64 VideoEditor::ProgressTimeMs(const QString& chunk)
{
    const int at = chunk.indexOf("time=");
    if (at < 0)
        return -1;
    const int from = at + 5;
    const int blank = chunk.indexOf(' ', from);
    if (blank < 0)
        return -1;
    // "hh:mm:ss.ff", the digits after the point a decimal fraction; hours
    // may pass 23.
    const QStringList parts = chunk.mid(from, blank - from).split(':');
    if (parts.size() != 3)
        return -1;
    bool okH = false, okM = false, okS = false;
    const qint64 h = parts[0].toLongLong(&okH);
    const int m = parts[1].toInt(&okM);
    const double s = parts[2].toDouble(&okS);
    if (!okH || !okM || !okS || h < 0 || m < 0 || m > 59 || s < 0 || s >= 60)
        return -1;
    return h * 3600000 + m * 60000 + qint64(s * 1000 + 0.5);
}

bool VideoEditor::StartEdit(const QString& input, const QString& output, const QMap<QString, QVariant>& options)
{
    if (m_pProcess) {
        // A run still going keeps its process; it reports its own end.
        m_pProcess->disconnect(this);
        m_pProcess->kill();
        m_pProcess->waitForFinished(kStartTimeoutMs);
        m_pProcess->deleteLater();
        m_pProcess = nullptr;
    }
    m_nLengthMs = 0;
    m_bCancelled = false;

    const QString start = options.value("start_time").toString();
    const QString end = options.value("end_time").toString();
    m_nLengthMs = QTime::fromString(start, "hh:mm:ss").msecsTo(QTime::fromString(end, "hh:mm:ss"));
    const QStringList args = BuildArguments(input, output, start, end, options.value("mark_rects").toList());

    m_pProcess = new QProcess(this);
    connect(m_pProcess, &QProcess::readyReadStandardError, this, &VideoEditor::SlotHandleFFmpegOutput);
    connect(m_pProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &VideoEditor::SlotHandleFFmpegFinished);
    m_pProcess->start(ResolveFFmpegProgram(), args, QIODevice::ReadWrite);
    if (!m_pProcess->waitForStarted(kStartTimeoutMs)) {
        qDebug() << "StartEdit failed:" << m_pProcess->errorString();
        QProcess* failed = m_pProcess;
        m_pProcess = nullptr;
        failed->disconnect(this);
        delete failed;
        Q_EMIT SignalEditFinished(false, false);
        return false;
    }
    return true;
}

void VideoEditor::StopEdit()
{
    if (!m_pProcess || m_pProcess->state() != QProcess::Running)
        return;
    m_bCancelled = true;
    m_pProcess->terminate();
    qDebug() << "Compress Stoped.";
}

void VideoEditor::SlotHandleFFmpegOutput()
{
    if (!m_pProcess)
        return;
    const QByteArray bytes = m_pProcess->readAllStandardError();
    const QString text = QString::fromUtf8(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size()))));
    if (text.contains("already exists. Overwrite"))
        m_pProcess->write("y\n");
    const qint64 ms = ProgressTimeMs(text);
    if (ms > 0 && m_nLengthMs > 0)
        Q_EMIT SignalEditProgress(int(ms * 100 / m_nLengthMs));
}

void VideoEditor::SlotHandleFFmpegFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    QProcess* process = m_pProcess;
    m_pProcess = nullptr;
    Q_EMIT SignalEditFinished(exitCode == 0 && exitStatus == QProcess::NormalExit, m_bCancelled);
    if (process)
        process->deleteLater();
}
