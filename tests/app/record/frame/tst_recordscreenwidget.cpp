// The recording frame on the test display: where its toolbar goes, its
// screenshots, the questions that pause the recording, its toasts, and the
// drawing canvas that lets clicks through until a tool is chosen.
#include <QtTest>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QX11Info>

#include "AppTestMain.h"
#include "CErrorWidget.h"
#include "CPublicFunction.h"
#include "PXMessageBox.h"
#include "PxTestEnv.h"
#include "ScopedCompositor.h"
#include "PatternWindow.h"
#include "XSessionTools.h"
#include "canvas/CCanvasWorkPlace.h"
#include "game/GameWindowRect.h"
#include "palette/CPaletteWidget.h"
#include "record/frame/RecordScreenWidget.h"
#include "webcam/background/PopupWidget.h"
#include "record/toolbar/RecordToolbar.h"
#include "windowlist/CWindowList.h"
#include "windowlist/IWindowListBackend.h"

namespace {

using PxX::PatternWindow;

bool ShowAndWait(QWidget* w)
{
    return PxX::showAndWait(w, 100);
}

QPushButton* Button(QWidget* w, const char* name)
{
    return w->findChild<QPushButton*>(QLatin1String(name));
}

// Answers the next message box with Yes or Cancel.
void AnswerSoon(bool yes)
{
    auto* timer = new QTimer;
    // Later than the pause the question makes (an animated click).
    timer->setInterval(300);
    QObject::connect(timer, &QTimer::timeout, [timer, yes]() {
        auto* box = qobject_cast<PXMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        box->done(yes ? PXMessageBox::ResultThird : PXMessageBox::ResultFirst);
        timer->deleteLater();
    });
    timer->start();
}

// One window whose rectangle the test sets.
struct OneWindow : IWindowListBackend
{
    QRect rect;
    QList<WId> Windows() override { return { 42 }; }
    QRect WindowGeometry(WId id) override { return id == 42 ? rect : QRect(); }
    QString WindowTitle(WId) override { return QStringLiteral("game"); }
};

bool SameColour(const QColor& a, const QColor& b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class tst_RecordScreenWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void toolbarPlacement_data();
    void toolbarPlacement();
    void windowIsFramedAsItLiesAtTheStart();
    void webcamToolbarSitsUnderTheWebcam();
    void screenshotRestoresWhatWasShown_data();
    void screenshotRestoresWhatWasShown();
    void failedScreenshotIsNotAnnounced();
    void cancelResumesOnlyItsOwnPause_data();
    void cancelResumesOnlyItsOwnPause();
    void toastsWithinFiveSecondsPileUp();
    void canvasTakesClicksOnlyWithATool();

private:
    QTemporaryDir m_dir;
    RecordScreenWidget* m_pFrame = nullptr;
    QList<QWidget*> m_windows;
};

void tst_RecordScreenWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (!PxTest::hasDisplay())
        QSKIP("needs the test session's display");
    if (PXBase::CPublicFunction::GetDpiScale() != 1.0)
        QSKIP("the desktop's windows are laid out at scale 1");
}

void tst_RecordScreenWidget::cleanup()
{
    delete m_pFrame;
    m_pFrame = nullptr;
    qDeleteAll(m_windows);
    m_windows.clear();
}

void tst_RecordScreenWidget::toolbarPlacement_data()
{
    QTest::addColumn<QRect>("region");
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QPoint>("toolbar");
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    const int w = RecordToolbar::kFoldedWidth;
    const int h = RecordToolbar::kHeight;
    QTest::newRow("full screen") << QRect(0, 0, 1920, 1080) << true << 0
                                 << QPoint(avail.right() - w, avail.bottom() - h);
    QTest::newRow("below") << QRect(100, 100, 800, 600) << false << 0 << QPoint(899 - w, 701);
    QTest::newRow("above") << QRect(500, 300, 800, 751) << false << 0 << QPoint(1299 - w, 300 - h);
    QTest::newRow("inside") << QRect(200, 20, 1000, 1050) << false << 0 << QPoint(1199 - w, 1080 - 40 - h);
    QTest::newRow("x 0") << QRect(0, 100, 300, 200) << false << 0 << QPoint(0, 301);
    QTest::newRow("screen -1") << QRect(100, 100, 800, 600) << false << -1 << QPoint(899 - w, 701);
}

