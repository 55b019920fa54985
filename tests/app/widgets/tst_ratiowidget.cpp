// The aspect-locked overlay and the draggable overlay: sizes, zones and
// drags, driven by mouse events at global positions.
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include "widgets/MoveableWidget.h"
#include "widgets/RatioWidget.h"

namespace {

// Sends a hand-made event, so the changed button and the held buttons can be set apart. The local
// position is worked out anew on each call: once the widget has moved, the same global point gives
// another local one.
void send(QWidget* w, QEvent::Type type, const QPoint& global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local = w->mapFromGlobal(global);
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Press, moves and release as one gesture. The moves carry NoButton because no button changes
// during them, while the left one stays in the held buttons. The release comes at the last step,
// or at the press point if there are no steps.
void drag(QWidget* w, const QPoint& from, const QList<QPoint>& steps)
{
    send(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (const QPoint& p : steps)
        send(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
    send(w, QEvent::MouseButtonRelease, steps.isEmpty() ? from : steps.last(), Qt::LeftButton, Qt::NoButton);
}

// Lets a test switch m_bMoveable, which decides whether a drag moves the widget.
class Toolbar : public MoveableWidget
{
public:
    void setMoveable(bool on) { m_bMoveable = on; }
};

} // namespace

class tst_RatioWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void minimumSizeFitsInto80_data();
    void minimumSizeFitsInto80();
    void zones_data();
    void zones();
    void resizeKeepsTheMinimumsRatio_data();
    void resizeKeepsTheMinimumsRatio();
    void stepsBeyondTheLimitsAreDropped();
    void moveByTheInsideAtEveryStep();
    void frameShowsOnlyWhenAsked();
    void moveableFollowsThePointer();
    void unmoveableStillSignals();
};

void tst_RatioWidget::minimumSizeFitsInto80_data()
{
    QTest::addColumn<QSize>("nominal");
    QTest::addColumn<QSize>("minimum");
    // The longer side becomes 80 and the other is scaled with its fraction dropped: 520 x 296
    // gives 80 * 296 / 520 = 45.5, so 45, and 160 x 240 gives 53 x 80.
    QTest::newRow("wide") << QSize(606, 250) << QSize(80, 33);
    QTest::newRow("tall") << QSize(160, 240) << QSize(53, 80);
    QTest::newRow("16:9-ish") << QSize(520, 296) << QSize(80, 45);
    // More extreme than 80 : 1 would give a zero side to divide by.
    QTest::newRow("extreme") << QSize(2000, 10) << QSize(80, 1);
}

void tst_RatioWidget::minimumSizeFitsInto80()
{
    QFETCH(QSize, nominal);
    QFETCH(QSize, minimum);
    RatioWidget w;
    w.SetPanelMinimumSize(nominal);
    QCOMPARE(w.PanelMinimumSize(), minimum);
    // The widget's own minimum has to match the computed one, since that is the limit Qt enforces.
    QCOMPARE(w.minimumSize(), minimum);
}

// Zones are 0 inside, 1 top, 2 bottom, 3 left, 4 right, 5 top-left, 6 bottom-left, 7 bottom-right
// and 8 top-right. Corners reach over offsets 0 to 12 and edges over 0 to 6, and a corner wins
// where they overlap. Offsets from the far sides count back from 399 and 224, the last pixels of a
// 400 x 225 widget.
void tst_RatioWidget::zones_data()
{
    QTest::addColumn<QPoint>("offset");   // from the top-left pixel
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("cursor");
    QTest::newRow("top-left corner, last pixel") << QPoint(12, 12) << 5 << int(Qt::SizeFDiagCursor);
    QTest::newRow("top edge past the corner") << QPoint(13, 3) << 1 << int(Qt::SizeVerCursor);
    QTest::newRow("left edge below the corner") << QPoint(3, 20) << 3 << int(Qt::SizeHorCursor);
    QTest::newRow("left edge, last pixel") << QPoint(6, 100) << 3 << int(Qt::SizeHorCursor);
    QTest::newRow("inside past the left edge") << QPoint(7, 100) << 0 << int(Qt::SizeAllCursor);
    QTest::newRow("bottom-right corner") << QPoint(399 - 12, 224 - 12) << 7 << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-left corner") << QPoint(0, 224) << 6 << int(Qt::SizeBDiagCursor);
    QTest::newRow("top-right corner") << QPoint(399, 0) << 8 << int(Qt::SizeBDiagCursor);
    QTest::newRow("right edge") << QPoint(395, 100) << 4 << int(Qt::SizeHorCursor);
    QTest::newRow("bottom edge") << QPoint(200, 220) << 2 << int(Qt::SizeVerCursor);
    QTest::newRow("centre") << QPoint(200, 112) << 0 << int(Qt::SizeAllCursor);
}

void tst_RatioWidget::zones()
{
    QFETCH(QPoint, offset);
    QFETCH(int, zone);
    QFETCH(int, cursor);
    RatioWidget w;
    w.setGeometry(300, 200, 400, 225);
    // The call takes a global point and also sets the cursor as a side effect, so the shape has to
    // be read after it.
    QCOMPARE(w.GetCursorDirect(w.mapToGlobal(QPoint(0, 0)) + offset), zone);
    QCOMPARE(int(w.cursor().shape()), cursor);
}

void tst_RatioWidget::resizeKeepsTheMinimumsRatio_data()
{
    QTest::addColumn<QPoint>("press");   // offset from the top-left pixel
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QRect>("result");   // top-left relative to the start's
    // The minimum of 80 x 45 sets the ratio: the new height is 225 + 45 = 270 and the width
    // follows as 270 * 80 / 45 = 480.
    QTest::newRow("bottom edge 45 down") << QPoint(200, 222) << QPoint(0, 45) << QRect(0, 0, 480, 270);
    // 401 * 45 / 80 is 225.6; the fraction is dropped, so the height stays 225.
    QTest::newRow("right edge 1 right") << QPoint(398, 100) << QPoint(1, 0) << QRect(0, 0, 401, 225);
    QTest::newRow("top edge 45 up keeps the bottom") << QPoint(200, 2) << QPoint(0, -45) << QRect(0, -45, 480, 270);
    // The side edge sets the width and the height grows downwards, so the top stays where it was.
    QTest::newRow("left edge 80 left keeps the right") << QPoint(2, 100) << QPoint(-80, 0) << QRect(-80, 0, 480, 270);
    // This corner follows the width: 80 more pixels give 480 x 270, and the 3 pixels upwards are
    // ignored. The bottom-right corner in the next row follows the height and ignores the 300
    // pixels to the left.
    QTest::newRow("top-left corner keeps the bottom right") << QPoint(2, 2) << QPoint(-80, -3) << QRect(-80, -45, 480, 270);
    QTest::newRow("bottom-right corner follows the height") << QPoint(398, 223) << QPoint(-300, 45) << QRect(0, 0, 480, 270);
}

void tst_RatioWidget::resizeKeepsTheMinimumsRatio()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, by);
    QFETCH(QRect, result);
    RatioWidget w;
    // 520 x 296 comes out as 80 x 45, exactly the ratio of the 400 x 225 start, so the expected
    // sizes carry no error from the start geometry.
    w.SetPanelMinimumSize(QSize(520, 296));
    const QRect start(300, 200, 400, 225);
    w.setGeometry(start);
    QSignalSpy moved(&w, &RatioWidget::SignalWindowMoved);
    const QPoint from = w.mapToGlobal(QPoint(0, 0)) + press;
    drag(&w, from, {from + by});
    QCOMPARE(w.geometry(), result.translated(start.topLeft()));
    QCOMPARE(moved.count(), 1);
    // False marks a resize; a move by the inside sends true.
    QCOMPARE(moved.first().first().toBool(), false);
}

