// The schedule's region picker on the test display, and the arithmetic it
// shares: size labels, magnifier, tool bar and click-through.
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

#include "AppTestMain.h"
#include "CPublicFunction.h"
#include "SelectFrame.h"
#include "schedule/picker/RegionPickerParts.h"
#include "schedule/picker/SelectRectFrame.h"

namespace {
// A move sent to the widget itself: QTest's moves go through the shared
// display's pointer and may arrive after the release.
void moveTo(QWidget* w, const QPoint& p)
{
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Draws from a to b with the left button, as a user would.
void drag(QWidget* w, const QPoint& a, const QPoint& b)
{
    QTest::mousePress(w, Qt::LeftButton, {}, a);
    moveTo(w, (a + b) / 2);
    moveTo(w, b);
    QTest::mouseRelease(w, Qt::LeftButton, {}, b);
}

QString scaled(const QRect& r, double scale)
{
    return QStringLiteral("%1 x %2").arg(int(std::ceil(r.width() * scale))).arg(int(std::ceil(r.height() * scale)));
}
}

class tst_SelectRectFrame : public QObject
{
    Q_OBJECT

private slots:
    void drawAndDone();
    void clickWithoutMoveKeepsDrawing();
    void toolBarAtBottomEdge();
    void screenBeyondCount();
    void toolBarPosition_data();
    void toolBarPosition();
    void sizeTextAtScale2();
    void previewPosition_data();
    void previewPosition();
    void magnifierCentresThePointer();
    void hitRegion();
};

void tst_SelectRectFrame::drawAndDone()
{
    QVERIFY(!SelectRectFrame::m_bOpen);
    auto* picker = new SelectRectFrame(nullptr);
    QVERIFY(SelectRectFrame::m_bOpen);
    picker->show();
    picker->StartSelectRegion(0);
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    const QRect screen = QGuiApplication::screens().first()->geometry();
    QCOMPARE(picker->geometry(), screen);
    QVERIFY(!picker->ToolBar()->isVisible());
    drag(picker, QPoint(100, 100), QPoint(300, 250));
    QVERIFY(picker->IsSelected());
    QCOMPARE(picker->GetSelectRect(), QRect(100, 100, 200, 150));
    QCOMPARE(picker->GetScreenIndex(), 0);
    QVERIFY(picker->Frame()->isVisible());
    QCOMPARE(picker->Frame()->geometry(), QRect(100, 100, 200, 150));
    QVERIFY(picker->ToolBar()->isVisible());
    QCOMPARE(picker->ToolBar()->pos(), QPoint(299 - 176, 249));
    // The size shows in physical pixels.
    QCOMPARE(picker->ToolBarSizeLabel()->text(), scaled(QRect(0, 0, 200, 150), PXBase::CPublicFunction::GetDpiScale()));
    QVERIFY(!picker->Preview()->isVisible());
    // Resizing the frame moves the tool bar along.
    emit picker->Frame()->SignalWindowMoved(QRect(50, 60, 400, 100), false);
    QCOMPARE(picker->GetSelectRect(), QRect(50, 60, 400, 100));
    QCOMPARE(picker->ToolBar()->pos(), QPoint(449 - 176, 159));
    QSignalSpy done(picker, &SelectRectFrame::SignalClickedDone);
    picker->findChild<QPushButton*>(QStringLiteral("button_done"))->click();
    QCOMPARE(done.count(), 1);
    picker->close();
    QTRY_VERIFY(!SelectRectFrame::m_bOpen);
}

void tst_SelectRectFrame::clickWithoutMoveKeepsDrawing()
{
    auto* picker = new SelectRectFrame(nullptr);
    picker->show();
    picker->StartSelectRegion(0);
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(40, 40));
    QVERIFY(!picker->IsSelected());
    drag(picker, QPoint(40, 40), QPoint(40, 90));
    QVERIFY(!picker->IsSelected());
    QVERIFY(!picker->ToolBar()->isVisible());
    // One pixel is a region.
    drag(picker, QPoint(40, 40), QPoint(41, 41));
    QVERIFY(picker->IsSelected());
    QCOMPARE(picker->GetSelectRect().size(), QSize(1, 1));
    delete picker;
    QVERIFY(!SelectRectFrame::m_bOpen);
}

void tst_SelectRectFrame::toolBarAtBottomEdge()
{
    auto* picker = new SelectRectFrame(nullptr);
    picker->show();
    picker->StartSelectRegion(0);
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    const int h = picker->height();
    drag(picker, QPoint(400, h - 100), QPoint(600, h - 10));
    QVERIFY(picker->IsSelected());
    QCOMPARE(picker->ToolBar()->geometry().top(), h - 100 - SelectRectFrame::kToolBarHeight);
    QVERIFY(picker->ToolBar()->geometry().bottom() < h);
    delete picker;
}

