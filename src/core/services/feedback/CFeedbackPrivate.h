#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include "mail/MailMessage.h"

class UIFeedback;

// Turns a feedback report into a mail to the maker's support mailbox and
// sends it on a worker thread, with the zipped logs when asked. The mail
// account is a setting of the build ("feedback/server", "port", "sender",
// "password", "recipients"), empty by default. GUI thread, but for the send.
class CFeedbackPrivate : public QObject
{
    Q_OBJECT

public:
    enum SubmitState { Sent = 0, NoNetwork = 1, NotConfigured = 2, Failed = 3 };
    Q_ENUM(SubmitState)
    // How long the network check after a failure may take.
    static constexpr int kNetworkCheckTimeoutMs = 5000;

    explicit CFeedbackPrivate(UIFeedback* dialog);

    void SetRemark(const QString& remark);
    // Whether the build names a server, a sender and a recipient.
    bool IsConfigured() const;
    // Returns at once; SignalSendEmailFinished follows on the GUI thread.
    void FeedbackSendEmail(const QString& email, const QString& content, bool attachLog);
    QString FormatEmailContent(const QString& email, const QString& remark, const QString& content) const;
    // The message of a report, without sending it.
    MailMessage ComposeMail(const QString& email, const QString& content, const QStringList& attachments) const;
    static QString ZipLogFile();
    static void DeleteLogZip();
    QString Subject() const { return m_mapSysInfo.value(QStringLiteral("Subject")).toString(); }

Q_SIGNALS:
    void SignalSendEmailFinished(CFeedbackPrivate::SubmitState enState);

private:
    void InitFeedbackInfo();
    void InitSysInfo();
    void FinishFailed();

    UIFeedback* m_pDialog = nullptr;
    QMap<QString, QVariant> m_mapFeedback;
    QMap<QString, QVariant> m_mapSysInfo;
};

// The address with the display name "<local part>-<time of sending>".
MailAddress stringToEmail(const QString& address);
