#include "shell/startup/SingleAppControl.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace {
// How long a second start waits for the running instance to take its
// arguments: long enough for a busy GUI thread, short enough that a hung
// first instance does not keep the second around.
constexpr int kHandOverWaitMs = 2000;
}

SingleAppControl::SingleAppControl(const QString& key) : m_key(key)
{
    const QString path = LockFilePath(key);
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_lock = std::make_unique<QLockFile>(path);
    // Only a lock whose process is gone is stale; its age says nothing
    // about a recorder that runs for days.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return;
    if (m_lock->error() == QLockFile::LockFailedError)
        m_bAlreadyRunning = true;
    // Any other failure (no folder, no permission) runs this process as the
    // first instance without a lock, as it could not tell either way.
    m_lock.reset();
}

SingleAppControl::~SingleAppControl()
{
    DetachShared();
}

QStringList SingleAppControl::ParseAppCommandLine(int argc, char** argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

QString SingleAppControl::LockFilePath(const QString& key)
{
    QString folder = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return folder + QLatin1Char('/') + key + QStringLiteral(".lock");
}

QString SingleAppControl::ServerName(const QString& key)
{
    // Beside the lock, in the user's own folder: a name in the shared
    // temporary folder could be taken by another user first.
    const QString lock = LockFilePath(key);
    return lock.left(lock.size() - int(qstrlen(".lock"))) + QLatin1Char('-') + QString::number(::getuid()) +
           QStringLiteral(".socket");
}

QByteArray SingleAppControl::EncodeArguments(const QStringList& args)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream << qint32(args.size());
    for (const QString& arg : args)
        stream << arg;
    return data.left(kHandOverLimit);
}

QStringList SingleAppControl::DecodeArguments(const QByteArray& data)
{
    QDataStream stream(data);
    qint32 count = 0;
    stream >> count;
    QStringList list;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString arg;
        stream >> arg;
        if (stream.status() == QDataStream::Ok)
            list << arg;
    }
    return list;
}

void SingleAppControl::SendAppArg(const QStringList& args)
{
    QLocalSocket socket;
    socket.connectToServer(ServerName(m_key));
    if (!socket.waitForConnected(kHandOverWaitMs))
        return;
    socket.write(EncodeArguments(args));
    socket.waitForBytesWritten(kHandOverWaitMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kHandOverWaitMs);
}

bool SingleAppControl::Listen(std::function<void(const QStringList&)> onArguments)
{
    if (!m_lock)
        return false;
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket of the name is a leftover of a crash.
    QLocalServer::removeServer(ServerName(m_key));
    if (!m_server->listen(ServerName(m_key))) {
        m_server.reset();
        return false;
    }
    QLocalServer* server = m_server.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [server, onArguments]() {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            auto data = std::make_shared<QByteArray>();
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, data]() {
                data->append(socket->read(kHandOverLimit - data->size()));
            });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket, data, onArguments]() {
                data->append(socket->read(kHandOverLimit - data->size()));
                socket->deleteLater();
                if (onArguments)
                    onArguments(DecodeArguments(*data));
            });
        }
    });
    return true;
}

void SingleAppControl::DetachShared()
{
    if (m_server) {
        m_server->close();
        m_server.reset();
    }
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}
