#include "shell/startup/CrashReporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QStandardPaths>
#include <QUrl>

#include "CBuildSettings.h"
#include "CGaReportManager.h"
#include "CHttpPostRequest.h"
#include "LoggerObject.h"
#include "crash/CrashSignalHandler.h"

namespace {
// The log carried by a report is capped: a log of months is no help and a
// large upload would hold up the start.
constexpr qint64 kMaxAttachmentBytes = 2 * 1024 * 1024;
}

void CrashReportDelegate::willSendReport()
{
    PXBase::CGaReportManager::getInstance()->SendGaReport(QStringLiteral("Crashed"), QString());
}

QList<CrashAttachment> CrashReportDelegate::attachments() const
{
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/log/VornCapture.log"));
    CrashAttachment log{QStringLiteral("VornCapture.log"), QStringLiteral("text/plain"), QByteArray()};
    if (file.open(QIODevice::ReadOnly)) {
        if (file.size() > kMaxAttachmentBytes)
            file.seek(file.size() - kMaxAttachmentBytes);
        log.data = file.readAll();
    }
    return {log};
}

QString CrashMarkerPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/crash/crashed");
}

void InitCrashReporter()
{
    const QString marker = CrashMarkerPath();
    QDir().mkpath(QFileInfo(marker).absolutePath());
    const bool crashedBefore = CrashSignalHandler::TakeMarker(marker);
    CrashSignalHandler::Install(marker);
    if (!crashedBefore)
        return;

    static CrashReportDelegate delegate;
    delegate.willSendReport();
    const QString endpoint = PXBase::CBuildSettings::Value(QStringLiteral("crash/endpoint"));
    const QUrl url(endpoint);
    if (endpoint.isEmpty() || url.scheme() != QLatin1String("https"))
        return;
    QJsonObject body;
    body.insert(QStringLiteral("user_name"), PXBase::CBuildSettings::Value(QStringLiteral("crash/user_name")));
    body.insert(QStringLiteral("user_email"), PXBase::CBuildSettings::Value(QStringLiteral("crash/user_email")));
    body.insert(QStringLiteral("version"), QCoreApplication::applicationVersion());
    for (const CrashAttachment& attachment : delegate.attachments()) {
        QJsonObject item;
        item.insert(QStringLiteral("content_type"), attachment.contentType);
        item.insert(QStringLiteral("data"), QString::fromUtf8(attachment.data));
        body.insert(attachment.name, item);
    }
    auto* request = new PXBase::CHttpPostRequest(QCoreApplication::instance());
    QObject::connect(request, &PXBase::CHttpPostRequest::SignalRequestResult, request, &QObject::deleteLater);
    QObject::connect(request, &PXBase::CHttpPostRequest::SignalRequestTimeout, request, &QObject::deleteLater);
    QObject::connect(request, &PXBase::CHttpPostRequest::SignalRequestCancel, request, &QObject::deleteLater);
    request->StartRequestAsync(url, body);
    PXBase::LoggerObject::info("crash report of the previous run sent ##:InitCrashReporter##");
}
