/*
 * Drives a CScheduleManager in real time over plans held in the store and checks what comes out of
 * it. An Owner connected to the manager collects its texts, starts, stops and finish, while a fake
 * power control counts suspends and power-offs. A test that runs a plan builds manager and owner
 * first, then stores the plan and calls Contains24hSchedule, which picks the next plan and sets
 * the count going. From there the event loop inside the QTRY macros carries the run. init and
 * cleanup put the fake in and take it out around each test.
 */
#include <QRegularExpression>
#include <QtTest>

#include <memory>

#include "AppTestEnv.h"
#include "PXApplication.h"
#include "ScheduleTestOwner.h"
#include "power/CPowerControl.h"

using namespace ScheduleTest;

// The count, the start and stop signals, the finish and the after-action.
class tst_CScheduleManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nothingWithin24Hours();
    void remainingTimeTexts_data();
    void remainingTimeTexts();
    void timerEndedRunSleepsAfterwards();
    void userStoppedRunAndNextDay();
    void busyOwnerStartsOnce();
    void textsFollowTheLanguage();

private:
    std::shared_ptr<FakePower> m_power;
};

void tst_CScheduleManager::init()
{
    m_power = startClean();
}

void tst_CScheduleManager::cleanup()
{
    // QtTest runs this after a failed test too, so the fake does not depend on the test reaching
    // its end.
    PXBase::CPowerControl::setForTests(nullptr);
}

void tst_CScheduleManager::nothingWithin24Hours()
{
    CScheduleManager manager;
    Owner owner(manager);
    QVERIFY(!manager.Contains24hSchedule());
    QCOMPARE(owner.texts, QList<QStringList>({ { "", "" } }));
    // With no plan near, the timer may be absent or merely stopped; both pass.
    QVERIFY(!countTimer(manager) || !countTimer(manager)->isActive());
    QVERIFY(!manager.ContainsActivatedSchedule());

    // 25 hours are 90000 s, 3600 past the limit of 86400: the plan counts as activated but not as
    // within 24 hours, so the two queries must differ.
    addPlan("far", EN_REPEAT_NEVER, secondsAhead(25 * 3600), 60);
    QVERIFY(!manager.Contains24hSchedule());
    QVERIFY(!countTimer(manager) || !countTimer(manager)->isActive());
    QVERIFY(manager.ContainsActivatedSchedule());

    // Added after the far plan, yet chosen as current because it starts sooner.
    addPlan("near", EN_REPEAT_DAILY, secondsAhead(7000), 60);
    QVERIFY(manager.Contains24hSchedule());
    QVERIFY(countTimer(manager) && countTimer(manager)->isActive());
    QCOMPARE(manager.GetCurrentSchedule().m_strId, QString("near"));

    manager.InactiveAllSchedule();
    QVERIFY(!manager.ContainsActivatedSchedule());
    QVERIFY(!countTimer(manager)->isActive());
}

void tst_CScheduleManager::remainingTimeTexts_data()
{
    QTest::addColumn<int>("ahead");
    QTest::addColumn<QString>("pattern");
    // Hours and minutes are cut, not rounded: 7000 s are 1 h 56 min and show as 1. 3600 s have
    // already lost a moment when the text is made, hence 59 mins.
    QTest::newRow("hours") << 7000 << "^1 hours$";
    QTest::newRow("last hour") << 3600 << "^59 mins$";
    QTest::newRow("two minutes") << 125 << "^2 mins$";
    QTest::newRow("seconds") << 30 << "^(29|28) s$";
}

void tst_CScheduleManager::remainingTimeTexts()
{
    QFETCH(int, ahead);
    QFETCH(QString, pattern);
    addPlan("plan", EN_REPEAT_NEVER, secondsAhead(ahead), 60);
    CScheduleManager manager;
    Owner owner(manager);
    QVERIFY(manager.Contains24hSchedule());
    // The tick is called by hand. No event loop runs in this test, so the timer itself cannot add
    // a third text.
    manager.SlotCountTimeOut();
    QCOMPARE(owner.texts.size(), 2);
    QCOMPARE(owner.texts.last().at(0), QString("plan"));
    QVERIFY2(QRegularExpression(pattern).match(owner.texts.last().at(1)).hasMatch(), qPrintable(owner.texts.last().at(1)));
    QVERIFY(owner.startNames.isEmpty());
}

// Countdown on: the start leaves 4 s early, the stop after the duration,
// and the sleep 3 s after the finish.
void tst_CScheduleManager::timerEndedRunSleepsAfterwards()
{
    CScheduleManager manager;
    Owner owner(manager);
    owner.planStart = secondsAhead(6);
    addPlan("once", EN_REPEAT_NEVER, owner.planStart, 2, EN_AFTER_SLEEP);
    QVERIFY(manager.Contains24hSchedule());

    QTRY_COMPARE_WITH_TIMEOUT(owner.startNames.size(), 1, kWaitMs);
    QVERIFY2(owner.startLeads.first() > 0 && owner.startLeads.first() <= 5000, qPrintable(QString::number(owner.startLeads.first())));
    QTRY_COMPARE_WITH_TIMEOUT(owner.stops, 1, kWaitMs);
    // The end counts from the planned start, not from the early start signal: 6 s ahead plus 2 s,
    // so the stop comes about 8 s in.
    QVERIFY(owner.stoppedAt >= owner.planStart.addSecs(2));
    QTRY_VERIFY_WITH_TIMEOUT(owner.finishedAt.isValid(), kWaitMs);

    const CSchedule plan = stored("once");
    QCOMPARE(plan.m_strFile, QString("/out/once.mp4"));
    QCOMPARE(int(plan.m_enState), int(EN_STATE_EXPIRED));
    // A handler built here reads the plans for itself, so the file name must have been saved, not
    // just held in memory.
    QCOMPARE(stored("once").m_strFile, CScheduleHandler().GetSchedule(0).m_strFile);

    // Must stand right after the finish: later on, the delay could have run out and the count be
    // 1.
    QCOMPARE(m_power->suspends, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_power->suspends, 1, kWaitMs);
    QVERIFY(owner.finishedAt.elapsed() >= CScheduleManager::kAfterRecordDelayMs - 100);
    QCOMPARE(m_power->powerOffs, 0);
    QCOMPARE(owner.startNames.size(), 1);
    QCOMPARE(owner.stops, 1);
    QVERIFY(!manager.IsRecording());
    // The ticks after the start count on to the start itself.
    QVERIFY(owner.texts.contains(QStringList({ "once", "" })));
}

