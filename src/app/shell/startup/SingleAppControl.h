#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Keeps the recorder a single instance per user. The first process holds a
// lock file in the user's runtime folder and listens on a local socket of
// the same key; a later start finds the lock taken, hands its arguments to
// the first process (which comes to the front) and ends.
//
// A lock file, not a shared-memory segment: a segment outlives a crashed
// owner and then refuses every later start, while a lock whose process is
// gone is taken over.
class SingleAppControl
{
public:
    explicit SingleAppControl(const QString& key);
    ~SingleAppControl();

    // True when another process of this user holds the key.
    bool m_bAlreadyRunning = false;

    // All arguments, the program path included, from the local 8-bit form.
    static QStringList ParseAppCommandLine(int argc, char** argv);

    // Second instance: hands the list to the running one (cut at
    // kHandOverLimit bytes in data-stream form). Does nothing when the
    // running instance does not answer. Needs an application object.
    void SendAppArg(const QStringList& args);

    // First instance: accepts later starts; onArguments runs on the GUI
    // thread with each start's arguments. Needs an application object.
    bool Listen(std::function<void(const QStringList&)> onArguments);

    // Gives the key back (stops listening, releases the lock).
    void DetachShared();

    // Where the lock of the key lives: $XDG_RUNTIME_DIR, else the user's
    // cache folder.
    static QString LockFilePath(const QString& key);
    // The local socket's path, beside the lock: per user, so two users
    // never meet.
    static QString ServerName(const QString& key);

    // Arguments longer than this in data-stream form are cut, as the
    // running instance reads one block of this size.
    static constexpr int kHandOverLimit = 1024;
    // Serialises the list as the running instance reads it: a 32-bit count,
    // then each string, cut at kHandOverLimit bytes.
    static QByteArray EncodeArguments(const QStringList& args);
    static QStringList DecodeArguments(const QByteArray& data);

private:
    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};