void tst_RatioWidget::stepsBeyondTheLimitsAreDropped()
{
    RatioWidget w;
    w.SetPanelMinimumSize(QSize(520, 296));
    w.SetPanelMaximumSize(QSize(800, 450));
    const QRect start(300, 200, 400, 225);
    w.setGeometry(start);
    QSignalSpy moved(&w, &RatioWidget::SignalWindowMoved);
    const QPoint bottom = w.mapToGlobal(QPoint(200, 222));
    // Below the minimum, then above the maximum, then a valid step: the
    // drag goes on from the start geometry, keeping the last valid one.
    drag(&w, bottom, {bottom - QPoint(0, 190), bottom + QPoint(0, 300), bottom + QPoint(0, 45)});
    QCOMPARE(w.geometry(), QRect(300, 200, 480, 270));
    // A dropped step sends no signal, and neither does the release.
    QCOMPARE(moved.count(), 1);
}

void tst_RatioWidget::moveByTheInsideAtEveryStep()
{
    RatioWidget w;
    w.SetPanelMinimumSize(QSize(520, 296));
    w.setGeometry(300, 200, 400, 225);
    QSignalSpy moved(&w, &RatioWidget::SignalWindowMoved);
    const QPoint centre = w.mapToGlobal(QPoint(200, 112));
    drag(&w, centre, {centre + QPoint(10, 5), centre + QPoint(30, -20), centre + QPoint(-50, 40)});
    // Only the last offset counts: 300 - 50 and 200 + 40. If the steps added up, the widget would
    // end at (290, 225).
    QCOMPARE(w.geometry(), QRect(250, 240, 400, 225));
    QCOMPARE(moved.count(), 3);
    for (const QList<QVariant>& args : moved)
        QCOMPARE(args.first().toBool(), true);
}