// Countdown off: the start leaves at the start; a run the user ends early
// keeps its file and runs no after-action; a daily plan moves a day on.
void tst_CScheduleManager::userStoppedRunAndNextDay()
{
    setCountdown(false);
    CScheduleManager manager;
    Owner owner(manager);
    owner.planStart = secondsAhead(3);
    addPlan("daily", EN_REPEAT_DAILY, owner.planStart, 4, EN_AFTER_SHUTDOWN);
    owner.onStart = [&]() {
        // Ends the run about 3 s before its duration of 4 s is over. The manager is the timer's
        // context, so the call cannot outlive it.
        QTimer::singleShot(1000, &manager, [&]() { manager.FinishScheduleRecord(true); });
    };
    QVERIFY(manager.Contains24hSchedule());

    QTRY_COMPARE_WITH_TIMEOUT(owner.startNames.size(), 1, kWaitMs);
    QVERIFY2(owner.startLeads.first() < 1000, qPrintable(QString::number(owner.startLeads.first())));
    QTRY_VERIFY_WITH_TIMEOUT(!manager.IsRecording(), kWaitMs);
    QCOMPARE(stored("daily").m_strFile, QString("/out/daily.mp4"));
    QCOMPARE(int(stored("daily").m_enState), int(EN_STATE_ACTIVE));
    QCOMPARE(manager.GetNextStartTime(), owner.planStart.addDays(1));

    // Past the end of the duration and the after-action's delay: nothing more.
    QTest::qWait(4000 + CScheduleManager::kAfterRecordDelayMs);
    QCOMPARE(owner.stops, 0);
    QCOMPARE(owner.startNames.size(), 1);
    QCOMPARE(m_power->powerOffs, 0);
    QCOMPARE(m_power->suspends, 0);
}

// The owner refuses the start (busy): the run is over at once, the plan's
// tips are cleared, and neither a second start nor a stop follows.
void tst_CScheduleManager::busyOwnerStartsOnce()
{
    CScheduleManager manager;
    Owner owner(manager);
    owner.planStart = secondsAhead(5);
    CSchedule plan = addPlan("daily", EN_REPEAT_DAILY, owner.planStart, 2);
    plan.m_strTips = "old failure";
    store()->ModifySchedule(plan);
    // Finishes from within the start handler, before the manager has come back from announcing the
    // start.
    owner.onStart = [&]() { manager.FinishScheduleRecord(false); };
    QVERIFY(manager.Contains24hSchedule());

    QTRY_COMPARE_WITH_TIMEOUT(owner.startNames.size(), 1, kWaitMs);
    QVERIFY(!manager.IsRecording());
    QVERIFY(stored("daily").m_strTips.isEmpty());
    // Two seconds past the end of the 2 s run, time enough for a wrong second start or stop to
    // show.
    QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentDateTime() > owner.planStart.addSecs(4), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(manager.GetNextStartTime(), owner.planStart.addDays(1), kWaitMs);
    QCOMPARE(owner.startNames.size(), 1);
    QCOMPARE(owner.stops, 0);
    QCOMPARE(int(stored("daily").m_enState), int(EN_STATE_ACTIVE));
}

void tst_CScheduleManager::textsFollowTheLanguage()
{
    CSchedule plan;
    plan.m_enRepeat = EN_REPEAT_MONTHLY;
    plan.SetStartTime(EN_REPEAT_MONTHLY, QString("03/06/2024 09:30:00"));
    PXApplication::s_instance->SetCurrentLanguage("German");
    const QString weekday = WeekdayString(1);
    const QString shown = plan.GetShowTime();
    const QString repeat = plan.GetRepeatString();
    // English is set again before the comparisons, because a failing QCOMPARE returns at once and
    // would leave the next test in German.
    PXApplication::s_instance->SetCurrentLanguage("English");
    QCOMPARE(weekday, QString("Montag"));
    QCOMPARE(shown, QString("6., 09:30:00 Uhr"));
    QCOMPARE(repeat, QString("Monatlich"));
    QCOMPARE(plan.GetShowTime(), QString("6th, 09:30:00"));
}


int main(int argc, char** argv)
{
    PxAppTest::isolateHome();
    // Qt picks its platform while the application is constructed, so this has to come before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName("VornCapture");
    QCoreApplication::setApplicationName("tst_cschedulemanager");
    PXApplication app(argc, argv);
    tst_CScheduleManager tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_cschedulemanager.moc"