void tst_RecordScreenWidget::toolbarPlacement()
{
    QFETCH(QRect, region);
    QFETCH(bool, full);
    QFETCH(int, screen);
    m_pFrame = new RecordScreenWidget(true);
    m_pFrame->SetRECRegion(region, full, screen);
    QCOMPARE(m_pFrame->Toolbar()->size(), QSize(RecordToolbar::kFoldedWidth, RecordToolbar::kHeight));
    QTEST(m_pFrame->Toolbar()->pos(), "toolbar");
    QCOMPARE(m_pFrame->geometry(), screen < 0 ? PXBase::CPublicFunction::GetAllScreenGeometry(false)
                                              : QGuiApplication::screens().at(screen)->geometry());
    QCOMPARE(m_pFrame->Toolbar()->NoteStateValue(), int(RecordToolbar::NoteAnnotation));
}

void tst_RecordScreenWidget::windowIsFramedAsItLiesAtTheStart()
{
    auto backend = std::make_shared<OneWindow>();
    CWindowList::setForTests(backend);
    // Partly off the desktop's right edge. The engine records from one
    // pixel inside the left and top edges to the right and bottom ones; the
    // frame's right and bottom lines lie one pixel further out.
    backend->rect = QRect(1700, 300, 400, 300);
    m_pFrame = new RecordScreenWidget(true);
    m_pFrame->StartCapWindow(42);
    const QRect desktop = PXBase::CPublicFunction::GetAllScreenGeometry(false);
    QCOMPARE(m_pFrame->geometry(), desktop);
    QCOMPARE(m_pFrame->GetRECRegion(), QRect(QPoint(1700, 300), QPoint(desktop.width() - 1, 600)));
    QCOMPARE(m_pFrame->CapturedWindow(), WId(42));
    QCOMPARE(m_pFrame->Toolbar()->pos(), QPoint(desktop.width() - 1 - RecordToolbar::kFoldedWidth, 602));
    // Inside the desktop: the line (a 2 px pen covers a region's edge and
    // the pixel outside it) leaves every recorded pixel alone.
    backend->rect = QRect(100, 100, 400, 300);
    m_pFrame->StartCapWindow(42);
    QCOMPARE(m_pFrame->GetRECRegion(), QRect(100, 100, 401, 301));
    QVERIFY(m_pFrame->GetRECRegion().adjusted(1, 1, -1, -1).contains(
        GameWindowRect::CaptureRect(QRect(100, 100, 400, 300), 1.0)));
    backend->rect = QRect(1700, 300, 400, 300);
    m_pFrame->StartCapWindow(42);
    // A window that moves later is not followed.
    backend->rect = QRect(100, 100, 400, 300);
    QTest::qWait(1300);
    QCOMPARE(m_pFrame->GetRECRegion().topLeft(), QPoint(1700, 300));
    CWindowList::setForTests(nullptr);
}

void tst_RecordScreenWidget::webcamToolbarSitsUnderTheWebcam()
{
    m_pFrame = new RecordScreenWidget(false);
    m_pFrame->SetRECRegion(QRect(), false, 0);
    QVERIFY(ShowAndWait(m_pFrame));
    m_pFrame->AdjustWebcamToolBar(QRect(600, 300, 320, 240));
    RecordToolbar* toolbar = m_pFrame->Toolbar();
    // Centred under it, the half of a negative difference taken toward zero.
    QCOMPARE(toolbar->pos(), QPoint(600 + (320 - RecordToolbar::kFoldedWidth) / 2, 541));
    QCOMPARE(toolbar->NoteStateValue(), int(RecordToolbar::NoteWebcam));

    // The fold button now opens the webcam tools: no canvas, and the panel
    // is asked to place the toolbar again.
    QSignalSpy adjust(m_pFrame, &RecordScreenWidget::SignalAdjustWebcamToolBar);
    Button(toolbar, "button_set")->click();
    QCOMPARE(adjust.count(), 1);
    QVERIFY(!m_pFrame->Canvas());

    QMap<QString, QVariant> settings;
    settings.insert(QStringLiteral("Background"), QString());
    m_pFrame->InitWebcamSetting(settings);
    QVERIFY(m_pFrame->Popup());
    m_pFrame->PopupSelectBox();
    QTRY_VERIFY(m_pFrame->Popup()->isVisible());
    const QRect tb = toolbar->geometry();
    QCOMPARE(m_pFrame->Popup()->pos(), QPoint((tb.left() + tb.right()) / 2 - m_pFrame->Popup()->width() / 2,
                                              (tb.top() + tb.bottom()) / 2 + 24));
    m_pFrame->Popup()->hide();
}

