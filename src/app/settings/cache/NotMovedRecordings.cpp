#include "settings/cache/NotMovedRecordings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "LoggerObject.h"
#include "settings/cache/RecordCacheCleaner.h"

QString NotMovedRecordings::NotePath()
{
    return RecordCacheCleaner::DataFolder() + QStringLiteral("/record-cache-not-moved.txt");
}

void NotMovedRecordings::Note(const QString& cachedPath)
{
    const QString path = NotePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile note(path);
    // A note that cannot be written only makes the next start tell the
    // recording as one cut off: it is saved all the same.
    const QByteArray line = cachedPath.toUtf8() + '\n';
    if (!note.open(QIODevice::WriteOnly | QIODevice::Append) || note.write(line) != line.size() || !note.flush())
        PXBase::LoggerObject::warn(QStringLiteral("NotMovedRecordingNotNoted: %1 (%2)")
                                       .arg(cachedPath, note.errorString())
                                       .toUtf8()
                                       .constData());
}

QStringList NotMovedRecordings::Take()
{
    QFile note(NotePath());
    if (!note.open(QIODevice::ReadOnly))
        return QStringList();
    const QStringList paths = QString::fromUtf8(note.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    note.close();
    note.remove();
    return paths;
}
