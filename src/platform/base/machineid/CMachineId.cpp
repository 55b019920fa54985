/*
 * Returns the trimmed text of the first listed file that can be read and is not blank. PlatformId
 * picks the list, which is the system's unless a test has set one, and ReadFirst goes through it
 * in order.
 */
#include "machineid/CMachineId.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace PXBase {

namespace {

QMutex s_mutex;
QStringList s_testPaths;

// A machine id is 32 hex digits; anything far longer is not one.
constexpr qint64 kMaxIdBytes = 128;

} // namespace

QStringList CMachineId::SystemPaths()
{
    return {QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id")};
}

QString CMachineId::ReadFirst(const QStringList& paths)
{
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Drops the newline that ends the file; one with only white space yields nothing and the
        // next is tried.
        const QString id = QString::fromUtf8(file.read(kMaxIdBytes)).trimmed();
        if (!id.isEmpty())
            return id;
    }
    return QString();
}

QString CMachineId::PlatformId()
{
    QStringList paths;
    {
        // Copied under the lock so that the files are read without holding it.
        QMutexLocker lock(&s_mutex);
        paths = s_testPaths;
    }
    return ReadFirst(paths.isEmpty() ? SystemPaths() : paths);
}

void CMachineId::setForTests(const QStringList& paths)
{
    QMutexLocker lock(&s_mutex);
    s_testPaths = paths;
}

} // namespace PXBase
