// The pressed-key strip: a label per key-down, repeats folded, removal two
// seconds after key-up, mouse labels, and the overflow drop.
#include <QtTest>

#include "AppTestMain.h"
#include "keys/KeyWordLabel.h"
#include "keys/KeyWordWidget.h"

namespace {
constexpr unsigned long kA = 0x41;
constexpr unsigned long kB = 0x42;
constexpr unsigned long kC = 0x43;

QList<unsigned long> codes(const KeyWordWidget& strip)
{
    QList<unsigned long> list;
    for (KeyWordLabel* label : strip.Labels())
        list << label->KeyCode();
    return list;
}
}

class tst_KeyWordWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysMakeLabels();
    void keyUpRemovesAfterTwoSeconds();
    void mouseLabels_data();
    void mouseLabels();
    void overflowKeepsTwo();
    void clearLeavesVisibility();
};

void tst_KeyWordWidget::keysMakeLabels()
{
    KeyWordWidget strip;
    QVERIFY(!strip.isVisible());
    QCOMPARE(strip.minimumHeight(), 88);
    strip.AddKeyWord(true, kA);
    QVERIFY(strip.isVisible());
    strip.AddKeyWord(true, kA);   // a held key repeats its key-down
    QCOMPARE(codes(strip), QList<unsigned long>({ kA }));
    strip.AddKeyWord(true, kB);
    strip.AddKeyWord(true, kA);
    QCOMPARE(codes(strip), QList<unsigned long>({ kA, kB, kA }));
    QCOMPARE(strip.Labels()[0]->height(), 56);
    QCOMPARE(strip.Labels()[0]->alignment(), Qt::AlignCenter);

    // Key-up of a key with two held labels counts both down.
    strip.AddKeyWord(false, kA);
    QVERIFY(strip.Labels()[0]->IsKeyUp());
    QVERIFY(!strip.Labels()[1]->IsKeyUp());
    QVERIFY(strip.Labels()[2]->IsKeyUp());
    // The newest label is A, counting down: a key-down of A makes no label.
    strip.AddKeyWord(true, kA);
    QCOMPARE(strip.Labels().size(), 3);
}

void tst_KeyWordWidget::keyUpRemovesAfterTwoSeconds()
{
    KeyWordWidget strip;
    strip.AddKeyWord(true, kA);
    strip.AddKeyWord(true, kB);
    QElapsedTimer clock;
    clock.start();
    strip.AddKeyWord(false, kA);
    QTest::qWait(1000);
    // A second key-up does not restart the countdown.
    strip.AddKeyWord(false, kA);
    QTRY_COMPARE_WITH_TIMEOUT(codes(strip), QList<unsigned long>({ kB }), 5000);
    QVERIFY(clock.elapsed() >= 1900);   // a coarse timer may fire 5 % early
    QVERIFY2(clock.elapsed() < 2900, "the second key-up restarted the countdown");
    QVERIFY(strip.isVisible());
    // A held key keeps its label.
    QTest::qWait(2500);
    QCOMPARE(strip.Labels().size(), 1);
    strip.AddKeyWord(false, kB);
    QTRY_VERIFY_WITH_TIMEOUT(strip.Labels().isEmpty(), 5000);
    QTRY_VERIFY(!strip.isVisible());
}

void tst_KeyWordWidget::mouseLabels_data()
{
    QTest::addColumn<uint>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("left") << 1u << "Left";
    QTest::newRow("right") << 2u << "Right";
    QTest::newRow("middle") << 4u << "Scroll Wheel";
    QTest::newRow("wheel up") << 8u << "Scroll Wheel Up";
    QTest::newRow("wheel down") << 16u << "Scroll Wheel Down";
    QTest::newRow("left and right") << 3u << "";
    QTest::newRow("none") << 0u << "";
}

void tst_KeyWordWidget::mouseLabels()
{
    QFETCH(uint, button);
    QFETCH(QString, text);
    KeyWordWidget strip;
    strip.AddMouseClick(button);
    if (text.isEmpty()) {
        QVERIFY(strip.Labels().isEmpty());
        QVERIFY(!strip.isVisible());
        return;
    }
    QCOMPARE(strip.Labels().size(), 1);
    QCOMPARE(strip.Labels()[0]->text(), text);
    QVERIFY(strip.Labels()[0]->IsKeyUp());
    QVERIFY(strip.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(strip.Labels().isEmpty(), 5000);
}

void tst_KeyWordWidget::overflowKeepsTwo()
{
    KeyWordWidget strip;
    // Room for two labels: 16 + 52 + 12 + 52 + 16.
    strip.setFixedWidth(150);
    strip.AddKeyWord(true, kA);
    strip.AddKeyWord(true, kB);
    QTest::qWait(300);
    QCOMPARE(codes(strip), QList<unsigned long>({ kA, kB }));
    strip.AddKeyWord(true, kC);
    QCOMPARE(strip.Labels().size(), 3);
    QTRY_COMPARE(codes(strip), QList<unsigned long>({ kB, kC }));
    // Two left and still overflowing: nothing more is dropped.
    strip.RemoveFirstOne();
    QCOMPARE(strip.Labels().size(), 2);

    KeyWordWidget wide;
    wide.setFixedWidth(1200);
    for (unsigned long key : { kA, kB, kC })
        wide.AddKeyWord(true, key);
    QTest::qWait(300);
    QCOMPARE(wide.Labels().size(), 3);
}

void tst_KeyWordWidget::clearLeavesVisibility()
{
    KeyWordWidget strip;
    strip.AddKeyWord(true, kA);
    strip.AddMouseClick(1);
    QVERIFY(strip.isVisible());
    strip.ClearWord();
    QVERIFY(strip.Labels().isEmpty());
    QVERIFY(strip.isVisible());
    QTest::qWait(2500);   // the click label's timer went with it
    QVERIFY(strip.isVisible());
}

PX_APP_TEST_MAIN(tst_KeyWordWidget, "tst_keywordwidget")
#include "tst_keywordwidget.moc"
