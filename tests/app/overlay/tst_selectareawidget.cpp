#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>

#include "AppTestMain.h"
#include "CErrorWidget.h"
#include "CPublicFunction.h"
#include "ScopedCompositor.h"
#include "PatternWindow.h"
#include "SelectFrame.h"
#include "XSessionTools.h"
#include "overlay/CSnapInfoBox.h"
#include "overlay/SelectAreaWidget.h"
#include "settings/CSettingManager.h"
#include "shape/CWindowShape.h"
#include "overlay/CSnapGeometry.h"

using PxX::PatternWindow;
using PxX::showAndWait;

// The region overlay over real windows of the test display, driven with
// real pointer input.
class tst_SelectAreaWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void hoverSnapsToTheFrontmostWindow();
    void clickCommitsAndEscapeIsIgnored();
    void dragCommitsTheDraggedRectangle();
    void rightReleaseCommitsTheHoveredRectangle();
    void escapeBringsBackTheRegionBefore();
    void fixedSizeIsShrunkAndCentred();
    void clicksFallThroughOutsideTheGrips();
    void wholeScreenLeavesItsEdgesToTheDesktop();
    void desktopShowsThroughTheOverlay_data();
    void desktopShowsThroughTheOverlay();
    void screenshotOfTheSelection();
    void unwritableFolderShowsAToast();
    void sizeTextAtScaleTwo();

private:
    void freeChoice();
    SelectAreaWidget* m_pOverlay = nullptr;
    QList<QWidget*> m_windows;
};

