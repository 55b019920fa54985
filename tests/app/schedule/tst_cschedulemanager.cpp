#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "AppTestEnv.h"
#include "PXApplication.h"
#include "power/CPowerControl.h"
#include "schedule/CScheduleHandler.h"
#include "schedule/CScheduleManager.h"
#include "settings/CSettingManager.h"

namespace {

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

CScheduleHandler* store()
{
    return CScheduleHandler::getInstance();
}

// Whole seconds from now, as plans are stored.
QDateTime secondsAhead(int secs)
{
    const QDateTime now = QDateTime::currentDateTime().addSecs(secs);
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
}

CSchedule addPlan(const QString& id, ENRepeat repeat, const QDateTime& start, int duration, ENAfter after = EN_AFTER_NOTHING)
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

CSchedule stored(const QString& id)
{
    for (int i = 0; i < store()->GetScheduleCount(); ++i) {
        if (store()->GetSchedule(i).m_strId == id)
            return store()->GetSchedule(i);
    }
    return CSchedule();
}

void setCountdown(bool on)
{
    CSettingManager::getInstance()->m_generalMap.insert("Disable_Countdown", !on);
}

QTimer* countTimer(CScheduleManager& manager)
{
    for (QTimer* timer : manager.findChildren<QTimer*>()) {
        if (timer->interval() == CScheduleManager::kCountIntervalMs)
            return timer;
    }
    return nullptr;
}

// Generous: a loaded machine may run the one-second ticks late.
constexpr int kWaitMs = 20000;

} // namespace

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
    void lateTickStillStarts();
    void missedRunIsRecorded();
    void reevaluationKeepsTheRun();
    void textsFollowTheLanguage();

private:
    std::shared_ptr<FakePower> m_power;
};

void tst_CScheduleManager::init()
{
    store()->DeleteAllSchedule();
    setCountdown(true);
    m_power = std::make_shared<FakePower>();
    PXBase::CPowerControl::SetCommandsForTests(m_power);
}

void tst_CScheduleManager::cleanup()
{
    PXBase::CPowerControl::SetCommandsForTests(nullptr);
}

void tst_CScheduleManager::nothingWithin24Hours()
{
    CScheduleManager manager;
    Owner owner(manager);
    QVERIFY(!manager.Contains24hSchedule());
    QCOMPARE(owner.texts, QList<QStringList>({ { "", "" } }));
    QVERIFY(!countTimer(manager) || !countTimer(manager)->isActive());
    QVERIFY(!manager.ContainsActivatedSchedule());

    addPlan("far", EN_REPEAT_NEVER, secondsAhead(25 * 3600), 60);
    QVERIFY(!manager.Contains24hSchedule());
    QVERIFY(!countTimer(manager) || !countTimer(manager)->isActive());
    QVERIFY(manager.ContainsActivatedSchedule());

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
    QVERIFY(owner.stoppedAt >= owner.planStart.addSecs(2));
    QTRY_VERIFY_WITH_TIMEOUT(owner.finishedAt.isValid(), kWaitMs);

    const CSchedule plan = stored("once");
    QCOMPARE(plan.m_strFile, QString("/out/once.mp4"));
    QCOMPARE(int(plan.m_enState), int(EN_STATE_EXPIRED));
    QCOMPARE(stored("once").m_strFile, CScheduleHandler().GetSchedule(0).m_strFile);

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
    owner.onStart = [&]() { manager.FinishScheduleRecord(false); };
    QVERIFY(manager.Contains24hSchedule());

    QTRY_COMPARE_WITH_TIMEOUT(owner.startNames.size(), 1, kWaitMs);
    QVERIFY(!manager.IsRecording());
    QVERIFY(stored("daily").m_strTips.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentDateTime() > owner.planStart.addSecs(4), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(manager.GetNextStartTime(), owner.planStart.addDays(1), kWaitMs);
    QCOMPARE(owner.startNames.size(), 1);
    QCOMPARE(owner.stops, 0);
    QCOMPARE(int(stored("daily").m_enState), int(EN_STATE_ACTIVE));
}

// The event loop stands still across the start: the start still happens,
// once, late, and the stop still comes at the end of the duration.
void tst_CScheduleManager::lateTickStillStarts()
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
void tst_CScheduleManager::missedRunIsRecorded()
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
void tst_CScheduleManager::reevaluationKeepsTheRun()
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

void tst_CScheduleManager::textsFollowTheLanguage()
{
    CSchedule plan;
    plan.m_enRepeat = EN_REPEAT_MONTHLY;
    plan.SetStartTime(EN_REPEAT_MONTHLY, QString("03/06/2024 09:30:00"));
    PXApplication::s_instance->SetCurrentLanguage("German");
    const QString weekday = WeekdayString(1);
    const QString shown = plan.GetShowTime();
    const QString repeat = plan.GetRepeatString();
    PXApplication::s_instance->SetCurrentLanguage("English");
    QCOMPARE(weekday, QString("Montag"));
    QCOMPARE(shown, QString("6., 09:30:00 Uhr"));
    QCOMPARE(repeat, QString("Monatlich"));
    QCOMPARE(plan.GetShowTime(), QString("6th, 09:30:00"));
}

int main(int argc, char** argv)
{
    PxAppTest::isolateHome();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName("VornCapture");
    QCoreApplication::setApplicationName("tst_cschedulemanager");
    PXApplication app(argc, argv);
    tst_CScheduleManager tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_cschedulemanager.moc"
