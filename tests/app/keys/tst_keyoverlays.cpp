// The keyboard and mouse overlays: the scene each draws, its stretch over
// the window, the mouse buttons and wheel arrows, and the fade.
#include <QGraphicsRectItem>
#include <QGraphicsSvgItem>
#include <QSvgRenderer>
#include <QPushButton>
#include <QtTest>

#include "AppTestMain.h"
#include "keys/FullKeyPanel.h"
#include "keys/GameKeyPanel.h"
#include "keys/MousePanel.h"
#include "screenshot/SnapGraphicsView.h"

// Tests the keyboard and mouse overlays directly, without a recording. The first tests read each
// panel's scene for item positions, sizes and valid pictures, and one resizes each panel to check
// that the view's transform follows. The rest feed button states and enter or leave events and
// watch the opacity, which rests at 0.5, goes to 1.0 on a press or under the pointer, and fades
// back later. Because of those delays several tests run for seconds and compare elapsed times with
// some slack for coarse timers.
class tst_KeyOverlays : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fullKeyboardRows();
    void gameKeysAndMousePictures();
    void resizeStretchesTheScene_data();
    void resizeStretchesTheScene();
    void buttonsDownAndRelease();
    void wheelStepShowsThenFades();
    void hoverKeepsFullOpacity();
    void closeHidesOnly();
};

void tst_KeyOverlays::fullKeyboardRows()
{
    FullKeyPanel panel;
    QCOMPARE(panel.size(), QSize(606, 250));
    // A fifth of the full size: 606 / 5 is cut to 121, and 250 / 5 = 50.
    QCOMPARE(panel.minimumSize(), QSize(121, 50));
    QCOMPARE(panel.WindowsOpacity(), 0.5);
    const auto& keys = panel.KeyItems();
    QCOMPARE(keys.size(), 73);
    // Maps each row's y to the right edge of its furthest key, while rowStarts takes the y of each
    // key at x 0, in list order.
    QMap<int, int> rowEnds;
    QList<int> rowStarts;
    for (QGraphicsRectItem* key : keys) {
        const int y = int(key->pos().y());
        if (key->pos().x() == 0)
            rowStarts << y;
        rowEnds[y] = qMax(rowEnds.value(y), int(key->pos().x() + key->rect().width()));
        QCOMPARE(key->rect().height(), 40.0);
    }
    // Rows are 42 apart, a 40 high key and a gap of 2. Six rows make 6 * 40 + 5 * 2 = 250, the
    // panel's height. A row with two keys at x 0, or with none, would break this list.
    QCOMPARE(rowStarts, QList<int>({ 0, 42, 84, 126, 168, 210 }));
    for (int end : rowEnds)
        QCOMPARE(end, 606);
    // Tab starts the third row although Back ends the second at 606 + 2.
    QCOMPARE(keys[27]->pos(), QPointF(0, 84));
    QCOMPARE(keys[27]->rect().width(), 50.0);
    // value(0) gives null for a key without children, and the cast keeps it null for the check
    // below. The cast relies on the legend being the key's first child.
    auto* legend = static_cast<QGraphicsSimpleTextItem*>(keys[27]->childItems().value(0));
    QVERIFY(legend);
    QCOMPARE(legend->text(), QStringLiteral("Tab"));
    // Index 13 is the first key of the second row, and the 14 keys of that row lead to Tab at 27.
    auto* tilde = static_cast<QGraphicsSimpleTextItem*>(keys[13]->childItems().value(0));
    QCOMPARE(tilde->text(), QStringLiteral("~\n`"));
    QCOMPARE(keys[69]->rect().width(), 250.0);   // Space
}

