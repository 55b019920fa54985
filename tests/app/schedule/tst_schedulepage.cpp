// The schedule page, its table and the new-task window, over the real plan
// store in a home of the test's own.
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QScopeGuard>
#include <QtTest>

#include "AppTestMain.h"
#include "PXApplication.h"
#include "PxTestEnv.h"
#include "CClearEdit.h"
#include "ScheduleModalAnswer.h"
#include "schedule/CScheduleHandler.h"
#include "schedule/newtask/NewTask.h"
#include "schedule/page/RecordStateDelegate.h"
#include "schedule/page/SchedulePanel.h"
#include "schedule/page/ScheduleTableModel.h"
#include "schedule/page/ScheduleTableView.h"
#include "schedule/picker/SelectRectFrame.h"

namespace {
// The one handler the page also works on. Tests that want to know what was saved build a
// CScheduleHandler of their own, which reads the file again.
CScheduleHandler* store()
{
    return CScheduleHandler::getInstance();
}

void clearStore()
{
    store()->DeleteAllSchedule();
}

// A plan starting a given number of seconds from now.
CSchedule plan(const QString& name, int repeat, int aheadSecs, int duration, const QString& id = QString())
{
    CSchedule p;
    // Without an id the name serves as one, so two plans of the same name need ids of their own.
    p.m_strId = id.isEmpty() ? name : id;
    p.m_strTaskName = name;
    // A negative number of seconds gives a start in the past. The repeat goes in twice, once to
    // shape the start time and once as the plan's own field.
    p.SetStartTime(ENRepeat(repeat), QDateTime::currentDateTime().addSecs(aheadSecs));
    p.m_enRepeat = ENRepeat(repeat);
    p.m_nDuration = duration;
    return p;
}

// The page inside a window of the main view's size, as the main view
// holds it.
struct PageWindow
{
    // The panel fills the lower part of the window, 263 + 358 = 621. The window owns it as its
    // child, so the panel goes when the struct does and is never deleted here.
    PageWindow()
    {
        window.resize(880, 621);
        panel = new SchedulePanel(&window);
        panel->setGeometry(0, 263, 880, 358);
        window.show();
    }
    QWidget window;
    SchedulePanel* panel = nullptr;
    ScheduleTableModel* model() const { return panel->Form().tableView->Model(); }
    // 0 is the home face shown while there are no plans, 1 the table.
    int face() const { return panel->Form().stackedWidget->currentIndex(); }
};

// Null for a task window that is missing as well as for one that is hidden. Tests that wait for
// the window to be gone ask CurrentNewTask instead, which this would answer too early.
NewTask* openTask(SchedulePanel* panel)
{
    NewTask* task = panel->CurrentNewTask();
    return task && task->isVisible() ? task : nullptr;
}
}

// QtTest runs the slots in the order they are declared, and init empties the store before each
// one. A test therefore adds the plans it needs before it builds its page, and finds the newest
// plan in row 0.
class tst_SchedulePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // First: the store is read once a process, before the first page (the
    // plans read are checked with the store's own tests).
    void unreadableFileToldOnce();
    void homeFaceOpensCreate();
    void overlapRefusedWithNames();
    void editDoesNotConflictWithItself();
    void clearAll_data();
    void clearAll();
    void switchSurvivesReload();
    void switchStates_data();
    void switchStates();
    void unknownStateShowsSwitchOff();
    void menuEnabling();
    void playMissingFileForgetsIt_data();
    void playMissingFileForgetsIt();
    void tipsShownAsPlainText();
    void durationChecks_data();
    void durationChecks();
    void nameChecks_data();
    void nameChecks();
    void saveWaitsForPicker();
    void recentRegions();
    void editAndDuplicateFill();
    void createFillsDefaults();
    void defaultNameSpeaksTheLanguage_data();
    void defaultNameSpeaksTheLanguage();
    void escapeCancelsTheNewTask_data();
    void escapeCancelsTheNewTask();
};

void tst_SchedulePage::initTestCase()
{
    // The path comes from a static function, so the damaged file is in place before the shared
    // store is first asked for. The QFile closes as the function ends, which puts the text on
    // disk.
    const QString path = CScheduleHandler::ScheduleFilePath();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // One whole plan, then a second cut off inside an attribute name: the reader gets something
    // good before it meets the error.
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Resourse>\n"
               "    <schedule id=\"kept\" task_name=\"Kept plan\" start_time=\"03/01/2030 09:00:00\" "
               "duration=\"60\" repeat=\"1\"/>\n    <schedule id=\"lost\" task_na");
}

