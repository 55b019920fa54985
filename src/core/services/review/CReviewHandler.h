#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

// Whether the rating prompt is due (once per product version, recorded in
// "review/version.data" of the cache folder), and the signed rating request
// to the maker's API server. GUI thread only.
class CReviewHandler : public QObject
{
    Q_OBJECT

public:
    // The comment's limit in characters.
    static constexpr int kMaxCommentLength = 400;

    CReviewHandler() = default;

    void SetDeviceTypeString(const QString& device) { m_strDevice = device; }
    void SetUser(const QString& user) { m_strUser = user; }

    // True once per version: the first time, and after each update to a
    // higher one; records the version when it answers true.
    static bool IsNeedShowReview();
    // Whether this build can send a rating at all: a server and its signing
    // key are set.
    static bool CanSubmit();
    static void RecordReview();
    static QString VersionRecordPath();
    // The request's URL and the key it is signed with; either may be empty.
    static void GetServerParameter(QString& url, QString& key);

    // The request body before it is signed, "time" in seconds since 1970.
    QJsonObject BuildRequest(int score, const QString& faq, const QString& comment, qint64 time) const;
    // Sends the rating; SignalSubmitFinish follows once, whatever happens.
    // Without a server or a signing key in the build nothing is sent.
    void SubmitData(int score, const QString& faq, const QString& comment);

Q_SIGNALS:
    void SignalSubmitFinish();

private:
    QString m_strDevice;
    QString m_strUser;
};