void tst_KeyOverlays::gameKeysAndMousePictures()
{
    GameKeyPanel keys;
    QCOMPARE(keys.size(), QSize(520, 296));
    QCOMPARE(keys.NormalItems().size(), 12);
    QCOMPARE(keys.ClickItems().size(), 12);
    QCOMPARE(keys.NormalItems()[6]->pos(), QPointF(100, 100));    // a
    QCOMPARE(keys.NormalItems()[11]->pos(), QPointF(100, 200));   // space
    // The two lists run in parallel: the same index is one key, released in the first and pressed
    // in the second. At the start only the released pictures show.
    for (int i = 0; i < 12; ++i) {
        QVERIFY(keys.NormalItems()[i]->isVisible());
        QVERIFY(!keys.ClickItems()[i]->isVisible());
        QVERIFY2(keys.NormalItems()[i]->renderer()->isValid(), "a key picture is missing");
        QVERIFY(keys.ClickItems()[i]->renderer()->isValid());
    }
    // The lowest row sits at y 200, and 200 + 96 gives the panel's height of 296.
    QCOMPARE(keys.NormalItems()[11]->boundingRect().size(), QSizeF(424, 96));
    QCOMPARE(keys.NormalItems()[0]->boundingRect().size(), QSizeF(120, 96));

    MousePanel mouse;
    QCOMPARE(mouse.size(), QSize(160, 240));
    QCOMPARE(mouse.minimumSize(), QSize(48, 72));
    for (int i = 0; i < MousePanel::ItemCount; ++i)
        QVERIFY(mouse.ItemAt(MousePanel::Item(i))->renderer()->isValid());
    QCOMPARE(mouse.ItemAt(MousePanel::RightUp)->pos(), QPointF(82, 0));
    QCOMPARE(mouse.ItemAt(MousePanel::ArrowDown)->pos(), QPointF(62, 116));
    QCOMPARE(mouse.ItemAt(MousePanel::Body)->boundingRect().size(), QSizeF(160, 140));
    QVERIFY(mouse.ItemAt(MousePanel::LeftUp)->isVisible());
    QVERIFY(!mouse.ItemAt(MousePanel::LeftDown)->isVisible());
    QVERIFY(!mouse.ItemAt(MousePanel::ArrowUp)->isVisible());
}

void tst_KeyOverlays::resizeStretchesTheScene_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("full keyboard") << 0;
    QTest::newRow("game keys") << 1;
    QTest::newRow("mouse") << 2;
}

void tst_KeyOverlays::resizeStretchesTheScene()
{
    QFETCH(int, kind);
    QScopedPointer<KeyOverlayPanel> panel;
    if (kind == 0)
        panel.reset(new FullKeyPanel);
    else if (kind == 1)
        panel.reset(new GameKeyPanel);
    else
        panel.reset(new MousePanel);
    // Taken before the panel is shown or resized, as the scene keeps this size while the window
    // changes.
    const QSize base = panel->size();
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.data()));
    // Only the width doubles, so the two scale factors must differ. A stretch that kept the aspect
    // ratio would fail here.
    panel->resize(base.width() * 2, base.height());
    QTRY_COMPARE(panel->View()->size(), QSize(base.width() * 2, base.height()));
    QCOMPARE(panel->View()->transform().m11(), 2.0);
    QCOMPARE(panel->View()->transform().m22(), 1.0);
    // The button keeps its distance from the right edge and is not scaled with the scene: for the
    // mouse panel x is 320 - 28 = 292.
    QCOMPARE(panel->CloseButton()->pos(), QPoint(base.width() * 2 - 28, 4));
    QCOMPARE(panel->Scene()->sceneRect(), QRectF(QPointF(0, 0), QSizeF(base)));
    // The whole scene fills the window: its far corner maps to the window's.
    const QPoint corner = panel->View()->mapFromScene(QPointF(base.width(), base.height()));
    // mapFromScene rounds to whole pixels, so one pixel of difference is allowed.
    QVERIFY2(qAbs(corner.x() - base.width() * 2) <= 1 && qAbs(corner.y() - base.height()) <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
}

void tst_KeyOverlays::buttonsDownAndRelease()
{
    MousePanel mouse;
    // The state is a set of bits, and each call replaces the whole state: the middle button is not
    // in it and stays up.
    mouse.SetMouseState(MousePanel::Left | MousePanel::Right);
    QVERIFY(mouse.ItemAt(MousePanel::LeftDown)->isVisible());
    QVERIFY(!mouse.ItemAt(MousePanel::LeftUp)->isVisible());
    QVERIFY(mouse.ItemAt(MousePanel::RightDown)->isVisible());
    QVERIFY(mouse.ItemAt(MousePanel::MiddleUp)->isVisible());
    QVERIFY(!mouse.ItemAt(MousePanel::MiddleDown)->isVisible());
    QVERIFY(mouse.IsPressed());
    QCOMPARE(mouse.WindowsOpacity(), 1.0);
    QVERIFY(!mouse.IsFading());

    mouse.SetMouseState(0);
    QVERIFY(mouse.ItemAt(MousePanel::LeftUp)->isVisible());
    QVERIFY(!mouse.ItemAt(MousePanel::RightDown)->isVisible());
    QVERIFY(!mouse.IsPressed());
    // IsFading is already true during the delay before the fade, while the opacity is still 1.0.
    QVERIFY(mouse.IsFading());
    QCOMPARE(mouse.WindowsOpacity(), 1.0);
    QTest::qWait(1000);
    QCOMPARE(mouse.WindowsOpacity(), 1.0);   // the fade waits 3000 ms
    // The default limit of five seconds would leave little room after the delay, so the limit is
    // raised.
    QTRY_COMPARE_WITH_TIMEOUT(mouse.WindowsOpacity(), 0.5, 10000);
}

