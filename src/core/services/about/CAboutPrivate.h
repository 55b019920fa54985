#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

class UIAbout;

// The About box's texts: the "root" object of the per-language table
// ":/res/conf/about/<Language>.json".
class CAboutPrivate
{
public:
    explicit CAboutPrivate(UIAbout* dialog);
    virtual ~CAboutPrivate() = default;

    void SetCurrentLanguage(const QString& language);
    // The key's text; empty when the table has no such key.
    QString GetInfo(const QString& key) const;
    void InitData() {}

private:
    UIAbout* m_pDialog = nullptr;
    QMap<QString, QVariant> m_mapInfo;
};
