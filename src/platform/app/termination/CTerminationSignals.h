#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a logout, a shut-down, kill, Ctrl+C, a closed
// terminal) brought into the event loop as a Qt signal, so that the program
// can end a recording and quit as a quit command does instead of dying with
// the recording in its cache. The handler only writes the signal's number
// into a socket pair (async-signal-safe); a notifier reads it on the GUI
// thread.
class CTerminationSignals : public QObject
{
    Q_OBJECT

public:
    // What installing the handlers does: the system's, or a test's. It
    // takes the function the handler's signal numbers go to; false when
    // nothing could be installed.
    using Installer = std::function<bool(CTerminationSignals* receiver)>;

    static CTerminationSignals* getInstance();
    // Installs the handlers once; later calls change nothing. GUI thread,
    // before anything else installs handlers for these signals.
    bool Install();

    // Tests put their own installer in place; an empty one gives the
    // system's back.
    static void setForTests(Installer installer);

    // Where an installer hands a received signal's number. GUI thread.
    void Deliver(int signalNumber);

signals:
    // A termination signal arrived (its number). GUI thread.
    void SignalTerminationRequested(int signalNumber);

private:
    explicit CTerminationSignals(QObject* parent = nullptr);
    void SlotReadSignal();

    QSocketNotifier* m_pNotifier = nullptr;
    bool m_bInstalled = false;
};
