/*
 * Runs the plan list against real files on disk: a test seeds or builds schedule.xml, drives one
 * CScheduleHandler, then usually opens a second handler to see what was really saved. Construction
 * loads the file, so a fresh handler stands in for a program restart. The helpers at the top build
 * plans, move raw bytes and reduce a list to its ids, which lets order be compared along with
 * content. State lives in the user folder, which init() renews before each test. The later tests
 * go beyond the list itself to damaged input, a killed writer and a disk that refuses data.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTextCodec>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "AppTestEnv.h"
#include "ConfigManager.h"
#include "PxFileSizeLimit.h"
#include "schedule/CScheduleHandler.h"

namespace {

QString scheduleFile()
{
    return ConfigManager::getInstance()->CacheDirPath() + "/schedule/schedule.xml";
}

// Gives an empty array for a file that cannot be opened, so a missing file and an empty one look
// alike to the callers.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the folder first because QFile does not, and closes the file on return, so a handler
// built afterwards sees all the bytes. QVERIFY here leaves only this helper: the failure is
// recorded, but the calling test goes on.
void writeAll(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

QByteArray fixture(const QString& name)
{
    return readAll(QStringLiteral(PX_TEST_DATA_DIR) + "/schedule/data/" + name);
}

// The repeat kind goes in twice: SetStartTime takes it along with the start, and the field is then
// set on its own. The name is "task " plus the id, which the conflict test relies on.
CSchedule makePlan(const QString& id, int repeat, const QDateTime& start, int duration = 60,
    ENState state = EN_STATE_ACTIVE)
{
    CSchedule plan;
    plan.m_strId = id;
    plan.m_strTaskName = "task " + id;
    plan.SetStartTime(ENRepeat(repeat), start);
    plan.m_enRepeat = ENRepeat(repeat);
    plan.m_nDuration = duration;
    plan.m_enState = state;
    return plan;
}

// Keeps list order, so comparing the result checks positions as well as membership. The const
// reference lets a test pass a temporary handler, which loads the file at that moment.
QStringList idsOf(const CScheduleHandler& store)
{
    QStringList ids;
    for (int i = 0; i < store.GetScheduleCount(); ++i)
        ids << store.GetSchedule(i).m_strId;
    return ids;
}

} // namespace

// QtTest runs the private slots in the order declared. init() is called before each test function
// and each data row, and the slot ending in _data supplies the rows for its namesake.
class tst_CScheduleHandler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void noFileNoPlans();
    void fixtureReadAndWrittenBack();
    void malformedFileGivesNoPlans();
    void unreadableFileSetAside_data();
    void unreadableFileSetAside();
    void listOperationsRewriteTheFile();
    void columnChanges();
    void stateSwitchSurvivesRestart();
    void recentScheduleExpiresPastOneOffs();
    void recentScheduleTiesAndFallback();
    void conflictsSkipEditedAndExpired();
    void controlCharactersKeepTheFileReadable();
    void killDuringWriteLeavesAWholeFile();
    void fullDiskKeepsThePreviousFile();
};

void tst_CScheduleHandler::init()
{
    PxAppTest::freshUser();
}

void tst_CScheduleHandler::noFileNoPlans()
{
    CScheduleHandler store;
    QCOMPARE(store.GetScheduleCount(), 0);
    // Opening an empty list leaves the folder in place but writes no file, so a file exists only
    // once something has been saved.
    QVERIFY(QFileInfo(QFileInfo(scheduleFile()).path()).isDir());
    QVERIFY(!QFile::exists(scheduleFile()));

    CSchedule plan;
    QDateTime start;
    // On an empty list both outputs stay invalid. That differs from a list whose plans are all
    // inactive, where false still comes with a plan and a start.
    QVERIFY(!store.GetRecentSchedule(plan, start));
    QVERIFY(!start.isValid());
    QVERIFY(!plan.IsValid());
}

void tst_CScheduleHandler::fixtureReadAndWrittenBack()
{
    // Written as under LANG=C: the file stays UTF-8 all the same.
    QTextCodec* localeCodec = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    writeAll(scheduleFile(), fixture("schedule.xml"));
    {
        CScheduleHandler store;
        // The comment and the text are passed over; the element of another
        // name is a plan too; file order is kept.
        QCOMPARE(idsOf(store), QStringList({ "20240301090000", "20240302100000", "20240303110000", "20240304120000" }));

        const CSchedule first = store.GetSchedule(0);
        QCOMPARE(first.m_strTaskName, QString("Morning call"));
        QCOMPARE(first.m_strStartTime, QString("03/01/2024 09:00:00"));
        // The stored date is month first: 03/01/2024 is Friday, 1 March, hence weekday 5 (Monday
        // counts as 1) and day of month 1.
        QCOMPARE(first.GetWeekday(), 5);
        QCOMPARE(first.GetDayOfMonth(), 1);
        QCOMPARE(first.m_nDuration, 3600);
        QCOMPARE(int(first.m_enRepeat), 1);
        QCOMPARE(first.m_rect, QRect(100, 50, 640, 480));
        QCOMPARE(int(first.m_enAfter), 1);
        QCOMPARE(first.m_strFile, QString("/home/u/Videos/a.mp4"));

        const CSchedule second = store.GetSchedule(1);
        QCOMPARE(second.m_strTaskName, QString::fromUtf8("Ünterricht – 録画"));
        QCOMPARE(second.m_strEndTime, QString("03/02/2024 10:30:00"));
        QCOMPARE(int(second.m_enState), int(EN_STATE_INACTIVE));   // state 3 is no state
        QCOMPARE(second.m_strTips, QString("disk <b>full</b>"));
        QVERIFY(second.IsFullScreen());
        // A screen that is not there now, and a region beyond this screen,
        // are kept as stored: the plan is placed when it runs.
        QCOMPARE(second.m_nIndex, 9);
        // The third plan's region ends at 700+300 by 500+300, that is 1000 by 800, past both edges
        // of an 800 by 600 screen. The size is checked first because the case proves nothing on a
        // larger screen.
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(screen, QSize(800, 600));
        QCOMPARE(store.GetSchedule(2).m_rect, QRect(700, 500, 300, 300));

        // A plan with unusable values is still loaded, with neutral ones in their place: no start,
        // day 0, duration 0, state 0, full screen and index -1.
        const CSchedule broken = store.GetSchedule(3);
        QVERIFY(broken.m_strStartTime.isEmpty());
        QCOMPARE(broken.GetDayOfMonth(), 0);
        QCOMPARE(broken.m_nDuration, 0);
        QCOMPARE(int(broken.m_enState), 0);
        QVERIFY(broken.IsFullScreen());
        QCOMPARE(broken.m_nIndex, -1);

        store.WriteSchedules();
    }
    // The locale codec is global to the process, so it is put back before the later tests run.
    QTextCodec::setCodecForLocale(localeCodec);
    // Loading passed over the comment and loose text and turned state 3 into inactive, so the
    // output has an expected file of its own instead of being compared with the input.
    QCOMPARE(QString::fromUtf8(readAll(scheduleFile())), QString::fromUtf8(fixture("schedule-written.xml")));

    // What was written reads back the same and is written the same again.
    const QByteArray written = readAll(scheduleFile());
    CScheduleHandler again;
    QCOMPARE(again.GetScheduleCount(), 4);
    QCOMPARE(again.GetSchedule(1).m_strTaskName, QString::fromUtf8("Ünterricht – 録画"));
    again.WriteSchedules();
    QCOMPARE(readAll(scheduleFile()), written);
}

void tst_CScheduleHandler::malformedFileGivesNoPlans()
{
    // The text ends inside the first plan's tag, so not even one plan is complete.
    writeAll(scheduleFile(), "<?xml version=\"1.0\"?><Resourse><schedule id=\"1\"");
    CScheduleHandler store;
    QCOMPARE(store.GetScheduleCount(), 0);
    // The next write replaces the file.
    store.AddSchedule(makePlan("a", 1, QDateTime::currentDateTime()));
    CScheduleHandler reread;
    QCOMPARE(idsOf(reread), QStringList({ "a" }));
}

void tst_CScheduleHandler::unreadableFileSetAside_data()
{
    // Two complete plans with the root element left open: each row appends its own damage, and
    // whatever is read before it should survive as "a" and "b".
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Resourse>\n"
                            "    <schedule id=\"a\" task_name=\"first\" duration=\"60\"/>\n"
                            "    <schedule id=\"b\" task_name=\"second\" duration=\"90\"/>\n";
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("readable");
    QTest::newRow("cut short") << head + "    <schedule id=\"c\" task_" << QStringList({ "a", "b" });
    // 50,000 nested elements in 350 KB: a recursive parser runs out of stack.
    QTest::newRow("nested deep") << head + QByteArray("<p>").repeated(50000) << QStringList({ "a", "b" });
    // Well-formed and far under the size bound, so only the depth bound
    // refuses it: read without it, its outer element would count as a plan.
    QTest::newRow("nested deep, well-formed")
        << head + QByteArray("<p>").repeated(100000) + QByteArray("</p>").repeated(100000) + "\n</Resourse>\n"
        << QStringList({ "a", "b" });
    // The literal is split after \x7f because E is a hex digit and would be taken into the escape.
    QTest::newRow("not XML") << QByteArray("\x7f" "ELF\x02\x01\x01", 7) << QStringList();
    // One bad plan costs that plan alone.
    const QByteArray third = "    <schedule id=\"c\" task_name=\"third\" duration=\"30\"/>\n</Resourse>\n";
    // Cuts the head just before plan "b" and puts in a "b" with the bytes FF FE, which never occur
    // in UTF-8. Plan "c" behind it must still be found.
    QTest::newRow("invalid UTF-8 in the second plan")
        << head.left(head.indexOf("    <schedule id=\"b\"")) + "    <schedule id=\"b\" task_name=\"s\xff\xfe\"/>\n" + third
        << QStringList({ "a", "c" });
    // The bad plan sits between good ones, so reading has to pick up again after it to reach "c".
    QTest::newRow("a malformed plan") << head + "    <schedule id=\"x\" task_name=\"&\" <>\n" + third
                                      << QStringList({ "a", "b", "c" });
    // A repeated attribute is not well-formed XML. The fault lies in the child, yet it costs the
    // whole plan "y" and not its neighbours.
    QTest::newRow("a plan with a bad child")
        << head + "    <plan id=\"y\"><q a=\"1\" a=\"2\"/></plan>\n" + third << QStringList({ "a", "b", "c" });
    // Over the size bound nothing is read at all, so "a" and "b" are lost from the list although
    // they stand at the very front.
    QTest::newRow("too large") << head + "<!--" + QByteArray(9 * 1024 * 1024, 'x') + "-->\n</Resourse>\n"
                               << QStringList();
}

// The file is renamed aside before any write, with its bytes, and the plans
// that could be read are kept and written again at once.
void tst_CScheduleHandler::unreadableFileSetAside()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, readable);
    const QDir dir(QFileInfo(scheduleFile()).path());
    // The optional number at the end separates files set aside under the same time stamp.
    const QRegularExpression keptName(QStringLiteral("^schedule-unreadable-\\d{8}-\\d{6}(-\\d+)?\\.xml$"));
    QStringList kept;
    // Twice, as two starts within one second would: each file keeps a name
    // of its own.
    for (int round = 1; round <= 2; ++round) {
        // The second round damages the file again for the same user, so the copy from round one is
        // still in the folder and its name is taken.
        writeAll(scheduleFile(), content);
        CScheduleHandler store;
        QCOMPARE(idsOf(store), readable);
        const QString aside = store.TakeSetAsideFile();
        QVERIFY(!aside.isEmpty());
        QVERIFY(store.TakeSetAsideFile().isEmpty());   // told once
        QCOMPARE(QFileInfo(aside).dir(), dir);
        QVERIFY2(keptName.match(QFileInfo(aside).fileName()).hasMatch(), qPrintable(aside));
        QVERIFY(!kept.contains(aside));
        kept << aside;
        // What could be read is the list now, also for a start that
        // changes nothing.
        QCOMPARE(idsOf(CScheduleHandler()), readable);

        // An ordinary save after the recovery must leave the copies alone. The loop checks those
        // from both rounds, so round two also proves that the first copy was not overwritten.
        store.AddSchedule(makePlan("new", 1, QDateTime::currentDateTime().addDays(1)));
        for (const QString& path : kept)
            QVERIFY(readAll(path) == content);
        CScheduleHandler reread;
        QCOMPARE(idsOf(reread), QStringList({ "new" }) + readable);
        // The file was rewritten whole, so the next start has nothing to set aside or report.
        QVERIFY(reread.TakeSetAsideFile().isEmpty());
    }
}

void tst_CScheduleHandler::listOperationsRewriteTheFile()
{
    const QDateTime start = QDateTime::currentDateTime().addDays(2);
    CScheduleHandler store;
    CSchedule region = makePlan("a", 1, start);
    region.m_rect = QRect(100, 50, 640, 480);
    store.AddSchedule(region);
    store.AddSchedule(makePlan("b", 1, start.addSecs(3600)));
    // AddSchedule puts a plan at the front: adding "a" and then "b" gives "b", "a". Indexes in the
    // other tests follow from this.
    QCOMPARE(idsOf(store), QStringList({ "b", "a" }));
    QCOMPARE(idsOf(CScheduleHandler()), QStringList({ "b", "a" }));
    QVERIFY(readAll(scheduleFile()).contains("rect=\"100,50,640,480\""));
    // Plan "b" was given no region. It is stored as four zeros and read back as full screen.
    QVERIFY(readAll(scheduleFile()).contains("rect=\"0,0,0,0\""));
    QVERIFY(CScheduleHandler().GetSchedule(0).IsFullScreen());

    // Out-of-range deletes and unknown ids change nothing but still write.
    for (int index : { -1, 2 }) {
        // The file is removed first, so its return proves that the call wrote even though the list
        // stayed the same. With two plans, -1 and 2 are the nearest indexes outside the range.
        QVERIFY(QFile::remove(scheduleFile()));
        store.DeleteSchedule(index);
        QCOMPARE(idsOf(CScheduleHandler()), QStringList({ "b", "a" }));
    }
    QVERIFY(QFile::remove(scheduleFile()));
    // Returns true for an unknown id as well, and does not add the plan, so the result does not
    // tell whether anything matched.
    QVERIFY(store.ModifySchedule(makePlan("zz", 2, start)));
    QCOMPARE(idsOf(CScheduleHandler()), QStringList({ "b", "a" }));

    // This is a copy: the new name counts only once ModifySchedule hands it back and finds the
    // plan by its id.
    CSchedule renamed = store.GetSchedule(1);
    renamed.m_strTaskName = "renamed";
    QVERIFY(store.ModifySchedule(renamed));
    QCOMPARE(CScheduleHandler().GetSchedule(1).m_strTaskName, QString("renamed"));

    store.DeleteSchedule(0);
    QCOMPARE(idsOf(CScheduleHandler()), QStringList({ "a" }));
    store.DeleteAllSchedule();
    QCOMPARE(CScheduleHandler().GetScheduleCount(), 0);
}

void tst_CScheduleHandler::columnChanges()
{
    CScheduleHandler store;
    // 6 March 2024 is a Wednesday, weekday 3. Moving the start to the 7th makes it a Thursday,
    // weekday 4, which tells a stored weekday from a derived one.
    store.AddSchedule(makePlan("a", 2, QDateTime(QDate(2024, 3, 6), QTime(9, 30))));
    store.ModifySchedule(0, EN_COLUMN_NAME, "new name");
    store.ModifySchedule(0, EN_COLUMN_START, "03/07/2024 10:00:00");
    store.ModifySchedule(0, EN_COLUMN_DURATION, 300);
    store.ModifySchedule(0, EN_COLUMN_REPEAT, 1);
    store.ModifySchedule(0, EN_COLUMN_STATE, 1);
    // A column number that is not handled leaves the plan unchanged.
    store.ModifySchedule(0, ENColumn(7), "ignored");
    const CSchedule plan = store.GetSchedule(0);
    QCOMPARE(plan.m_strTaskName, QString("new name"));
    QCOMPARE(plan.m_strStartTime, QString("03/07/2024 10:00:00"));
    QCOMPARE(plan.GetWeekday(), 3);   // the start text is stored unparsed
    QCOMPARE(plan.m_nDuration, 300);
    QCOMPARE(int(plan.m_enRepeat), 1);
    QCOMPARE(int(plan.m_enState), 1);
    const CSchedule reread = CScheduleHandler().GetSchedule(0);
    QCOMPARE(reread.m_strTaskName, QString("new name"));
    QCOMPARE(reread.GetWeekday(), 4);  // derived again on reading
    QCOMPARE(int(reread.m_enState), 1);
}

void tst_CScheduleHandler::stateSwitchSurvivesRestart()
{
    const QDateTime start = QDateTime::currentDateTime().addSecs(600);
    {
        CScheduleHandler store;
        store.AddSchedule(makePlan("a", 1, start));
        store.AddSchedule(makePlan("b", 1, start.addSecs(3600)));
        // Index 1 is "a", since "b" was added later and stands in front. The switch is written at
        // once, without a call to WriteSchedules.
        store.SetScheduleState(1, EN_STATE_INACTIVE);
        // Tips stay in memory until the next write.
        store.SetScheduleTips(0, "in memory");
    }
    CScheduleHandler restarted;
    QCOMPARE(int(restarted.GetSchedule(1).m_enState), int(EN_STATE_INACTIVE));
    // The first handler is gone by now and the tip with it, so destroying a handler does not save
    // what is pending.
    QVERIFY(restarted.GetSchedule(0).m_strTips.isEmpty());
    QCOMPARE(restarted.GetActivatedScheduleCount(), 1);
    CSchedule next;
    QDateTime at;
    QVERIFY(restarted.GetRecentSchedule(next, at));
    // Plan "a" would start first, after 600 seconds, but it is off. That leaves "b" at 4200
    // seconds.
    QCOMPARE(next.m_strId, QString("b"));

    restarted.InactiveAllSchedule();
    QCOMPARE(CScheduleHandler().GetActivatedScheduleCount(), 0);
}

void tst_CScheduleHandler::recentScheduleExpiresPastOneOffs()
{
    // A fixed time is passed in place of the clock, so the plan one second past stays exactly that
    // on every run.
    const QDateTime now(QDate(2024, 3, 12), QTime(9, 0));
    {
        CScheduleHandler store;
        store.AddSchedule(makePlan("future", 0, now.addSecs(7200)));
        store.AddSchedule(makePlan("past inactive", 0, now.addSecs(-60), 60, EN_STATE_INACTIVE));
        store.AddSchedule(makePlan("past", 0, now.addSecs(-1)));
        const QByteArray before = readAll(scheduleFile());

        CSchedule plan;
        QDateTime start;
        // The list is "past", "past inactive", "future". The search marks the two one-off plans
        // behind now as expired, the inactive one too, and picks the one two hours ahead.
        QVERIFY(store.GetRecentSchedule(plan, start, now));
        QCOMPARE(plan.m_strId, QString("future"));
        QCOMPARE(start, now.addSecs(7200));
        QCOMPARE(int(store.GetSchedule(0).m_enState), int(EN_STATE_EXPIRED));
        QCOMPARE(int(store.GetSchedule(1).m_enState), int(EN_STATE_EXPIRED));
        QCOMPARE(int(store.GetSchedule(2).m_enState), int(EN_STATE_ACTIVE));
        // In memory only, until the next write.
        QCOMPARE(readAll(scheduleFile()), before);
        store.WriteSchedules();
    }
    QCOMPARE(int(CScheduleHandler().GetSchedule(0).m_enState), int(EN_STATE_EXPIRED));
}

void tst_CScheduleHandler::recentScheduleTiesAndFallback()
{
    const QDateTime now(QDate(2024, 3, 12), QTime(9, 0));
    CScheduleHandler store;
    // Repeat 1 moves an old start on by whole days: 9 March 10:00 and 3 March 10:00 both come next
    // at 10:00 on the 12th. "off" would be due at 9:01 but is inactive.
    store.AddSchedule(makePlan("later", 1, now.addSecs(7200)));
    store.AddSchedule(makePlan("tie 2", 1, now.addDays(-3).addSecs(3600)));
    store.AddSchedule(makePlan("tie 1", 1, now.addDays(-9).addSecs(3600)));
    store.AddSchedule(makePlan("off", 1, now.addSecs(60), 60, EN_STATE_INACTIVE));
    CSchedule plan;
    QDateTime start;
    QVERIFY(store.GetRecentSchedule(plan, start, now));
    // On equal starts the plan nearer the front wins, and "tie 1" was added after "tie 2".
    QCOMPARE(plan.m_strId, QString("tie 1"));
    QCOMPARE(start, now.addSecs(3600));

    // Nothing active: the first plan, a start far ahead, and false.
    store.InactiveAllSchedule();
    // Both outputs are filled in although the call fails, so a caller has to look at the result
    // before using them.
    QVERIFY(!store.GetRecentSchedule(plan, start, now));
    QCOMPARE(plan.m_strId, QString("off"));
    QVERIFY(start > now.addYears(999));
}

void tst_CScheduleHandler::conflictsSkipEditedAndExpired()
{
    const QDateTime base(QDate(2024, 3, 12), QTime(10, 0));
    CScheduleHandler store;
    store.AddSchedule(makePlan("c", 1, base.addSecs(30), 600));
    store.AddSchedule(makePlan("b", 0, base.addSecs(60), 600, EN_STATE_EXPIRED));
    store.AddSchedule(makePlan("a", 2, base.addSecs(-30), 600));
    store.AddSchedule(makePlan("apart", 1, base.addSecs(7200), 600));
    // The candidate runs from 10:00 to 10:05. "a" (9:59:30 to 10:09:30) and "c" (from 10:00:30)
    // overlap it, even though "a" repeats differently. "b" at 10:01 would too, but has expired,
    // and "apart" starts at 12:00.
    const CSchedule candidate = makePlan("new", 1, base, 300);
    QCOMPARE(store.GetConflictSchedule(candidate, -1), QStringList({ "task a", "task c" }));
    // The second argument is the index of the plan being edited, which must not conflict with
    // itself. Index 3 is "c", added first and so last in the list; -1 leaves none out.
    QCOMPARE(store.GetConflictSchedule(candidate, 3), QStringList({ "task a" }));
}

void tst_CScheduleHandler::controlCharactersKeepTheFileReadable()
{
    CScheduleHandler store;
    CSchedule plan = makePlan("a", 1, QDateTime::currentDateTime());
    // XML 1.0 has no way to hold the bell character, so it is dropped on saving. The markup
    // characters and the line break must come back unchanged, and a bare line break in an
    // attribute would be read as a space.
    plan.m_strTaskName = QString("bell\x07 & <tag> \"quoted\"\nline");
    store.AddSchedule(plan);
    CScheduleHandler reread;
    QCOMPARE(reread.GetScheduleCount(), 1);
    QCOMPARE(reread.GetSchedule(0).m_strTaskName, QString("bell & <tag> \"quoted\"\nline"));
}

// A writer killed at any moment leaves the old file or the new one, whole.
void tst_CScheduleHandler::killDuringWriteLeavesAWholeFile()
{
    // Taken once and used for each "newest" plan, so adding it again gives the same bytes and the
    // file can be compared with just two known contents.
    const QDateTime start = QDateTime::currentDateTime().addDays(1);
    CScheduleHandler store;
    for (int i = 0; i < 400; ++i)
        store.AddSchedule(makePlan(QString::number(i), 1, start.addSecs(i * 60)));
    const QByteArray older = readAll(scheduleFile());
    store.AddSchedule(makePlan("newest", 1, start));
    const QByteArray newer = readAll(scheduleFile());
    QVERIFY(older != newer);

    for (int round = 0; round < 12; ++round) {
        // The child works on its own copy of the list with "newest" at index 0, so each round
        // starts from the same state whatever the last child did. Its loop has no exit, so it
        // never runs the rest of the test.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Alternates between the two lists as fast as it can.
            for (;;) {
                store.DeleteSchedule(0);
                store.AddSchedule(makePlan("newest", 1, start));
            }
        }
        // The delay grows from 5 to 38 milliseconds over the rounds, so the kill lands at
        // different points of a write.
        usleep(5000 + round * 3000);
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone; before that it could still change the file while
        // it is read here.
        waitpid(child, &status, 0);
        const QByteArray now = readAll(scheduleFile());
        QVERIFY2(now == older || now == newer, qPrintable(QString("round %1: %2 bytes").arg(round).arg(now.size())));
    }
    // The next load clears what the killed writer left beside the file.
    CScheduleHandler reread;
    // Either list may have been the last one written, so 400 and 401 plans are both right.
    QVERIFY(reread.GetScheduleCount() >= 400);
    // Hidden files are listed as well, so a leftover temporary file with a leading dot would show
    // up.
    QCOMPARE(QDir(QFileInfo(scheduleFile()).path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "schedule.xml" }));
}

// A write the disk refuses part-way leaves the file as it was, not cut.
void tst_CScheduleHandler::fullDiskKeepsThePreviousFile()
{
    const QDateTime start = QDateTime::currentDateTime().addDays(1);
    CScheduleHandler store;
    store.AddSchedule(makePlan("first", 1, start));
    const QByteArray before = readAll(scheduleFile());
    {
        // Allows 64 bytes more than the present file, too little for even one more plan. The limit
        // holds until the end of this block.
        PxTest::FileSizeLimit disk(before.size() + 64);
        // If the limit did not take hold, the writes would succeed and the test would say nothing
        // about a full disk.
        QVERIFY(disk.active());
        for (int i = 0; i < 20; ++i)
            store.AddSchedule(makePlan(QString::number(i), 1, start.addSecs(i * 60)));
    }
    QCOMPARE(readAll(scheduleFile()), before);
    QCOMPARE(QDir(QFileInfo(scheduleFile()).path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "schedule.xml" }));
    // With room again the next change writes the whole list.
    store.AddSchedule(makePlan("last", 1, start));
    CScheduleHandler reread;
    // One first plan, 20 added while writes failed and one last make 22: a refused write does not
    // take the plan out of memory.
    QCOMPARE(reread.GetScheduleCount(), 22);
    QVERIFY(reread.TakeSetAsideFile().isEmpty());
}

// Written out by hand because the home folder and the platform have to be settled before
// QGuiApplication is constructed, which reads the platform setting at that point.
int main(int argc, char** argv)
{
    PxAppTest::isolateHome();
    // A screen of known size for the region checks, without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setOrganizationName("VornCapture");
    QCoreApplication::setApplicationName("tst_cschedulehandler");
    QGuiApplication app(argc, argv);
    tst_CScheduleHandler tc;
    // The result is the number of failed tests, so the process exits with zero only when none
    // failed.
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_cschedulehandler.moc"
