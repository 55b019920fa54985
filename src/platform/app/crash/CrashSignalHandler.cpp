#include "crash/CrashSignalHandler.h"

#include <QFile>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The marker's path, fixed before any crash can happen: a signal handler
// may not allocate.
char g_markerPath[4096];

void onFatalSignal(int sig)
{
    const int fd = ::open(g_markerPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        char text[] = "signal 00\n";
        text[7] = char('0' + (sig / 10) % 10);
        text[8] = char('0' + sig % 10);
        ssize_t ignored = ::write(fd, text, sizeof(text) - 1);
        (void)ignored;
        ::close(fd);
    }
    // SA_RESETHAND put the default action back: raising again ends the
    // process with the signal, core dump included.
    ::raise(sig);
}
}

bool CrashSignalHandler::Install(const QString& markerPath)
{
    const QByteArray path = QFile::encodeName(markerPath);
    if (path.isEmpty() || size_t(path.size()) >= sizeof(g_markerPath))
        return false;
    std::memcpy(g_markerPath, path.constData(), size_t(path.size()) + 1);
    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    bool ok = true;
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        ok = ::sigaction(sig, &action, nullptr) == 0 && ok;
    return ok;
}

bool CrashSignalHandler::HasMarker(const QString& markerPath)
{
    return QFile::exists(markerPath);
}

bool CrashSignalHandler::TakeMarker(const QString& markerPath)
{
    return QFile::exists(markerPath) && QFile::remove(markerPath);
}