void tst_SchedulePage::unreadableFileToldOnce()
{
    // Has to exist before the page. The box runs its own event loop and would otherwise wait for a
    // button nobody presses. init has already used and emptied the store by now, so the notice
    // must outlast that.
    ModalAnswer answer(QStringLiteral("button_ok"));
    {
        PageWindow page;
        QTRY_COMPARE(answer.boxes, 1);
        QVERIFY2(answer.text.contains(QLatin1String("could not be read completely")), qPrintable(answer.text));
        const QStringList kept =
            QDir(QFileInfo(CScheduleHandler::ScheduleFilePath()).path()).entryList({ "schedule-unreadable-*.xml" });
        // Exactly one copy of the unreadable file is kept beside the plan file, and the message
        // tells the user its name.
        QCOMPARE(kept.size(), 1);
        QVERIFY2(answer.text.contains(kept.first()), qPrintable(answer.text));
    }
    PageWindow again;
    QCoreApplication::processEvents();   // the page's zero timer has run
    QCOMPARE(PxAppTest::visibleMessageBoxes(), 0);
}

void tst_SchedulePage::init()
{
    clearStore();
    // The list is static and shared by every NewTask window. Regions left from one test would
    // shift the item counts and indexes in another.
    NewTask::s_listRect.clear();
}

void tst_SchedulePage::homeFaceOpensCreate()
{
    PageWindow page;
    QCOMPARE(page.face(), 0);
    QVERIFY(!SchedulePanel::IsSelectFrameOpen());
    QTest::mouseClick(page.panel->Form().button_tool, Qt::LeftButton, {}, QPoint(30, 30));
    NewTask* task = openTask(page.panel);
    QVERIFY(task);
    QCOMPARE(task->size(), QSize(560, 500));
    // Centred over the whole window, not over the panel: (880 - 560) / 2 = 160 and (621 - 500) / 2
    // = 60, the half pixel dropped.
    QCOMPARE(task->pos(), QPoint((880 - 560) / 2, (621 - 500) / 2));
    // The number is the count of stored plans plus one, here 0 + 1.
    QCOMPARE(task->Form().edit_name->text(), QStringLiteral("Task 1"));
    QVERIFY(page.window.findChild<QLabel*>(QStringLiteral("label_mask_no"))->isVisible());
    // Saving the first plan turns the page to its table.
    QSignalSpy changed(page.panel, &SchedulePanel::SignalScheduleChanged);
    task->Form().button_ok->click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(page.face(), 1);
    QCOMPARE(store()->GetScheduleCount(), 1);
    // Saving is done when the click returns, but the task window is taken down later, so only its
    // going is waited for. The mask goes with it.
    QTRY_VERIFY(!page.panel->CurrentNewTask());
    QVERIFY(!page.window.findChild<QLabel*>(QStringLiteral("label_mask_no")));
}

void tst_SchedulePage::overlapRefusedWithNames()
{
    // In seconds from now, Task 3 takes 3600 to 4200, Task 2 25200 to 25800 and Task 1 3660 to
    // 4260. Task 1 is added last and so stands at index 0.
    store()->AddSchedule(plan("Task 3", 0, 3600, 600, "c"));
    store()->AddSchedule(plan("Task 2", 0, 7 * 3600, 600, "b"));
    store()->AddSchedule(plan("Task 1", 0, 3600 + 60, 600, "a"));
    PageWindow page;
    QCOMPARE(page.face(), 1);
    ModalAnswer answer(QStringLiteral("button_ok"));
    // The new plan takes 3630 to 4230 and so meets Task 1 and Task 3 but not Task 2. The message
    // names every plan in the way, and the refused plan is not stored.
    QVERIFY(!page.panel->SaveSchedule(SchedulePanel::ModeCreate, 0, plan("New", 0, 3600 + 30, 600, "n")));
    QCOMPARE(answer.text,
             QStringLiteral("Failed to create, the recording time of the task overlaps with Task 1,Task 3"));
    QCOMPARE(store()->GetScheduleCount(), 3);
    // An expired plan blocks nothing.
    CSchedule expired = store()->GetSchedule(0);
    expired.m_enState = EN_STATE_EXPIRED;
    store()->ModifySchedule(0, expired);
    QVERIFY(!page.panel->SaveSchedule(SchedulePanel::ModeCreate, 0, plan("New", 0, 3600 + 30, 600, "n")));
    QCOMPARE(answer.text, QStringLiteral("Failed to create, the recording time of the task overlaps with Task 3"));
    // 18000 to 18600 lies in the gap between Task 1 and Task 2, so this one is stored, at the
    // front.
    QVERIFY(page.panel->SaveSchedule(SchedulePanel::ModeCreate, 0, plan("New", 0, 5 * 3600, 600, "n")));
    QCOMPARE(store()->GetSchedule(0).m_strTaskName, QStringLiteral("New"));
}

