#include "services/message/STMessageInfo.h"

#include <QDate>
#include <QDateTime>

const QString STMessageInfo::kDateFormat = QStringLiteral("MM-dd-yyyy");

QString STMessageInfo::FormatDateString(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date().toString(kDateFormat);
}

STMessageInfo STMessageInfo::FromItem(const QVariantMap& item)
{
    STMessageInfo info;
    info.nId = item.value(QStringLiteral("id")).toInt();
    info.strTitle = item.value(QStringLiteral("title")).toString();
    info.strDescription = item.value(QStringLiteral("description")).toString();
    info.strStartTime = FormatDateString(item.value(QStringLiteral("stime")).toLongLong());
    info.strEndTime = FormatDateString(item.value(QStringLiteral("etime")).toLongLong());
    info.strIcon = item.value(QStringLiteral("icon")).toString();
    info.strPic = item.value(QStringLiteral("pic")).toString();
    info.strUrl = item.value(QStringLiteral("url")).toString();
    info.nAuto = item.value(QStringLiteral("auto")).toInt();
    return info;
}

bool STMessageInfo::operator<=(const STMessageInfo& other) const
{
    return QDate::fromString(strStartTime, kDateFormat) <= QDate::fromString(other.strStartTime, kDateFormat);
}
