/*
 * Drives the screenshot window as a user would, over a real window showing a known picture, and
 * compares the saved or copied pixels with that picture. Before every test a fresh output folder
 * and pattern window are set up. The tests that need a picked window share one helper, which opens
 * the box, hovers over the pattern and clicks it; the others open the box themselves or check pure
 * arithmetic. Results come back through the box's signals, the clipboard, files on disk and
 * visible toasts. The output path and the save-file asker are global, so each test's setup and
 * teardown has to set or reset them.
 */
#include <QtTest>

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>

#include "AppTestMain.h"
#include "CPublicFunction.h"
#include "SelectFrame.h"
#include "TransparentWidget.h"
#include "XSessionTools.h"
#include "canvas/CCanvasWorkPlace.h"
#include "palette/CPaletteWidget.h"
#include "screenshot/FreeSnapBox.h"
#include "settings/CSettingManager.h"

namespace {
// A window of the desktop with a picture whose every pixel differs from its
// neighbours, so a shifted or scaled copy cannot pass for it.
class PatternWindow : public QWidget
{
public:
    explicit PatternWindow(const QRect& geometry)
    {
        // Without a title bar or border, the window's geometry is exactly the picture's area, so
        // the picked rectangle and the image have the same size.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(geometry);
        m_image = QImage(geometry.size(), QImage::Format_RGB32);
        // Red steps by 5 per column and green by 3 per row: (0,0) is (0,0,0), (1,0) is (5,0,1) and
        // (0,1) is (0,3,2). A copy that is off by one pixel therefore differs everywhere.
        for (int y = 0; y < m_image.height(); ++y)
            for (int x = 0; x < m_image.width(); ++x)
                m_image.setPixel(x, y, qRgb((x * 5) % 256, (y * 3) % 256, (x + 2 * y) % 256));
    }
    QImage m_image;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_image); }
};

// Delivers the event synchronously, so its effect can be checked on the next line. Button is the
// one that changed and buttons are those held afterwards: a drag move passes NoButton and
// LeftButton, a release LeftButton and NoButton.
void send(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// QImage equality also compares the format, and a loaded PNG or a clipboard image may come in
// another one. Both sides go through here before they are compared.
QImage rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}
}

// The screenshot window over a real window of the test display.
class tst_FreeSnapBox : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init and cleanup around every test function and every data row, also when a
    // check has failed.
    void init();
    void cleanup();
    void toolBarPlacement_data();
    void toolBarPlacement();
    void clickOnAWindowSavesItsPixels();
    void copyPutsThePictureOnTheClipboard();
    void marksGoOnTheSelectedPixels();
    void saveElsewhereIsNotAnnounced();
    void cancelledSaveWritesNothing();
    void saveDialogComesAboveTheMainView();
    void unwritableFolderIsNotAnnounced();
    void dragAndTools();
    void escapeCloses();

private:
    // Opens the window over the pattern and picks the pattern by a click.
    void openAndPickPattern();
    PatternWindow* m_pPattern = nullptr;
    // Owned by the test until the box closes with WA_DeleteOnClose; such a test must set this to
    // null, or cleanup deletes it a second time.
    FreeSnapBox* m_pBox = nullptr;
    QTemporaryDir* m_pOut = nullptr;
};

void tst_FreeSnapBox::init()
{
    m_pOut = new QTemporaryDir;
    CSettingManager::getInstance()->SetOutputPath(m_pOut->path());
    QDir(m_pOut->path()).mkpath(QStringLiteral("screenshot"));
    m_pPattern = new PatternWindow(QRect(500, 300, 320, 180));
    m_pPattern->show();
    // Exposed does not yet mean drawn on the display. The extra wait gives the pattern time to
    // appear before a test opens the box over it.
    QVERIFY(QTest::qWaitForWindowExposed(m_pPattern));
    QTest::qWait(100);
}

void tst_FreeSnapBox::cleanup()
{
    delete m_pBox;
    m_pBox = nullptr;
    delete m_pPattern;
    m_pPattern = nullptr;
    delete m_pOut;
    m_pOut = nullptr;
    // The askers of some tests capture locals by reference, so none may outlive its test. An empty
    // one also lets the next test reach the real dialog.
    FreeSnapBox::SetSaveFileAskerForTests({});
}

