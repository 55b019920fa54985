#include "services/feedback/CFeedbackPrivate.h"

#include <QDateTime>
#include <QFile>
#include <QHostInfo>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <memory>

#include "CBuildSettings.h"
#include "ConfigManager.h"
#include "CoreLog.h"
#include "PXApplication.h"
#include "ZipManager.h"
#include "mail/CMailTransport.h"

namespace {

QString Setting(const char* key)
{
    return PXBase::CBuildSettings::Value(QStringLiteral("feedback/") + QLatin1String(key)).trimmed();
}

} // namespace

MailAddress stringToEmail(const QString& address)
{
    return {address, QStringLiteral("%1-%2").arg(address.section(QLatin1Char('@'), 0, 0),
                                                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))};
}

CFeedbackPrivate::CFeedbackPrivate(UIFeedback* dialog)
    : m_pDialog(dialog)
{
    InitFeedbackInfo();
    InitSysInfo();
}

void CFeedbackPrivate::InitFeedbackInfo()
{
    // From the settings of the build, never from a file shipped with the
    // program: a password in the package is a password for everyone.
    m_mapFeedback.insert(QStringLiteral("STMPSever"), Setting("server"));
    m_mapFeedback.insert(QStringLiteral("SeverPort"), Setting("port").toInt());
    m_mapFeedback.insert(QStringLiteral("SendEmail"), Setting("sender"));
    m_mapFeedback.insert(QStringLiteral("SendPsw"), PXBase::CBuildSettings::Value(QStringLiteral("feedback/password")));
    m_mapFeedback.insert(QStringLiteral("ReceiveEmail"), Setting("recipients"));
    m_mapFeedback.insert(QStringLiteral("CaFile"), Setting("ca_file"));
}

void CFeedbackPrivate::InitSysInfo()
{
    PXApplication* app = PXApplication::s_instance;
    const QMap<QString, QVariant> info = app ? app->GetProductInfoMap() : QMap<QString, QVariant>();
    m_mapSysInfo.insert(QStringLiteral("Subject"),
                        QStringLiteral("%1 %2 for Linux Feedback")
                            .arg(info.value(QStringLiteral("BrandName")).toString(),
                                 info.value(QStringLiteral("ProductName")).toString()));
    m_mapSysInfo.insert(QStringLiteral("AppVersion"), info.value(QStringLiteral("AppVersion")));
    m_mapSysInfo.insert(QStringLiteral("SysVersion"), info.value(QStringLiteral("SysVersion")));
}

void CFeedbackPrivate::SetRemark(const QString& remark)
{
    m_mapFeedback.insert(QStringLiteral("Remark"), remark);
}

bool CFeedbackPrivate::IsConfigured() const
{
    const bool recipient = !m_mapFeedback.value(QStringLiteral("ReceiveEmail")).toString()
                                .split(QLatin1Char(';'), Qt::SkipEmptyParts).isEmpty();
    return !m_mapFeedback.value(QStringLiteral("STMPSever")).toString().isEmpty()
           && m_mapFeedback.value(QStringLiteral("SeverPort")).toInt() > 0
           && !m_mapFeedback.value(QStringLiteral("SendEmail")).toString().isEmpty() && recipient;
}

QString CFeedbackPrivate::FormatEmailContent(const QString& email, const QString& remark, const QString& content) const
{
    return QStringLiteral("User Email: %1\r\nProduct Version: %2\r\nSystem Version: %3\r\nRemark: %4\r\nContent: %5\r\n")
        .arg(email, m_mapSysInfo.value(QStringLiteral("AppVersion")).toString(),
             m_mapSysInfo.value(QStringLiteral("SysVersion")).toString(), remark, content);
}

