#include <QtTest>

#include <QLineEdit>
#include <QPushButton>

#include "AppTestMain.h"
#include "region/CCustomBox.h"

// The custom size dialog: the aspect lock, what it remembers, and what it
// refuses. The remembered values live for the process, so the cases run in
// order.
class tst_CCustomBox : public QObject
{
    Q_OBJECT

private slots:
    void firstOpeningShowsTheScreen();
    void lockKeepsTheRatio();
    void confirmedValuesAreRemembered();
    void cancelKeepsThem();
    void refusesNegativeAndZero_data();
    void refusesNegativeAndZero();
    void lockWithAZeroSide();
};

namespace {
void type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}
}

void tst_CCustomBox::firstOpeningShowsTheScreen()
{
    CCustomBox box;
    box.SetCustomSize(QSize(2880, 1800));
    QCOMPARE(box.WidthEdit()->text(), QStringLiteral("2880"));
    QCOMPARE(box.HeightEdit()->text(), QStringLiteral("1800"));
    QVERIFY(!box.KeepButton()->isChecked());
    QCOMPARE(box.KeepButton()->toolTip(), QStringLiteral("Lock aspect ratio"));
}

void tst_CCustomBox::lockKeepsTheRatio()
{
    CCustomBox box;
    box.show();
    box.SetCustomSize(QSize(1920, 1080));
    QTest::mouseClick(box.KeepButton(), Qt::LeftButton);
    QCOMPARE(box.KeepButton()->toolTip(), QStringLiteral("Unlock aspect ratio"));
    type(box.WidthEdit(), QStringLiteral("1000"));
    QCOMPARE(box.HeightEdit()->text(), QStringLiteral("562"));
    box.SetCustomSize(QSize(1920, 1080));                  // lock off: none confirmed yet
    QTest::mouseClick(box.KeepButton(), Qt::LeftButton);   // on, 1920 / 1080 again
    type(box.HeightEdit(), QStringLiteral("720"));
    QCOMPARE(box.WidthEdit()->text(), QStringLiteral("1280"));
    // Unlocked, a field changes alone.
    QTest::mouseClick(box.KeepButton(), Qt::LeftButton);
    type(box.WidthEdit(), QStringLiteral("500"));
    QCOMPARE(box.HeightEdit()->text(), QStringLiteral("720"));
}

void tst_CCustomBox::confirmedValuesAreRemembered()
{
    {
        CCustomBox box;
        box.SetCustomSize(QSize(1920, 1080));
        box.WidthEdit()->setText(QStringLiteral("1280"));
        box.HeightEdit()->setText(QStringLiteral("720"));
        box.KeepButton()->setChecked(true);
        box.accept();
        QCOMPARE(box.GetCustomSize(), QSize(1280, 720));
    }
    CCustomBox next;
    next.SetCustomSize(QSize(2880, 1800));
    QCOMPARE(next.WidthEdit()->text(), QStringLiteral("1280"));
    QCOMPARE(next.HeightEdit()->text(), QStringLiteral("720"));
    QVERIFY(next.KeepButton()->isChecked());
    QCOMPARE(next.KeepButton()->toolTip(), QStringLiteral("Unlock aspect ratio"));
}

void tst_CCustomBox::cancelKeepsThem()
{
    {
        CCustomBox box;
        box.show();
        box.SetCustomSize(QSize(1920, 1080));
        box.WidthEdit()->setText(QStringLiteral("640"));
        QTest::mouseClick(box.CancelButton(), Qt::LeftButton);
        QCOMPARE(box.result(), int(QDialog::Rejected));
    }
    CCustomBox next;
    next.SetCustomSize(QSize(1920, 1080));
    QCOMPARE(next.WidthEdit()->text(), QStringLiteral("1280"));
}

void tst_CCustomBox::refusesNegativeAndZero_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("okEnabled");
    QTest::newRow("negative") << "-5" << "5" << true;
    QTest::newRow("zero") << "0" << "0" << false;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("too large") << "20000" << "20000" << false;
    QTest::newRow("largest") << "16384" << "16384" << true;
}

void tst_CCustomBox::refusesNegativeAndZero()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, okEnabled);
    CCustomBox box;
    box.show();
    box.SetCustomSize(QSize(1920, 1080));
    box.KeepButton()->setChecked(false);
    box.SlotKeepClicked();
    type(box.WidthEdit(), typed);
    QCOMPARE(box.WidthEdit()->text(), shown);
    QCOMPARE(box.OkButton()->isEnabled(), okEnabled);
}

void tst_CCustomBox::lockWithAZeroSide()
{
    CCustomBox box;
    box.show();
    box.SetCustomSize(QSize(1920, 1080));
    box.KeepButton()->setChecked(false);
    box.SlotKeepClicked();
    type(box.HeightEdit(), QString());
    // No ratio without both sides: the lock does not take.
    QTest::mouseClick(box.KeepButton(), Qt::LeftButton);
    QVERIFY(!box.KeepButton()->isChecked());
    QCOMPARE(box.KeepButton()->toolTip(), QStringLiteral("Lock aspect ratio"));
    type(box.WidthEdit(), QStringLiteral("800"));
    QCOMPARE(box.HeightEdit()->text(), QString());
    QVERIFY(!box.OkButton()->isEnabled());
    type(box.HeightEdit(), QStringLiteral("600"));
    QVERIFY(box.OkButton()->isEnabled());
    QTest::mouseClick(box.KeepButton(), Qt::LeftButton);
    QVERIFY(box.KeepButton()->isChecked());
    type(box.WidthEdit(), QStringLiteral("400"));
    QCOMPARE(box.HeightEdit()->text(), QStringLiteral("300"));
}

PX_APP_TEST_MAIN(tst_CCustomBox, "tst_ccustombox")
#include "tst_ccustombox.moc"