void tst_RecordScreenWidget::screenshotRestoresWhatWasShown_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("toolbar");
    QTest::addColumn<bool>("palette");
    QTest::addColumn<int>("shots");
    QTest::newRow("toolbar and palette") << 0 << true << true << 1;
    QTest::newRow("toolbar alone") << 0 << true << false << 1;
    QTest::newRow("toolbar hidden") << 0 << false << false << 1;
    QTest::newRow("desktop covered") << -1 << true << false << 1;
    QTest::newRow("two at once") << 0 << true << true << 2;
}

void tst_RecordScreenWidget::screenshotRestoresWhatWasShown()
{
    QFETCH(int, screen);
    QFETCH(bool, toolbar);
    QFETCH(bool, palette);
    QFETCH(int, shots);
    // The canvas that comes with the palette is a translucent window.
    ScopedCompositor compositor;
    QVERIFY(compositor.isRunning());
    const QColor colour(0x12, 0x9a, 0x56);
    auto* below = new PatternWindow(QRect(300, 200, 600, 400), colour);
    m_windows << below;
    QVERIFY(ShowAndWait(below));

    m_pFrame = new RecordScreenWidget(true);
    // The dashed line lies one pixel outside what is grabbed.
    const QRect recorded(400, 300, 200, 100);
    m_pFrame->SetRECRegion(recorded.adjusted(-1, -1, 1, 1), false, screen);
    QVERIFY(ShowAndWait(m_pFrame));
    QVERIFY(ShowAndWait(m_pFrame->Toolbar()));
    if (palette)
        m_pFrame->Toolbar()->SelectPaintTool(CCanvasWorkPlace::Pencil);
    if (!toolbar)
        m_pFrame->SetToolBarVisible(false);
    QTRY_COMPARE(m_pFrame->Palette()->isVisible(), palette);

    QSignalSpy finished(m_pFrame, &RecordScreenWidget::SignalScreenShotFinished);
    QStringList paths;
    for (int i = 0; i < shots; ++i) {
        paths << m_dir.filePath(QStringLiteral("shot_%1_%2.png").arg(QTest::currentDataTag()).arg(i).replace(' ', '_'));
        m_pFrame->TakeScreenShot(paths.last());
        // Off the screen for the grab.
        QVERIFY(!m_pFrame->Toolbar()->isVisible());
        QVERIFY(!m_pFrame->Palette()->isVisible());
    }
    QTRY_COMPARE(finished.count(), shots);
    for (int i = 0; i < shots; ++i)
        QCOMPARE(finished.at(i).first().toString(), paths.at(i));
    QCOMPARE(m_pFrame->Toolbar()->isVisible(), toolbar);
    QCOMPARE(m_pFrame->Palette()->isVisible(), palette);

    for (const QString& path : paths) {
        const QImage shot(path);
        QCOMPARE(shot.size(), recorded.size());
        for (const QPoint& p : { QPoint(0, 0), QPoint(199, 99), QPoint(100, 50), QPoint(199, 0) })
            QVERIFY2(SameColour(shot.pixelColor(p), colour), qPrintable(shot.pixelColor(p).name()));
    }
}

