#include "services/about/CAboutPrivate.h"

#include <QJsonObject>
#include <QJsonValue>

#include "CJsonReader.h"
#include "ConfigManager.h"

CAboutPrivate::CAboutPrivate(UIAbout* dialog)
    : m_pDialog(dialog)
{
}

void CAboutPrivate::SetCurrentLanguage(const QString& language)
{
    m_mapInfo.clear();
    const QString path = QStringLiteral("%1/about/%2.json").arg(ConfigManager::getInstance()->ConfigDirPath(), language);
    const QJsonValue root = PXBase::CJsonReader::ParseJsonFile(path, QStringLiteral("root"));
    if (!root.isNull())
        m_mapInfo = root.toObject().toVariantMap();
}

QString CAboutPrivate::GetInfo(const QString& key) const
{
    return m_mapInfo.value(key).toString();
}