void tst_FreeSnapBox::openAndPickPattern()
{
    m_pBox = new FreeSnapBox(0, nullptr);
    QVERIFY(FreeSnapBox::m_bOpen);
    m_pBox->SlotShowFullImage();
    QVERIFY(QTest::qWaitForWindowExposed(m_pBox));
    // From desktop to box coordinates, as send() expects positions local to its target.
    const QPoint inside = m_pPattern->geometry().center() - m_pBox->geometry().topLeft();
    send(m_pBox, QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton);
    // Hovering alone already selects the window; the press and release at the same spot then make
    // the selection final.
    QCOMPARE(m_pBox->SelectRect(), m_pPattern->geometry());
    send(m_pBox, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    send(m_pBox, QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    QVERIFY(m_pBox->IsSelected());
    QVERIFY(m_pBox->Form().toolbar->isVisible());
}

void tst_FreeSnapBox::toolBarPlacement_data()
{
    // The x is the selection's right edge less 471, and the y its last row: 600 + 400 - 471 = 529
    // and 100 + 300 - 1 = 399 in the first row.
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<QPoint>("position");
    // Window height 1080, toolbar 40.
    QTest::newRow("room below") << QRect(600, 100, 400, 300) << QPoint(529, 399);
    // 10 + 400 - 471 is -61, which is held at 0.
    QTest::newRow("right edge left of 471") << QRect(10, 100, 400, 300) << QPoint(0, 399);
    // The selection ends at row 1079, so 40 more do not fit in 1080; the bar goes to 700 - 40 =
    // 660.
    QTest::newRow("at the bottom: above") << QRect(600, 700, 400, 380) << QPoint(529, 660);
    // Above would be -40, so the bar sits within the selection: 1079 - 40 = 1039.
    QTest::newRow("whole height: inside") << QRect(600, 0, 400, 1080) << QPoint(529, 1039);
}

void tst_FreeSnapBox::toolBarPlacement()
{
    QFETCH(QRect, selection);
    QFETCH(QPoint, position);
    QCOMPARE(FreeSnapBox::ToolBarPosition(selection, 40, 1080), position);
}

void tst_FreeSnapBox::clickOnAWindowSavesItsPixels()
{
    openAndPickPattern();
    QSignalSpy added(m_pBox, &FreeSnapBox::SignalAddImageItem);
    QString proposed;
    // Stands in for the dialog and accepts the proposed path, but only for the exact PNG filter.
    // Any other filter gives an empty path, which counts as cancelled and fails the checks below.
    FreeSnapBox::SetSaveFileAskerForTests([&](QWidget*, const QString&, const QString& path, const QString& filter) {
        proposed = path;
        return filter == QStringLiteral("PNG(*.png)") ? path : QString();
    });
    QSignalSpy closed(m_pBox, &FreeSnapBox::SignalClosed);
    m_pBox->setAttribute(Qt::WA_DeleteOnClose);
    QTest::mouseClick(m_pBox->Form().button_save, Qt::LeftButton);
    // Keeps the event loop running until the box has closed. The spies keep what they recorded
    // after the box is gone.
    QTRY_COMPARE(closed.count(), 1);
    m_pBox = nullptr;
    QVERIFY(proposed.startsWith(QDir(m_pOut->path()).filePath(QStringLiteral("screenshot"))));
    QCOMPARE(added.count(), 1);
    // The announced path must be the very one the asker returned, since that is where the file is
    // read from next.
    QCOMPARE(added[0][0].toString(), proposed);
    QCOMPARE(rgb(QImage(proposed)), rgb(m_pPattern->m_image));
    QVERIFY(!FreeSnapBox::m_bOpen);
}

void tst_FreeSnapBox::copyPutsThePictureOnTheClipboard()
{
    openAndPickPattern();
    QTest::mouseClick(m_pBox->Form().button_done, Qt::LeftButton);
    QTRY_VERIFY(!QApplication::clipboard()->image().isNull());
    QCOMPARE(rgb(QApplication::clipboard()->image()), rgb(m_pPattern->m_image));
    QVERIFY(!m_pBox->isVisible());
    // The window is gone: a toast tells the user where the picture went.
    QWidget* toast = nullptr;
    // Top-level widgets include hidden ones, so a toast counts only if it is visible too.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("widget_screenshot_toast") && w->isVisible())
            toast = w;
    QVERIFY(toast);
    bool said = false;
    for (QLabel* label : toast->findChildren<QLabel*>())
        said = said || label->text() == QStringLiteral("The screenshot has been copied to the clipboard.");
    QVERIFY(said);
}

void tst_FreeSnapBox::marksGoOnTheSelectedPixels()
{
    // A rectangle drawn on the picked window: the copy holds the window's
    // pixels one to one with the mark over them, not the canvas (which lies
    // inside the frame) stretched to the selection's size.
    openAndPickPattern();
    QTest::mouseClick(m_pBox->Form().button_rect, Qt::LeftButton);
    // A graphics view takes mouse input on its viewport, so the events go there and not to the
    // view.
    QWidget* viewport = m_pBox->Canvas()->findChild<QGraphicsView*>()->viewport();
    send(viewport, QEvent::MouseButtonPress, QPoint(60, 40), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 6; ++i)
        send(viewport, QEvent::MouseMove, QPoint(60 + 15 * i, 40 + 10 * i), Qt::NoButton, Qt::LeftButton);
    send(viewport, QEvent::MouseButtonRelease, QPoint(150, 100), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(m_pBox->Canvas()->Items().size(), 1);
    // Brings the mark from canvas to selection coordinates by adding the canvas's offset within
    // the selection, then widens it by 2 pixels on each side to leave room for edge pixels. The
    // rectangle is rounded outwards first, so no partly covered pixel falls outside it.
    const QRect mark = m_pBox->Canvas()->Items().first()->sceneBoundingRect().toAlignedRect()
                           .translated(m_pBox->Canvas()->geometry().topLeft() - m_pBox->SelectRect().topLeft())
                           .adjusted(-2, -2, 2, 2);
    QTest::mouseClick(m_pBox->Form().button_done, Qt::LeftButton);
    QTRY_VERIFY(!QApplication::clipboard()->image().isNull());
    const QImage copied = rgb(QApplication::clipboard()->image());
    QCOMPARE(copied.size(), m_pPattern->m_image.size());
    // Pixels outside the mark must equal the pattern exactly; inside, the changed ones are
    // counted.
    int marked = 0;
    for (int y = 0; y < copied.height(); ++y)
        for (int x = 0; x < copied.width(); ++x) {
            const bool same = copied.pixel(x, y) == m_pPattern->m_image.pixel(x, y);
            if (mark.contains(x, y))
                marked += !same;
            else
                QVERIFY2(same, qPrintable(QStringLiteral("%1,%2 outside the mark at %3,%4 %5x%6")
                                              .arg(x).arg(y).arg(mark.x()).arg(mark.y())
                                              .arg(mark.width()).arg(mark.height())));
        }
    // Even a one-pixel outline of the 90 by 60 drag changes about 300 pixels, so more than one
    // row's worth shows that a real rectangle was drawn and not just a stray line.
    QVERIFY2(marked > mark.width(), qPrintable(QString::number(marked)));
}

void tst_FreeSnapBox::saveElsewhereIsNotAnnounced()
{
    openAndPickPattern();
    QTemporaryDir elsewhere;
    const QString path = QDir(elsewhere.path()).filePath(QStringLiteral("mine.png"));
    // Ignores the proposal and answers with a path outside the output folder: the file is written,
    // but no image item is signalled.
    FreeSnapBox::SetSaveFileAskerForTests([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
    QSignalSpy added(m_pBox, &FreeSnapBox::SignalAddImageItem);
    // Called directly, with the results checked right after, so the slot must finish saving before
    // it returns.
    m_pBox->SlotClickedSave();
    QCOMPARE(added.count(), 0);
    QCOMPARE(rgb(QImage(path)), rgb(m_pPattern->m_image));
}

void tst_FreeSnapBox::cancelledSaveWritesNothing()
{
    openAndPickPattern();
    // An empty path is the answer of a cancelled dialog. The box still goes away, and the folder
    // that init created stays empty.
    FreeSnapBox::SetSaveFileAskerForTests([](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
    QSignalSpy added(m_pBox, &FreeSnapBox::SignalAddImageItem);
    m_pBox->SlotClickedSave();
    QCOMPARE(added.count(), 0);
    QVERIFY(!m_pBox->isVisible());
    QCOMPARE(QDir(m_pOut->path() + QStringLiteral("/screenshot")).entryList(QDir::Files).size(), 0);
}

void tst_FreeSnapBox::saveDialogComesAboveTheMainView()
{
    openAndPickPattern();
    // A window of ours with the main view's raised level, where the dialog
    // opens.
    QWidget mainView;
    mainView.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    mainView.setGeometry(QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->geometry().size()));
    TransparentWidget::SetWidgetStaysOnTop(&mainView, false);
    mainView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainView));
    QSignalSpy added(m_pBox, &FreeSnapBox::SignalAddImageItem);
    const QString path = QDir(m_pOut->path()).filePath(QStringLiteral("screenshot/typed.png"));
    bool above = false;
    bool active = false;
    QTimer poll;
    poll.setInterval(50);
    // SlotClickedSave does not return while the dialog is open, so the dialog has to be handled
    // from timers started beforehand. This one looks every 50 ms until the dialog is both above
    // the main view and active.
    connect(&poll, &QTimer::timeout, &poll, [&]() {
        auto* dialog = m_pBox->findChild<QFileDialog*>();
        if (!dialog || !PxX::isViewable(dialog))
            return;
        PxX::sync();
        above = PxX::stackIndex(dialog) > PxX::stackIndex(&mainView);
        active = QApplication::activeWindow() == dialog;
        if (!above || !active)
            return;
        // Stopped before typing, so a later tick cannot type into the same dialog again.
        poll.stop();
        // Typed into the name field and confirmed, as a user does.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // The typed text replaces the proposed name; being a full path, it does not depend on the
        // folder the dialog shows.
        name->selectAll();
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    poll.start();
    // If the dialog never gets on top or the typing fails, it is rejected after 10 seconds. The
    // slot then returns and the checks fail instead of the test hanging.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, &giveUp, [this]() {
        if (QFileDialog* dialog = m_pBox->findChild<QFileDialog*>())
            dialog->reject();
    });
    giveUp.start(10000);
    m_pBox->SlotClickedSave();
    QVERIFY(above);
    QVERIFY(active);
    // The typed path lies in the output's screenshot folder, so this save is announced, unlike one
    // made elsewhere.
    QCOMPARE(added.count(), 1);
    QCOMPARE(rgb(QImage(path)), rgb(m_pPattern->m_image));
}

void tst_FreeSnapBox::unwritableFolderIsNotAnnounced()
{
    openAndPickPattern();
    QDir(m_pOut->path() + QStringLiteral("/screenshot")).removeRecursively();
    // A plain file takes the folder's name, so nothing can be created beneath it. Unlike removed
    // permissions, this also holds for a privileged user.
    QFile blocker(m_pOut->path() + QStringLiteral("/screenshot"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FreeSnapBox::SetSaveFileAskerForTests([](QWidget*, const QString&, const QString& path, const QString&) { return path; });
    QSignalSpy added(m_pBox, &FreeSnapBox::SignalAddImageItem);
    m_pBox->SlotClickedSave();
    QCOMPARE(added.count(), 0);
    bool toast = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        toast = toast || (w->objectName() == QStringLiteral("widget_screenshot_toast") && w->isVisible());
    QVERIFY(toast);
}

void tst_FreeSnapBox::dragAndTools()
{
    m_pBox = new FreeSnapBox(0, nullptr);
    m_pBox->SlotShowFullImage();
    QVERIFY(QTest::qWaitForWindowExposed(m_pBox));
    // Undo and Clear before any tool do nothing.
    m_pBox->SlotClickedUndo();
    m_pBox->SlotClickedClear();
    // The canvas comes into being only when a tool is chosen, so Undo and Clear have to cope with
    // none.
    QVERIFY(!m_pBox->Canvas());

    send(m_pBox, QEvent::MouseButtonPress, QPoint(100, 600), Qt::LeftButton, Qt::LeftButton);
    send(m_pBox, QEvent::MouseMove, QPoint(200, 700), Qt::NoButton, Qt::LeftButton);
    send(m_pBox, QEvent::MouseMove, QPoint(400, 1060), Qt::NoButton, Qt::LeftButton);
    send(m_pBox, QEvent::MouseButtonRelease, QPoint(400, 1060), Qt::LeftButton, Qt::NoButton);
    // The release point is not part of the selection: 400 - 100 = 300 wide and 1060 - 600 = 460
    // high.
    QCOMPARE(m_pBox->SelectRect(), QRect(100, 600, 300, 460));
    QToolBar* bar = m_pBox->Form().toolbar;
    // Too little room below: above the selection, at the window's left edge.
    QCOMPARE(bar->pos(), QPoint(0, 600 - bar->height()));

    QTest::mouseClick(m_pBox->Form().button_pencil, Qt::LeftButton);
    QVERIFY(m_pBox->Canvas());
    QVERIFY(m_pBox->Canvas()->isVisible());
    // Inset by 3 pixels on every side, which leaves the frame's border uncovered: 300 - 6 = 294
    // and 460 - 6 = 454.
    QCOMPARE(m_pBox->Canvas()->geometry(), QRect(103, 603, 294, 454));
    QCOMPARE(m_pBox->Canvas()->GetShapeType(), CCanvasWorkPlace::Pencil);
    QVERIFY(m_pBox->Palette()->isVisible());
    // While a tool is active the frame must not react, or a stroke could move or resize the
    // selection beneath it.
    QVERIFY(!m_pBox->Frame()->m_bInteractive);
    // Palette below the toolbar, or above it where there is no room.
    QVERIFY(m_pBox->Palette()->geometry().bottom() < bar->geometry().top()
            || m_pBox->Palette()->geometry().top() > bar->geometry().bottom());

    // A stroke on the canvas shows in the output.
    QWidget* viewport = m_pBox->Canvas()->findChild<QGraphicsView*>()->viewport();
    send(viewport, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 10; ++i)
        send(viewport, QEvent::MouseMove, QPoint(20 + 20 * i, 20 + 10 * i), Qt::NoButton, Qt::LeftButton);
    send(viewport, QEvent::MouseButtonRelease, QPoint(220, 120), Qt::LeftButton, Qt::NoButton);
    // Press, moves and release together make a single item, so one Undo takes the whole stroke
    // away.
    QCOMPARE(m_pBox->Canvas()->Items().size(), 1);
    m_pBox->SlotClickedUndo();
    QCOMPARE(m_pBox->Canvas()->Items().size(), 0);

    // The active tool clicked again: no tool, the frame stays locked.
    QTest::mouseClick(m_pBox->Form().button_pencil, Qt::LeftButton);
    QVERIFY(!m_pBox->Form().button_pencil->isChecked());
    // The canvas stays in place with no tool, which is why the frame remains locked although the
    // palette is hidden.
    QCOMPARE(m_pBox->Canvas()->GetShapeType(), CCanvasWorkPlace::None);
    QVERIFY(!m_pBox->Palette()->isVisible());
    QVERIFY(!m_pBox->Frame()->m_bInteractive);
}

void tst_FreeSnapBox::escapeCloses()
{
    m_pBox = new FreeSnapBox(0, nullptr);
    // Closing deletes the box, so the test drops its pointer once the signal has come, and m_bOpen
    // is checked through the class.
    m_pBox->setAttribute(Qt::WA_DeleteOnClose);
    QSignalSpy closed(m_pBox, &FreeSnapBox::SignalClosed);
    m_pBox->SlotShowFullImage();
    QVERIFY(QTest::qWaitForWindowExposed(m_pBox));
    QTest::keyClick(m_pBox, Qt::Key_Escape);
    QTRY_COMPARE(closed.count(), 1);
    m_pBox = nullptr;
    QVERIFY(!FreeSnapBox::m_bOpen);
}

// The test class has Q_OBJECT inside a .cpp, so its moc output must be included at the end, after
// the class is defined.
PX_APP_TEST_MAIN(tst_FreeSnapBox, "tst_freesnapbox")
#include "tst_freesnapbox.moc"