void tst_RecordScreenWidget::failedScreenshotIsNotAnnounced()
{
    m_pFrame = new RecordScreenWidget(true);
    QSignalSpy finished(m_pFrame, &RecordScreenWidget::SignalScreenShotFinished);
    // No region yet: nothing at all happens.
    m_pFrame->TakeScreenShot(m_dir.filePath("none.png"));
    QVERIFY(m_pFrame->Toolbar()->isVisible() == false);

    m_pFrame->SetRECRegion(QRect(99, 99, 202, 102), false, 0);
    QVERIFY(ShowAndWait(m_pFrame));
    // A folder that cannot be written.
    const QString path = QStringLiteral("/proc/px_no_such_folder/shot.png");
    m_pFrame->TakeScreenShot(path);
    QTRY_VERIFY(m_pFrame->Toolbar()->isVisible());
    QTest::qWait(300);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(m_dir.filePath("none.png")));
}

void tst_RecordScreenWidget::cancelResumesOnlyItsOwnPause_data()
{
    QTest::addColumn<bool>("pausedBefore");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("reRecord");
    QTest::addColumn<int>("resumes");
    QTest::newRow("running, cancel") << false << false << true << 1;
    QTest::newRow("paused by the user, cancel") << true << false << true << 0;
    QTest::newRow("running, yes to re-record") << false << true << true << 0;
    QTest::newRow("running, yes to exit") << false << true << false << 0;
}

void tst_RecordScreenWidget::cancelResumesOnlyItsOwnPause()
{
    QFETCH(bool, pausedBefore);
    QFETCH(bool, yes);
    QFETCH(bool, reRecord);
    QFETCH(int, resumes);
    m_pFrame = new RecordScreenWidget(true);
    m_pFrame->SetRECRegion(QRect(99, 99, 402, 302), false, 0);
    QVERIFY(ShowAndWait(m_pFrame));
    QPushButton* pause = Button(m_pFrame->Toolbar(), "button_pause");
    QSignalSpy paused(m_pFrame, &RecordScreenWidget::SignalPauseRecordScreen);
    QSignalSpy resumed(m_pFrame, &RecordScreenWidget::SignalResumeRecordScreen);
    QSignalSpy again(m_pFrame, &RecordScreenWidget::SignalReRecordScreen);
    QSignalSpy quit(m_pFrame, &RecordScreenWidget::SignalQuitRecordScreen);
    if (pausedBefore) {
        pause->click();
        QCOMPARE(paused.count(), 1);
    }

    AnswerSoon(yes);
    Button(m_pFrame->Toolbar(), reRecord ? "button_rerecord" : "button_close")->click();
    // The question pauses a running recording, once.
    QTRY_COMPARE(paused.count(), 1);
    QTRY_COMPARE(again.count() + quit.count() + (yes ? 0 : 1), 1);
    QTest::qWait(500);
    QCOMPARE(paused.count(), 1);
    QCOMPARE(resumed.count(), resumes);
    QCOMPARE(again.count(), yes && reRecord ? 1 : 0);
    QCOMPARE(quit.count(), yes && !reRecord ? 1 : 0);
    // Yes releases the pause button without a resume; cancel leaves a
    // pause of the user's as it was.
    QCOMPARE(pause->isChecked(), pausedBefore);
}

void tst_RecordScreenWidget::toastsWithinFiveSecondsPileUp()
{
    m_pFrame = new RecordScreenWidget(true);
    m_pFrame->SetRECRegion(QRect(199, 199, 802, 402), false, 0);
    QVERIFY(ShowAndWait(m_pFrame));
    const QRect anchor(200, 300, 800, 400);
    m_pFrame->PopupError(anchor, QString());
    QVERIFY(m_pFrame->ErrorToast());
    QTest::qWait(100);
    QVERIFY(!m_pFrame->ErrorToast()->isVisible());

    m_pFrame->PopupError(anchor, QStringLiteral("Your microphone is disconnected"));
    QTRY_VERIFY(m_pFrame->ErrorToast()->isVisible());
    m_pFrame->PopupError(anchor, QStringLiteral("Your audio is disconnected"));
    auto* label = m_pFrame->ErrorToast()->findChild<QLabel*>(QStringLiteral("label_message"));
    QTRY_COMPARE(label->text(), QStringLiteral("Your microphone is disconnected\nYour audio is disconnected"));
    CErrorWidget* toast = m_pFrame->ErrorToast();
    QTRY_VERIFY(label->height() >= 2 * label->fontMetrics().height() - 1);
    // Centred over the anchor, at its top.
    QCOMPARE(toast->x(), (anchor.left() + anchor.right()) / 2 - toast->width() / 2);
    QCOMPARE(toast->y(), anchor.top());

    // Once it has gone, the next text starts afresh.
    QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), 15000);
    m_pFrame->PopupError(anchor, QStringLiteral("Your audio is disconnected"));
    QTRY_VERIFY(toast->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Your audio is disconnected"));
}