void tst_SelectRectFrame::screenBeyondCount()
{
    // A screen the system does not have gives no geometry and no picture;
    // the picker is still usable on the first screen's place.
    auto* picker = new SelectRectFrame(nullptr);
    picker->StartSelectRegion(QGuiApplication::screens().size() + 3);
    QCOMPARE(picker->GetScreenIndex(), QGuiApplication::screens().size() + 3);
    picker->StartSelectRegion(-1);
    QCOMPARE(picker->geometry(), PXBase::CPublicFunction::GetAllScreenGeometry(false));
    delete picker;
}

void tst_SelectRectFrame::toolBarPosition_data()
{
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<QPoint>("pos");
    const int h = 1080;
    QTest::newRow("below") << QRect(300, 100, 200, 100) << QPoint(499 - 176, 199);
    QTest::newRow("left edge") << QRect(0, 100, 176, 100) << QPoint(0, 199);
    QTest::newRow("above, bottom edge") << QRect(300, 900, 200, h - 900 - 10) << QPoint(323, 860);
    QTest::newRow("no room above") << QRect(300, 20, 200, h - 25) << QPoint(323, h - 40);
}

void tst_SelectRectFrame::toolBarPosition()
{
    QFETCH(QRect, selection);
    QFETCH(QPoint, pos);
    QCOMPARE(RegionPicker::ToolBarPosition(selection, 40, 1080), pos);
}

void tst_SelectRectFrame::sizeTextAtScale2()
{
    QCOMPARE(RegionPicker::PhysicalSizeText(QRect(0, 0, 100, 50), 2.0), QStringLiteral("200 x 100"));
    QCOMPARE(RegionPicker::PhysicalSizeText(QRect(0, 0, 101, 33), 1.5), QStringLiteral("152 x 50"));
}

void tst_SelectRectFrame::previewPosition_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QPoint>("pos");
    QTest::newRow("right below") << QPoint(100, 100) << QPoint(132, 132);
    QTest::newRow("flipped at the right") << QPoint(1850, 100) << QPoint(1850 - 120 - 32, 132);
    QTest::newRow("flipped at the bottom") << QPoint(100, 1000) << QPoint(132, 1000 - 140 - 32);
}

void tst_SelectRectFrame::previewPosition()
{
    QFETCH(QPoint, p);
    QFETCH(QPoint, pos);
    QCOMPARE(RegionPicker::PreviewPosition(p, QSize(120, 140), QSize(1920, 1080)), pos);
}

void tst_SelectRectFrame::magnifierCentresThePointer()
{
    // A white screen picture with a red spot 10 px right of and below the
    // pointer.
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    for (int x = 210; x < 213; ++x)
        for (int y = 160; y < 163; ++y)
            image.setPixel(x, y, qRgb(255, 0, 0));
    const QPixmap shot = QPixmap::fromImage(image);
    const QImage big = RegionPicker::MagnifierPixmap(shot, QPoint(200, 150), 1.0, 120, Qt::green).toImage();
    QCOMPARE(big.size(), QSize(120, 120));
    // The pointer sits at the cross; the spot 10 px off, scaled by two.
    QCOMPARE(QColor(big.pixel(82, 82)), QColor(Qt::red));
    QCOMPARE(QColor(big.pixel(10, 10)), QColor(Qt::white));
    // Over the top-left corner the part off the screen stays black.
    const QImage corner = RegionPicker::MagnifierPixmap(shot, QPoint(5, 5), 1.0, 120, Qt::green).toImage();
    QCOMPARE(QColor(corner.pixel(2, 2)), QColor(Qt::black));
    QCOMPARE(QColor(corner.pixel(100, 100)), QColor(Qt::white));
}

void tst_SelectRectFrame::hitRegion()
{
    const QRegion hit = RegionPicker::HitRegion(QRect(100, 100, 200, 100), QRect(124, 200, 176, 40));
    QVERIFY(hit.contains(QPoint(101, 150)));   // left border band
    QVERIFY(hit.contains(QPoint(299, 150)));   // right border band
    QVERIFY(hit.contains(QPoint(199, 149)));   // move handle
    QVERIFY(!hit.contains(QPoint(120, 130)));  // inside, off the handle
    QVERIFY(hit.contains(QPoint(200, 220)));   // tool bar
    QVERIFY(!hit.contains(QPoint(50, 50)));    // outside
}

PX_APP_TEST_MAIN(tst_SelectRectFrame, "VornCapture")

#include "tst_selectrectframe.moc"
