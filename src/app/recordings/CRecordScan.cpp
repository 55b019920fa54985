#include "recordings/CRecordScan.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutexLocker>

#include <algorithm>
#include <thread>

void CRecordScan::Ticket::Close()
{
    m_bStop.store(true);
    QMutexLocker lock(&m_mutex);
    m_pReceiver = nullptr;
}

void CRecordScan::Ticket::Deliver(std::function<void(QObject*)> call)
{
    QMutexLocker lock(&m_mutex);
    if (!m_pReceiver || m_bStop.load())
        return;
    QObject* receiver = m_pReceiver;
    QMetaObject::invokeMethod(receiver, [receiver, call = std::move(call)]() { call(receiver); }, Qt::QueuedConnection);
}

QString CRecordScan::SubFolder(CRecord::RecordType type)
{
    switch (type) {
    case CRecord::Video:
        return QStringLiteral("/video");
    case CRecord::Audio:
        return QStringLiteral("/audio");
    case CRecord::Image:
        return QStringLiteral("/screenshot");
    default:
        return QString();
    }
}

QStringList CRecordScan::NamePatterns(CRecord::RecordType type)
{
    switch (type) {
    case CRecord::Video:
        return { "*.mp4", "*.wmv", "*.avi", "*.mkv", "*.mov", "*.flv", "*.mpeg", "*.asf", "*.ts" };
    case CRecord::Audio:
        return { "*.mp3", "*.wav", "*.aac", "*.wma", "*.flac", "*.ogg", "*.mp2", "*.m4a", "*.ac3" };
    case CRecord::Image:
        return { "*.png", "*.jpg" };
    default:
        return {};
    }
}

namespace {

struct Candidate
{
    QString path;
    CRecord::RecordType type;
    QDateTime time;
};

} // namespace

bool CRecordScan::Run(const QString& outputFolder, const Ticket& ticket, const Sink& sink)
{
    QList<Candidate> candidates;
    for (CRecord::RecordType type : { CRecord::Video, CRecord::Audio, CRecord::Image }) {
        if (ticket.IsStopped())
            return false;
        const QDir dir(outputFolder + SubFolder(type));
        if (!dir.exists())
            continue;
        const QFileInfoList entries = dir.entryInfoList(NamePatterns(type), QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& entry : entries)
            candidates.append({ entry.absoluteFilePath(), type, CRecord::CreationTime(entry.absoluteFilePath()) });
    }
    // Newest first; files of the same time keep folder and name order.
    std::stable_sort(candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return b.time < a.time; });

    QList<CRecord> batch;
    QElapsedTimer sinceFlush;
    sinceFlush.start();
    bool first = true;
    for (const Candidate& candidate : candidates) {
        if (ticket.IsStopped())
            return false;
        CRecord record;
        if (!record.ParseRecordFile(candidate.path, candidate.type))
            continue;
        batch.append(record);
        if (first || batch.size() >= kBatchRecords || sinceFlush.elapsed() >= kBatchMs) {
            first = false;
            sink(std::move(batch), false);
            batch = QList<CRecord>();
            sinceFlush.restart();
        }
    }
    if (ticket.IsStopped())
        return false;
    sink(std::move(batch), true);
    return true;
}

void CRecordScan::Start(const QString& outputFolder, std::shared_ptr<Ticket> ticket, ReceiverSink sink)
{
    std::thread([outputFolder, ticket, sink]() {
        Run(outputFolder, *ticket, [&ticket, sink](QList<CRecord> batch, bool last) {
            ticket->Deliver([sink, batch = std::move(batch), last](QObject* receiver) { sink(receiver, batch, last); });
        });
    }).detach();
}
