// The main view's side of the recording plans: the schedule page and the
// timers it owns, the countdown in the title bar, a plan's start that finds
// the program busy, a plan recorded through the screen page, the picker hiding the view, and the
// question before quitting.
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include "AppTestMain.h"
#include "CRedDotCheckBox.h"
#include "PXApplication.h"
#include "PxTestEnv.h"
#include "ScheduleModalAnswer.h"
#include "record/ScreenRecordPanel.h"
#include "schedule/CScheduleHandler.h"
#include "schedule/CScheduleManager.h"
#include "schedule/page/SchedulePanel.h"
#include "settings/CSettingManager.h"
#include "shell/mainview/MainView.h"
#include "widgets/CountDownWidget.h"

namespace {
CSchedule onePlan(const QString& name, int aheadSecs, int duration = 60)
{
    CSchedule p;
    p.m_strId = name;
    p.m_strTaskName = name;
    p.SetStartTime(EN_REPEAT_NEVER, QDateTime::currentDateTime().addSecs(aheadSecs));
    p.m_nDuration = duration;
    return p;
}

CScheduleHandler* store()
{
    return CScheduleHandler::getInstance();
}
}

class tst_MainViewSchedule : public QObject
{
    Q_OBJECT

public slots:
    void openUrl(const QUrl&) {}

private slots:
    void initTestCase();
    void init();
    void pageAndManagerAreThere();
    void countdownLabels();
    void pageChangeReevaluates();
    void busyStartIsNotRecorded();
    void planRecordsThroughTheScreenPanel();
    void pickerHidesView();
    void quitQuestion_data();
    void quitQuestion();

private:
    std::unique_ptr<MainView> m_view;
    QLabel* m_time = nullptr;
    QLabel* m_progress = nullptr;
};

void tst_MainViewSchedule::initTestCase()
{
    // The first-start page the main view opens ends here, not in a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    m_view = std::make_unique<MainView>();
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_progress = m_view->findChild<QLabel*>(QStringLiteral("label_progress"));
    QVERIFY(m_progress);
    for (QLabel* label : m_view->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("11:56:20"))
            m_time = label;
    QVERIFY(m_time);
}

void tst_MainViewSchedule::init()
{
    store()->DeleteAllSchedule();
    m_view->GetScheduleManager()->Contains24hSchedule();
    m_view->show();
}

void tst_MainViewSchedule::pageAndManagerAreThere()
{
    QVERIFY(m_view->GetScheduleManager());
    QCOMPARE(m_view->GetScheduleManager()->parent(), m_view.get());
    QCOMPARE(m_view->Form().stack_page->widget(2), m_view->GetSchedulePanel());
    QVERIFY(!m_progress->isVisible());
}

void tst_MainViewSchedule::countdownLabels()
{
    m_view->SlotShowCountCountDown(QStringLiteral("Daily"), QStringLiteral("5 mins"));
    QVERIFY(m_time->isVisible() && m_progress->isVisible());
    QCOMPARE(m_time->text(), QStringLiteral("5 mins"));
    QCOMPARE(m_time->toolTip(),
             QStringLiteral("Your scheduled recording task, Daily, will auto-start after the countdown ends"));
    m_view->SlotShowCountCountDown(QString(), QString());
    QVERIFY(!m_time->isVisible() && !m_progress->isVisible());
    QCOMPARE(m_progress->toolTip(), QString());
}

void tst_MainViewSchedule::pageChangeReevaluates()
{
    // A plan stored behind the timers' back is found once the page is shown.
    store()->AddSchedule(onePlan(QStringLiteral("Soon"), 2 * 3600));
    QVERIFY(!m_time->isVisible());
    m_view->Form().chk_schedule->click();
    QTRY_VERIFY(m_time->isVisible());
    QCOMPARE(m_time->text(), QStringLiteral("1 hours"));
    // Clearing it through the page clears the countdown.
    ModalAnswer answer(QStringLiteral("button_ok"));
    m_view->GetSchedulePanel()->Form().button_clear->click();
    QTRY_VERIFY(!m_time->isVisible());
    m_view->Form().chk_schedule->click();
}

void tst_MainViewSchedule::busyStartIsNotRecorded()
{
    store()->AddSchedule(onePlan(QStringLiteral("Busy"), 3));
    CScheduleManager* manager = m_view->GetScheduleManager();
    QVERIFY(manager->Contains24hSchedule());
    CountDownWidget::m_bOpen = true;   // another recording's countdown runs
    ModalAnswer answer(QStringLiteral("button_ok"));
    QString output = QStringLiteral("stale");
    m_view->SlotStartScheduleRecord(QStringLiteral("Busy"), QRect(), 0, output);
    CountDownWidget::m_bOpen = false;
    QCOMPARE(output, QString());
    // The message is the box's text, with an OK button.
    QTRY_COMPARE(answer.text, QStringLiteral("The scheduled recording task, Busy, was not started because another "
                                             "recording or tool was running."));
    // The occurrence is over: a one-off plan expires, nothing was recorded.
    QCOMPARE(int(store()->GetSchedule(0).m_enState), int(EN_STATE_EXPIRED));
    QCOMPARE(store()->GetSchedule(0).m_strFile, QString());
    QVERIFY(m_view->isVisible());
}

