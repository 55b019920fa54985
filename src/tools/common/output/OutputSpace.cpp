#include "output/OutputSpace.h"

#include <QLocale>
#include <QObject>
#include <QStorageInfo>

qint64 FreeBytesIn(const QString& folder)
{
    const QStorageInfo storage(folder.isEmpty() ? QStringLiteral("/") : folder);
    return storage.isValid() && storage.isReady() ? storage.bytesAvailable() : 0;
}

QString NotEnoughSpaceText(qint64 needed, qint64 available)
{
    const QLocale locale;
    return QObject::tr("There is not enough space available on the disk.") + QLatin1Char('\n')
        + QObject::tr("The file needs about %1; %2 are free.")
              .arg(locale.formattedDataSize(needed), locale.formattedDataSize(qMax<qint64>(0, available)));
}
