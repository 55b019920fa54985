#pragma once

#include <QString>
#include <QStringList>

// One mail as the SMTP layer sends it: plain text with optional files.
struct MailAddress
{
    QString address;
    QString name;   // display name; may be empty
};

struct MailMessage
{
    MailAddress sender;
    QList<MailAddress> recipients;
    QString subject;
    QString text;
    QStringList attachments;   // paths of files to attach
};

// Where and as whom the mail goes. The password is never logged.
struct MailAccount
{
    QString host;
    int port = 0;
    QString user;
    QString password;
    QString caFile;   // an authority to trust besides the system's; may be empty
};

// The outcome of a send, by the step that failed.
enum class MailResult { Sent, ConnectionFailed, AuthenticationFailed, SendingFailed };