void tst_SchedulePage::editDoesNotConflictWithItself()
{
    // A plan saved unchanged covers its own stored time exactly. The id is what tells the overlap
    // check that both are the same plan, so the window has to carry it from the edit to the save.
    store()->AddSchedule(plan("Only", 1, 3600, 600, "o"));
    PageWindow page;
    page.panel->SlotEditSchedule(0);
    NewTask* task = openTask(page.panel);
    QVERIFY(task);
    // The plan has no end time stored, which opens the window in its duration mode: the duration
    // edit shows and the end edit is hidden.
    QVERIFY(task->Form().radio_time->isChecked() == false);
    QVERIFY(task->Form().edit_duration->isVisibleTo(task));
    QVERIFY(!task->Form().edit_end->isVisibleTo(task));
    CSchedule edited;
    task->GetScheduleData(edited);
    QCOMPARE(edited.m_strId, QStringLiteral("o"));
    QCOMPARE(edited.m_nDuration, 600);
    task->Form().button_ok->click();
    QTRY_VERIFY(!page.panel->CurrentNewTask());
    // Still one plan: the edit replaced it instead of adding a second.
    QCOMPARE(store()->GetScheduleCount(), 1);
}

void tst_SchedulePage::clearAll_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("left");
    QTest::newRow("cancel") << "button_cancel" << 2;
    QTest::newRow("yes") << "button_ok" << 0;
}

void tst_SchedulePage::clearAll()
{
    QFETCH(QString, button);
    QFETCH(int, left);
    store()->AddSchedule(plan("A", 0, 3600, 60));
    store()->AddSchedule(plan("B", 0, 7200, 60));
    PageWindow page;
    QSignalSpy changed(page.panel, &SchedulePanel::SignalScheduleChanged);
    ModalAnswer answer(button);
    // The click returns only after the question has been answered, so the checks below need no
    // waiting.
    page.panel->Form().button_clear->click();
    QCOMPARE(answer.boxes, 1);
    QCOMPARE(page.model()->rowCount(), left);
    QCOMPARE(page.face(), left ? 1 : 0);
    // The signal makes the timers choose again, so it comes only when plans were really removed; a
    // cancelled question stays silent.
    QCOMPARE(changed.count(), left ? 0 : 1);
    CScheduleHandler reread;
    QCOMPARE(reread.GetScheduleCount(), left);
}

void tst_SchedulePage::switchSurvivesReload()
{
    store()->AddSchedule(plan("Daily", 1, 3600, 60));
    PageWindow page;
    ScheduleTableView* view = page.panel->Form().tableView;
    QSignalSpy changed(view, &ScheduleTableView::SignalScheduleChanged);
    // The slot is called directly here; switchStates covers the way from a mouse press to the
    // slot.
    view->SlotClickedSwitch(page.model()->index(0, ScheduleTableModel::ColumnSwitch));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(page.model()->index(0, ScheduleTableModel::ColumnState).data().toString(), QStringLiteral("Inactive"));
    CScheduleHandler reread;
    QCOMPARE(int(reread.GetSchedule(0).m_enState), int(EN_STATE_INACTIVE));
    // On again, through the page.
    QSignalSpy pageChanged(page.panel, &SchedulePanel::SignalScheduleChanged);
    // The index is asked for again, since one from before a model change must not be reused. This
    // time the spy sits on the page, which has to pass the table's signal on to its owner.
    view->SlotClickedSwitch(page.model()->index(0, ScheduleTableModel::ColumnSwitch));
    QCOMPARE(pageChanged.count(), 1);
    CScheduleHandler again;
    QCOMPARE(int(again.GetSchedule(0).m_enState), int(EN_STATE_ACTIVE));
}

void tst_SchedulePage::switchStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("signal");
    QTest::newRow("active") << int(EN_STATE_ACTIVE) << int(EN_STATE_INACTIVE) << true;
    // An expired plan cannot be switched back on: the press changes nothing and sends no signal.
    QTest::newRow("expired") << int(EN_STATE_EXPIRED) << int(EN_STATE_EXPIRED) << false;
}

