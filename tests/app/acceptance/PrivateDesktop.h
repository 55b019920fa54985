// An X server for one test program alone, with a window manager and a
// tray as a user's desktop has them: the program's windows are framed,
// raised and focused as there, and nothing on the session's display is
// disturbed. Every program started here goes with the test, even when it
// crashes.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include "PxTestEnv.h"

namespace Acceptance {

class PrivateDesktop
{
public:
    // The server; DISPLAY names it from here on. serverOptions go to Xvfb
    // besides its own ("-wr": a white desktop).
    bool startServer(const QStringList& serverOptions = {})
    {
        m_server.start("setpriv", QStringList{"--pdeathsig", "KILL", "Xvfb", "-displayfd", "1", "-screen", "0",
                                              "1920x1080x24", "-nolisten", "tcp", "-noreset"}
                                      + serverOptions);
        if (!m_server.waitForStarted(10000))
            return false;
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(20000))
            number += m_server.readAllStandardOutput();
        number = number.trimmed();
        if (number.isEmpty())
            return false;
        qputenv("DISPLAY", ":" + number);
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }

    // The server and openbox on it.
    bool start(const QStringList& serverOptions = {}) { return startServer(serverOptions) && startManager(); }

    bool startManager()
    {
        if (managerRuns())
            return true;
        m_manager.start("setpriv", {"--pdeathsig", "KILL", "openbox", "--sm-disable"});
        if (!m_manager.waitForStarted(10000))
            return false;
        // The manager is up once it has put its check window on the root.
        return waitFor([] { return managerRuns(); });
    }

    // The windows stay where they are, unframed.
    void stopManager()
    {
        stop(m_manager);
        // What a server without a manager has: no word of one on the root
        // (Qt would still ask the gone manager to activate its windows).
        for (const char* property : { "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_ACTIVE_WINDOW" })
            PxTest::runProgram("xprop", {"-root", "-remove", QLatin1String(property)}, 5000);
        waitFor([] { return !managerRuns(); });
    }

    // A tray along the top at the right, keeping its band free of windows
    // as a panel does (or, without keepsBand, lying over whatever is
    // there); true once it owns the tray selection.
    bool startTray(bool keepsBand = true)
    {
        m_tray.start("setpriv", {"--pdeathsig", "KILL", "trayer", "--edge", "top", "--align", "right",
                                 "--SetPartialStrut", keepsBand ? "true" : "false", "--widthtype", "pixel",
                                 "--width", "120", "--heighttype", "pixel", "--height", "28"});
        if (!m_tray.waitForStarted(10000))
            return false;
        return waitFor([] {
            const PxTest::ProgramResult r =
                PxTest::runProgram("xdotool", {"search", "--onlyvisible", "--class", "trayer"}, 5000);
            return !r.out.trimmed().isEmpty();
        });
    }

    void stopTray()
    {
        stop(m_tray);
        waitFor([] {
            const PxTest::ProgramResult r =
                PxTest::runProgram("xdotool", {"search", "--onlyvisible", "--class", "trayer"}, 5000);
            return r.out.trimmed().isEmpty();
        });
    }

    // The manager's check window is on the root and still exists: the
    // property outlives a manager that was stopped.
    static bool managerRuns()
    {
        const PxTest::ProgramResult r = PxTest::runProgram("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}, 5000);
        const int at = r.out.indexOf("# 0x");
        if (at < 0)
            return false;
        const QByteArray id = r.out.mid(at + 2).trimmed();
        return PxTest::runProgram("xprop", {"-id", QString::fromLatin1(id), "_NET_SUPPORTING_WM_CHECK"}, 5000)
                   .exitCode == 0;
    }

    static bool hasPrograms(const QStringList& names)
    {
        for (const QString& name : names)
            if (QStandardPaths::findExecutable(name).isEmpty())
                return false;
        return true;
    }

    ~PrivateDesktop()
    {
        for (QProcess* p : { &m_tray, &m_manager, &m_server })
            stop(*p);
    }

private:
    template <typename Condition>
    static bool waitFor(Condition condition)
    {
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 20000) {
            if (condition())
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    static void stop(QProcess& p)
    {
        if (p.state() == QProcess::NotRunning)
            return;
        p.terminate();
        if (!p.waitForFinished(5000))
            p.kill();
        p.waitForFinished(5000);
    }

    QProcess m_server;
    QProcess m_manager;
    QProcess m_tray;
};

// The window the pointer is over, as the X server tells it.
inline QString windowUnderPointer(const QPoint& at)
{
    PxTest::runProgram("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    const PxTest::ProgramResult r = PxTest::runProgram("xdotool", {"getmouselocation", "--shell"}, 5000);
    const QRegularExpressionMatch m = QRegularExpression("WINDOW=(\\d+)").match(QString::fromUtf8(r.out));
    return m.hasMatch() ? m.captured(1) : QString();
}

inline QString rootWindow()
{
    const PxTest::ProgramResult r = PxTest::runProgram("xwininfo", {"-root"}, 5000);
    const QRegularExpressionMatch m = QRegularExpression("Window id: (0x[0-9a-f]+)").match(QString::fromUtf8(r.out));
    return m.hasMatch() ? QString::number(m.captured(1).toULongLong(nullptr, 16)) : QString();
}

} // namespace Acceptance
