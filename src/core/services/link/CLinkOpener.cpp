#include "services/link/CLinkOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "ConfigManager.h"
#include "CoreLog.h"

namespace {

bool IsInside(const QString& path, const QString& folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    return !root.isEmpty() && !file.isEmpty() && file.startsWith(root + QLatin1Char('/'));
}

} // namespace

bool CLinkOpener::IsAllowed(const QString& url)
{
    const QUrl link(url, QUrl::TolerantMode);
    if (!link.isValid())
        return false;
    if (link.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return !link.host().isEmpty();
    if (link.isLocalFile()) {
        ConfigManager* paths = ConfigManager::getInstance();
        const QString file = link.toLocalFile();
        return IsInside(file, paths->CacheDirPath()) || IsInside(file, paths->LogDirPath());
    }
    return false;
}

bool CLinkOpener::Open(const QString& url)
{
    if (url.isEmpty())
        return false;
    if (!IsAllowed(url)) {
        // The link itself may be long or hostile: its scheme says enough.
        PX_CORE_INFO(QStringLiteral("link not opened, scheme \"%1\"")
                         .arg(QUrl(url, QUrl::TolerantMode).scheme().left(16)));
        return false;
    }
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
    return true;
}
