/*
 * Turns SIGTERM and SIGHUP into a callback run from the event loop: the handler writes a byte to a
 * file-scope pipe, the socket notifier wakes on it, and its slot drains the pipe before calling
 * back. Start creates pipe and notifier before it installs the handlers, so a signal finds a pipe
 * to write to.
 */
#include "termination/CSignalTerminationSource.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "LoggerObject.h"

namespace {
// Written by the signal handler, read by the GUI thread.
int s_pipe[2] = {-1, -1};
}

CSignalTerminationSource::~CSignalTerminationSource()
{
    if (!m_pNotifier)
        return;
    signal(SIGTERM, SIG_DFL);
    signal(SIGHUP, SIG_DFL);
}

bool CSignalTerminationSource::Start(std::function<void()> onRequest)
{
    // A repeated call replaces the callback but sets up nothing else.
    m_onRequest = std::move(onRequest);
    if (m_pNotifier)
        return true;
    // Nonblocking so that the drain loop ends on an empty pipe, and a full one cannot stall the
    // handler.
    if (pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        PXBase::LoggerObject::error("no pipe for quit requests ##:CSignalTerminationSource##");
        return false;
    }
    m_pNotifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Bytes waiting together, say from SIGHUP and then SIGTERM, lead to one callback.
        while (read(s_pipe[0], bytes, sizeof(bytes)) > 0) {
        }
        if (m_onRequest)
            m_onRequest();
    });
    struct sigaction action = {};
    action.sa_handler = &CSignalTerminationSource::OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    return true;
}

void CSignalTerminationSource::OnSignal(int)
{
    const char byte = 1;
    // Nothing else is safe in a signal handler; a full pipe already holds
    // a request.
    const ssize_t written = write(s_pipe[1], &byte, 1);
    (void)written;
}
