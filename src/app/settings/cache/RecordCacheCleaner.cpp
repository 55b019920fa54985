#include "settings/cache/RecordCacheCleaner.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "CPublicFunction.h"

QString RecordCacheCleaner::DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool RecordCacheCleaner::IsSafeCachePath(const QString& path, const QString& dataFolder)
{
    if (path.isEmpty() || dataFolder.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(path);
    const QString base = QDir::cleanPath(dataFolder);
    if (!QDir::isAbsolutePath(clean) || !QDir::isAbsolutePath(base) || base == QStringLiteral("/"))
        return false;
    if (clean != base + QStringLiteral("/temp"))
        return false;
    const QFileInfo info(clean);
    if (info.isSymLink())
        return false;
    if (!info.exists())
        return true;
    // The data folder may itself be reached through a link (a moved home):
    // compare where both really are.
    const QString realBase = QFileInfo(base).canonicalFilePath();
    return !realBase.isEmpty() && info.canonicalFilePath() == realBase + QStringLiteral("/temp");
}

bool RecordCacheCleaner::Remove(const QString& path, const QString& dataFolder)
{
    if (!IsSafeCachePath(path, dataFolder))
        return false;
    // Removal takes links inside the folder away as links, never following
    // them into what they point at.
    return PXBase::CPublicFunction::DeleteDirPath(QDir::cleanPath(path)) && !QFileInfo::exists(path);
}

bool RecordCacheCleaner::Recreate(const QString& path)
{
    bool ok = PXBase::CPublicFunction::MakeDirPath(path);
    for (const char* sub : { "/video/", "/audio/", "/screenshot/" })
        ok = PXBase::CPublicFunction::MakeDirPath(path + QLatin1String(sub)) && ok;
    return ok;
}
