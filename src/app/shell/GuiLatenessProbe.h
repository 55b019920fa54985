#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

// Measures how late the GUI thread serves a short timer for a while after
// a recording is started or stopped, and logs the worst delay: a call that
// blocks the thread shows up as a timer served that much too late, and
// every window of the program stops answering for as long.
class GuiLatenessProbe : public QObject
{
    Q_OBJECT

public:
    explicit GuiLatenessProbe(QObject* parent = nullptr);

    // Watches from now for spanMs, then logs "GUI thread late by at most N
    // ms during the <what>". A watch still running is logged and replaced.
    // Call before the work that may block, on the GUI thread.
    void Watch(const QString& what, int spanMs = kSpanMs);

    // Worst delay of the last watch, in milliseconds.
    qint64 WorstMs() const { return m_nWorstMs; }

    // The timer's period: shorter finds shorter stalls, but wakes the
    // thread more often while it watches.
    static constexpr int kTickMs = 10;
    // A start runs through the countdown (about 3 s) before the engine
    // starts: the watch covers both with room to spare.
    static constexpr int kSpanMs = 6000;

private:
    void Tick();
    void Finish();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_nLastMs = 0;
    qint64 m_nEndMs = 0;
    qint64 m_nWorstMs = 0;
    QString m_strWhat;
};
