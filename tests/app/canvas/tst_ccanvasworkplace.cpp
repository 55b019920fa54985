/*
 * Drives the drawing canvas with synthetic mouse and key events and checks both the items it keeps
 * and the picture it renders. A typical test builds a fresh Fixture, picks a tool with
 * SetShapeType, sends a drag or click to the view's viewport, then reads Items() and
 * GetCanvasPixmap(). The canvas asks for its pen and text style by signal, and the Fixture answers
 * from its own members, so tests compare items with those. Events are given in widget pixels while
 * items and rendered pictures use picture pixels, so with the Fixture's background every expected
 * coordinate is doubled. The tool has to be set before the press, and typing needs an active
 * window first.
 */
#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

#include "canvas/CCanvasWorkPlace.h"
#include "canvas/CDrawScene.h"
#include "graphics/GraphicsArrowItem.h"
#include "graphics/GraphicsEllipseItem.h"
#include "graphics/GraphicsPencilItem.h"
#include "graphics/GraphicsRectItem.h"
#include "graphics/GraphicsTextItem.h"
#include "graphics/ImageView.h"

namespace {

// The background the tests draw on: 200 x 100 picture pixels shown at ratio
// 2, so one widget pixel is two scene pixels.
QPixmap patternPicture()
{
    // Red changes with every column and green with every row, so a shifted or rescaled rendering
    // can't match by chance. Pixel (40, 20) is (280 % 256, 260 % 256, 60), that is (24, 4, 60).
    // qRgb gives full alpha.
    QImage image(200, 100, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x + y) % 256));
    return QPixmap::fromImage(image);
}

