#include "shell/startup/InterruptedRecordings.h"

#include <QDir>
#include <QFileInfo>

#include "LoggerObject.h"
#include "common/RecordingNotices.h"
#include "jobs/FFmpegTool.h"
#include "settings/cache/CachedRecordings.h"
#include "settings/cache/NotMovedRecordings.h"
#include "shell/mainview/MainView.h"

namespace {

QString nativeList(const QStringList& paths)
{
    QStringList shown;
    for (const QString& path : paths)
        shown << QDir::toNativeSeparators(path);
    return shown.join(QStringLiteral(", "));
}

QStringList absolutePaths(const QStringList& paths)
{
    QStringList absolute;
    for (const QString& path : paths)
        absolute << QFileInfo(path).absoluteFilePath();
    return absolute;
}

} // namespace

InterruptedRecordings::Outcome InterruptedRecordings::MoveLeftRecordings(const QString& cacheFolder,
                                                                         const QString& outputFolder,
                                                                         bool lastRunEnded)
{
    const QStringList noted = absolutePaths(NotMovedRecordings::Take());
    const Outcome outcome =
        MoveToOutput(cacheFolder, outputFolder, lastRunEnded ? CachedRecordings::Find(cacheFolder) : noted);
    for (const QString& recording : outcome.kept)
        if (lastRunEnded || noted.contains(QFileInfo(recording).absoluteFilePath()))
            NotMovedRecordings::Note(recording);
    return outcome;
}

InterruptedRecordings::Outcome InterruptedRecordings::MoveToOutput(const QString& cacheFolder,
                                                                   const QString& outputFolder,
                                                                   const QStringList& finished)
{
    Outcome outcome;
    const QStringList finishedFiles = absolutePaths(finished);
    for (const QString& recording : CachedRecordings::Find(cacheFolder)) {
        const QString kind = QFileInfo(QFileInfo(recording).absolutePath()).fileName();
        const QString target = MoveIntoFolder(recording, outputFolder + QLatin1Char('/') + kind);
        if (target.isEmpty()) {
            outcome.kept << recording;
            PXBase::LoggerObject::error(QStringLiteral("InterruptedRecordingKept: %1 could not be moved into %2")
                                            .arg(recording, outputFolder)
                                            .toUtf8()
                                            .constData());
        } else {
            (finishedFiles.contains(QFileInfo(recording).absoluteFilePath()) ? outcome.finished : outcome.moved)
                << target;
            PXBase::LoggerObject::info(QStringLiteral("InterruptedRecordingMoved: %1 to %2")
                                           .arg(recording, target)
                                           .toUtf8()
                                           .constData());
        }
    }
    return outcome;
}

int InterruptedRecordings::RemoveUnfinishedConversions(const QString& cacheFolder)
{
    int removed = 0;
    for (const QString& name : CachedRecordings::Folders())
        removed += FFmpegTool::RemoveStaleWorkFiles(cacheFolder + QLatin1Char('/') + name);
    if (removed > 0)
        PXBase::LoggerObject::info(
            QStringLiteral("UnfinishedConversionsRemoved: %1 in %2").arg(removed).arg(cacheFolder).toUtf8().constData());
    return removed;
}

QString InterruptedRecordings::NoticeText(const Outcome& outcome)
{
    QStringList lines;
    if (!outcome.moved.isEmpty())
        lines << RecordingNotices::InterruptedText(nativeList(outcome.moved));
    if (!outcome.finished.isEmpty())
        lines << RecordingNotices::MovedLaterText(nativeList(outcome.finished));
    if (!outcome.kept.isEmpty())
        lines << RecordingNotices::NotMovedText(nativeList(outcome.kept));
    return lines.join(QLatin1Char('\n'));
}