void tst_SchedulePage::switchStates()
{
    QFETCH(int, state);
    QFETCH(int, after);
    QFETCH(bool, signal);
    CSchedule p = plan("P", 1, 3600, 60);
    p.m_enState = ENState(state);
    store()->AddSchedule(p);
    PageWindow page;
    ScheduleTableView* view = page.panel->Form().tableView;
    // The cell's rectangle is only reliable once the table has been laid out on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&page.window));
    QSignalSpy changed(view, &ScheduleTableView::SignalScheduleChanged);
    // A real press on the switch: the delegate's signal arrives queued.
    const QRect cell = view->visualRect(page.model()->index(0, ScheduleTableModel::ColumnSwitch));
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
    // view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, RecordStateDelegate::SwitchRect(cell).center());
    // A fixed wait, because the expired row expects no signal and there is nothing to wait for.
    QTest::qWait(100);
    QCOMPARE(changed.count(), signal ? 1 : 0);
    QCOMPARE(int(store()->GetSchedule(0).m_enState), after);
}

void tst_SchedulePage::unknownStateShowsSwitchOff()
{
    QCOMPARE(ScheduleTableModel::StateIconName(0), QStringLiteral("icon_activated.svg"));
    QCOMPARE(ScheduleTableModel::StateIconName(2), QStringLiteral("icon_expired.svg"));
    QCOMPARE(ScheduleTableModel::StateIconName(3), QStringLiteral("icon_inactive.svg"));
    // Values outside the three states, on either side, fall back to the inactive icon.
    QCOMPARE(ScheduleTableModel::StateIconName(-1), QStringLiteral("icon_inactive.svg"));
    CSchedule p = plan("Odd", 1, 3600, 60);
    p.m_enState = ENState(3);
    store()->AddSchedule(p);
    // The model needs no page or view; it takes its rows from the shared store.
    ScheduleTableModel model;
    // data() without a role asks for the display role, so the switch column hands out its icon
    // there rather than as a decoration.
    const QVariant icon = model.index(0, ScheduleTableModel::ColumnSwitch).data();
    QVERIFY(!qvariant_cast<QIcon>(icon).isNull());
    // An unknown state still has a row and a switch, but its text stays empty.
    QCOMPARE(model.index(0, ScheduleTableModel::ColumnState).data().toString(), QString());
    QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Start Time"));
    // The decoration in the first column marks a plan with tips, and this one has none.
    QVERIFY(!model.index(0, 0).data(Qt::DecorationRole).isValid());
}

