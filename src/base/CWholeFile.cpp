#include "CWholeFile.h"

#include <QSaveFile>

namespace PXBase {

bool CWholeFile::Write(const QString& path, const QByteArray& data, QString* error)
{
    // Unbuffered, so that a short write (the disk filled) shows in the count:
    // a buffered save file loses it in its flush and commits a cut file.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < data.size();) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        written = n > 0;
        done += qMax<qint64>(n, 0);
    }
    if (written && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace PXBase
