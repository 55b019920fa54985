#include "common/RecordingNotices.h"

#include <QDir>
#include <QObject>

namespace RecordingNotices {

QString DiskFullText()
{
    return QObject::tr("The recording stopped because it could not be written: the disk may be full. "
                       "What was recorded until then is saved in the output folder.");
}

QString NotConvertedText(const QString& format, const QString& kept)
{
    return QObject::tr("The recording could not be converted to %1. It is kept as it was recorded: %2")
        .arg(format.toUpper(), QDir::toNativeSeparators(kept));
}

QString NotMovedText(const QString& kept)
{
    return QObject::tr("The recording could not be moved to the output folder. It is kept at %1").arg(kept);
}

QString InterruptedText(const QString& saved)
{
    return QObject::tr("The program ended during a recording. What was recorded has been saved: %1").arg(saved);
}

QString MovedLaterText(const QString& saved)
{
    return QObject::tr("A recording that could not be moved to the output folder when it ended has been moved "
                       "there now: %1")
        .arg(saved);
}

QString OutputFolderRefusedText(const QString& refused, const QString& used)
{
    return QObject::tr("The output folder in the settings, \"%1\", is not a full path to a folder that can be "
                       "written to. Recordings are saved in %2 instead; you can choose another folder in the "
                       "settings.")
        .arg(refused, QDir::toNativeSeparators(used));
}

} // namespace RecordingNotices
