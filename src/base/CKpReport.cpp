#include "CKpReport.h"

#include "CBuildSettings.h"
#include "CHttpPostRequest.h"
#include "CPublicFunction.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QUrl>

namespace PXBase {

namespace {

// The actions and statuses the report server knows; callers pass the same
// texts.
const char ACTION_INSTALL[] = "install";
const char ACTION_UNINSTALL[] = "uninstall";
const char ACTION_UNINSTALL_OPT[] = "uninstall_opt";
const char ACTION_UPDATE[] = "update";
const char ACTION_FEED_BACK[] = "feedback";
const char ACTION_MF_SHOW[] = "mf_show";
const char ACTION_CRASH[] = "crash";
const char ACTION_SERVER_RUN[] = "server_run";
const char STATUS_START[] = "start";
const char STATUS_END[] = "end";
const char STATUS_CANCEL[] = "cancel";
const char STATUS_FAILED[] = "fail";
const char STATUS_NONE[] = "none";

// Referenced so that the table stays complete without unused warnings.
[[maybe_unused]] const char* const kKnownNames[] = {
    ACTION_INSTALL, ACTION_UNINSTALL, ACTION_UNINSTALL_OPT, ACTION_UPDATE, ACTION_FEED_BACK,
    ACTION_MF_SHOW, ACTION_CRASH, ACTION_SERVER_RUN, STATUS_START, STATUS_END,
    STATUS_CANCEL, STATUS_FAILED, STATUS_NONE};

} // namespace

CKpReport::CKpReport(QObject* parent)
    : QObject(parent)
    , m_strChannel(QStringLiteral("home"))
{
}

CKpReport::~CKpReport()
{
    ReleaseRequests();
}

void CKpReport::InitData(const QString& endpoint, const QString& deviceId, const QString& productId,
                         const QString& version, const QString& channel)
{
    m_strEndpoint = endpoint;
    m_strDeviceId = deviceId;
    m_strProductId = productId;
    m_strVersion = version;
    m_strChannel = channel;
}

bool CKpReport::IsSecureEndpoint(const QString& endpoint)
{
    // The report carries the device id in the clear of its body: over
    // anything but TLS it is not sent at all, as the other services' hosts.
    return endpoint.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) && QUrl(endpoint).isValid();
}

QJsonObject CKpReport::ReportBody(const QString& action, const QString& status, const QDateTime& now) const
{
    return QJsonObject{{QStringLiteral("action"), action},
                       {QStringLiteral("day"), now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                       {QStringLiteral("device_id"), m_strDeviceId},
                       {QStringLiteral("os"), QStringLiteral("mac")},
                       {QStringLiteral("product"), m_strProductId},
                       {QStringLiteral("qd"), m_strChannel},
                       {QStringLiteral("status"), status},
                       {QStringLiteral("version"), m_strVersion}};
}

QString CKpReport::SignedUrl(const QByteArray& compactBody, const QString& timestamp, const QString& key) const
{
    const QString source = key + QStringLiteral("timestamp") + timestamp + QString::fromUtf8(compactBody) + key;
    const QString sign = CPublicFunction::GetStringMd5(source);
    return m_strEndpoint + QStringLiteral("?sign=") + sign + QStringLiteral("&timestamp=") + timestamp;
}

void CKpReport::ReportKpData(const QString& action, const QString& status, bool synchronous)
{
    const QString key = CBuildSettings::Value(QStringLiteral("report/signing_key"));
    if (key.isEmpty() || !IsSecureEndpoint(m_strEndpoint))
        return;
    const QDateTime now = QDateTime::currentDateTime();
    // One reading of the clock for both: the signed and the sent timestamp
    // must be the same text.
    const QString timestamp = QString::number(now.toSecsSinceEpoch());
    const QJsonObject body = ReportBody(action, status, now);
    const QUrl url(SignedUrl(QJsonDocument(body).toJson(QJsonDocument::Compact), timestamp, key));

    if (synchronous) {
        CHttpPostRequest request(nullptr);
        QByteArray answer;
        request.StartRequestSync(url, body, answer, QList<QNetworkCookie>(), CHttpPostRequest::HeaderList());
        return;
    }
    auto* request = new CHttpPostRequest(this);
    connect(request, &CHttpPostRequest::SignalRequestTimeout, this, [request] { request->deleteLater(); });
    connect(request, &CHttpPostRequest::SignalRequestCancel, this, [request] { request->deleteLater(); });
    connect(request, &CHttpPostRequest::SignalRequestResult, this, [request] { request->deleteLater(); });
    connect(this, &CKpReport::SignalStopRequest, request, &CHttpPostRequest::SignalStopRequest,
            Qt::QueuedConnection);
    m_asyncRequests.removeAll(QPointer<CHttpPostRequest>());
    m_asyncRequests << request;
    request->StartRequestAsync(url, body, QList<QNetworkCookie>(), CHttpPostRequest::HeaderList());
}

void CKpReport::StopReport()
{
    emit SignalStopRequest();
}

void CKpReport::ReleaseRequests()
{
    // A destroyed request abandons its worker, which then delivers nothing.
    const QList<QPointer<CHttpPostRequest>> pending = m_asyncRequests;
    m_asyncRequests.clear();
    for (const QPointer<CHttpPostRequest>& request : pending)
        delete request.data();
}

} // namespace PXBase
