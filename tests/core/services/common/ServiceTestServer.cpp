#include "ServiceTestServer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QWidget>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LocalHttpServer.h"

namespace {

int FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

} // namespace

ServiceTestServer::ServiceTestServer() = default;

ServiceTestServer::~ServiceTestServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

void ServiceTestServer::PrepareBuildSettings(const QStringList& extraLines)
{
    m_port = FreePort();
    WriteBuildSettings(extraLines);
    WriteRoutes();
}

void ServiceTestServer::WriteBuildSettings(const QStringList& extraLines)
{
    QFile file(m_dir.filePath("build_settings.ini"));
    if (file.open(QIODevice::WriteOnly)) {
        QByteArray text = "[product]\nFormalServer=\"" + BaseUrl().toUtf8() + "\"\n";
        QString group;
        for (const QString& line : extraLines) {
            const QString key = line.section('=', 0, 0);
            if (key.section('/', 0, 0) != group) {
                group = key.section('/', 0, 0);
                text += "[" + group.toUtf8() + "]\n";
            }
            text += key.section('/', 1).toUtf8() + "=\"" + line.section('=', 1).toUtf8() + "\"\n";
        }
        file.write(text);
    }
    qputenv("PX_BUILD_SETTINGS", file.fileName().toUtf8());
}

bool ServiceTestServer::Start()
{
    const TestCertificates certificates = TestCertificates::create(m_dir.path());
    if (!certificates.ok || !certificates.trustInDefaultConfiguration())
        return false;
    return StartScriptServer(m_process, QStringLiteral(PX_SOURCE_DIR "/tests/core/data/service_server.py"),
                             {"--port", QString::number(m_port), "--cert", certificates.serverCert, "--key",
                              certificates.serverKey, "--routes", m_dir.filePath("routes.json"), "--log",
                              m_dir.filePath("requests.log")})
           == m_port;
}

int StartScriptServer(QProcess& process, const QString& script, const QStringList& args)
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral("/usr/bin/python3"), QStringList{script} + args);
    if (!process.waitForStarted(10000))
        return 0;
    QByteArray line;
    while (!line.contains('\n') && process.waitForReadyRead(20000))
        line += process.readAllStandardOutput();
    return line.startsWith("PORT ") ? line.mid(5).trimmed().toInt() : 0;
}

QString ServiceTestServer::BaseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_port);
}

void ServiceTestServer::Route(const QString& path, int status, const QByteArray& body, const QString& contentType,
                              int delayMs)
{
    m_routes.insert(path, QJsonObject{{"status", status},
                                      {"body", QString::fromUtf8(body)},
                                      {"content_type", contentType},
                                      {"delay_ms", delayMs}});
    WriteRoutes();
}

void ServiceTestServer::RouteFile(const QString& path, const QString& file, const QString& contentType)
{
    m_routes.insert(path, QJsonObject{{"status", 200}, {"file", file}, {"content_type", contentType}});
    WriteRoutes();
}

void ServiceTestServer::RouteBytes(const QString& path, int bytes)
{
    m_routes.insert(path, QJsonObject{{"status", 200}, {"bytes", bytes}});
    WriteRoutes();
}

void ServiceTestServer::RemoveRoute(const QString& path)
{
    m_routes.remove(path);
    WriteRoutes();
}

void ServiceTestServer::WriteRoutes()
{
    // Replaced in one step: the server reads the file at every request.
    const QString path = m_dir.filePath("routes.json");
    QFile file(path + ".part");
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(m_routes).toJson());
        file.close();
        ::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData());
    }
}

QList<QJsonObject> ServiceTestServer::Requests() const
{
    QList<QJsonObject> requests;
    QFile file(m_dir.filePath("requests.log"));
    if (!file.open(QIODevice::ReadOnly))
        return requests;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            requests.append(QJsonDocument::fromJson(line).object());
    return requests;
}

QList<QJsonObject> ServiceTestServer::RequestsTo(const QString& path) const
{
    QList<QJsonObject> matching;
    for (const QJsonObject& request : Requests())
        if (request.value("path").toString().section('?', 0, 0) == path)
            matching.append(request);
    return matching;
}

void ServiceTestServer::ClearRequests()
{
    QFile::remove(m_dir.filePath("requests.log"));
}

void SaveToGallery(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("PX_GALLERY_DIR");
    if (folder.isEmpty() || !widget)
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + ".png"));
}
