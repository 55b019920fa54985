#include "shell/startup/InterruptedRecordings.h"

#include <QDir>
#include <QFileInfo>

#include "LoggerObject.h"
#include "common/RecordingNotices.h"
#include "jobs/FFmpegTool.h"
#include "settings/cache/CachedRecordings.h"
#include "shell/mainview/MainView.h"

namespace {

QString nativeList(const QStringList& paths)
{
    QStringList shown;
    for (const QString& path : paths)
        shown << QDir::toNativeSeparators(path);
    return shown.join(QStringLiteral(", "));
}

} // namespace

InterruptedRecordings::Outcome InterruptedRecordings::MoveToOutput(const QString& cacheFolder,
                                                                   const QString& outputFolder)
{
    Outcome outcome;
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
            outcome.moved << target;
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
    if (!outcome.kept.isEmpty())
        lines << RecordingNotices::NotMovedText(nativeList(outcome.kept));
    return lines.join(QLatin1Char('\n'));
}