void tst_MainViewSchedule::planRecordsThroughTheScreenPanel()
{
    if (!PxTest::hasDisplay() || !PxTest::hasPulse())
        QSKIP("needs the test session's display and sound server");
    CSettingManager* settings = CSettingManager::getInstance();
    settings->m_generalMap[QStringLiteral("Disable_Countdown")] = true;
    // The whole keyboard over the plan's recording, as over one the user
    // starts.
    settings->m_recordMap[QStringLiteral("Keyboard_Switch_On")] = true;
    settings->m_keyboardMap[QStringLiteral("Show_Clicks")] = false;
    settings->m_keyboardMap[QStringLiteral("Full_Keys")] = true;
    auto keyboardShown = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("FullKeyPanel") && w->isVisible())
                return true;
        return false;
    };
    // A whole-screen plan of 3 s a few seconds ahead, on a screen index
    // beyond the last: the timers start and stop it by themselves.
    CSchedule plan = onePlan(QStringLiteral("Daily"), 4, 3);
    plan.m_nIndex = 5;
    store()->AddSchedule(plan);
    QVERIFY(m_view->GetScheduleManager()->Contains24hSchedule());
    ScreenRecordPanel* panel = nullptr;
    for (ScreenRecordPanel* p : m_view->findChildren<ScreenRecordPanel*>())
        if (p->Mode() == ScreenRecordPanel::ModeScreen)
            panel = p;
    QVERIFY(panel);
    QList<bool> marks;
    const QMetaObject::Connection mark = connect(panel, &ScreenRecordPanel::SignalStopRecordScreen, this,
                                                 [&](bool) { marks.append(panel->m_bSchedule); });
    QTRY_VERIFY_WITH_TIMEOUT(panel->RecordWidget(), 30000);
    QVERIFY(panel->m_bSchedule);
    QVERIFY(!m_view->isVisible());
    QVERIFY(keyboardShown());
    QTRY_VERIFY_WITH_TIMEOUT(!panel->RecordWidget(), 30000);
    QVERIFY(!keyboardShown());
    settings->m_recordMap[QStringLiteral("Keyboard_Switch_On")] = false;
    settings->m_keyboardMap[QStringLiteral("Show_Clicks")] = true;
    CSettingManager::getInstance()->m_generalMap.remove(QStringLiteral("Disable_Countdown"));
    disconnect(mark);
    QCOMPARE(marks, QList<bool>{ true });
    QVERIFY(!panel->m_bSchedule);
    // The plan's occurrence is over and names the file it made.
    QCOMPARE(int(store()->GetSchedule(0).m_enState), int(EN_STATE_EXPIRED));
    const QString output = store()->GetSchedule(0).m_strFile;
    QVERIFY2(QRegularExpression("/video/Daily_\\d{8}_\\d{6}\\.mp4$").match(output).hasMatch(),
             qPrintable(output));
    QVERIFY(output.startsWith(CSettingManager::getInstance()->GetOutputPath()));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(output).isFile(), 60000);
    const double d = PxTest::probeDuration(PxTest::probe(output));
    QVERIFY2(d > 2.0 && d < 6.0, qPrintable(QString::number(d)));
    QTRY_VERIFY(m_view->isVisible());
}

void tst_MainViewSchedule::pickerHidesView()
{
    emit m_view->GetSchedulePanel()->SignalScheduleSelectRect(true);
    QVERIFY(!m_view->isVisible());
    emit m_view->GetSchedulePanel()->SignalScheduleSelectRect(false);
    QVERIFY(m_view->isVisible());
}

void tst_MainViewSchedule::quitQuestion_data()
{
    QTest::addColumn<int>("ahead");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("quit");
    QTest::newRow("no plan near") << 3 * 86400 << "NO" << 0 << true;
    QTest::newRow("exit") << 2 * 3600 << "Exit Program" << 1 << true;
    QTest::newRow("no") << 2 * 3600 << "NO" << 1 << false;
}

void tst_MainViewSchedule::quitQuestion()
{
    QFETCH(int, ahead);
    QFETCH(QString, button);
    QFETCH(int, boxes);
    QFETCH(bool, quit);
    store()->AddSchedule(onePlan(QStringLiteral("Later"), ahead));
    // Both buttons are of the cancel kind: the answer picks by caption.
    ModalAnswer answer(button);
    const bool result = m_view->CheckRecordSchedule();
    QCOMPARE(answer.boxes, boxes);
    if (boxes)
        QVERIFY(answer.text.startsWith(QStringLiteral("Detected a scheduled recording task in the next 24 hours.")));
    QCOMPARE(result, quit);
}

PX_APP_TEST_MAIN(tst_MainViewSchedule, "VornCapture")

#include "tst_mainviewschedule.moc"