void tst_RatioWidget::frameShowsOnlyWhenAsked()
{
    RatioWidget w;
    const QList<QLabel*> parts = w.findChildren<QLabel*>();
    QCOMPARE(parts.size(), 8);
    for (QLabel* part : parts) {
        // isHidden is asked because the window is never shown, and isVisible would be false for
        // each part whatever the frame's state.
        QVERIFY(part->isHidden());
        // The parts lie on the widget, so they must let the mouse through or its drags would not
        // start there.
        QVERIFY(part->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    w.SetFrameVisible(true);
    for (QLabel* part : parts)
        QVERIFY(!part->isHidden());
    w.SetFrameVisible(false);
    for (QLabel* part : parts)
        QVERIFY(part->isHidden());
}

void tst_RatioWidget::moveableFollowsThePointer()
{
    Toolbar bar;
    bar.setGeometry(100, 100, 300, 50);
    QSignalSpy pressed(&bar, &MoveableWidget::SignalMousePress);
    QSignalSpy released(&bar, &MoveableWidget::SignalMouseRelease);
    const QPoint grip = bar.mapToGlobal(QPoint(20, 20));
    // Each move is seen in the window's coordinates of that moment.
    send(&bar, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    send(&bar, QEvent::MouseMove, grip + QPoint(40, 10), Qt::NoButton, Qt::LeftButton);
    // The window follows the pointer by (40, 10). As it has moved, the pointer is again at the
    // grip in local coordinates.
    QCOMPARE(bar.geometry(), QRect(140, 110, 300, 50));
    send(&bar, QEvent::MouseButtonRelease, grip + QPoint(40, 10), Qt::LeftButton, Qt::NoButton);
    // A move with no button held, after the release, must leave the window where it is.
    send(&bar, QEvent::MouseMove, grip + QPoint(90, 90), Qt::NoButton, Qt::NoButton);
    QCOMPARE(bar.geometry(), QRect(140, 110, 300, 50));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);
}

// The flag stops only the movement; press and release are still reported once each.
void tst_RatioWidget::unmoveableStillSignals()
{
    Toolbar bar;
    bar.setMoveable(false);
    bar.setGeometry(100, 100, 300, 50);
    QSignalSpy pressed(&bar, &MoveableWidget::SignalMousePress);
    QSignalSpy released(&bar, &MoveableWidget::SignalMouseRelease);
    const QPoint grip = bar.mapToGlobal(QPoint(20, 20));
    drag(&bar, grip, {grip + QPoint(40, 10)});
    QCOMPARE(bar.geometry(), QRect(100, 100, 300, 50));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);
}

QTEST_MAIN(tst_RatioWidget)

#include "tst_ratiowidget.moc"
