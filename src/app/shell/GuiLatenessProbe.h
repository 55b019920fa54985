#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

// Measures how late the GUI thread serves a short timer for a while after
// a recording is started or stopped, and how long the user's input waited
// before its handler ran, and logs the worst of each: a call that blocks
// the thread shows up as a timer served that much too late, and a nested
// event loop that holds input back (serving timers all the while) as input
// handled late.
class GuiLatenessProbe : public QObject
{
    Q_OBJECT

public:
    explicit GuiLatenessProbe(QObject* parent = nullptr);

    // Watches from now for spanMs, then logs "GUI thread late by at most N
    // ms during the <what>" and "input handled at most N ms after the X
    // server took it during the <what> (K events)". A watch still running
    // is logged and replaced. Call before the work that may block, on the
    // GUI thread.
    void Watch(const QString& what, int spanMs = kSpanMs);

    // Worst delays of the last watch, in milliseconds; the input's is -1
    // while no input event was measured.
    qint64 WorstMs() const { return m_nWorstMs; }
    qint64 WorstInputMs() const { return m_nWorstInputMs; }
    int InputEvents() const { return m_nInputEvents; }

    // The timer's period: shorter finds shorter stalls, but wakes the
    // thread more often while it watches.
    static constexpr int kTickMs = 10;
    // A start runs through the countdown (about 3 s) before the engine
    // starts: the watch covers both with room to spare.
    static constexpr int kSpanMs = 6000;

    // How long ago, in ms, an input event stamped with the window system's
    // time was taken, or -1 when the stamp is not on this machine's clock.
    // On X11 an event carries the server's time in ms, which a local
    // server takes from the monotonic clock, as QElapsedTimer does here.
    static qint64 InputAgeMs(quint64 timestamp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tick();
    void Finish();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_nLastMs = 0;
    qint64 m_nEndMs = 0;
    qint64 m_nWorstMs = 0;
    qint64 m_nWorstInputMs = -1;
    int m_nInputEvents = 0;
    QString m_strWhat;
};
