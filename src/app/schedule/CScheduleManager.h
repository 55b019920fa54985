#pragma once

#include <QDateTime>
#include <QObject>
#include <QRect>
#include <QString>

#include "schedule/CSchedule.h"

class CScheduleHandler;
class QTimer;

// Turns the stored plans into recordings: picks the active plan that starts
// next, counts down once it lies within 24 hours, asks the owner to start
// the recording at its start (4 s early while the recording countdown is
// on) and to stop it when the duration has run out, records each run's
// outcome in its plan, and sleeps or shuts the computer down afterwards when
// the plan asks for it and the timer ended the run.
//
// The run in progress (plan, start) is kept apart from the choice of the
// next plan: a re-evaluation during a run keeps its automatic stop and its
// after-recording action, and the finish updates the plan of that run.
//
// The owner connects the signals directly (same thread): the start signal's
// out-argument is written by the receiver before the emission returns.
// GUI thread only.
class CScheduleManager : public QObject
{
    Q_OBJECT

public:
    // Starts the 12-hour refresh; the owner calls Contains24hSchedule next.
    explicit CScheduleManager(QObject* parent = nullptr);
    ~CScheduleManager() override;

    // Chooses the next plan again and starts or stops the one-second count;
    // true when an active plan starts within 24 hours.
    bool Contains24hSchedule();
    // The end of the run in progress: with ok its file is stored and, when
    // the timer ended it, the plan's after-recording action follows
    // kAfterRecordDelayMs later; without, its tips are cleared. A one-off
    // plan expires either way. Returns what the re-evaluation at its end
    // returns.
    bool FinishScheduleRecord(bool ok);

    bool ContainsActivatedSchedule();
    // Switches every active plan off (saved) and re-evaluates.
    void InactiveAllSchedule();
    // Sleep or shut-down, kAfterRecordDelayMs from now; nothing for 0 and
    // unknown kinds.
    void AfterRecord(ENAfter after);
    // Starts the current plan at once, to try the start path by hand.
    void TestSchedule();

    void StartRefreshTimer(int ms);
    void StartCountTimer(int ms);
    void StopRefreshTimer();
    void StopCountTimer();

    // The plan the count follows and its next start (invalid when none).
    CSchedule GetCurrentSchedule() const { return m_schedule; }
    QDateTime GetNextStartTime() const { return m_nextStart; }
    bool IsRecording() const { return m_bRunning; }

    // Plans are re-read this often so that one further than a day ahead is
    // counted down once it comes near, without a timer running all along.
    static constexpr int kRefreshIntervalMs = 12 * 60 * 60 * 1000;
    static constexpr int kCountIntervalMs = 1000;
    // The start leaves this early while the recording countdown runs, so the
    // recording itself begins at the planned moment.
    static constexpr int kCountdownLeadSecs = 4;
    // The count rests after a start so that the owner's countdown (or the
    // start without one) is under way before the next tick looks again.
    static constexpr int kPauseAfterStartCountdownMs = 2500;
    static constexpr int kPauseAfterStartMs = 500;
    // Time for the recording to be moved into place before the machine goes.
    static constexpr int kAfterRecordDelayMs = 3000;

signals:
    // Record the region rect (relative to screen nIndex's top-left; null for
    // the whole screen); the receiver writes the recording's path into
    // strOutputFile.
    void SignalStartScheduleRecord(QString strName, QRect rect, int nIndex, QString& strOutputFile);
    void SignalStopScheduleRecord();
    // Name and remaining time of the next plan; two empty texts clear it.
    void SignalShowCountCountDown(QString strName, QString strTime);

public slots:
    void SlotCountTimeOut();
    void SlotRefreshTimeOut();

private:
    void startRun(const QDateTime& occurrence);
    void recordOutcome(CSchedule plan, bool ok, bool endedByTimer);
    CSchedule storedPlan(const CSchedule& plan) const;
    bool isStarted(const CSchedule& plan, const QDateTime& occurrence) const;

    CScheduleHandler* m_pHandler = nullptr;
    CSchedule m_schedule;       // the next active plan as last chosen
    QDateTime m_nextStart;      // its next start; invalid when none was found
    QTimer* m_pCountTimer = nullptr;
    QTimer* m_pRefreshTimer = nullptr;
    QString m_strOutputFile;    // written by the receiver of the start signal
    bool m_bEndedByTimer = false;

    // The run in progress.
    bool m_bRunning = false;
    CSchedule m_runPlan;
    QDateTime m_runStart;
    // The last occurrence that was started (or given up as missed), so that
    // a late tick or a re-evaluation never starts it twice.
    QString m_strStartedId;
    QDateTime m_startedAt;
};
