// What the whole-recording tests share: the recorder started from its tree
// for a user of its own, the hot keys and clicks a user gives it through
// xdotool, its windows as the X server sees them, and a compositing manager
// switched on or off for a case.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <xcb/xcb.h>

#include "PxTestAudio.h"
#include "PxTestEnv.h"

namespace Acceptance {

// The default hot keys (Meta is the Super key here).
inline const char kStartStop[] = "super+ctrl+z";
inline const char kPause[] = "super+ctrl+space";
// The countdown runs about 3.1 s; the start then waits for the capture.
constexpr int kCountdownMs = 4000;
// The recording toolbar is a single row of 24-pixel buttons.
constexpr int kToolbarMinHeight = 30;
constexpr int kToolbarMaxHeight = 80;
// The screenshot window's buttons, from its toolbar's left.
constexpr int kSnapRectangleFromLeft = 154;
constexpr int kSnapSaveFromLeft = 379;
constexpr int kSnapCopyFromLeft = 447;

// A button of the screenshot window's toolbar for a selection (global
// coordinates, right edge 471 or more into its screen, room below): the
// toolbar lies along the selection's bottom edge, its left 470 left of the
// selection's right edge; the buttons are in the middle of its height.
inline QPoint snapToolbarButton(const QRect& selection, int fromLeft)
{
    constexpr int kReach = 470;
    constexpr int kHalfHeight = 20;
    return QPoint(selection.right() - kReach + fromLeft, selection.bottom() + kHalfHeight);
}

inline QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The peak of one frequency in a file's sound, in dB; -200 for none.
inline double tonePeakDb(const QString& path, double frequency)
{
    const QString filter =
        QStringLiteral("bandpass=f=%1:width_type=q:w=8,astats=measure_perchannel=none").arg(frequency);
    const PxTest::ProgramResult r = PxTest::runProgram(
        QStringLiteral("ffmpeg"), {"-nostdin", "-hide_banner", "-i", path, "-vn", "-af", filter, "-f", "null", "-"});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Peak level dB: (-?[0-9.]+|-inf)")).match(QString::fromUtf8(r.err));
    return m.hasMatch() && m.captured(1) != QLatin1String("-inf") ? m.captured(1).toDouble() : -200.0;
}

inline double streamDuration(const QJsonObject& probe, const QString& type)
{
    for (const QJsonValue& s : probe.value("streams").toArray()) {
        const QJsonObject stream = s.toObject();
        if (stream.value("codec_type").toString() == type)
            return stream.value("duration").toString().toDouble();
    }
    return -1;
}

inline void key(const char* combination)
{
    PxTest::runProgram(QStringLiteral("xdotool"), {"key", "--clearmodifiers", QLatin1String(combination)});
}

// The visible windows of a process with their places on the screen.
inline QMap<QString, QRect> windowsOf(qint64 pid)
{
    QMap<QString, QRect> windows;
    const PxTest::ProgramResult found =
        PxTest::runProgram("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)}, 5000);
    for (const QString& id : QString::fromUtf8(found.out).split('\n', Qt::SkipEmptyParts)) {
        const PxTest::ProgramResult g = PxTest::runProgram("xdotool", {"getwindowgeometry", "--shell", id}, 5000);
        QMap<QString, int> v;
        for (const QString& line : QString::fromUtf8(g.out).split('\n', Qt::SkipEmptyParts)) {
            const QStringList pair = line.split('=');
            if (pair.size() == 2)
                v.insert(pair[0], pair[1].toInt());
        }
        if (v.contains("WIDTH"))
            windows.insert(id, QRect(v.value("X"), v.value("Y"), v.value("WIDTH"), v.value("HEIGHT")));
    }
    return windows;
}

inline void click(const QPoint& at)
{
    PxTest::runProgram("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    QTest::qWait(300);
    PxTest::runProgram("xdotool", {"click", "1"});
}

// The recording toolbar: one row of buttons, the widest such window.
inline QRect toolbarOf(const QMap<QString, QRect>& windows)
{
    QRect best;
    for (const QRect& r : windows)
        if (r.height() >= kToolbarMinHeight && r.height() <= kToolbarMaxHeight && r.width() > best.width()
            && r.width() < 1200)
            best = r;
    return best;
}

// The recorder as a user starts it: from build/tree, with a home, settings
// and runtime folder of its own, the first-run guide already seen.
class RecorderRun
{
public:
    RecorderRun() : m_home(std::make_unique<QTemporaryDir>()) {}
    ~RecorderRun() { stop(); }

    bool isValid() const { return m_home->isValid(); }
    QString home() const { return m_home->path(); }
    QString outputFolder() const { return home() + "/Videos/Vorn Screen Recorder/Recording"; }
    QString dataFolder() const { return home() + "/.local/share/VornCapture/VornCapture"; }
    QString cacheFolder() const { return dataFolder() + "/temp"; }
    QProcess* process() const { return m_process.get(); }
    qint64 pid() const { return m_process ? m_process->processId() : 0; }
    QProcessEnvironment& environment() { return m_env; }

    // A file below the data folder, written before the start (settings).
    bool writeDataFile(const QString& relative, const QByteArray& text) const
    {
        const QString path = dataFolder() + "/" + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    }

    // Whether the user said yes to the camera before this start (in the
    // permission dialog, or by turning the webcam on once), as the runs
    // have it unless told otherwise; without it a first start records no
    // camera and shows the permission dialog.
    void setCameraAllowed(bool allowed) { m_cameraAllowed = allowed; }
    bool allowCamera() const
    {
        const QString folder = home() + "/.config/VornCapture/VornCapture";
        QDir().mkpath(folder);
        QFile f(folder + "/privacy.ini");
        return f.open(QIODevice::WriteOnly) && f.write("[Camera]\nAllowed=true\n") > 0;
    }

    // Puts a folder first on the recorder's search path (a stand-in ffmpeg).
    void prependPath(const QString& folder) { m_env.insert("PATH", folder + ":" + m_env.value("PATH")); }

    // Starts the program and waits until its main view is up and its hot
    // keys are registered (1.5 s after the view shows).
    bool start()
    {
        QDir().mkpath(home() + "/Videos");
        if (!writeDataFile("record/game.ini", "[General]\nShowGuid=true\n"))
            return false;
        if (m_cameraAllowed && !allowCamera())
            return false;
        m_process = std::make_unique<QProcess>();
        m_process->setProcessEnvironment(m_env);
        m_process->setProcessChannelMode(QProcess::ForwardedChannels);
        m_process->start(PxTest::treeDir() + "/bin/recorder", QStringList());
        if (!m_process->waitForStarted())
            return false;
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 30000) {
            const PxTest::ProgramResult r =
                PxTest::runProgram("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid())}, 5000);
            if (!r.out.trimmed().isEmpty()) {
                QTest::qWait(2500);
                return true;
            }
            QTest::qWait(200);
        }
        return false;
    }

    void stop()
    {
        if (m_process && m_process->state() != QProcess::NotRunning) {
            m_process->terminate();
            if (!m_process->waitForFinished(5000))
                m_process->kill();
            m_process->waitForFinished(5000);
        }
        m_process.reset();
    }

private:
    QProcessEnvironment makeEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home());
        env.insert("XDG_CONFIG_HOME", home() + "/.config");
        env.insert("XDG_DATA_HOME", home() + "/.local/share");
        env.insert("XDG_CACHE_HOME", home() + "/.cache");
        env.insert("XDG_RUNTIME_DIR", home());
        return env;
    }

    std::unique_ptr<QTemporaryDir> m_home;
    bool m_cameraAllowed = true;
    QProcessEnvironment m_env = makeEnvironment();
    std::unique_ptr<QProcess> m_process;
};

// Whether a compositing manager runs on the display: it owns the
// compositing selection of screen 0.
inline bool compositorRunning()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const char name[] = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(name) - 1, name), nullptr);
    bool owned = false;
    if (atom) {
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
        owned = owner && owner->owner != XCB_NONE;
        free(owner);
        free(atom);
    }
    xcb_disconnect(c);
    return owned;
}

