/*
 * Accepts HTTP or HTTPS connections on the local host, records each complete request and answers
 * it with one preset status and body. Bytes gather in a buffer per socket; onReadyRead cuts whole
 * requests out of it, stores them and emits RequestReceived after each. Call Listen before Port or
 * BaseUrl, as the system picks the port. Call UseTls before clients connect, as the certificate
 * decides both the encryption and the scheme in BaseUrl.
 */
#include "CaptureHttpServer.h"

#include <QFile>
#include <QSslSocket>
#include <QTcpSocket>

CaptureHttpServer::CaptureHttpServer(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            // Deletion is deferred because disconnecting can happen inside onReadyRead, which is
            // still using the socket and its buffer.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Buffers are keyed by pointer, so a stale entry could pass old bytes to a later
            // socket at the same address.
            connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
        }
    });
}

bool CaptureHttpServer::UseTls(const QString& certFile, const QString& keyFile)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certFile);
    QFile keyText(keyFile);
    if (certificates.isEmpty() || !keyText.open(QIODevice::ReadOnly))
        return false;
    m_server.certificate = certificates.first();
    m_server.key = QSslKey(keyText.readAll(), QSsl::Rsa);
    return !m_server.key.isNull();
}

void CaptureHttpServer::TcpServer::incomingConnection(qintptr descriptor)
{
    // Counted before any setup, so a connection whose socket setup fails is included.
    ++connections;
    if (certificate.isNull()) {
        QTcpServer::incomingConnection(descriptor);
        return;
    }
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(certificate);
    socket->setPrivateKey(key);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->startServerEncryption();
    // Replaces what the base class does for plain sockets; without it nextPendingConnection would
    // not return this one.
    addPendingConnection(socket);
}

bool CaptureHttpServer::Listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

quint16 CaptureHttpServer::Port() const
{
    return m_server.serverPort();
}

QString CaptureHttpServer::BaseUrl() const
{
    const QString scheme = m_server.certificate.isNull() ? QStringLiteral("http") : QStringLiteral("https");
    return QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(Port());
}

void CaptureHttpServer::Answer(int status, const QByteArray& body)
{
    m_hold = false;
    m_status = status;
    m_body = body;
}

void CaptureHttpServer::Hold()
{
    // Requests are still recorded and signalled but get no reply. A later Answer applies to new
    // requests only.
    m_hold = true;
}

void CaptureHttpServer::onReadyRead(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    // One read may bring part of a request or several, so this loops until no complete one is
    // left.
    for (;;) {
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // A missing header gives 0, so the request ends at the blank line.
        const int length = request.headers.value("content-length").toInt();
        // The body is still on its way; the buffer is left whole and the headers are parsed again
        // at the next read.
        if (buffer.size() < end + 4 + length)
            return;
        request.body = buffer.mid(end + 4, length);
        buffer.remove(0, end + 4 + length);
        m_requests << request;
        if (!m_hold) {
            const QByteArray reason = m_status < 300 ? "OK" : "Error";
            socket->write("HTTP/1.1 " + QByteArray::number(m_status) + ' ' + reason + "\r\nContent-Type: application/json\r\n"
                          "Content-Length: " + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
            socket->disconnectFromHost();
        }
        emit RequestReceived();
    }
}