// The button argument is the one that changed and buttons is what is held afterwards: a press
// passes Left and Left, a move NoButton and Left, a release Left and NoButton. sendEvent delivers
// at once, so the canvas has handled the event when this returns and a test may check the result
// on its next line.
void send(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A left drag in widget pixels through a few points, as a hand would make.
void drag(QWidget* viewport, const QPoint& from, const QPoint& to)
{
    send(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The steps lie at quarters of the way, rounded to whole pixels, with the second pushed 3
    // pixels down so that the path isn't straight. From (10, 10) to (60, 40) they are (23, 18),
    // (35, 28), (48, 33) and (60, 40).
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = from + (to - from) * step / 4 + QPoint(0, step == 2 ? 3 : 0);
        send(viewport, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    send(viewport, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// With no move in between, a shape tool gets a start but no extent, which is how the tests make an
// invalid shape. For the text tool a click is enough to place a box.
void click(QWidget* viewport, const QPoint& at)
{
    send(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(viewport, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// A canvas as the screenshot window lays it: a 100 x 50 widget over a
// 200 x 100 picture of a screen with ratio 2, with a host that answers the
// style requests.
struct Fixture
{
    // Parent of the canvas, which it deletes in its own destructor, so the raw pointer below must
    // not be deleted by hand.
    QWidget host;
    CCanvasWorkPlace* canvas = nullptr;
    QPen pen = QPen(QColor(0xD9001B), 3);
    // Only the point size is passed on to the canvas; the family stays here.
    QFont font = QFont(QStringLiteral("DejaVu Sans"), 20);
    // Counts how often the canvas asks for a pen, so a test can tell one request per shape from
    // one per mouse move.
    int penRequests = 0;

    Fixture()
    {
        host.resize(100, 50);
        canvas = new CCanvasWorkPlace(&host);
        canvas->setGeometry(0, 0, 100, 50);
        canvas->SetBackgroundPixmap(patternPicture(), 2.0);
        // The answer is written through the reference while the signal is being emitted, so the
        // slot has to run directly; a queued call would come too late for the canvas to use it.
        QObject::connect(canvas, &CCanvasWorkPlace::SignalGetPenStyle, [this](QPen& p) {
            ++penRequests;
            p = pen;
        });
        QObject::connect(canvas, &CCanvasWorkPlace::SignalGetTextStyle, [this](QFont& f, QColor& c) {
            f.setPointSize(font.pointSize());
            c = QColor(0x6792FF);
        });
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
    }
    QWidget* viewport() const { return canvas->View()->viewport(); }
};

} // namespace

// QtTest runs the private slots in the order declared, and pairs toolMakesShape with its _data
// slot by name, calling it once per row. Tests share no state through members.
class TestCanvasWorkPlace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void canvasPixmapMatchesBackground();
    void toolMakesShape_data();
    void toolMakesShape();
    void textItemTakesTypingAndPressWithoutTool();
    void textBoxEdgeIsNoPartOfThePicture();
    void emptyTextAndInvalidShapeArePruned();
    void emptyTextLosingFocusLeaves();
    void pressWithoutBackgroundClears();
    void undoAndClear();
    void clearPictureKeepsItems();
};

void TestCanvasWorkPlace::canvasPixmapMatchesBackground()
{
    CCanvasWorkPlace canvas;
    // Until a background is set there is nothing to render, and the result is a null pixmap,
    // whatever size is asked for here.
    QVERIFY(canvas.GetCanvasPixmap(QSize(200, 100)).isNull());
    canvas.resize(100, 50);
    const QPixmap background = patternPicture();
    canvas.SetBackgroundPixmap(background, 2.0);
    // QImage equality also compares the format, so both sides are converted to ARGB32 before the
    // pixels are compared. The size asked for is the picture's, not the widget's 100 x 50.
    const QImage rendered = canvas.GetCanvasPixmap(QSize(200, 100)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(rendered.size(), QSize(200, 100));
    QCOMPARE(rendered, background.toImage().convertToFormat(QImage::Format_ARGB32));
    // The view shows it at half size.
    QCOMPARE(canvas.View()->transform().m11(), 0.5);
}

// The enum values travel as int, which QtTest can store without a metatype declaration. Text has
// no row because a click makes it, not a drag.
void TestCanvasWorkPlace::toolMakesShape_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("type");
    QTest::newRow("pencil") << int(CCanvasWorkPlace::Pencil) << int(Graphics::PencilItemType);
    QTest::newRow("rectangle") << int(CCanvasWorkPlace::Rectangle) << int(Graphics::RectItemType);
    QTest::newRow("ellipse") << int(CCanvasWorkPlace::Ellipse) << int(Graphics::EllipseItemType);
    QTest::newRow("arrow") << int(CCanvasWorkPlace::Arrow) << int(Graphics::ArrowItemType);
    QTest::newRow("line") << int(CCanvasWorkPlace::Line) << int(Graphics::LineItemType);
}

void TestCanvasWorkPlace::toolMakesShape()
{
    QFETCH(int, tool);
    QFETCH(int, type);
    Fixture f;
    f.canvas->SetShapeType(CCanvasWorkPlace::ShapeType(tool));
    drag(f.viewport(), QPoint(10, 10), QPoint(60, 40));
    QCOMPARE(f.canvas->Items().size(), 1);
    QGraphicsItem* item = f.canvas->Items().first();
    QCOMPARE(item->type(), type);
    QCOMPARE(item->scene(), static_cast<QGraphicsScene*>(f.canvas->Scene()));
    // One request for the whole drag: the moves reuse the pen fetched for the shape.
    QCOMPARE(f.penRequests, 1);
    auto* shape = dynamic_cast<Graphics::BasicGraphicsItem*>(item);
    QVERIFY(shape);
    QVERIFY(shape->isValid());
    QVERIFY(shape->isFinished());
    QVERIFY(!shape->itemEditable());
    QCOMPARE(shape->pen(), f.pen);
    // Scene coordinates are the picture's: twice the widget's.
    const QRectF expected(QPointF(20, 20), QPointF(120, 80));
    if (auto* rect = dynamic_cast<Graphics::GraphicsRectItem*>(item)) {
        QCOMPARE(rect->rect(), expected);
    } else if (auto* line = dynamic_cast<Graphics::GraphicsLineItem*>(item)) {
        // The arrow is looked for inside the line branch, so its row relies on an arrow also being
        // a line item: it has to pass the end point check first, then have its head start at the
        // tip.
        QCOMPARE(line->line(), QLineF(QPointF(20, 20), QPointF(120, 80)));
        if (auto* arrow = dynamic_cast<Graphics::GraphicsArrowItem*>(item))
            QCOMPARE(arrow->head().first(), QPointF(120, 80));
    } else if (auto* pencil = dynamic_cast<Graphics::GraphicsPencilItem*>(item)) {
        // The stroke passed a point 6 scene pixels below the straight way.
        const QRectF bounds = pencil->path().boundingRect();
        // The detour at scene point (70, 56) lies inside the expected box, so it leaves these
        // bounds alone.
        QCOMPARE(bounds.topLeft(), expected.topLeft());
        QCOMPARE(bounds.right(), expected.right());
        // The start and the four distinct steps make five elements, so the count holds whether or
        // not the repeated last move adds one.
        QVERIFY(pencil->path().elementCount() >= 5);
    }
    // The mark is in the rendered picture, in the pen's colour.
    const QImage out = f.canvas->GetCanvasPixmap(QSize(200, 100)).toImage();
    // Picks a point the outline must cross: the rectangle's corner (20, 20), the ellipse's top at
    // x = (20 + 120) / 2 = 70, or the midpoint (70, 50) of line and arrow. The pencil is checked
    // at its start, since its stroke bends away from the midpoint.
    const QPoint onMark = (tool == CCanvasWorkPlace::Rectangle || tool == CCanvasWorkPlace::Ellipse)
                              ? QPoint(tool == CCanvasWorkPlace::Rectangle ? 20 : 70, 20)
                              : (tool == CCanvasWorkPlace::Pencil ? QPoint(20, 20) : QPoint(70, 50));
    QCOMPARE(QColor(out.pixel(onMark)), QColor(0xD9001B));
    // Once drawn, a shape lets a press with no tool go past it.
    f.canvas->SetShapeType(CCanvasWorkPlace::None);
    // Starts at scene point (70, 50), the middle of the drawn shape, so a shape that still took
    // presses could be moved or resized by it.
    drag(f.viewport(), QPoint(35, 25), QPoint(45, 30));
    QCOMPARE(f.canvas->Items().size(), 1);
    if (auto* rect = dynamic_cast<Graphics::GraphicsRectItem*>(item))
        QCOMPARE(rect->rect(), expected);
}

void TestCanvasWorkPlace::textItemTakesTypingAndPressWithoutTool()
{
    Fixture f;
    f.host.activateWindow();
    // Activation arrives asynchronously, and an item reports focus only while its window is
    // active, so this has to be waited for before the click.
    QTRY_VERIFY(f.host.isActiveWindow());
    f.canvas->SetShapeType(CCanvasWorkPlace::Text);
    click(f.viewport(), QPoint(20, 10));
    QCOMPARE(f.canvas->Items().size(), 1);
    auto* text = static_cast<Graphics::GraphicsTextItem*>(f.canvas->Items().first());
    QCOMPARE(text->type(), QGraphicsItem::UserType + 3);
    QCOMPARE(text->pos(), QPointF(40, 20));
    QCOMPARE(text->zValue(), 1000.0);
    QCOMPARE(text->font().pointSize(), 20);
    QCOMPARE(text->defaultTextColor(), QColor(0x6792FF));
    QVERIFY(text->hasFocus());
    // Keys go to the viewport, and the scene hands them to its focused item.
    QTest::keyClicks(f.viewport(), QStringLiteral("Hi"));
    QCOMPARE(text->toPlainText(), QStringLiteral("Hi"));

    // Without a tool a press reaches the text under it, which edits on.
    text->clearFocus();
    QVERIFY(!text->hasFocus());
    f.canvas->SetShapeType(CCanvasWorkPlace::None);
    // The box's centre is taken after typing, then mapped from item to scene to viewport pixels,
    // which is what click expects.
    const QPoint inside = f.canvas->View()->mapFromScene(text->mapToScene(text->boundingRect().center()));
    click(f.viewport(), inside);
    QCOMPARE(f.canvas->Items().size(), 1);
    QVERIFY(text->hasFocus());
    QTest::keyClicks(f.viewport(), QStringLiteral("!"));
    // Only the presence of the mark is checked, because the click sets the text cursor and the
    // mark may land inside the word.
    QVERIFY(text->toPlainText().contains(QLatin1Char('!')));
}

void TestCanvasWorkPlace::textBoxEdgeIsNoPartOfThePicture()
{
    Fixture f;
    f.host.activateWindow();
    QTRY_VERIFY(f.host.isActiveWindow());
    f.canvas->SetShapeType(CCanvasWorkPlace::Text);
    click(f.viewport(), QPoint(20, 10));
    auto* text = static_cast<Graphics::GraphicsTextItem*>(f.canvas->Items().first());
    QTest::keyClicks(f.viewport(), QStringLiteral("Hi"));
    QVERIFY(text->hasFocus());
    const QSize size(200, 100);
    const QImage typing = f.canvas->GetCanvasPixmap(size).toImage();
    // On screen the box being typed shows its dotted edge.
    const QImage shown = f.viewport()->grab().toImage();
    f.canvas->SetEditMarksShown(false);
    const QImage plainScreen = f.viewport()->grab().toImage();
    // Proves the edge really is drawn on screen and that the switch hides it; without this the
    // comparison below could pass with no edge ever drawn.
    QVERIFY(shown != plainScreen);
    f.canvas->SetEditMarksShown(true);
    text->clearFocus();
    const QImage finished = f.canvas->GetCanvasPixmap(size).toImage();

    // Along the box's edge the picture holds what lies under it, whether or
    // not the box was being typed when it was taken.
    const QRect box = text->mapRectToScene(text->boundingRect()).toAlignedRect().intersected(QRect(QPoint(), size));
    // Keeps the two-pixel bands of opposite sides apart, and keeps the loops below from passing on
    // an empty box.
    QVERIFY(box.width() > 4 && box.height() > 4);
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y : { box.top(), box.top() + 1, box.bottom() - 1, box.bottom() })
            QVERIFY2(typing.pixel(x, y) == finished.pixel(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x : { box.left(), box.left() + 1, box.right() - 1, box.right() })
            QVERIFY2(typing.pixel(x, y) == finished.pixel(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void TestCanvasWorkPlace::emptyTextAndInvalidShapeArePruned()
{
    Fixture f;
    f.canvas->SetShapeType(CCanvasWorkPlace::Text);
    click(f.viewport(), QPoint(10, 10));
    QCOMPARE(f.canvas->Items().size(), 1);
    click(f.viewport(), QPoint(50, 30));
    QCOMPARE(f.canvas->Items().size(), 1);
    // Widget (50, 30) doubled: the one item left is the second text, so the press removed the
    // first.
    QCOMPARE(f.canvas->Items().first()->pos(), QPointF(100, 60));

    // A press without a drag leaves an invalid shape, dropped at the next
    // press of any tool; the empty text made before it stays for now.
    f.canvas->SetShapeType(CCanvasWorkPlace::Rectangle);
    click(f.viewport(), QPoint(30, 30));
    QCOMPARE(f.canvas->Items().size(), 1); // the empty text went at this press
    auto* invalid = dynamic_cast<Graphics::BasicGraphicsItem*>(f.canvas->Items().last());
    // The only item is the new rectangle, which shows that pruning comes before the press adds its
    // own shape.
    QVERIFY(invalid && !invalid->isValid());
    f.canvas->SetShapeType(CCanvasWorkPlace::Line);
    drag(f.viewport(), QPoint(5, 5), QPoint(25, 5));
    QCOMPARE(f.canvas->Items().size(), 1);
    QCOMPARE(f.canvas->Items().first()->type(), int(Graphics::LineItemType));

    // A tool outside the list prunes and makes nothing.
    f.canvas->SetShapeType(CCanvasWorkPlace::Rectangle);
    click(f.viewport(), QPoint(70, 30));
    // The line outlived this press, so a level line with no height counts as valid; the second
    // item is the new undragged rectangle.
    QCOMPARE(f.canvas->Items().size(), 2);
    f.canvas->SetShapeId(9);
    QCOMPARE(f.canvas->GetShapeType(), CCanvasWorkPlace::None);
    click(f.viewport(), QPoint(70, 30));
    QCOMPARE(f.canvas->Items().size(), 1);
}

void TestCanvasWorkPlace::emptyTextLosingFocusLeaves()
{
    Fixture f;
    f.host.activateWindow();
    QTRY_VERIFY(f.host.isActiveWindow());
    f.canvas->SetShapeType(CCanvasWorkPlace::Rectangle);
    // A valid shape that must survive when the empty text goes.
    drag(f.viewport(), QPoint(5, 5), QPoint(30, 30));
    f.canvas->SetShapeType(CCanvasWorkPlace::Text);
    click(f.viewport(), QPoint(60, 10));
    QCOMPARE(f.canvas->Items().size(), 2);
    // A guarded pointer, because the canvas lets the text be destroyed. It leaves the list and the
    // scene at once but is still alive for the scene() check; the deletion happens once
    // QTRY_VERIFY runs the event loop.
    QPointer<Graphics::GraphicsTextItem> text = static_cast<Graphics::GraphicsTextItem*>(f.canvas->Items().last());
    QVERIFY(text->hasFocus());
    text->clearFocus();
    QCOMPARE(f.canvas->Items().size(), 1);
    QVERIFY(!text->scene());
    QTRY_VERIFY(text.isNull());
    // Has to take the rectangle: a leftover entry for the departed text would be removed in its
    // place and the list would not be empty.
    f.canvas->RemoveLastOne();
    QVERIFY(f.canvas->Items().isEmpty());

    // Undo right after typing removes the text.
    click(f.viewport(), QPoint(60, 10));
    QTest::keyClicks(f.viewport(), QStringLiteral("note"));
    QCOMPARE(f.canvas->Items().size(), 1);
    f.canvas->RemoveLastOne();
    QVERIFY(f.canvas->Items().isEmpty());
    QCOMPARE(f.canvas->Scene()->items().size(), 1); // the picture alone
}

void TestCanvasWorkPlace::pressWithoutBackgroundClears()
{
    Fixture f;
    f.canvas->SetShapeType(CCanvasWorkPlace::Rectangle);
    drag(f.viewport(), QPoint(5, 5), QPoint(30, 30));
    QCOMPARE(f.canvas->Items().size(), 1);
    // Losing the picture is not what the test expects to clear the items; the check comes after
    // the next press, which must also start no new shape.
    f.canvas->SetBackgroundPixmap(QPixmap(), 1.0);
    drag(f.viewport(), QPoint(40, 5), QPoint(60, 30));
    QVERIFY(f.canvas->Items().isEmpty());
    QVERIFY(f.canvas->GetCanvasPixmap(QSize(100, 50)).isNull());

    // The same rule for a canvas that never had a background, here as a window of its own with
    // nobody answering its style requests.
    CCanvasWorkPlace bare;
    bare.resize(100, 50);
    bare.SetShapeType(CCanvasWorkPlace::Pencil);
    bare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare));
    drag(bare.View()->viewport(), QPoint(5, 5), QPoint(30, 30));
    QVERIFY(bare.Items().isEmpty());
}

void TestCanvasWorkPlace::undoAndClear()
{
    Fixture f;
    // Both calls must cope with an empty list.
    f.canvas->RemoveLastOne();
    f.canvas->ClearAll();
    f.canvas->SetShapeType(CCanvasWorkPlace::Rectangle);
    drag(f.viewport(), QPoint(5, 5), QPoint(30, 30));
    f.canvas->SetShapeType(CCanvasWorkPlace::Ellipse);
    drag(f.viewport(), QPoint(40, 5), QPoint(60, 30));
    f.canvas->SetShapeType(CCanvasWorkPlace::Arrow);
    drag(f.viewport(), QPoint(70, 5), QPoint(90, 30));
    QCOMPARE(f.canvas->Items().size(), 3);
    f.canvas->RemoveLastOne();
    QCOMPARE(f.canvas->Items().size(), 2);
    QCOMPARE(f.canvas->Items().last()->type(), int(Graphics::EllipseItemType));
    f.canvas->ClearAll();
    QVERIFY(f.canvas->Items().isEmpty());
    // The one scene item left is the background, which ClearAll must not take along with the
    // shapes.
    QCOMPARE(f.canvas->Scene()->items().size(), 1);
    QVERIFY(!f.canvas->View()->pixmap().isNull());
}

void TestCanvasWorkPlace::clearPictureKeepsItems()
{
    Fixture f;
    f.canvas->SetShapeType(CCanvasWorkPlace::Line);
    drag(f.viewport(), QPoint(5, 5), QPoint(30, 30));
    // Swaps the picture for a transparent one of the widget's size at ratio 1, so the view's scale
    // goes from 0.5 to 1.0 while the drawn line stays in the list.
    f.canvas->SetIgnoresMouseEvents(false);
    const QPixmap picture = f.canvas->View()->pixmap();
    QCOMPARE(picture.size(), QSize(100, 50));
    // fromRgba keeps the alpha; building a QColor straight from the pixel would make it opaque and
    // the check would fail.
    QCOMPARE(QColor::fromRgba(picture.toImage().pixel(50, 25)).alpha(), 0);
    QCOMPARE(f.canvas->View()->transform().m11(), 1.0);
    QCOMPARE(f.canvas->Items().size(), 1);
    QVERIFY(!TransparentWidget::WidgetIgnoresMouseEvents(&f.host));
}

// Supplies main() with an application object. The test class is declared in this source, so its
// meta-object code has to be included after it.
QTEST_MAIN(TestCanvasWorkPlace)
#include "tst_ccanvasworkplace.moc"
