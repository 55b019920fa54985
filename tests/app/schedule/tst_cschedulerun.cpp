#include <QThread>
#include <QtTest>

#include <memory>

#include "AppTestEnv.h"
#include "PXApplication.h"
#include "ScheduleTestOwner.h"
#include "power/CPowerControl.h"

using namespace ScheduleTest;

// Runs that go off the plain road: late ticks, missed starts, changes
// during a run.
class tst_CScheduleRun : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lateTickStillStarts();
    void missedRunIsRecorded();
    void reevaluationKeepsTheRun();

private:
    std::shared_ptr<FakePower> m_power;
};

void tst_CScheduleRun::init()
{
    m_power = startClean();
}

void tst_CScheduleRun::cleanup()
{
    PXBase::CPowerControl::setForTests(nullptr);
}

// The event loop stands still across the start: the start still happens,
// once, late, and the stop still comes at the end of the duration.
void tst_CScheduleRun::lateTickStillStarts()
{
    setCountdown(false);
    CScheduleManager manager;
    Owner owner(manager);
    owner.planStart = secondsAhead(2);
    addPlan("late", EN_REPEAT_NEVER, owner.planStart, 6, EN_AFTER_SHUTDOWN);
    QVERIFY(manager.Contains24hSchedule());
    QThread::sleep(4);

    QTRY_COMPARE_WITH_TIMEOUT(owner.startNames.size(), 1, kWaitMs);
    QVERIFY(owner.startLeads.first() < 0);
    QTRY_COMPARE_WITH_TIMEOUT(owner.stops, 1, kWaitMs);
    QVERIFY(owner.stoppedAt >= owner.planStart.addSecs(6));
    QCOMPARE(owner.startNames.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_power->powerOffs, 1, kWaitMs);
    QCOMPARE(stored("late").m_strFile, QString("/out/late.mp4"));
}

// Its whole time passes unstarted: recorded as a failed run, no stop
// signal, and the timers move on.
void tst_CScheduleRun::missedRunIsRecorded()
{
    setCountdown(false);
    CScheduleManager manager;
    Owner owner(manager);
    owner.planStart = secondsAhead(2);
    addPlan("missed", EN_REPEAT_NEVER, owner.planStart, 2, EN_AFTER_SLEEP);
    addPlan("next", EN_REPEAT_NEVER, secondsAhead(3600), 60);
    QVERIFY(manager.Contains24hSchedule());
    QCOMPARE(manager.GetCurrentSchedule().m_strId, QString("missed"));
    QThread::sleep(5);

    QTRY_COMPARE_WITH_TIMEOUT(manager.GetCurrentSchedule().m_strId, QString("next"), kWaitMs);
    QCOMPARE(int(stored("missed").m_enState), int(EN_STATE_EXPIRED));
    QCOMPARE(int(CScheduleHandler().GetSchedule(1).m_enState), int(EN_STATE_EXPIRED));
    QTest::qWait(2000);
    QVERIFY(owner.startNames.isEmpty());
    QCOMPARE(owner.stops, 0);
    QCOMPARE(m_power->suspends, 0);
}

// Refresh, an edit or a wake during a run: the run still stops at its end,
// and the finish updates that run's plan with the edit kept.
void tst_CScheduleRun::reevaluationKeepsTheRun()
{
    setCountdown(false);
    CScheduleManager manager;
    Owner owner(manager);
    owner.planStart = secondsAhead(2);
    addPlan("run", EN_REPEAT_NEVER, owner.planStart, 3, EN_AFTER_SLEEP);
    QVERIFY(manager.Contains24hSchedule());
    QTRY_COMPARE_WITH_TIMEOUT(owner.startNames.size(), 1, kWaitMs);

    CSchedule edited = stored("run");
    edited.m_strTaskName = "renamed while recording";
    store()->ModifySchedule(edited);
    // Once the one-off plan's start has passed, choosing again passes over it.
    QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentDateTime() > owner.planStart, kWaitMs);
    QVERIFY(!manager.Contains24hSchedule());
    QVERIFY(manager.IsRecording());

    QTRY_COMPARE_WITH_TIMEOUT(owner.stops, 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(owner.finishedAt.isValid(), kWaitMs);
    const CSchedule plan = stored("run");
    QCOMPARE(plan.m_strTaskName, QString("renamed while recording"));
    QCOMPARE(plan.m_strFile, QString("/out/run.mp4"));
    QCOMPARE(int(plan.m_enState), int(EN_STATE_EXPIRED));
    QTRY_COMPARE_WITH_TIMEOUT(m_power->suspends, 1, kWaitMs);
}


int main(int argc, char** argv)
{
    PxAppTest::isolateHome();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName("VornCapture");
    QCoreApplication::setApplicationName("tst_cschedulerun");
    PXApplication app(argc, argv);
    tst_CScheduleRun tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_cschedulerun.moc"
