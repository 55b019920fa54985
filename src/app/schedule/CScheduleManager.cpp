/*
 * Two timers drive the scheduler. The slow one re-reads the stored plans through
 * Contains24hSchedule, which picks the next start and switches the one-second count on or off.
 * Each count tick then compares the clock with two separate things: the run in progress, which may
 * be due to stop, and the chosen plan, which may be due to start or already be missed. A run goes
 * out through startRun and comes back through FinishScheduleRecord, which writes the outcome to
 * the handler and re-evaluates. The id and start of the last occurrence dealt with are remembered,
 * so later evaluations can recognise it.
 */
#include "schedule/CScheduleManager.h"

#include <QTimer>

#include "CPublicFunction.h"
#include "LoggerObject.h"
#include "schedule/CScheduleHandler.h"
#include "settings/CSettingManager.h"

namespace {

void logInfo(const QString& text, const char* function, int line)
{
    // The UTF-8 buffer is a temporary that lives only until the end of this statement.
    PXBase::LoggerObject::info(QStringLiteral("%1 ##:%2:%3##").arg(text, QLatin1String(function)).arg(line).toUtf8().constData());
}

// Only the largest unit, rounded down; nothing at the start itself.
QString remainingText(qint64 secs)
{
    // Integer division does the rounding: 7199 s gives 1 hours, 3599 s gives 59 mins and 59 s
    // stays 59 s.
    if (secs / 3600 >= 1)
        return QStringLiteral("%1 %2").arg(secs / 3600).arg(QObject::tr("hours"));
    if (secs >= 60)
        return QStringLiteral("%1 %2").arg(secs / 60).arg(QObject::tr("mins"));
    if (secs > 0)
        return QStringLiteral("%1 %2").arg(secs).arg(QObject::tr("s"));
    return QString();
}

} // namespace

CScheduleManager::CScheduleManager(QObject* parent)
    : QObject(parent)
    , m_pHandler(CScheduleHandler::getInstance())
{
    StartRefreshTimer(kRefreshIntervalMs);
}

CScheduleManager::~CScheduleManager()
{
    StopCountTimer();
    StopRefreshTimer();
}

bool CScheduleManager::Contains24hSchedule()
{
    // Clears the old name first, so a plan that was deleted or switched off does not stay on
    // display; a tick within the next second shows the new one.
    emit SignalShowCountCountDown(QString(), QString());
    const QDateTime now = QDateTime::currentDateTime();
    // When no plan is found only m_nextStart is invalidated here, so test that, not m_schedule, to
    // learn whether a plan is pending.
    if (!m_pHandler->GetRecentSchedule(m_schedule, m_nextStart, now))
        m_nextStart = QDateTime();
    const bool soon = m_nextStart.isValid() && m_nextStart <= now.addDays(1);
    // A run in progress still needs the ticks for its automatic stop.
    if (soon || m_bRunning)
        StartCountTimer(kCountIntervalMs);
    else
        StopCountTimer();
    return soon;
}

void CScheduleManager::SlotRefreshTimeOut()
{
    Contains24hSchedule();
}

void CScheduleManager::SlotCountTimeOut()
{
    const QDateTime now = QDateTime::currentDateTime();

    // Repeated on every tick until the owner reports the end of the run.
    if (m_bRunning && m_runStart.secsTo(now) >= m_runPlan.m_nDuration) {
        // The duration counts from the planned start, not from the moment the signal went out: a
        // 900 s plan for 10:00:00 that left at 09:59:56 is stopped at 10:15:00.
        logInfo(QStringLiteral("Stop Schedule Record:%1").arg(m_runPlan.m_strTaskName), __func__, __LINE__);
        m_bEndedByTimer = true;
        emit SignalStopScheduleRecord();
    }

    if (!m_nextStart.isValid() || m_nextStart >= now.addDays(1))
        return;
    const qint64 secs = now.secsTo(m_nextStart);
    const bool started = isStarted(m_schedule, m_nextStart);
    // True during the lead before the planned moment, when the run is already under way but its
    // last seconds are still counted down.
    const bool runningThis = started && m_bRunning && m_runPlan == m_schedule && m_runStart == m_nextStart;
    if (secs >= 0 && (!started || runningThis))
        emit SignalShowCountCountDown(m_schedule.m_strTaskName, remainingText(secs));

    if (started) {
        // Its run has ended: the plan's next occurrence comes next.
        if (secs < 0 && !runningThis)
            Contains24hSchedule();
        return;
    }

    // A late start is still made while some of the time is left: with 900 s planned, 899 s late
    // starts and 900 s late is missed.
    if (secs < 0 && -secs >= m_schedule.m_nDuration) {
        // Its whole time passed without a tick to start it (the loop was
        // blocked, the machine slept, another run held the recorder).
        logInfo(QStringLiteral("Missed Schedule Record:%1").arg(m_schedule.m_strTaskName), __func__, __LINE__);
        // Marked before the re-evaluation below, so that if the same occurrence is chosen again it
        // counts as dealt with and is not reported twice.
        m_strStartedId = m_schedule.m_strId;
        m_startedAt = m_nextStart;
        recordOutcome(storedPlan(m_schedule), false, false);
        Contains24hSchedule();
        return;
    }

    // One recording at a time: the owner could not tell two runs apart.
    if (m_bRunning)
        return;
    const bool countdown = CSettingManager::getInstance()->IsNeedCountDown();
    // With the countdown on, the start leaves as soon as 4 s or less remain; otherwise it waits
    // for 0.
    const qint64 threshold = countdown ? kCountdownLeadSecs : 0;
    if (secs > threshold)
        return;

    logInfo(QStringLiteral("Start Schedule Record:%1").arg(m_schedule.m_strTaskName), __func__, __LINE__);
    startRun(m_nextStart);
    // Comes after startRun because a run that finishes inside it re-evaluates and may have
    // switched the count on again.
    StopCountTimer();
    QTimer::singleShot(countdown ? kPauseAfterStartCountdownMs : kPauseAfterStartMs, this,
        [this]() { StartCountTimer(kCountIntervalMs); });
}