MailMessage CFeedbackPrivate::ComposeMail(const QString& email, const QString& content, const QStringList& attachments) const
{
    MailMessage mail;
    mail.sender = stringToEmail(m_mapFeedback.value(QStringLiteral("SendEmail")).toString());
    mail.subject = Subject();
    // A trailing ";" (or two in a row) names nobody.
    for (const QString& receiver : m_mapFeedback.value(QStringLiteral("ReceiveEmail")).toString().split(QLatin1Char(';'))) {
        if (!receiver.trimmed().isEmpty())
            mail.recipients.append(stringToEmail(receiver.trimmed()));
    }
    mail.text = FormatEmailContent(email, m_mapFeedback.value(QStringLiteral("Remark")).toString(), content);
    mail.attachments = attachments;
    return mail;
}

QString CFeedbackPrivate::ZipLogFile()
{
    const QString folder = ConfigManager::getInstance()->LogDirPath();
    PXBase::ZipManager::ZipDir(folder, {QStringLiteral("*.log")});
    return folder + QStringLiteral("/log.zip");
}

void CFeedbackPrivate::DeleteLogZip()
{
    QFile::remove(ConfigManager::getInstance()->LogDirPath() + QStringLiteral("/log.zip"));
}

void CFeedbackPrivate::FeedbackSendEmail(const QString& email, const QString& content, bool attachLog)
{
    if (!IsConfigured()) {
        PX_CORE_INFO(QStringLiteral("feedback not sent: no mail account in this build"));
        QTimer::singleShot(0, this, [this]() { Q_EMIT SignalSendEmailFinished(NotConfigured); });
        return;
    }
    MailAccount account;
    account.host = m_mapFeedback.value(QStringLiteral("STMPSever")).toString();
    account.port = m_mapFeedback.value(QStringLiteral("SeverPort")).toInt();
    account.user = m_mapFeedback.value(QStringLiteral("SendEmail")).toString();
    account.password = m_mapFeedback.value(QStringLiteral("SendPsw")).toString();
    account.caFile = m_mapFeedback.value(QStringLiteral("CaFile")).toString();
    const MailMessage mail = ComposeMail(email, content, QStringList());

    // The send takes up to three 30 s steps: the dialog must keep answering.
    auto result = std::make_shared<MailResult>(MailResult::ConnectionFailed);
    QThread* worker = QThread::create([account, mail, attachLog, result]() {
        MailMessage message = mail;
        if (attachLog)
            message.attachments << ZipLogFile();
        *result = CMailTransport::Get().Send(account, message);
        DeleteLogZip();
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &QThread::finished, this, [this, result]() {
        switch (*result) {
        case MailResult::Sent:
            PX_CORE_INFO(QStringLiteral("The email was succesfully sent."));
            Q_EMIT SignalSendEmailFinished(Sent);
            return;
        case MailResult::ConnectionFailed:
            PX_CORE_INFO(QStringLiteral("Feedback Connection Failed"));
            break;
        case MailResult::AuthenticationFailed:
            PX_CORE_INFO(QStringLiteral("Feedback Authentification Failed"));
            break;
        case MailResult::SendingFailed:
            PX_CORE_INFO(QStringLiteral("Feedback Mail sending failed"));
            break;
        }
        FinishFailed();
    });
    worker->start();
}

void CFeedbackPrivate::FinishFailed()
{
    // Whether a network is there tells the user what to do; the lookup is
    // bounded, as a resolver without an answer would leave the dialog hanging.
    const QString host = QUrl(QStringLiteral("//") + PXBase::CBuildSettings::Value(QStringLiteral("network/reachability_host")).trimmed()).host();
    if (host.isEmpty()) {
        Q_EMIT SignalSendEmailFinished(NoNetwork);
        return;
    }
    auto answered = std::make_shared<bool>(false);
    QPointer<CFeedbackPrivate> self(this);
    auto finish = [self, answered](bool online) {
        if (*answered || !self)
            return;
        *answered = true;
        Q_EMIT self->SignalSendEmailFinished(online ? Failed : NoNetwork);
    };
    QTimer::singleShot(kNetworkCheckTimeoutMs, this, [finish]() { finish(false); });
    QHostInfo::lookupHost(host, this, [finish](const QHostInfo& info) { finish(info.error() == QHostInfo::NoError); });
}