void tst_SchedulePage::menuEnabling()
{
    CSchedule done = plan("Done", 0, -3600, 60, "d");
    done.m_enState = EN_STATE_EXPIRED;
    done.m_strFile = QStringLiteral("/nowhere/x.mp4");
    store()->AddSchedule(done);
    // Added second, so Fresh is row 0 and Done row 1.
    store()->AddSchedule(plan("Fresh", 1, 3600, 60, "f"));
    PageWindow page;
    ScheduleTableView* view = page.panel->Form().tableView;
    QVERIFY(view->PrepareMenu(page.model()->index(0, 0)));
    // Fresh can be edited but has no recording yet. Done is the reverse: expired, so closed to
    // editing, with a file to play.
    QVERIFY(view->ActionEdit()->isEnabled());
    QVERIFY(!view->ActionPlay()->isEnabled());
    QVERIFY(!view->ActionOpenFolder()->isEnabled());
    QVERIFY(view->PrepareMenu(page.model()->index(1, 0)));
    QVERIFY(!view->ActionEdit()->isEnabled());
    // The entry goes by the stored name alone. The file does not exist, and that is found out only
    // when it is opened.
    QVERIFY(view->ActionPlay()->isEnabled());
    QVERIFY(view->ActionDuplicate()->isEnabled() && view->ActionDelete()->isEnabled());
    // Two pixels above the bottom of the viewport lies below both rows, so the index is invalid
    // and no menu is offered.
    QVERIFY(!view->PrepareMenu(view->indexAt(QPoint(5, view->viewport()->height() - 2))));
    // Delete through the menu, asked first.
    view->selectRow(1);
    ModalAnswer answer(QStringLiteral("button_ok"));
    QSignalSpy changed(view, &ScheduleTableView::SignalScheduleChanged);
    // The slot acts on the selected row, here Done; Fresh remains, and the page keeps its table
    // face.
    view->SlotContextMenuTriggered(view->ActionDelete());
    QCOMPARE(answer.text, QStringLiteral("Are you sure to delete the selected task?"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(store()->GetScheduleCount(), 1);
    QCOMPARE(page.face(), 1);
}

void tst_SchedulePage::playMissingFileForgetsIt_data()
{
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("folder");
    QTest::newRow("play, missing") << true << false;
    QTest::newRow("open folder, missing") << false << false;
    // A folder is not a recording: it is neither opened nor revealed.
    QTest::newRow("play, a folder") << true << true;
}

void tst_SchedulePage::playMissingFileForgetsIt()
{
    QFETCH(bool, play);
    QFETCH(bool, folder);
    CSchedule p = plan("Ran", 1, 3600, 60);
    // Either an existing folder or a name with no file behind it; both must count as a missing
    // recording.
    p.m_strFile = folder ? QDir::tempPath() : QDir::tempPath() + "/px-schedule-missing.mp4";
    store()->AddSchedule(p);
    PageWindow page;
    ScheduleTableView* view = page.panel->Form().tableView;
    view->selectRow(0);
    ModalAnswer answer(QStringLiteral("button_ok"));
    if (play)
        view->SlotActionOpenFile();
    else
        view->SlotActionOpenFolder();
    QVERIFY(answer.text.startsWith(QStringLiteral("The file you are trying to open does't exist.")));
    // Only the file name is forgotten; the plan itself stays. The fresh handler below shows that
    // this was saved as well.
    QCOMPARE(store()->GetSchedule(0).m_strFile, QString());
    CScheduleHandler reread;
    QCOMPARE(reread.GetSchedule(0).m_strFile, QString());
}

void tst_SchedulePage::tipsShownAsPlainText()
{
    CSchedule p = plan("Tipped", 1, 3600, 60);
    p.m_strTips = QStringLiteral(" <b>disk full</b>");
    store()->AddSchedule(p);
    PageWindow page;
    ScheduleTableView* view = page.panel->Form().tableView;
    QVERIFY(!page.model()->index(0, 0).data(Qt::DecorationRole).isNull());
    QString format;
    // SlotClickedTips stays inside the box until it is closed, so the look at the label is
    // arranged beforehand and runs in the box's own event loop. If no box is found, format stays
    // empty and the comparison fails.
    QTimer::singleShot(200, [&] {
        auto* box = qobject_cast<PXMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        auto* label = box->findChild<QLabel*>(QStringLiteral("box_text"));
        format = QStringLiteral("%1|%2").arg(int(label->textFormat())).arg(label->text());
        box->reject();
    });
    view->SlotClickedTips(page.model()->index(0, 0));
    // The tags must come through as typed, and the label must be set to plain text so that it does
    // not read them as markup.
    QCOMPARE(format, QStringLiteral("%1|Failed to record in <b>disk full</b>").arg(int(Qt::PlainText)));
    // Tips are shown once: looking at them clears them, and the mark in the row goes.
    QVERIFY(page.model()->index(0, 0).data(Qt::DecorationRole).isNull());
}

void tst_SchedulePage::durationChecks_data()
{
    QTest::addColumn<bool>("byTime");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("error");
    // The limits are the same either way: 4 s is too short, 5 s is the least, and 86399 s, one
    // second under a day, still passes.
    for (bool byTime : {true, false}) {
        const char* how = byTime ? "end time" : "duration";
        QTest::addRow("%s 4 s", how) << byTime << 4 << "Invalid date and time";
        QTest::addRow("%s 5 s", how) << byTime << 5 << "";
        QTest::addRow("%s 86399 s", how) << byTime << 86399 << "";
    }
    // A duration edit of whole days is no time of day; only the end time
    // reaches 24 hours.
    QTest::newRow("end time 86400 s") << true << 86400 << "The recording time cannot exceed 24 hours!";
}

void tst_SchedulePage::durationChecks()
{
    QFETCH(bool, byTime);
    QFETCH(int, duration);
    QFETCH(QString, error);
    // The window stands alone here, without a page. It only checks the input and emits its signal,
    // so nothing reaches the store.
    NewTask task;
    task.CreateSchedule(0);
    UINewTask& ui = task.Form();
    (byTime ? ui.radio_time : ui.radio_duration)->setChecked(true);
    // The mode is chosen before the times are entered, because switching to the duration mode
    // fills that edit from the span between start and end and would overwrite the value. Ten
    // minutes ahead keeps the start valid.
    const QDateTime start = QDateTime::currentDateTime().addSecs(600);
    ui.edit_start->setDateTime(start);
    if (byTime)
        ui.edit_end->setDateTime(start.addSecs(duration));
    else
        ui.edit_duration->setTime(QTime(0, 0).addSecs(duration));
    QSignalSpy create(&task, &NewTask::SignalClickedCreate);
    ui.button_ok->click();
    QCOMPARE(create.count(), error.isEmpty() ? 1 : 0);
    if (!error.isEmpty()) {
        QCOMPARE(ui.label_err->text(), error);
        // The window is never shown, so the label is asked whether it would be visible within it.
        QVERIFY(ui.label_err->isVisibleTo(&task));
        // The end edit carries the error mark in both modes, even while it is hidden in favour of
        // the duration.
        QCOMPARE(ui.edit_end->property("error").toBool(), true);
    } else {
        CSchedule p;
        task.GetScheduleData(p);
        QCOMPARE(p.m_nDuration, duration);
        // An end time is stored only in the end time mode. Its presence later tells the window
        // which mode to open the plan in.
        QCOMPARE(p.m_strEndTime.isEmpty(), !byTime);
    }
}

void tst_SchedulePage::nameChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("saved");
    // The name is trimmed before the check for emptiness, so three spaces count as no name.
    QTest::newRow("spaces") << "   " << "future" << "Task name cannot be empty" << "";
    QTest::newRow("slash") << "../../x" << "future"
                           << "Task name cannot contain the following characters: \\ / : * ? \" < > |" << "";
    // Spaces at the ends and line feeds inside are dropped without complaint, and the cleaned name
    // is what gets stored.
    QTest::newRow("line feeds removed") << " Mor\nning " << "future" << "" << "Morning";
    QTest::newRow("start now") << "Fine" << "now" << "Invalid date and time" << "";
}

void tst_SchedulePage::nameChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(QString, error);
    QFETCH(QString, saved);
    NewTask task;
    task.CreateSchedule(0);
    task.Form().edit_name->setText(name);
    if (start == "now") {
        // A date edit lifts any value below its minimum up to it. Lowering the minimum by a day
        // lets the current time stand, so the check on saving is what refuses it.
        task.Form().edit_start->setMinimumDateTime(QDateTime::currentDateTime().addDays(-1));
        task.Form().edit_start->setDateTime(QDateTime::currentDateTime());
    }
    QSignalSpy create(&task, &NewTask::SignalClickedCreate);
    task.Form().button_ok->click();
    QCOMPARE(create.count(), error.isEmpty() ? 1 : 0);
    if (!error.isEmpty()) {
        QCOMPARE(task.Form().label_err->text(), error);
        return;
    }
    CSchedule p;
    task.GetScheduleData(p);
    QCOMPARE(p.m_strTaskName, saved);
}