// A compositing manager for one case, or none: xcompmgr started when asked
// and stopped at the end of the case, so a row runs on the desktop it names
// whatever the session had.
class CompositorRun
{
public:
    explicit CompositorRun(bool wanted)
    {
        if (!wanted || compositorRunning())
            return;
        m_process.start(QStringLiteral("xcompmgr"), QStringList());
        m_started = m_process.waitForStarted(5000);
        QElapsedTimer wait;
        wait.start();
        while (m_started && !compositorRunning() && wait.elapsed() < 10000)
            QTest::qWait(50);
    }
    ~CompositorRun()
    {
        if (!m_started)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
        QElapsedTimer wait;
        wait.start();
        while (compositorRunning() && wait.elapsed() < 5000)
            QTest::qWait(50);
    }
    CompositorRun(const CompositorRun&) = delete;
    CompositorRun& operator=(const CompositorRun&) = delete;

    // True when the display is as the case asked.
    static bool matches(bool wanted) { return compositorRunning() == wanted; }

private:
    QProcess m_process;
    bool m_started = false;
};

// The rows of a case that runs on both kinds of desktop.
inline void addDesktopRows()
{
    QTest::addColumn<bool>("compositor");
    QTest::newRow("xcompmgr") << true;
    QTest::newRow("bare") << false;
}

}
