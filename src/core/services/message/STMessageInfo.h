#pragma once

#include <QString>
#include <QVariant>

// One in-app message as the message center shows it.
struct STMessageInfo
{
    int nId = 0;
    QString strTitle;
    QString strDescription;
    QString strStartTime;   // "MM-dd-yyyy"
    QString strEndTime;     // "MM-dd-yyyy"
    QString strIcon;
    QString strPic;
    QString strUrl;
    int nAuto = 0;
    bool bRead = false;

    // The date format of the message records and the list.
    static const QString kDateFormat;

    // The UTC calendar date of that many seconds since 1970 as "MM-dd-yyyy".
    // 64-bit, so dates after 2038 stay right.
    static QString FormatDateString(qint64 seconds);
    // A message from one item of the server's list; every missing key reads
    // as 0 or "". bRead is left false for the caller to fill.
    static STMessageInfo FromItem(const QVariantMap& item);

    // Whether this message starts on or before the other's start date.
    bool operator<=(const STMessageInfo& other) const;
};