void tst_RecordScreenWidget::canvasTakesClicksOnlyWithATool()
{
    auto* below = new PatternWindow(QRect(100, 100, 900, 700), Qt::gray);
    m_windows << below;
    QVERIFY(ShowAndWait(below));
    m_pFrame = new RecordScreenWidget(true);
    const QRect region(199, 149, 602, 402);
    m_pFrame->SetRECRegion(region, false, 0);
    QVERIFY(ShowAndWait(m_pFrame));
    QVERIFY(ShowAndWait(m_pFrame->Toolbar()));

    // The frame alone lets clicks through.
    QVERIFY(PxX::click(QPoint(400, 300)));
    QTRY_COMPARE(below->presses, 1);

    // The canvas unfolded, no tool yet: still through.
    Button(m_pFrame->Toolbar(), "button_fold")->click();
    CCanvasWorkPlace* canvas = m_pFrame->Canvas();
    QVERIFY(canvas);
    QVERIFY(QTest::qWaitForWindowExposed(canvas));
    QCOMPARE(canvas->geometry(), region);
    PxX::sync();
    QVERIFY(PxX::click(QPoint(420, 320)));
    QTRY_COMPARE(below->presses, 2);
    QVERIFY(canvas->Items().isEmpty());

    // The pencil: the canvas takes the drag and draws, the palette shows.
    QPushButton* pencil = Button(m_pFrame->Toolbar(), "button_pencil");
    pencil->click();
    QTRY_VERIFY(m_pFrame->Palette()->isVisible());
    QCOMPARE(canvas->GetShapeType(), CCanvasWorkPlace::Pencil);
    PxX::sync();
    QTest::qWait(200);
    QVERIFY(PxX::movePointer(QPoint(300, 250)));
    QVERIFY(PxX::buttonDown(1));
    for (int x = 310; x <= 500; x += 10)
        QVERIFY(PxX::movePointer(QPoint(x, 250 + (x - 300) / 2)));
    QVERIFY(PxX::buttonUp(1));
    QTRY_COMPARE(canvas->Items().size(), 1);
    QTest::qWait(200);
    QCOMPARE(below->presses, 2);
    // Below the palette's own rectangle.
    QVERIFY(m_pFrame->Palette()->y() >= m_pFrame->Toolbar()->y());

    // The tool dropped again: clicks reach the window below once more.
    pencil->click();
    QTRY_VERIFY(!m_pFrame->Palette()->isVisible());
    QCOMPARE(canvas->GetShapeType(), CCanvasWorkPlace::None);
    PxX::sync();
    QTest::qWait(200);
    QVERIFY(PxX::click(QPoint(700, 450)));
    QTRY_COMPARE(below->presses, 3);
    QCOMPARE(canvas->Items().size(), 1);
    if (!QX11Info::isCompositingManagerRunning()) {
        // Nothing blends the idle canvas: it is cut down to its stroke.
        const QRegion shown = canvas->mask();
        QVERIFY(shown.contains(QPoint(400, 300) - region.topLeft()));
        QVERIFY(!shown.contains(QPoint(700, 450) - region.topLeft()));
        QVERIFY(!shown.contains(QPoint(300, 350) - region.topLeft()));
    }

    // Undo through the toolbar takes the stroke away.
    Button(m_pFrame->Toolbar(), "button_undo")->click();
    QVERIFY(canvas->Items().isEmpty());
}

PX_APP_TEST_MAIN(tst_RecordScreenWidget, "tst_recordscreenwidget")
#include "tst_recordscreenwidget.moc"
