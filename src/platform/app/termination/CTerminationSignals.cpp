/*
 * Carries termination signals from the handler into a Qt signal. Install sets up the socket pair,
 * the notifier and then the handlers; from there a signal's number goes through the pair to
 * SlotReadSignal and on to Deliver, which emits it. A test's installer replaces all of that setup
 * and calls Deliver itself.
 */
#include "termination/CTerminationSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler's end [0] and the notifier's end [1] of the socket pair.
int g_pair[2] = {-1, -1};

CTerminationSignals::Installer& testInstaller()
{
    static CTerminationSignals::Installer installer;
    return installer;
}

extern "C" void onTerminationSignal(int signalNumber)
{
    // The handler can interrupt code between a failed call and its look at errno, which the write
    // may overwrite.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // A full pipe drops the byte: a quit is under way already.
    ssize_t ignored = ::write(g_pair[0], &number, 1);
    (void)ignored;
    errno = saved;
}

} // namespace

CTerminationSignals* CTerminationSignals::getInstance()
{
    static CTerminationSignals* instance = new CTerminationSignals();
    return instance;
}

CTerminationSignals::CTerminationSignals(QObject* parent)
    : QObject(parent)
{
}

void CTerminationSignals::setForTests(Installer installer)
{
    testInstaller() = std::move(installer);
}

bool CTerminationSignals::Install()
{
    if (m_bInstalled)
        return true;
    if (testInstaller()) {
        m_bInstalled = testInstaller()(this);
        return m_bInstalled;
    }
    // Only the handler's end is made nonblocking: a write must not wait inside a handler, while
    // the other end is read just when the notifier reports data.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pair) != 0)
        return false;
    ::fcntl(g_pair[0], F_SETFL, ::fcntl(g_pair[0], F_GETFL) | O_NONBLOCK);
    m_pNotifier = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CTerminationSignals::SlotReadSignal);

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool ok = true;
    // The call stands left of &&, so each signal gets its handler even after an earlier one
    // failed.
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ok = ::sigaction(sig, &action, nullptr) == 0 && ok;
    m_bInstalled = ok;
    return ok;
}

void CTerminationSignals::SlotReadSignal()
{
    unsigned char number = 0;
    // Takes one number per activation; the notifier fires again while bytes remain, so SIGHUP
    // followed by SIGTERM is delivered as two signals.
    if (::read(g_pair[1], &number, 1) == 1)
        Deliver(number);
}

void CTerminationSignals::Deliver(int signalNumber)
{
    emit SignalTerminationRequested(signalNumber);
}
