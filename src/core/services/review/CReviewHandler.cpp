#include "services/review/CReviewHandler.h"

#include <QDateTime>
#include <QNetworkCookie>
#include <QTimer>
#include <QVersionNumber>

#include "CHttpPostRequest.h"
#include "CPublicFunction.h"
#include "ConfigManager.h"
#include "CoreLog.h"
#include "PXApplication.h"
#include "services/server/CServiceServer.h"

namespace {

QString AppValue(const char* key)
{
    PXApplication* app = PXApplication::s_instance;
    return app ? app->GetAppValue(QLatin1String(key)) : QString();
}

} // namespace

QString CReviewHandler::VersionRecordPath()
{
    return ConfigManager::getInstance()->CacheDirPath() + QStringLiteral("/review/version.data");
}

bool CReviewHandler::IsNeedShowReview()
{
    PXBase::CPublicFunction::MakeDirPath(ConfigManager::getInstance()->CacheDirPath() + QStringLiteral("/review"));
    const QString version = AppValue("AppVersion");
    const QVersionNumber current = QVersionNumber::fromString(version);
    const QVersionNumber recorded = QVersionNumber::fromString(PXBase::CPublicFunction::ReadFileData(VersionRecordPath()));
    if (QVersionNumber::compare(recorded, current) >= 0)
        return false;
    PXBase::CPublicFunction::WriteFileData(VersionRecordPath(), version);
    return true;
}

bool CReviewHandler::CanSubmit()
{
    QString url, key;
    GetServerParameter(url, key);
    return !url.isEmpty() && !key.isEmpty();
}

void CReviewHandler::RecordReview()
{
    PXBase::CPublicFunction::MakeDirPath(ConfigManager::getInstance()->CacheDirPath() + QStringLiteral("/review"));
    PXBase::CPublicFunction::WriteFileData(VersionRecordPath(), AppValue("AppVersion"));
}

void CReviewHandler::GetServerParameter(QString& url, QString& key)
{
    const QUrl api = CServiceServer::ApiUrl(QStringLiteral("/customer/evaluation"));
    url = api.isValid() ? api.toString() : QString();
    key = CServiceServer::ReviewSigningKey();
}

QJsonObject CReviewHandler::BuildRequest(int score, const QString& faq, const QString& comment, qint64 time) const
{
    PXApplication* app = PXApplication::s_instance;
    QString message = QStringLiteral("Product Version: %1\r\nSystem Version: %2\r\nSystem Arch: %3\r\n")
                          .arg(AppValue("AppVersion"), AppValue("SysVersion"), AppValue("Arch"));
    message += comment.isEmpty() ? QStringLiteral("Content:None\r\n") : QStringLiteral("Content: %1\r\n").arg(comment);
    QJsonObject body;
    body.insert(QStringLiteral("product"), app ? app->GetProductID() : QString());
    body.insert(QStringLiteral("os"), QStringLiteral("linux"));
    body.insert(QStringLiteral("device"), m_strDevice);
    body.insert(QStringLiteral("lang"), app ? app->CurrentAppleLanguage() : QStringLiteral("en"));
    body.insert(QStringLiteral("score"), score);
    body.insert(QStringLiteral("faq"), faq);
    body.insert(QStringLiteral("message"), message);
    body.insert(QStringLiteral("ext"), QString());
    body.insert(QStringLiteral("sk"), QStringLiteral("qx"));
    body.insert(QStringLiteral("time"), double(time));
    return body;
}

void CReviewHandler::SubmitData(int score, const QString& faq, const QString& comment)
{
    QString url;
    QString key;
    GetServerParameter(url, key);
    if (url.isEmpty() || key.isEmpty()) {
        PX_CORE_INFO(QStringLiteral("rating not sent: no server or signing key in this build"));
        QTimer::singleShot(0, this, &CReviewHandler::SignalSubmitFinish);
        return;
    }
    auto* request = new PXBase::CHttpPostRequest(this);
    auto finished = [this, request]() {
        request->deleteLater();
        Q_EMIT SignalSubmitFinish();
    };
    connect(request, &PXBase::CHttpPostRequest::SignalRequestTimeout, this, finished);
    connect(request, &PXBase::CHttpPostRequest::SignalRequestCancel, this, finished);
    connect(request, &PXBase::CHttpPostRequest::SignalRequestResult, this, finished);
    QJsonObject body = BuildRequest(score, faq, comment, QDateTime::currentSecsSinceEpoch());
    body.insert(QStringLiteral("sign"), PXBase::CHttpPostRequest::SignObject(body, key));
    request->StartRequestAsync(QUrl(url), body,
                               {QNetworkCookie(QByteArrayLiteral("sessionid"), m_strUser.toLatin1())});
}
