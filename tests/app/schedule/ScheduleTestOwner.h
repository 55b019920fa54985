#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

#include "power/CPowerControl.h"
#include "power/IPowerCommands.h"
#include "schedule/CScheduleHandler.h"
#include "schedule/CScheduleManager.h"
#include "settings/CSettingManager.h"

// What the two schedule timer tests share: a main view stand-in, a power
// layer that only counts, and plans a few seconds ahead.
namespace ScheduleTest {

// Counts what would have put the machine to sleep or switched it off.
class FakePower : public PXBase::IPowerCommands
{
public:
    void Suspend() override { ++suspends; }
    void PowerOff() override { ++powerOffs; }
    int suspends = 0;
    int powerOffs = 0;
};

// Stands in for the main view: answers the start signal with a file, and
// ends the run when asked to stop, as a recording that stops would.
class Owner : public QObject
{
public:
    explicit Owner(CScheduleManager& manager)
        : m_manager(manager)
    {
        connect(&manager, &CScheduleManager::SignalStartScheduleRecord, this,
            [this](QString name, QRect, int, QString& output) {
                startNames << name;
                startLeads << QDateTime::currentDateTime().msecsTo(planStart);
                output = QStringLiteral("/out/%1.mp4").arg(name);
                if (onStart)
                    onStart();
            });
        connect(&manager, &CScheduleManager::SignalStopScheduleRecord, this, [this]() {
            ++stops;
            stoppedAt = QDateTime::currentDateTime();
            if (finishOnStop) {
                QTimer::singleShot(0, this, [this]() {
                    finishedAt.start();
                    m_manager.FinishScheduleRecord(true);
                });
            }
        });
        connect(&manager, &CScheduleManager::SignalShowCountCountDown, this,
            [this](QString name, QString time) { texts << QStringList({ name, time }); });
    }

    QDateTime planStart;
    QStringList startNames;
    QList<qint64> startLeads;   // ms from each start signal to the plan's start
    std::function<void()> onStart;
    int stops = 0;
    QDateTime stoppedAt;
    bool finishOnStop = true;
    QElapsedTimer finishedAt;
    QList<QStringList> texts;

private:
    CScheduleManager& m_manager;
};

inline CScheduleHandler* store()
{
    return CScheduleHandler::getInstance();
}

// Whole seconds from now, as plans are stored.
inline QDateTime secondsAhead(int secs)
{
    const QDateTime now = QDateTime::currentDateTime().addSecs(secs);
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

inline CSchedule addPlan(const QString& id, ENRepeat repeat, const QDateTime& start, int duration, ENAfter after = EN_AFTER_NOTHING)
{
    CSchedule plan;
    plan.m_strId = id;
    plan.m_strTaskName = id;
    plan.SetStartTime(repeat, start);
    plan.m_enRepeat = repeat;
    plan.m_nDuration = duration;
    plan.m_enAfter = after;
    plan.m_nIndex = 0;
    store()->AddSchedule(plan);
    return plan;
}

inline CSchedule stored(const QString& id)
{
    for (int i = 0; i < store()->GetScheduleCount(); ++i) {
        if (store()->GetSchedule(i).m_strId == id)
            return store()->GetSchedule(i);
    }
    return CSchedule();
}

inline void setCountdown(bool on)
{
    CSettingManager::getInstance()->m_generalMap.insert("Disable_Countdown", !on);
}

inline QTimer* countTimer(CScheduleManager& manager)
{
    for (QTimer* timer : manager.findChildren<QTimer*>()) {
        if (timer->interval() == CScheduleManager::kCountIntervalMs)
            return timer;
    }
    return nullptr;
}

// No plans, the countdown on, and a power layer that only counts.
inline std::shared_ptr<FakePower> startClean()
{
    store()->DeleteAllSchedule();
    setCountdown(true);
    auto power = std::make_shared<FakePower>();
    PXBase::CPowerControl::setForTests(power);
    return power;
}

// Generous: a loaded machine may run the one-second ticks late.
constexpr int kWaitMs = 20000;

} // namespace ScheduleTest