void tst_SelectAreaWidget::initTestCase()
{
    QVERIFY(PXBase::CPublicFunction::GetDpiScale() == 1.0 || qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
}

void tst_SelectAreaWidget::cleanup()
{
    delete m_pOverlay;
    m_pOverlay = nullptr;
    qDeleteAll(m_windows);
    m_windows.clear();
    PxX::buttonUp(1);
}

void tst_SelectAreaWidget::freeChoice()
{
    m_pOverlay = new SelectAreaWidget;
    m_pOverlay->SetSelectRegion(0, 0, false, -1, 0);
    // It shows itself once it has its picture of the desktop.
    QTRY_VERIFY(m_pOverlay->isVisible());
    QVERIFY(showAndWait(m_pOverlay));
}

void tst_SelectAreaWidget::hoverSnapsToTheFrontmostWindow()
{
    if (PXBase::CPublicFunction::GetDpiScale() != 1.0)
        QSKIP("the desktop's windows are laid out at scale 1");
    auto* back = new PatternWindow(QRect(200, 200, 500, 400), Qt::blue);
    auto* front = new PatternWindow(QRect(400, 300, 300, 200), Qt::red);
    m_windows << back << front;
    QVERIFY(showAndWait(back));
    QVERIFY(showAndWait(front));
    freeChoice();
    QSignalSpy region(m_pOverlay, &SelectAreaWidget::SignalUpdateRegion);

    QVERIFY(PxX::movePointer(QPoint(500, 350)));   // over both: the front one
    QTRY_COMPARE(m_pOverlay->m_rectSelect, QRect(400, 300, 300, 200));
    QTRY_VERIFY(!region.isEmpty());
    QCOMPARE(region.last()[0].toString(), QStringLiteral("300 x 200"));
    QVERIFY(m_pOverlay->Form().widget_info->isVisible());
    QVERIFY(PxX::movePointer(QPoint(250, 250)));   // only the back one
    QTRY_COMPARE(m_pOverlay->m_rectSelect, QRect(200, 200, 500, 400));
    QVERIFY(PxX::movePointer(QPoint(1500, 900)));  // no window: the whole screen
    QTRY_COMPARE(m_pOverlay->m_rectSelect, QRect(0, 0, 1920, 1080));
    QVERIFY(m_pOverlay->IsSelecting());
}

void tst_SelectAreaWidget::clickCommitsAndEscapeIsIgnored()
{
    if (PXBase::CPublicFunction::GetDpiScale() != 1.0)
        QSKIP("the desktop's windows are laid out at scale 1");
    auto* window = new PatternWindow(QRect(300, 250, 640, 360), Qt::darkGreen);
    m_windows << window;
    QVERIFY(showAndWait(window));
    freeChoice();
    QSignalSpy finished(m_pOverlay, &SelectAreaWidget::SignalSelectFinished);
    QVERIFY(PxX::click(QPoint(500, 400)));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(m_pOverlay->m_rectSelect, QRect(300, 250, 640, 360));
    QVERIFY(!m_pOverlay->IsSelecting());
    QVERIFY(!m_pOverlay->IsDesktop());
    QVERIFY(m_pOverlay->Frame()->isVisible());
    QCOMPARE(m_pOverlay->Frame()->geometry(), QRect(300, 250, 640, 360));
    QVERIFY(m_pOverlay->Form().toolbar->isVisible());
    QCOMPARE(m_pOverlay->Form().label_toolbar_size->text(), QStringLiteral("640 x 360"));
    QVERIFY(!m_pOverlay->Form().widget_info->isVisible());

    QTest::keyClick(m_pOverlay, Qt::Key_Escape);
    QTest::qWait(100);
    QVERIFY(m_pOverlay->isVisible());
    QCOMPARE(m_pOverlay->m_rectSelect, QRect(300, 250, 640, 360));
}

void tst_SelectAreaWidget::dragCommitsTheDraggedRectangle()
{
    freeChoice();
    QSignalSpy finished(m_pOverlay, &SelectAreaWidget::SignalSelectFinished);
    QVERIFY(PxX::movePointer(QPoint(1300, 700)));
    QVERIFY(PxX::buttonDown(1));
    QVERIFY(PxX::movePointer(QPoint(1200, 650)));
    QVERIFY(PxX::movePointer(QPoint(1000, 500)));
    QTRY_VERIFY(m_pOverlay->Frame()->isVisible());
    QVERIFY(PxX::buttonUp(1));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(m_pOverlay->m_rectSelect, QRect(1000, 500, 300, 200));
    // A zero-size drag commits nothing.
    m_pOverlay->SetSelectRegion(0, 0, false, -1, 0);
    QTest::mouseMove(m_pOverlay, QPoint(50, 50));
    QTest::mousePress(m_pOverlay, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_pOverlay, &move);
    QTest::mouseRelease(m_pOverlay, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(finished.count(), 1);
    QVERIFY(m_pOverlay->IsSelecting());
}

void tst_SelectAreaWidget::rightReleaseCommitsTheHoveredRectangle()
{
    freeChoice();
    QSignalSpy finished(m_pOverlay, &SelectAreaWidget::SignalSelectFinished);
    QVERIFY(PxX::movePointer(QPoint(1700, 1000)));
    QTRY_VERIFY(m_pOverlay->m_rectSelect.isValid());
    QVERIFY(PxX::click(QPoint(1700, 1000), 3));
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(m_pOverlay->IsDesktop());
}

void tst_SelectAreaWidget::escapeBringsBackTheRegionBefore()
{
    m_pOverlay = new SelectAreaWidget;
    QSignalSpy cancelled(m_pOverlay, &SelectAreaWidget::SignalSelectCancelled);
    QSignalSpy finished(m_pOverlay, &SelectAreaWidget::SignalSelectFinished);
    m_pOverlay->SetSelectRegion(800, 600, true, -1, 0);
    QVERIFY(showAndWait(m_pOverlay));
    const QRect before = m_pOverlay->m_rectSelect;
    // Twice in a row, the second after the pointer went over the screen.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        m_pOverlay->SetSelectRegion(0, 0, false, -1, 0);
        QVERIFY(m_pOverlay->IsSelecting());
        QTRY_VERIFY(m_pOverlay->isVisible());
        QVERIFY(PxX::movePointer(QPoint(300 * attempt, 200)));
        QTRY_VERIFY(m_pOverlay->m_rectSelect.isValid());
        QTest::keyClick(m_pOverlay, Qt::Key_Escape);
        QCOMPARE(cancelled.count(), attempt);
        QVERIFY(!m_pOverlay->IsSelecting());
        QVERIFY(m_pOverlay->HasChoice());
        QVERIFY(m_pOverlay->isVisible());
        QCOMPARE(m_pOverlay->m_rectSelect, before);
        QCOMPARE(m_pOverlay->Frame()->geometry(), before);
        QVERIFY(m_pOverlay->Frame()->isMoveHandleVisible());
        QVERIFY(m_pOverlay->Form().toolbar->isVisible());
        QCOMPARE(m_pOverlay->Form().label_toolbar_size->text(), QStringLiteral("800 x 600"));
        // The clicks reach the desktop again away from the grips.
        QTRY_COMPARE(CWindowShape::NativeInputRegion(m_pOverlay),
                     SnapGeometry::ActiveRegion(before, m_pOverlay->rect(), true,
                                                m_pOverlay->Form().toolbar->geometry()));
    }
    QCOMPARE(finished.count(), 0);
    // Without a region before it, the overlay goes.
    delete m_pOverlay;
    freeChoice();
    QSignalSpy gone(m_pOverlay, &SelectAreaWidget::SignalSelectCancelled);
    QTest::keyClick(m_pOverlay, Qt::Key_Escape);
    QCOMPARE(gone.count(), 1);
    QVERIFY(!m_pOverlay->HasChoice());
    QVERIFY(!m_pOverlay->isVisible());
    QVERIFY(!m_pOverlay->IsSelecting());
}

void tst_SelectAreaWidget::fixedSizeIsShrunkAndCentred()
{
    m_pOverlay = new SelectAreaWidget;
    QSignalSpy finished(m_pOverlay, &SelectAreaWidget::SignalSelectFinished);
    m_pOverlay->SetSelectRegion(4000, 3000, false, -1, 0);
    QVERIFY(showAndWait(m_pOverlay));
    const QSize screen = m_pOverlay->size();
    const QSize fitted = QSize(4000, 3000).scaled(screen, Qt::KeepAspectRatio);
    QCOMPARE(m_pOverlay->m_rectSelect,
             QRect((screen.width() - fitted.width()) / 2, (screen.height() - fitted.height()) / 2, fitted.width(),
                   fitted.height()));
    QVERIFY(m_pOverlay->Frame()->isMoveHandleVisible());
    QVERIFY(!m_pOverlay->IsSelecting());
    QCOMPARE(finished.count(), 0);
    // A whole screen starts at the origin, without the move handle.
    m_pOverlay->SetSelectRegion(screen.width(), screen.height(), false, 0, 0);
    QCOMPARE(m_pOverlay->m_rectSelect, QRect(QPoint(0, 0), screen));
    QVERIFY(!m_pOverlay->Frame()->isMoveHandleVisible());
    QVERIFY(m_pOverlay->IsDesktop());
}

void tst_SelectAreaWidget::clicksFallThroughOutsideTheGrips()
{
    if (PXBase::CPublicFunction::GetDpiScale() != 1.0)
        QSKIP("the desktop's windows are laid out at scale 1");
    auto* below = new PatternWindow(QRect(100, 100, 900, 700), Qt::gray);
    m_windows << below;
    QVERIFY(showAndWait(below));
    m_pOverlay = new SelectAreaWidget;
    m_pOverlay->SetSelectRegion(800, 600, false, 0, 0);
    QVERIFY(showAndWait(m_pOverlay));
    QCOMPARE(m_pOverlay->m_rectSelect, QRect(0, 0, 800, 600));

    // The middle of the selection, away from the grips and the toolbar,
    // and the middle of a side, between two grips.
    int presses = 0;
    for (const QPoint& p : { QPoint(300, 250), QPoint(797, 300) }) {
        QVERIFY(PxX::movePointer(p));
        QTRY_VERIFY(m_pOverlay->IgnoresMouse());
        QVERIFY(PxX::click(p));
        ++presses;
        QTRY_COMPARE(below->presses, presses);
    }

    // On a corner grip the overlay keeps the click.
    QVERIFY(PxX::movePointer(QPoint(797, 590)));
    QTRY_VERIFY(!m_pOverlay->IgnoresMouse());
    QVERIFY(PxX::click(QPoint(797, 590)));
    QTest::qWait(300);
    QCOMPARE(below->presses, presses);
    // Over the toolbar too.
    const QPoint onToolbar = m_pOverlay->Form().toolbar->geometry().center();
    QVERIFY(PxX::movePointer(onToolbar));
    QTRY_VERIFY(!m_pOverlay->IgnoresMouse());
    QVERIFY(PxX::click(onToolbar));
    QTest::qWait(300);
    QCOMPARE(below->presses, presses);
}

void tst_SelectAreaWidget::wholeScreenLeavesItsEdgesToTheDesktop()
{
    if (PXBase::CPublicFunction::GetDpiScale() != 1.0)
        QSKIP("the desktop's windows are laid out at scale 1");
    // A panel along the bottom and a window against the right edge, under
    // a selection of the whole screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    auto* panel = new PatternWindow(QRect(0, screen.height() - 40, screen.width(), 40), Qt::darkGray);
    auto* window = new PatternWindow(QRect(screen.width() - 300, 200, 300, 400), Qt::gray);
    m_windows << panel << window;
    QVERIFY(showAndWait(panel));
    QVERIFY(showAndWait(window));
    m_pOverlay = new SelectAreaWidget;
    m_pOverlay->SetSelectRegion(screen.width(), screen.height(), false, 0, 0);
    QVERIFY(showAndWait(m_pOverlay));
    QVERIFY(m_pOverlay->IsDesktop());
    QVERIFY(!m_pOverlay->Frame()->isMoveHandleVisible());

    // The corners and the edges, where the grips and the band lay before.
    const struct
    {
        QPoint at;
        PatternWindow* target;
    } clicks[] = {
        { QPoint(2, screen.height() - 2), panel },
        { QPoint(screen.width() - 2, screen.height() - 2), panel },
        { QPoint(screen.width() / 2, screen.height() - 3), panel },
        { QPoint(screen.width() - 2, 400), window },
        { QPoint(screen.width() - 2, 201), window },
    };
    int panelPresses = 0;
    int windowPresses = 0;
    for (const auto& c : clicks) {
        QVERIFY(PxX::movePointer(c.at));
        QTRY_VERIFY(m_pOverlay->IgnoresMouse());
        QVERIFY(PxX::click(c.at));
        (c.target == panel ? panelPresses : windowPresses) += 1;
        QTRY_COMPARE(panel->presses, panelPresses);
        QTRY_COMPARE(window->presses, windowPresses);
    }
    // The toolbar keeps clear of the panel and still takes its clicks.
    const QRect toolbar = m_pOverlay->Form().toolbar->geometry();
    QVERIFY2(toolbar.bottom() < screen.height() - 64 && toolbar.left() >= 64,
             qPrintable(QStringLiteral("%1,%2").arg(toolbar.left()).arg(toolbar.bottom())));
    QVERIFY(PxX::movePointer(toolbar.center()));
    QTRY_VERIFY(!m_pOverlay->IgnoresMouse());
}

void tst_SelectAreaWidget::desktopShowsThroughTheOverlay_data()
{
    // Without a compositing manager nothing blends our windows: each is cut
    // to what it shows.
    addCompositorRows();
}

void tst_SelectAreaWidget::desktopShowsThroughTheOverlay()
{
    QFETCH(bool, composited);
    if (PXBase::CPublicFunction::GetDpiScale() != 1.0)
        QSKIP("the desktop's windows are laid out at scale 1");
    bool asAsked = false;
    const std::unique_ptr<ScopedCompositor> compositor = compositorForRow(composited, &asAsked);
    QVERIFY2(asAsked || !composited, "no compositing manager started");
    if (!asAsked)
        QSKIP("a compositing manager runs on the display");
    const QColor desktop(40, 160, 90);
    auto* below = new PatternWindow(QGuiApplication::primaryScreen()->geometry(), desktop);
    m_windows << below;
    QVERIFY(showAndWait(below));
    const auto shownAt = [](const QPoint& p) {
        return QGuiApplication::primaryScreen()->grabWindow(0, p.x(), p.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    const auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
    };

    // Choosing: the desktop, dimmed by black at alpha 100, under the overlay.
    m_pOverlay = new SelectAreaWidget;
    m_pOverlay->SetSelectRegion(0, 0, false, 0, 0);
    QTRY_VERIFY(m_pOverlay->isVisible());
    QVERIFY(showAndWait(m_pOverlay, 300));
    QVERIFY(CWindowShape::NativeInputRegion(m_pOverlay).contains(QPoint(900, 700)));
    const QColor dimmed(desktop.red() * 155 / 255, desktop.green() * 155 / 255, desktop.blue() * 155 / 255);
    QTRY_VERIFY2(near(shownAt(QPoint(900, 700)), dimmed), qPrintable(shownAt(QPoint(900, 700)).name()));

    // Chosen: the desktop itself in and around the selection; only the band,
    // the handle and the toolbar take the pointer.
    m_pOverlay->SetSelectRegion(800, 600, false, 0, 0);
    const QRect toolbar = m_pOverlay->Form().toolbar->geometry();
    QTRY_COMPARE(CWindowShape::NativeInputRegion(m_pOverlay),
                 SnapGeometry::ActiveRegion(m_pOverlay->m_rectSelect, m_pOverlay->rect(),
                                            m_pOverlay->Frame()->isMoveHandleVisible(), toolbar));
    for (const QPoint& p : { QPoint(200, 150), QPoint(1000, 800), QPoint(700, 500) })
        QTRY_VERIFY2(near(shownAt(p), desktop), qPrintable(QStringLiteral("%1 at %2,%3").arg(shownAt(p).name()).arg(p.x()).arg(p.y())));
    // The frame's accent line and the toolbar are shown.
    QTRY_VERIFY(near(shownAt(QPoint(400, 599)), QColor(0x0E, 0xED, 0xAF)));
    QVERIFY(!near(shownAt(toolbar.center()), desktop));

    // A window under the frame's edge goes away (minimised): nothing of it
    // stays beside the line, where the band lay.
    const QColor terminal(200, 40, 40);
    auto* window = new PatternWindow(QRect(300, 500, 600, 200), terminal);
    m_windows << window;
    QVERIFY(showAndWait(window));
    m_pOverlay->raise();
    QTRY_VERIFY(near(shownAt(QPoint(500, 596)), terminal));
    window->hide();
    for (const QPoint& p : { QPoint(500, 596), QPoint(500, 594), QPoint(797, 650), QPoint(795, 560) })
        QTRY_VERIFY2(near(shownAt(p), desktop), qPrintable(QStringLiteral("%1 at %2,%3").arg(shownAt(p).name()).arg(p.x()).arg(p.y())));

    // A region of its own with its centre handle: no square of black or of
    // anything else around it; without a compositing manager its cross.
    m_pOverlay->SetSelectRegion(600, 400, false, -1, 0);
    QVERIFY(m_pOverlay->Frame()->isMoveHandleVisible());
    const QPoint c = m_pOverlay->m_rectSelect.center();
    for (const QPoint& p : { c + QPoint(-18, -18), c + QPoint(18, 18), c + QPoint(-20, 10) })
        QTRY_VERIFY2(near(shownAt(p), desktop), qPrintable(QStringLiteral("%1 at %2,%3").arg(shownAt(p).name()).arg(p.x()).arg(p.y())));
    if (!composited)
        QTRY_VERIFY(near(shownAt(c + QPoint(8, 0)), QColor(0x0E, 0xED, 0xAF)));

    // Three free selections in a row, each made by a click: each shows the
    // desktop, dimmed or not, and nothing of what was there of ours (the
    // toolbar, the frame's line, the cross), nor black.
    QVERIFY(PxX::movePointer(QPoint(5, 5)));
    for (int choice = 1; choice <= 3; ++choice) {
        const QRect toolbar = m_pOverlay->Form().toolbar->geometry();
        const QRect frame = m_pOverlay->m_rectSelect;
        m_pOverlay->SetSelectRegion(0, 0, false, 0, 0);
        QTRY_VERIFY(m_pOverlay->isVisible());
        QVERIFY(showAndWait(m_pOverlay, 300));
        for (const QPoint& p : { toolbar.center(), QPoint(frame.left() + 1, frame.center().y()), frame.center(),
                                 QPoint(1500, 900) })
            QTRY_VERIFY2(near(shownAt(p), dimmed) || near(shownAt(p), desktop),
                         qPrintable(QStringLiteral("choice %1: %2 at %3,%4")
                                        .arg(choice).arg(shownAt(p).name()).arg(p.x()).arg(p.y())));
        QVERIFY(PxX::click(QPoint(400 + 100 * choice, 300)));
        QTRY_VERIFY(m_pOverlay->HasChoice());
        QTest::qWait(300);
    }
}

void tst_SelectAreaWidget::screenshotOfTheSelection()
{
    if (PXBase::CPublicFunction::GetDpiScale() != 1.0)
        QSKIP("the desktop's windows are laid out at scale 1");
    auto* window = new PatternWindow(QRect(400, 300, 200, 100), QColor(0x12, 0x34, 0x56));
    m_windows << window;
    QVERIFY(showAndWait(window));
    QTemporaryDir out;
    CSettingManager::getInstance()->SetOutputPath(out.path());
    QDir(out.path()).mkpath(QStringLiteral("screenshot"));
    m_pOverlay = new SelectAreaWidget;
    m_pOverlay->SetSelectRegion(0, 0, false, -1, 0);
    m_pOverlay->m_rectSelect = QRect(400, 300, 200, 100);
    const QDateTime at(QDate(2024, 2, 1), QTime(9, 5, 3));
    const QString first = m_pOverlay->TakeScreenShot(at);
    QCOMPARE(first, out.path() + QStringLiteral("/screenshot/20240201_090503_screenshot.png"));
    const QImage saved(first);
    QCOMPARE(saved.size(), QSize(200, 100));
    QCOMPARE(saved.pixelColor(100, 50), QColor(0x12, 0x34, 0x56));
    // Within the same second the next name gets a number; the first stays.
    m_pOverlay->m_rectSelect = QRect(400, 300, 100, 50);
    const QString second = m_pOverlay->TakeScreenShot(at);
    QCOMPARE(second, out.path() + QStringLiteral("/screenshot/20240201_090503_screenshot_1.png"));
    QCOMPARE(QImage(second).size(), QSize(100, 50));
    QCOMPARE(QImage(first).size(), QSize(200, 100));
}

void tst_SelectAreaWidget::unwritableFolderShowsAToast()
{
    QTemporaryDir out;
    CSettingManager::getInstance()->SetOutputPath(out.path());
    QDir(out.path() + QStringLiteral("/screenshot")).removeRecursively();
    // A file where the folder should be: nothing can be written below it,
    // even for the administrator, unlike a folder without write access.
    QFile blocker(out.path() + QStringLiteral("/screenshot"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_pOverlay = new SelectAreaWidget;
    m_pOverlay->SetSelectRegion(300, 200, false, -1, 0);
    QCOMPARE(m_pOverlay->TakeScreenShot(), QString());
    CErrorWidget* toast = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("widget_screenshot_toast"))
            toast = qobject_cast<CErrorWidget*>(w);
    }
    QVERIFY(toast);
    QTRY_VERIFY(toast->isVisible());
}

void tst_SelectAreaWidget::sizeTextAtScaleTwo()
{
    if (PXBase::CPublicFunction::GetDpiScale() != 2.0)
        QSKIP("run with QT_SCALE_FACTOR=2 (its own test)");
    m_pOverlay = new SelectAreaWidget;
    m_pOverlay->SetSelectRegion(960, 540, false, 0, 0);
    QCOMPARE(m_pOverlay->Form().label_toolbar_size->text(), QStringLiteral("1920 x 1080"));
    QSignalSpy region(m_pOverlay, &SelectAreaWidget::SignalUpdateRegion);
    m_pOverlay->SlotSelectedFrameMoved(QRect(10, 10, 480, 270), false);
    QCOMPARE(m_pOverlay->Form().label_toolbar_size->text(), QStringLiteral("960 x 540"));
}

PX_APP_TEST_MAIN(tst_SelectAreaWidget, "tst_selectareawidget")
#include "tst_selectareawidget.moc"
