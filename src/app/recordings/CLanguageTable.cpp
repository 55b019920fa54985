#include "recordings/CLanguageTable.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

#include "ConfigManager.h"
#include "PXApplication.h"

QString CLanguageTable::FilePath(const QString& folder)
{
    QString language = QStringLiteral("English");
    if (PXApplication::s_instance && !PXApplication::s_instance->CurrentLanguage().isEmpty())
        language = PXApplication::s_instance->CurrentLanguage();
    return ConfigManager::getInstance()->ConfigDirPath() + "/" + folder + "/" + language + ".json";
}

QString CLanguageTable::PictureFolder(const QString& subFolder)
{
    return ConfigManager::getInstance()->m_strSkinPath + "/resoures/" + subFolder + "/";
}

QWidget* CLanguageTable::DialogParent(QWidget* fallback)
{
    if (PXApplication::s_instance && PXApplication::s_instance->m_pMainWindow)
        return PXApplication::s_instance->m_pMainWindow;
    return fallback ? fallback->window() : nullptr;
}

bool CLanguageTable::OpenWebLink(const QString& url)
{
    const QUrl link(url, QUrl::TolerantMode);
    if (!link.isValid() || link.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || link.host().isEmpty()) {
        qWarning() << "Web link refused, not https:" << url;
        return false;
    }
    QDesktopServices::openUrl(link);
    return true;
}
