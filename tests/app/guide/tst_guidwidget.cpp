// The first-run guide: offered once per cache folder, three steps with
// their highlight and bubble, and texts that follow the language.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include "AppTestMain.h"
#include "ConfigManager.h"
#include "PXApplication.h"
#include "guide/BubbleGuidWidget.h"
#include "guide/GuidWidget.h"

class tst_GuidWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offeredOncePerCacheFolder();
    void threeStepsToGotIt();
    void skipClosesTheGuide();
    void languageChangeRetranslatesTheStep();

private:
    // The returned widget has no parent, so the caller owns it. Its 880 x 560 size is the one the
    // highlight rectangles in threeStepsToGotIt are checked at.
    QWidget* newMainView();
};

QWidget* tst_GuidWidget::newMainView()
{
    auto* view = new QWidget();
    view->resize(880, 560);
    view->show();
    return view;
}

void tst_GuidWidget::offeredOncePerCacheFolder()
{
    PxAppTest::freshUser();
    const QString ini = ConfigManager::getInstance()->CacheDirPath() + "/record/game.ini";
    QVERIFY(!QFileInfo::exists(ini));
    QVERIFY(GuidWidget::IsNeedShow());
    // A missing value would read as false, so true proves that the IsNeedShow call above wrote it.
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value("ShowGuid").toBool(), true);
    QVERIFY(!GuidWidget::IsNeedShow());
    QVERIFY(!GuidWidget::IsNeedShow());
}

void tst_GuidWidget::threeStepsToGotIt()
{
    QScopedPointer<QWidget> view(newMainView());
    // The QPointer turns null when the guide is deleted, which is how the end of the test sees the
    // close.
    QPointer<GuidWidget> guide = new GuidWidget(view.data());
    guide->setAttribute(Qt::WA_DeleteOnClose);
    guide->m_nSelectWidth = 130;
    guide->setGeometry(0, 0, view->width(), view->height());
    guide->show();
    QPointer<BubbleGuidWidget> bubble = guide->Bubble();
    QVERIFY(bubble);
    QCOMPARE(bubble->Step(), 1);
    // A QRect built from two points includes both corners, so this one is 48 wide and 168 high.
    QCOMPARE(guide->SelectRect(), QRect(QPoint(8, 42), QPoint(55, 209)));
    QVERIFY(!guide->IsEllipse());
    auto* next = bubble->findChild<QPushButton*>("button_ok");
    auto* text = bubble->findChild<QLabel*>("label_text");
    QVERIFY(next && text);
    QCOMPARE(next->text(), QString("Next (1/3)"));
    QCOMPARE(text->text(), QString("Select a recording mode here."));
    // The bubble sits right of the highlight, its arrow pointing left.
    QVERIFY(bubble->geometry().left() >= 60);

    QTest::mouseClick(next, Qt::LeftButton);
    // Both sides are 136 long (695 to 830 and 60 to 195), so the ellipse is a circle.
    QTRY_COMPARE(guide->SelectRect(), QRect(QPoint(695, 60), QPoint(830, 195)));
    QVERIFY(guide->IsEllipse());
    QCOMPARE(next->text(), QString("Next (2/3)"));
    QVERIFY(bubble->geometry().right() <= 700);

    QTest::mouseClick(next, Qt::LeftButton);
    // The width matches the m_nSelectWidth set above: 12 + 130 - 1 = 141.
    QTRY_COMPARE(guide->SelectRect(), QRect(QPoint(12, 222), QPoint(141, 253)));
    QCOMPARE(bubble->Step(), 3);
    QCOMPARE(next->text(), QString("Got It!"));
    QCOMPARE(text->text(), QString("Explore more features here."));
    QVERIFY(bubble->findChild<QLabel*>("label_skip")->isHidden());
    // Above the button, pointing down at it.
    QVERIFY(bubble->geometry().bottom() <= 222);

    QTest::mouseClick(next, Qt::LeftButton);
    QTRY_VERIFY(!guide);
    // The bubble has to go together with the guide.
    QVERIFY(!bubble);
}

void tst_GuidWidget::skipClosesTheGuide()
{
    QScopedPointer<QWidget> view(newMainView());
    QPointer<GuidWidget> guide = new GuidWidget(view.data());
    guide->setAttribute(Qt::WA_DeleteOnClose);
    guide->resize(view->size());
    guide->show();
    auto* skip = guide->Bubble()->findChild<QLabel*>("label_skip");
    QVERIFY(skip && skip->isVisible());
    emit skip->linkActivated("Skip");
    QTRY_VERIFY(!guide);
}

void tst_GuidWidget::languageChangeRetranslatesTheStep()
{
    QScopedPointer<QWidget> view(newMainView());
    auto* guide = new GuidWidget(view.data());
    guide->resize(view->size());
    guide->show();
    BubbleGuidWidget* bubble = guide->Bubble();
    // Moves to step 2 first, so the checks show that a language change keeps the current step and
    // does not go back to the first.
    bubble->SlotClickNext();
    auto* next = bubble->findChild<QPushButton*>("button_ok");
    PXApplication::s_instance->SetCurrentLanguage("German");
    QTRY_COMPARE(next->text(), QString("Weiter (2/3)"));
    QCOMPARE(bubble->findChild<QLabel*>("label_text")->text(), QString("Klicken Sie hier, um die Aufnahme zu starten."));
    // Checks the way back as well and leaves the application, which the tests share, in English.
    PXApplication::s_instance->SetCurrentLanguage("English");
    QTRY_COMPARE(next->text(), QString("Next (2/3)"));
}

PX_APP_TEST_MAIN(tst_GuidWidget, "tst_guidwidget")

#include "tst_guidwidget.moc"
