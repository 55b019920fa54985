#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace PXBase {

class CHttpPostRequest;

// The maker's life-cycle reports (opened, installed, uninstalled): one
// signed JSON report per call, posted blocking or asynchronously through
// CHttpPostRequest. GUI thread.
//
// The signing key is the build setting "report/signing_key"; while it is
// empty, or the endpoint is not an https:// address, nothing is sent. The key
// is never sent or logged.
class CKpReport : public QObject
{
    Q_OBJECT

public:
    explicit CKpReport(QObject* parent = nullptr);
    ~CKpReport() override;

    void InitData(const QString& endpoint, const QString& deviceId, const QString& productId,
                  const QString& version, const QString& channel);
    // Builds, signs and posts one report of the action and status.
    void ReportKpData(const QString& action, const QString& status, bool synchronous);
    // Aborts every pending asynchronous report.
    void StopReport();
    // Ends the pending asynchronous reports now: at exit.
    void ReleaseRequests();

    // Whether reports may go to the endpoint: an https:// address.
    static bool IsSecureEndpoint(const QString& endpoint);
    // The report body for an action and status at a local time.
    QJsonObject ReportBody(const QString& action, const QString& status, const QDateTime& now) const;
    // The URL a report of that compact body goes to at that timestamp,
    // signed with the key.
    QString SignedUrl(const QByteArray& compactBody, const QString& timestamp, const QString& key) const;

Q_SIGNALS:
    void SignalStopRequest();

private:
    QString m_strEndpoint;
    QString m_strDeviceId;
    QString m_strProductId;
    QString m_strVersion;
    QString m_strChannel;
    QList<QPointer<CHttpPostRequest>> m_asyncRequests;
};

} // namespace PXBase
