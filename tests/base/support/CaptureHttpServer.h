#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 that keeps every request it receives and
// answers each with a fixed status and body, or holds it unanswered; HTTPS
// once given a certificate. It runs on the event loop of the thread that
// made it.
class CaptureHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray target;                  // path and query as sent
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    explicit CaptureHttpServer(QObject* parent = nullptr);
    // Before Listen: answers over TLS with this certificate and key (PEM
    // files); false when either does not load.
    bool UseTls(const QString& certFile, const QString& keyFile);
    bool Listen();
    quint16 Port() const;
    QString BaseUrl() const; // "http(s)://127.0.0.1:<port>"

    // The answer to later requests; hold = never answer.
    void Answer(int status, const QByteArray& body);
    void Hold();

    QList<Request> Requests() const { return m_requests; }
    // Every connection a client opened, whether or not a request came.
    int Connections() const { return m_server.connections; }
    void Clear()
    {
        m_requests.clear();
        m_server.connections = 0;
    }

Q_SIGNALS:
    void RequestReceived();

private:
    void onReadyRead(QTcpSocket* socket);

    // Hands out TLS sockets, already encrypting, when it has a certificate.
    class TcpServer : public QTcpServer
    {
    public:
        QSslCertificate certificate;
        QSslKey key;
        int connections = 0;

    protected:
        void incomingConnection(qintptr descriptor) override;
    };

    TcpServer m_server;
    QList<Request> m_requests;
    QMap<QTcpSocket*, QByteArray> m_buffers;
    int m_status = 204;
    QByteArray m_body;
    bool m_hold = false;
};
