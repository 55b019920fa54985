#include "output/OpenFailure.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

QString NothingOpenedText(const QString& path, bool folder)
{
    // The folder named is the one holding the path: "/a/b.mp4" gives "/a". Otherwise the file name
    // alone is shown.
    if (folder)
        return QObject::tr("No file manager could show the folder %1.")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    return QObject::tr("No program could open %1.").arg(QFileInfo(path).fileName());
}