void tst_SchedulePage::saveWaitsForPicker()
{
    QWidget window;
    window.resize(880, 621);
    // The window owns the task as its child; nothing is deleted by hand.
    auto* task = new NewTask(&window);
    task->CreateSchedule(0);
    window.show();
    QSignalSpy select(task, &NewTask::SignalScheduleSelectRect);
    QSignalSpy create(task, &NewTask::SignalClickedCreate);
    // The whole screens come first in the list, so their number is the index of the entry after
    // them, the one that opens the picker.
    const int selectRegion = QGuiApplication::screens().size();
    task->Form().combo_region->setCurrentIndex(selectRegion);
    QVERIFY(task->Picker());
    QVERIFY(SelectRectFrame::m_bOpen);
    QCOMPARE(select.count(), 1);
    // True says the picker has opened and the main view should get out of the way; false, after it
    // closes, brings the view back.
    QVERIFY(select.at(0).at(0).toBool());
    // No region yet: Save does nothing.
    QVERIFY(!task->Form().button_ok->isEnabled());
    // A disabled button ignores clicks, so the slot is called directly: it has to refuse by itself
    // while no region is chosen.
    task->SlotClickedCreate();
    QCOMPARE(create.count(), 0);
    // Exit returns the choice to the first screen.
    emit task->Picker()->SignalClickedCancel();
    // The picker closes after the signal has returned, hence the wait. The choice must then be one
    // that can be saved.
    QTRY_VERIFY(!SelectRectFrame::m_bOpen);
    QCOMPARE(task->Form().combo_region->currentIndex(), 0);
    QCOMPARE(select.count(), 2);
    QVERIFY(!select.at(1).at(0).toBool());
    task->Form().button_ok->click();
    QCOMPARE(create.count(), 1);
    CSchedule p;
    task->GetScheduleData(p);
    QVERIFY(p.IsFullScreen());
    QCOMPARE(p.m_nIndex, 0);
}

