// The busy indicator over a page: one mask, one running time-out, and the
// stop by itself when the time-out comes.
#include <QLabel>
#include <QMovie>
#include <QTimer>
#include <QtTest>

#include "AppTestMain.h"
#include "PXApplication.h"
#include "widgets/LoadBox.h"

class tst_LoadBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startTwiceKeepsOneMaskAndTheFirstTimeOut();
    void maskKeepsItsFirstName();
    void adjustCentresOnlyWhileShown();
    void stopAndTimeOut();
};

// A repeated StartLoad while loading must not stack a second mask or extend the wait.
void tst_LoadBox::startTwiceKeepsOneMaskAndTheFirstTimeOut()
{
    QWidget page;
    page.resize(600, 400);
    auto* box = new LoadBox(&page);
    page.show();
    box->show();
    box->StartLoad(&page, true);
    QVERIFY(box->Movie()->isValid());
    QCOMPARE(box->Movie()->state(), QMovie::Running);
    QVERIFY(box->TimeOut()->isActive());
    QCOMPARE(box->TimeOut()->interval(), LoadBox::kTimeOutMs);
    const int left = box->TimeOut()->remainingTime();
    QTest::qWait(300);
    box->StartLoad(&page, true);
    QCOMPARE(page.findChildren<QLabel*>("label_mask_ex").size(), 1);
    QCOMPARE(box->Movie()->state(), QMovie::Running);
    // A restarted time-out would be back near kTimeOutMs. After the 300 ms wait at least 200 ms
    // must have gone, which leaves 100 ms of slack for timer accuracy.
    QVERIFY(box->TimeOut()->remainingTime() <= left - 200);
}

// The flag picks the name, label_mask_ex for true and label_mask_no for false, but only at the
// first start. StopLoad keeps the mask, so the later true changes nothing.
void tst_LoadBox::maskKeepsItsFirstName()
{
    QWidget page;
    // Declared after the page so that it is destroyed first; otherwise the page would delete a
    // child that lives on the stack.
    LoadBox box(&page);
    box.StartLoad(&page, false);
    box.StopLoad();
    box.StartLoad(&page, true);
    QCOMPARE(box.Mask()->objectName(), QString("label_mask_no"));
    QVERIFY(page.findChildren<QLabel*>("label_mask_ex").isEmpty());
}

void tst_LoadBox::adjustCentresOnlyWhileShown()
{
    QWidget page;
    // The odd height makes the rounding count: (401 - 112) / 2 is 144.
    page.resize(600, 401);
    auto* box = new LoadBox(&page);
    page.show();
    box->hide();
    box->StartLoad(&page, false);
    box->move(5, 5);
    box->AdjustParentSize();   // the box itself is hidden
    QCOMPARE(box->pos(), QPoint(5, 5));

    box->show();
    box->AdjustParentSize();
    QCOMPARE(box->size(), QSize(80, 112));
    QCOMPARE(box->pos(), QPoint((600 - 80) / 2, (401 - 112) / 2));
    QCOMPARE(box->Mask()->geometry(), QRect(0, 0, 600, 401));
    page.resize(800, 600);
    box->AdjustParentSize();
    // (800 - 80) / 2 is 360 and (600 - 112) / 2 is 244, so the box is centred anew on each call.
    QCOMPARE(box->pos(), QPoint(360, 244));
    QCOMPARE(box->Mask()->size(), QSize(800, 600));
}

void tst_LoadBox::stopAndTimeOut()
{
    QWidget page;
    auto* box = new LoadBox(&page);
    page.show();
    box->show();
    box->StartLoad(&page, false);
    box->StopLoad();
    QVERIFY(box->Mask()->isHidden());
    QCOMPARE(box->Movie()->state(), QMovie::NotRunning);
    QVERIFY(!box->TimeOut()->isActive());

    box->StartLoad(&page, false);
    // A start after a stop brings the mask back.
    QVERIFY(!box->Mask()->isHidden());
    // The file never arrives: the three minutes are cut short here.
    box->TimeOut()->start(1);
    QTRY_VERIFY(box->isHidden());
    QVERIFY(box->Mask()->isHidden());
    QCOMPARE(box->Movie()->state(), QMovie::NotRunning);
    QVERIFY(!box->TimeOut()->isActive());
}

PX_APP_TEST_MAIN(tst_LoadBox, "tst_loadbox")

#include "tst_loadbox.moc"
