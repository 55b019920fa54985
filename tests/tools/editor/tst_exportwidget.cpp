// The editor's export panel and the screenshot tip.
#include "panel/CExportWidget.h"
#include "panel/CTipWidget.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

class TestExportWidget : public QObject
{
    Q_OBJECT

private slots:
    void start_and_progress();
    void cancel_asks_first();
    void close_button_on_each_page();
    void escape_closes_a_result_only();
    void language_change_leaves_the_question();
    void tip_removes_itself();
    void tip_stays_under_the_mouse();
    void tip_link_emits_and_removes();

private:
    static QPushButton* button(QWidget* w, const QString& text)
    {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == text && b->isVisible())
                return b;
        return nullptr;
    }
};

void TestExportWidget::start_and_progress()
{
    CExportWidget panel;
    panel.show();
    panel.SetExportProcess(50);
    panel.SetExportStart();
    QCOMPARE(panel.CurrentPage(), int(CExportWidget::PageProgress));
    QCOMPARE(panel.ProgressValue(), 0);
    QCOMPARE(panel.PercentText(), QString("(0%)"));
    panel.SetExportProcess(37);
    QCOMPARE(panel.PercentText(), QString("(37%)"));
    QCOMPARE(panel.ProgressValue(), 37);
    // Beyond 100 the label says so; the bar stays where it was.
    panel.SetExportProcess(130);
    QCOMPARE(panel.PercentText(), QString("(130%)"));
    QCOMPARE(panel.ProgressValue(), 37);
}

void TestExportWidget::cancel_asks_first()
{
    CExportWidget panel;
    panel.show();
    panel.SetExportStart();
    panel.SetExportProcess(20);
    QSignalSpy yes(&panel, SIGNAL(SignalClickedYes()));
    button(&panel, "Cancel")->click();
    QCOMPARE(panel.CurrentPage(), int(CExportWidget::PageConfirm));
    button(&panel, "NO")->click();
    QCOMPARE(panel.CurrentPage(), int(CExportWidget::PageProgress));
    QCOMPARE(panel.PercentText(), QString("(20%)"));
    button(&panel, "Cancel")->click();
    button(&panel, "Yes")->click();
    QCOMPARE(yes.count(), 1);
}

void TestExportWidget::close_button_on_each_page()
{
    CExportWidget panel;
    panel.show();
    QSignalSpy yes(&panel, SIGNAL(SignalClickedYes()));
    auto* close = panel.findChild<QPushButton*>("close_button");
    panel.SetExportStart();
    close->click();
    QCOMPARE(panel.CurrentPage(), int(CExportWidget::PageConfirm));
    close->click();
    QCOMPARE(panel.CurrentPage(), int(CExportWidget::PageProgress));
    panel.SetExportFailed();
    close->click();
    QVERIFY(panel.isHidden());
    panel.show();
    panel.SetExportSucess();
    close->click();
    QVERIFY(panel.isHidden());
    QCOMPARE(yes.count(), 0);

    // The failure page's Cancel hides too, Retry reports.
    QSignalSpy retry(&panel, SIGNAL(SignalClickedRetry()));
    panel.show();
    panel.SetExportFailed();
    button(&panel, "Retry")->click();
    QCOMPARE(retry.count(), 1);
    button(&panel, "Cancel")->click();
    QVERIFY(panel.isHidden());
}

void TestExportWidget::escape_closes_a_result_only()
{
    CExportWidget panel;
    panel.show();
    panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    panel.SetExportStart();
    QTest::keyClick(&panel, Qt::Key_Escape);
    QCOMPARE(panel.CurrentPage(), int(CExportWidget::PageProgress));
    QVERIFY(panel.isVisible());
    panel.SetExportFailed();
    QTest::keyClick(&panel, Qt::Key_Escape);
    QVERIFY(panel.isHidden());
    panel.show();
    panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    panel.SetExportSucess();
    QTest::keyClick(&panel, Qt::Key_Escape);
    QVERIFY(panel.isHidden());
}

void TestExportWidget::language_change_leaves_the_question()
{
    CExportWidget panel;
    panel.show();
    QTranslator german;
    QVERIFY(german.load(":/res/conf/qm/editor/German.qm"));
    QCoreApplication::installTranslator(&german);
    QTRY_VERIFY(button(&panel, "Abbrechen"));
    panel.SetExportFailed();
    QVERIFY(button(&panel, "Wiederholen"));
    panel.SetExportStart();
    button(&panel, "Abbrechen")->click();
    QVERIFY(button(&panel, "Yes"));
    QVERIFY(button(&panel, "NO"));
    QCoreApplication::removeTranslator(&german);
}

void TestExportWidget::tip_removes_itself()
{
    QWidget host;
    host.resize(400, 300);
    host.show();
    QPointer<CTipWidget> tip = new CTipWidget(&host);
    tip->SetText("Save to: /tmp/x/");
    tip->show();
    tip->StartShowAnimation();
    QVERIFY(tip->IsTimerActive());
    QTest::qWait(2500);
    QVERIFY(tip);
    QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 5000);
}

void TestExportWidget::tip_stays_under_the_mouse()
{
    QWidget host;
    host.resize(400, 300);
    host.show();
    QPointer<CTipWidget> tip = new CTipWidget(&host);
    tip->show();
    tip->StartShowAnimation();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(tip, &enter);
    QVERIFY(!tip->IsTimerActive());
    QTest::qWait(4000);
    QVERIFY(tip);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tip, &leave);
    QVERIFY(tip->IsTimerActive());
    QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 5000);
}

void TestExportWidget::tip_link_emits_and_removes()
{
    QPointer<CTipWidget> tip = new CTipWidget;
    QSignalSpy clicked(tip.data(), SIGNAL(SignalClickedLink()));
    QLabel* link = nullptr;
    for (QLabel* l : tip->findChildren<QLabel*>())
        if (l->text().contains("href"))
            link = l;
    QVERIFY(link);
    QVERIFY(link->text().contains("Open Folder >"));
    Q_EMIT link->linkActivated("folder");
    QCOMPARE(clicked.count(), 1);
    QTRY_VERIFY(tip.isNull());
}

QTEST_MAIN(TestExportWidget)
#include "tst_exportwidget.moc"