void tst_SchedulePage::recentRegions()
{
    NewTask task;
    task.CreateSchedule(0);
    QComboBox* combo = task.Form().combo_region;
    const int n = QGuiApplication::screens().size();
    QCOMPARE(combo->count(), n + 1);
    QCOMPARE(combo->itemText(0), n == 1 ? QStringLiteral("Full Screen") : QStringLiteral("Full Screen 1"));
    QCOMPARE(combo->itemText(n), QStringLiteral("Select Region"));
    task.AddSelectRect(QRect(10, 20, 300, 200), 0);
    // The same region again adds neither an entry nor an item. The newest region sits right after
    // the entry for selecting one and is chosen at once.
    task.AddSelectRect(QRect(10, 20, 300, 200), 0);
    QCOMPARE(NewTask::s_listRect.size(), 1);
    QCOMPARE(combo->count(), n + 2);
    QCOMPARE(combo->currentIndex(), n + 1);
    // Three more make four different regions, but only three are kept: 300 x 200, the oldest,
    // drops out of the list and of the combo box alike.
    task.AddSelectRect(QRect(0, 0, 100, 100), 0);
    task.AddSelectRect(QRect(0, 0, 200, 100), 0);
    task.AddSelectRect(QRect(0, 0, 400, 100), 0);
    QCOMPARE(NewTask::s_listRect.size(), 3);
    QCOMPARE(combo->count(), n + 4);
    // Newest first, so the items after the selecting entry read 400, 200 and 100 wide.
    QCOMPARE(NewTask::s_listRect.first().second, QRect(0, 0, 400, 100));
    QCOMPARE(combo->itemText(n + 1), QStringLiteral("400 x 100"));
    QCOMPARE(combo->itemText(n + 3), QStringLiteral("100 x 100"));
    // The list and the items stay in step in the next window, too.
    NewTask next;
    next.CreateSchedule(1);
    QCOMPARE(next.Form().combo_region->count(), n + 4);
    QCOMPARE(next.Form().combo_region->itemText(n + 2), QStringLiteral("200 x 100"));
    // An item is turned back into its region by position: the second recent item has to give the
    // second rectangle in the static list.
    next.Form().combo_region->setCurrentIndex(n + 2);
    CSchedule p;
    next.GetScheduleData(p);
    QCOMPARE(p.m_rect, QRect(0, 0, 200, 100));
    // A whole screen beyond the screens selects the first.
    next.AddSelectRect(QRect(), 7);
    QCOMPARE(next.Form().combo_region->currentIndex(), 0);
}

void tst_SchedulePage::editAndDuplicateFill()
{
    // The first start lies three days less an hour back, so the week's next run is four days and
    // an hour ahead.
    CSchedule p = plan("Weekly", 2, -3 * 86400 + 3600, 1800, "w");
    // The date here plays no part in the result: that an end time is set chooses the mode, and the
    // end shown is the recent start plus the duration of 1800 s.
    p.m_strEndTime = QStringLiteral("01/01/2030 10:00:00");
    p.m_enAfter = EN_AFTER_SLEEP;
    p.m_rect = QRect(5, 6, 70, 80);
    p.m_nIndex = 0;
    NewTask edit;
    edit.EditSchedule(p);
    QCOMPARE(edit.property("schedule_id").toString(), QStringLiteral("w"));
    QVERIFY(edit.Form().radio_time->isChecked());
    QCOMPARE(edit.Form().edit_start->dateTime(), p.GetRecentStartTime());
    QCOMPARE(edit.Form().edit_end->dateTime(), p.GetRecentStartTime().addSecs(1800));
    QCOMPARE(edit.Form().combo_repeat->currentIndex(), 2);
    QCOMPARE(edit.Form().combo_after->currentIndex(), 1);
    CSchedule back;
    edit.GetScheduleData(back);
    // The region comes back although the list of recent ones was empty when the window opened.
    QCOMPARE(back.m_rect, QRect(5, 6, 70, 80));
    QCOMPARE(back.m_strFile, QString());
    NewTask dup;
    dup.DuplicateSchedule(p);
    // A copy under the old id would be taken for the original when saved.
    QVERIFY(dup.property("schedule_id").toString() != QStringLiteral("w"));
    QCOMPARE(dup.Form().edit_name->text(), QStringLiteral("Weekly_Duplicated"));
    // The copy starts today at the original's time of day, not at the original's date or its next
    // run.
    QCOMPARE(dup.Form().edit_start->date(), QDate::currentDate());
    QCOMPARE(dup.Form().edit_start->time(), p.GetStartTime().time());
}

