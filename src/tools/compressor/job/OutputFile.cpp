#include "job/OutputFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

bool isFolderWritable(const QString& folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/temp_0"));
    return probe.open();
}

QString getUniqueFileName(const QString& path)
{
    if (!QFile::exists(path))
        return path;
    const QFileInfo info(path);
    const QString folder = info.path();
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix();
    for (qint64 n = 1;; ++n) {
        const QString candidate = QStringLiteral("%1/%2(%3).%4").arg(folder, base, QString::number(n), suffix);
        if (!QFile::exists(candidate))
            return candidate;
    }
}
