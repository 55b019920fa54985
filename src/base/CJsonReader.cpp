#include "CJsonReader.h"

#include <QFile>
#include <QJsonDocument>

#include "CWholeFile.h"

namespace PXBase {

namespace {

bool readDocument(const QString& path, QJsonDocument* doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    *doc = QJsonDocument::fromJson(file.readAll(), &error);
    return error.error == QJsonParseError::NoError;
}

} // namespace

QJsonValue CJsonReader::ParseJsonFile(const QString& path, const QString& key)
{
    QJsonDocument doc;
    if (!readDocument(path, &doc))
        return QJsonValue();
    const QJsonObject object = doc.object();
    if (object.isEmpty())
        return QJsonValue();
    return object.value(key);
}

QJsonObject CJsonReader::ParseJsonFileToObject(const QString& path)
{
    QJsonDocument doc;
    if (!readDocument(path, &doc))
        return QJsonObject();
    return doc.object();
}

QJsonArray CJsonReader::ParseJsonFileToArray(const QString& path)
{
    QJsonDocument doc;
    if (!readDocument(path, &doc))
        return QJsonArray();
    return doc.array();
}

bool CJsonReader::SaveJsonFile(const QString& path, const QJsonObject& object)
{
    return CWholeFile::Write(path, QJsonDocument(object).toJson());
}

} // namespace PXBase
