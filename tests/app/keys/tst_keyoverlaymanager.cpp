// Which overlays a recording shows and where: the corner rectangle, the
// choice from the keyboard settings, the strip above the region's bottom.
#include <QScreen>
#include <QtTest>

#include "AppTestMain.h"
#include "keys/FullKeyPanel.h"
#include "keys/GameKeyPanel.h"
#include "keys/KeyOverlayManager.h"
#include "keys/KeyWordWidget.h"
#include "keys/MousePanel.h"

class tst_KeyOverlayManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cornerRect_data();
    void cornerRect();
    void picturesFollowTheChoice();
    void stripWaitsForItsFirstLabel();
};

void tst_KeyOverlayManager::cornerRect_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("screens");
    QTest::addColumn<QRect>("expected");
    const QRect hd(0, 0, 1920, 1080);
    // Never larger than its own size; kept 39 above the screens' bottom.
    QTest::newRow("mouse, whole screen") << 3 << hd << QSize(160, 240) << QSize(48, 72) << hd
                                         << QRect(1760, 800, 160, 240);
    QTest::newRow("keyboard, a quarter of the width")
        << 2 << hd << QSize(606, 250) << QSize(121, 50) << hd << QRect(0, 842, 480, 198);
    QTest::newRow("small region: the minimum, aspect kept")
        << 2 << QRect(100, 100, 200, 100) << QSize(606, 250) << QSize(121, 50) << hd
        << QRect(100, 150, 125, 50);
    QTest::newRow("top right") << 1 << QRect(100, 100, 800, 800) << QSize(160, 240) << QSize(48, 72)
                               << hd << QRect(767, 100, 133, 200);
    QTest::newRow("another value: the origin") << 7 << QRect(100, 100, 800, 800) << QSize(160, 240)
                                               << QSize(48, 72) << hd << QRect(100, 100, 133, 200);
    QTest::newRow("screens left of the primary")
        << 3 << QRect(1920, 0, 1920, 1080) << QSize(160, 240) << QSize(48, 72)
        << QRect(-1920, 0, 3840, 1080) << QRect(1760, 800, 160, 240);
}

void tst_KeyOverlayManager::cornerRect()
{
    QFETCH(int, corner);
    QFETCH(QRect, region);
    QFETCH(QSize, size);
    QFETCH(QSize, minimum);
    QFETCH(QRect, screens);
    QFETCH(QRect, expected);
    QCOMPARE(AdjustPanelPos(corner, region, size, minimum, screens), expected);
}

void tst_KeyOverlayManager::picturesFollowTheChoice()
{
    KeyOverlayManager overlays;
    const QRect region(0, 0, 1280, 720);
    KeyOverlayChoice choice;
    choice.fullKeys = true;
    choice.mouse = true;
    overlays.ShowKeykoardPanel(true, region, choice);
    QVERIFY(overlays.FullKeys() && overlays.FullKeys()->isVisible());
    QVERIFY(overlays.Mouse() && overlays.Mouse()->isVisible());
    QVERIFY(!overlays.GameKeys());
    QVERIFY(!overlays.Strip());
    const QRect screens = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(overlays.FullKeys()->geometry(),
             AdjustPanelPos(2, region, QSize(606, 250), QSize(121, 50), screens));
    QCOMPARE(overlays.Mouse()->geometry(),
             AdjustPanelPos(3, region, QSize(160, 240), QSize(48, 72), screens));

    // Switched to the game keys: only one keyboard shows.
    choice.fullKeys = false;
    choice.mouse = false;
    overlays.ShowKeykoardPanel(true, region, choice);
    QVERIFY(overlays.GameKeys() && overlays.GameKeys()->isVisible());
    QVERIFY(!overlays.FullKeys()->isVisible());
    QVERIFY(overlays.Mouse()->isVisible());   // not asked for: left as it was
    // The stop: hidden, geometry unchanged.
    const QRect before = overlays.GameKeys()->geometry();
    overlays.ShowKeykoardPanel(false, QRect(), choice);
    QVERIFY(!overlays.GameKeys()->isVisible());
    QCOMPARE(overlays.GameKeys()->geometry(), before);
    overlays.HideAll();
    QVERIFY(!overlays.Mouse()->isVisible());

    // No key or click reaches a hidden overlay.
    overlays.SlotMouseClicked(MousePanel::Left);
    QVERIFY(!overlays.Mouse()->IsPressed());
}

void tst_KeyOverlayManager::stripWaitsForItsFirstLabel()
{
    KeyOverlayManager overlays;
    KeyOverlayChoice choice;
    choice.showClicks = true;
    choice.mouse = true;
    const QRect region(100, 50, 900, 600);
    overlays.ShowKeykoardPanel(true, region, choice);
    KeyWordWidget* strip = overlays.Strip();
    QVERIFY(strip);
    QVERIFY(!overlays.FullKeys() && !overlays.GameKeys() && !overlays.Mouse());
    QVERIFY(!strip->isVisible());
    QCOMPARE(strip->width(), 900);
    const QRect screens = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(strip->pos(), QPoint(100, qMin(region.bottom() - 88, screens.height() - 1 - 127)));

    overlays.SlotKeyboardClicked(true, 0x41);
    QVERIFY(strip->isVisible());
    overlays.SlotMouseClicked(1);
    QCOMPARE(strip->Labels().size(), 2);
    // Before each recording the strip starts empty and hidden.
    overlays.ShowKeykoardPanel(true, region, choice);
    QVERIFY(strip->Labels().isEmpty());
    QVERIFY(!strip->isVisible());
    // Clicks go to the strip only while "Mouse_Clicks" is on.
    choice.mouse = false;
    overlays.ShowKeykoardPanel(true, region, choice);
    overlays.SlotMouseClicked(1);
    QVERIFY(strip->Labels().isEmpty());
}

PX_APP_TEST_MAIN(tst_KeyOverlayManager, "tst_keyoverlaymanager")
#include "tst_keyoverlaymanager.moc"