void tst_SchedulePage::createFillsDefaults()
{
    NewTask task;
    const QDateTime before = QDateTime::currentDateTime();
    task.CreateSchedule(4);
    QCOMPARE(task.Form().edit_name->text(), QStringLiteral("Task 5"));
    // Start is 600 s ahead and end 1500 s, which leaves the 15 minutes in the duration edit. Two
    // seconds are allowed for the clock moving on between the two readings.
    QVERIFY(qAbs(before.secsTo(task.Form().edit_start->dateTime()) - 600) <= 2);
    QVERIFY(qAbs(before.secsTo(task.Form().edit_end->dateTime()) - 1500) <= 2);
    QCOMPARE(task.Form().edit_duration->time(), QTime(0, 15));
    // Toggling to a duration takes the span of the two edits.
    task.Form().radio_duration->setChecked(true);
    QCOMPARE(task.Form().edit_duration->time(), QTime(0, 15));
    QVERIFY(task.Form().edit_duration->isVisibleTo(&task));
    // The wheel never changes the combo boxes.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // One notch down, which would take an ordinary combo box from item 0 to item 1.
    QApplication::sendEvent(task.Form().combo_repeat, &wheel);
    QCOMPARE(task.Form().combo_repeat->currentIndex(), 0);
}

void tst_SchedulePage::defaultNameSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << "English" << "Task 5";
    QTest::newRow("German") << "German" << "Aufgabe 5";
}

void tst_SchedulePage::defaultNameSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    PXApplication::s_instance->SetCurrentLanguage(language);
    // The language belongs to the whole process. The guard sets it back even when the comparison
    // fails and returns early.
    const auto back = qScopeGuard([] { PXApplication::s_instance->SetCurrentLanguage("English"); });
    NewTask task;
    // The name is made when the window is filled, so the language has to be set before this call.
    task.CreateSchedule(4);
    QCOMPARE(task.Form().edit_name->text(), name);
}

void tst_SchedulePage::escapeCancelsTheNewTask_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("open");
    // An empty focus leaves the keys where the window put them, in the name.
    QTest::newRow("as it opens") << "" << "";
    QTest::newRow("in the start") << "start" << "";
    QTest::newRow("on a list") << "repeat" << "";
    QTest::newRow("list open: it closes first") << "repeat" << "list";
    QTest::newRow("calendar open: it closes first") << "start" << "calendar";
}

// Escape through the X server, as a user presses it, cancels the window
// like its Cancel: nothing stored, the window and its mask gone. An open
// list or calendar takes the first Escape.
void tst_SchedulePage::escapeCancelsTheNewTask()
{
    QFETCH(QString, focus);
    QFETCH(QString, open);
    PageWindow page;
    page.window.activateWindow();
    // Keys sent through the X server go to the active window, so nothing may be pressed before
    // this one is active.
    QVERIFY(QTest::qWaitForWindowActive(&page.window, 20000));
    page.panel->SlotClickedAdd();
    NewTask* task = openTask(page.panel);
    QVERIFY(task);
    // The window takes the keys as it opens, in its name.
    QTRY_VERIFY(task->Form().edit_name->hasFocus());
    if (focus == "start" || focus == "repeat") {
        QWidget* target = focus == "start" ? static_cast<QWidget*>(task->Form().edit_start)
                                           : static_cast<QWidget*>(task->Form().combo_repeat);
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
    }
    // Tells only that xdotool ran without error. The key itself reaches the window later, so its
    // effect always has to be waited for.
    const auto key = [](const char* name) { return PxTest::runProgram("xdotool", {"key", name}, 20000).exitCode == 0; };
    if (open == "list") {
        task->Form().combo_repeat->showPopup();
        QTRY_VERIFY(task->Form().combo_repeat->view()->isVisible());
    } else if (open == "calendar") {
        // Its arrow, clicked.
        QDateTimeEdit* start = task->Form().edit_start;
        // Eight pixels in from the right edge, at half height. The point is mapped to the screen
        // because xdotool moves the real pointer.
        const QPoint arrow = start->mapToGlobal(QPoint(start->width() - 8, start->height() / 2));
        QVERIFY(PxTest::runProgram("xdotool", {"mousemove", QString::number(arrow.x()), QString::number(arrow.y()),
                                               "click", "1"}, 20000).exitCode == 0);
        QTRY_VERIFY(task->Form().edit_start->calendarWidget()->isVisible());
    }
    if (!open.isEmpty()) {
        QVERIFY(key("Escape"));
        // The expected result is that the task window stays, which cannot be waited for; the pause
        // gives a wrong close the time to happen.
        QTest::qWait(300);
        QVERIFY(openTask(page.panel));
    }
    QVERIFY(key("Escape"));
    QTRY_VERIFY(!page.panel->CurrentNewTask());
    QVERIFY(!page.window.findChild<QLabel*>(QStringLiteral("label_mask_no")));
    QCOMPARE(store()->GetScheduleCount(), 0);
}

// The macro supplies this test's main. The moc file is included below because the class with
// Q_OBJECT is defined in a source file and not in a header.
PX_APP_TEST_MAIN(tst_SchedulePage, "VornCapture")

#include "tst_schedulepage.moc"