// All run state is set before the signal goes out, since FinishScheduleRecord may be called from
// within the emission and reads it.
void CScheduleManager::startRun(const QDateTime& occurrence)
{
    m_bRunning = true;
    m_runPlan = m_schedule;
    m_runStart = occurrence;
    m_strStartedId = m_schedule.m_strId;
    m_startedAt = occurrence;
    m_bEndedByTimer = false;
    m_strOutputFile.clear();
    // The receiver may finish the run before this returns.
    const CSchedule plan = m_schedule;
    // The receiver writes straight into the member that recordOutcome later stores as the plan's
    // file.
    emit SignalStartScheduleRecord(plan.m_strTaskName, plan.m_rect, plan.m_nIndex, m_strOutputFile);
}

// Both id and start must match: tomorrow's occurrence of a daily plan has the same id but another
// start, so it counts as new.
bool CScheduleManager::isStarted(const CSchedule& plan, const QDateTime& occurrence) const
{
    return !m_strStartedId.isEmpty() && plan.m_strId == m_strStartedId && occurrence == m_startedAt;
}

bool CScheduleManager::FinishScheduleRecord(bool ok)
{
    logInfo(QStringLiteral("Finish Schedule Record:%1").arg(ok ? 1 : 0), __func__, __LINE__);
    if (m_bRunning) {
        // Cleared before the re-evaluation, which would otherwise keep the count ticking for a run
        // that is over.
        m_bRunning = false;
        recordOutcome(storedPlan(m_runPlan), ok, m_bEndedByTimer);
    } else {
        // Not a run of these timers: nothing of theirs to follow up.
        recordOutcome(storedPlan(m_schedule), ok, false);
    }
    return Contains24hSchedule();
}

void CScheduleManager::recordOutcome(CSchedule plan, bool ok, bool endedByTimer)
{
    if (!plan.IsValid())
        return;
    // Plans that repeat keep their state, so their next occurrence can still be chosen.
    if (plan.m_enRepeat == EN_REPEAT_NEVER)
        plan.m_enState = EN_STATE_EXPIRED;
    if (ok)
        plan.m_strFile = m_strOutputFile;
    else
        plan.m_strTips.clear();
    m_pHandler->ModifySchedule(plan);
    if (ok && endedByTimer)
        AfterRecord(plan.m_enAfter);
}

// Relies on the same CSchedule comparison that SlotCountTimeOut uses to recognise the running
// plan, so changing that operator affects both.
CSchedule CScheduleManager::storedPlan(const CSchedule& plan) const
{
    // The stored copy carries the user's edits made while the run went on;
    // a plan deleted meanwhile is finished as it was started.
    for (int i = 0; i < m_pHandler->GetScheduleCount(); ++i) {
        const CSchedule stored = m_pHandler->GetSchedule(i);
        if (stored == plan)
            return stored;
    }
    return plan;
}

bool CScheduleManager::ContainsActivatedSchedule()
{
    return m_pHandler->GetActivatedScheduleCount() > 0;
}

// Does not end a run in progress; the re-evaluation keeps the count going for its automatic stop.
void CScheduleManager::InactiveAllSchedule()
{
    m_pHandler->InactiveAllSchedule();
    Contains24hSchedule();
}

void CScheduleManager::AfterRecord(ENAfter after)
{
    // Tied to this object, so the action is dropped if the manager is destroyed during the delay.
    QTimer::singleShot(kAfterRecordDelayMs, this, [after]() {
        switch (after) {
        case EN_AFTER_SLEEP:
            PXBase::CPublicFunction::SleepComputer();
            break;
        case EN_AFTER_SHUTDOWN:
            PXBase::CPublicFunction::ShutdownComputer();
            break;
        default:
            break;
        }
    });
}

void CScheduleManager::TestSchedule()
{
    StopCountTimer();
    // The occurrence is the present moment, so the duration counts from now and the plan's real
    // start is not marked as started.
    startRun(QDateTime::currentDateTime());
}

void CScheduleManager::StartRefreshTimer(int ms)
{
    if (!m_pRefreshTimer) {
        m_pRefreshTimer = new QTimer(this);
        connect(m_pRefreshTimer, &QTimer::timeout, this, &CScheduleManager::SlotRefreshTimeOut);
    }
    m_pRefreshTimer->stop();
    m_pRefreshTimer->setInterval(ms);
    m_pRefreshTimer->start();
}

// Calling it while the count runs restarts the interval on the same timer instead of adding a
// second one.
void CScheduleManager::StartCountTimer(int ms)
{
    if (!m_pCountTimer) {
        m_pCountTimer = new QTimer(this);
        connect(m_pCountTimer, &QTimer::timeout, this, &CScheduleManager::SlotCountTimeOut);
    }
    m_pCountTimer->stop();
    m_pCountTimer->setInterval(ms);
    m_pCountTimer->start();
}

void CScheduleManager::StopRefreshTimer()
{
    if (m_pRefreshTimer && m_pRefreshTimer->isActive())
        m_pRefreshTimer->stop();
}

void CScheduleManager::StopCountTimer()
{
    if (m_pCountTimer && m_pCountTimer->isActive())
        m_pCountTimer->stop();
}
