#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// An SMTP server over implicit TLS (data/smtp_server.py) on 127.0.0.1 with
// one account, started by the test and stopped by its pid.
class SmtpTestServer
{
public:
    SmtpTestServer(const QString& certFile, const QString& keyFile, const QString& user, const QString& password,
                   int dataDelayMs = 0);
    ~SmtpTestServer();

    int Port() const { return m_port; }
    int MailCount() const;
    // The n-th accepted mail (from 1): its text, and its envelope.
    QByteArray Mail(int n) const;
    QJsonObject Envelope(int n) const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};
