#include "recordings/CRecordFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "CPublicFunction.h"

QString CRecordFiles::UniquePath(const QString& path)
{
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix();
    for (int n = 1;; ++n) {
        QString candidate = QStringLiteral("%1/%2(%3)").arg(folder, base).arg(n);
        if (!suffix.isEmpty())
            candidate += "." + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

CRecordFiles::Outcome CRecordFiles::MoveToBin(const QString& path, QString* movedTo)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Gone;
    const QString bin = QDir::cleanPath(info.absolutePath() + QStringLiteral("/../bin"));
    if (!PXBase::CPublicFunction::MakeDirPath(bin))
        return Failed;
    const QString target = UniquePath(bin + "/" + info.fileName());
    // QFile::rename copies and removes where the bin lies on another device.
    if (!QFile::rename(path, target))
        return QFileInfo::exists(path) ? Failed : Gone;
    if (movedTo)
        *movedTo = target;
    return Done;
}

CRecordFiles::Outcome CRecordFiles::Delete(const QString& path)
{
    if (!QFileInfo::exists(path))
        return Gone;
    if (QFile::remove(path))
        return Done;
    return QFileInfo::exists(path) ? Failed : Gone;
}

QMimeData* CRecordFiles::ClipboardData(const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    if (path.isEmpty() || !url.isValid())
        return nullptr;
    auto* data = new QMimeData;
    data->setUrls({ url });
    const QByteArray encoded = url.toEncoded();
    data->setData(QStringLiteral("x-special/gnome-copied-files"), QByteArray("copy\n") + encoded);
    data->setText(QString::fromUtf8(encoded));
    return data;
}
