// Which overlays a recording shows and where: the choice from the keyboard
// settings, the corners of the region, the strip above the region's bottom.
#include <QScreen>
#include <QtTest>

#include "AppTestMain.h"
#include "keys/FullKeyPanel.h"
#include "keys/GameKeyPanel.h"
#include "keys/KeyOverlayManager.h"
#include "keys/KeyWordWidget.h"
#include "keys/MousePanel.h"
#include "shell/mainview/MainView.h"

class tst_KeyOverlayManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picturesFollowTheChoice();
    void stripWaitsForItsFirstLabel();
};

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