void tst_KeyOverlays::wheelStepShowsThenFades()
{
    MousePanel mouse;
    QElapsedTimer clock;
    clock.start();
    mouse.SetMouseState(MousePanel::WheelUp);
    QVERIFY(mouse.ItemAt(MousePanel::ArrowUp)->isVisible());
    QVERIFY(!mouse.ItemAt(MousePanel::ArrowDown)->isVisible());
    QCOMPARE(mouse.WindowsOpacity(), 1.0);
    // No release is sent for a wheel step; the panel hides the arrow by itself, and only then
    // counts as not pressed.
    QTRY_VERIFY_WITH_TIMEOUT(!mouse.ItemAt(MousePanel::ArrowUp)->isVisible(), 5000);
    QVERIFY(clock.elapsed() >= 280);   // coarse timers: 5 % early at most
    QVERIFY(!mouse.IsPressed());
    QVERIFY(mouse.IsFading());
    QCOMPARE(mouse.WindowsOpacity(), 1.0);
    QTRY_COMPARE_WITH_TIMEOUT(mouse.WindowsOpacity(), 0.5, 10000);
    // The clock still runs from the wheel step, so this spans the arrow's time, the delay and the
    // fade.
    QVERIFY(clock.elapsed() >= 3100);

    mouse.SetMouseState(MousePanel::WheelDown);
    QVERIFY(mouse.ItemAt(MousePanel::ArrowDown)->isVisible());
    QVERIFY(mouse.ItemAt(MousePanel::LeftUp)->isVisible());
}

void tst_KeyOverlays::hoverKeepsFullOpacity()
{
    MousePanel mouse;
    mouse.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mouse));
    QEvent enter(QEvent::Enter);
    // Sent by hand so that the result does not depend on the real pointer. sendEvent delivers at
    // once and does not take ownership, so the same event objects can be sent again below.
    QApplication::sendEvent(&mouse, &enter);
    QVERIFY(mouse.IsHover());
    QVERIFY(mouse.CloseButton()->isVisible());
    QCOMPARE(mouse.WindowsOpacity(), 1.0);
    // A release under the pointer starts no fade.
    mouse.SetMouseState(MousePanel::Left);
    // The same release starts a fade in buttonsDownAndRelease; here the hover holds it back.
    mouse.SetMouseState(0);
    QVERIFY(!mouse.IsFading());

    // Leaving while a button is held starts no fade either.
    mouse.SetMouseState(MousePanel::Left);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&mouse, &leave);
    QVERIFY(!mouse.CloseButton()->isVisible());
    QVERIFY(!mouse.IsFading());
    // Gives a fade that was wrongly started time to change the opacity before it is checked.
    QTest::qWait(100);
    QCOMPARE(mouse.WindowsOpacity(), 1.0);

    FullKeyPanel keys;
    keys.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keys));
    QApplication::sendEvent(&keys, &enter);
    QCOMPARE(keys.WindowsOpacity(), 1.0);
    // Leaving and coming back at once: the fade started on leaving is stopped.
    QApplication::sendEvent(&keys, &leave);
    QApplication::sendEvent(&keys, &enter);
    QTest::qWait(100);
    QCOMPARE(keys.WindowsOpacity(), 1.0);
    QApplication::sendEvent(&keys, &leave);
    // With no button held and the pointer gone, the panel does fade back to its resting opacity.
    QTRY_COMPARE(keys.WindowsOpacity(), 0.5);
}

void tst_KeyOverlays::closeHidesOnly()
{
    QPointer<GameKeyPanel> keys = new GameKeyPanel;
    keys->show();
    QVERIFY(QTest::qWaitForWindowExposed(keys.data()));
    keys->CloseButton()->click();
    QTRY_VERIFY(!keys->isVisible());
    // The QPointer would be null if closing had deleted the panel. It must survive, so that it can
    // be shown again.
    QVERIFY(keys);
    keys->setVisible(true);
    QVERIFY(keys->isVisible());
    // The panel has no parent and closing does not delete it, so the test has to.
    delete keys;
}

PX_APP_TEST_MAIN(tst_KeyOverlays, "tst_keyoverlays")
#include "tst_keyoverlays.moc"
