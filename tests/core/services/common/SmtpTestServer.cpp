#include "SmtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include "ServiceTestServer.h"

SmtpTestServer::SmtpTestServer(const QString& certFile, const QString& keyFile, const QString& user,
                               const QString& password, int dataDelayMs)
{
    m_port = StartScriptServer(m_process, QStringLiteral(PX_SOURCE_DIR "/tests/core/data/smtp_server.py"),
                               {"--cert", certFile, "--key", keyFile, "--user", user, "--password", password, "--out",
                                m_dir.path(), "--data-delay-ms", QString::number(dataDelayMs)});
}

SmtpTestServer::~SmtpTestServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

int SmtpTestServer::MailCount() const
{
    return QDir(m_dir.path()).entryList({"*.eml"}, QDir::Files).size();
}

QByteArray SmtpTestServer::Mail(int n) const
{
    QFile file(m_dir.filePath(QString("%1.eml").arg(n)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject SmtpTestServer::Envelope(int n) const
{
    QFile file(m_dir.filePath(QString("%1.json").arg(n)));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}
