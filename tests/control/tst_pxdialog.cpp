#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

#include "CDialogTitleBar.h"
#include "PXDialog.h"
#include "TransparentWidget.h"
#include "PxTestEnv.h"
#include "XSessionTools.h"
#include "window/CNativeWindowLayer.h"
#include "window/CNullNativeWindowLayer.h"
#include "window/CWindowButton.h"
#include "window/CWindowChrome.h"

// A dialog as the program builds them: a zero-height title bar whose width
// sets the dialog's, then the content.
class TestDialog : public PXDialog
{
public:
    explicit TestDialog(QWidget* parent = nullptr)
        : PXDialog(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        bar = new CDialogTitleBar(this);
        bar->setObjectName(QStringLiteral("titleBar"));
        bar->setFixedWidth(380);
        bar->SetTitle(QStringLiteral("Rename"), false);
        layout->addWidget(bar);
        content = new QLabel(QStringLiteral("content"), this);
        content->setFixedHeight(150);
        layout->addWidget(content);
        setStyleSheet(QStringLiteral("QLabel { background: #3A3D45; }"));
    }
    CWindowButton* button(CNativeWindowLayer::WindowButton which)
    {
        CNativeWindowLayer* l = CNativeWindowLayer::instance();
        return l->standardWindowButton(l->nativeWindow(this), which);
    }
    CDialogTitleBar* bar = nullptr;
    QLabel* content = nullptr;
};

class tst_PXDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void maskTwiceGivesOneOfTheTargetsSize();
    void maskGoesWithTheDialog();
    void maskedWidgetGoingFirst();
    void parentedDialogStaysADialog();
    void dialogStaysAboveItsRaisedWindow();
    void styledAtEveryShow();
    void closeButtonEnabling();
    void closeButtonRejects();
    void withoutNativeWindow();
    void dragByTitleStrip();
    void screenshotShowsStripAndButtons();
    void stripShowsTheTitleGiven_data();
    void stripShowsTheTitleGiven();
    void keptAboveWithAParentAbove_data();
    void keptAboveWithAParentAbove();

private:
    QWidget* newMainWindow();
};

void tst_PXDialog::initTestCase()
{
    QVERIFY2(PxTest::hasDisplay(), "needs the test session's X server");
}

QWidget* tst_PXDialog::newMainWindow()
{
    auto* main = new QWidget(nullptr, Qt::FramelessWindowHint);
    main->setGeometry(1250, 150, 600, 420);
    new QLabel(QStringLiteral("page"), main);
    return main;
}

void tst_PXDialog::maskTwiceGivesOneOfTheTargetsSize()
{
    QScopedPointer<QWidget> main(newMainWindow());
    QWidget other;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.data()));
    TestDialog dialog(main.data());
    dialog.ShowMask(main.data());
    dialog.ShowMask(main.data());
    dialog.ShowMask(&other);
    const QList<QLabel*> masks = main->findChildren<QLabel*>(QStringLiteral("label_mask_no"));
    QCOMPARE(masks.size(), 1);
    QVERIFY(other.findChildren<QLabel*>(QStringLiteral("label_mask_no")).isEmpty());
    QLabel* mask = masks.first();
    QCOMPARE(dialog.Mask(), mask);
    QCOMPARE(mask->geometry(), main->rect());
    QVERIFY(mask->text().isEmpty());
    QVERIFY(mask->isVisible());
    // Above the page's other children.
    QCOMPARE(main->childAt(5, 5), mask);
    // It does not follow a later resize.
    main->resize(700, 500);
    QCOMPARE(mask->size(), QSize(600, 420));

    dialog.SlotHideMask();
    QVERIFY(main->findChildren<QLabel*>(QStringLiteral("label_mask_no")).isEmpty());
    QVERIFY(!dialog.Mask());
    dialog.SlotHideMask();
    // A new mask takes the new size.
    dialog.ShowMask(main.data());
    QCOMPARE(dialog.Mask()->size(), QSize(700, 500));
    dialog.ShowMask(nullptr);
    QCOMPARE(main->findChildren<QLabel*>(QStringLiteral("label_mask_no")).size(), 1);
}

void tst_PXDialog::maskGoesWithTheDialog()
{
    QScopedPointer<QWidget> main(newMainWindow());
    auto* dialog = new TestDialog(main.data());
    dialog->ShowMask(main.data());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(main->findChildren<QLabel*>(QStringLiteral("label_mask_no")).size(), 1);
    delete dialog;
    QVERIFY(main->findChildren<QLabel*>(QStringLiteral("label_mask_no")).isEmpty());
}

void tst_PXDialog::maskedWidgetGoingFirst()
{
    TestDialog dialog;
    auto* page = new QWidget;
    page->resize(200, 100);
    dialog.ShowMask(page);
    QVERIFY(dialog.Mask());
    delete page;
    QVERIFY(!dialog.Mask());
    dialog.SlotHideMask();
    // The slot is free again for another widget.
    QWidget other;
    dialog.ShowMask(&other);
    QVERIFY(dialog.Mask());
}

void tst_PXDialog::parentedDialogStaysADialog()
{
    QScopedPointer<QWidget> main(newMainWindow());
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.data()));
    TestDialog dialog(main.data());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.isWindow());
    QCOMPARE(dialog.windowType(), Qt::Dialog);
    QCOMPARE(dialog.windowHandle()->flags() & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.parentWidget(), main.data());
    QVERIFY(PxX::stackIndex(&dialog) >= 0);
    // The title bar's width is the dialog's; the strip sits above it.
    QCOMPARE(dialog.width(), 380);
    QCOMPARE(dialog.bar->height(), 0);
    QCOMPARE(dialog.bar->y(), CWindowChrome::StripHeight);
    QCOMPARE(dialog.height(), CWindowChrome::StripHeight + 150);
}

// The test's X server runs no window manager: raising the window a masked
// dialog dims for must not bury the dialog, nor the dialog's own.
void tst_PXDialog::dialogStaysAboveItsRaisedWindow()
{
    QScopedPointer<QWidget> main(newMainWindow());
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.data()));
    TestDialog dialog(main.data());
    dialog.ShowMask(main.data());
    dialog.setModal(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    TestDialog inner(&dialog);
    inner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&inner));
    for (int round = 0; round < 2; ++round) {
        main->raise();
        QTRY_VERIFY(PxX::stackIndex(&dialog) > PxX::stackIndex(main.data()));
        QTRY_VERIFY(PxX::stackIndex(&inner) > PxX::stackIndex(&dialog));
        QTest::qWait(100);
        QVERIFY(PxX::stackIndex(&dialog) > PxX::stackIndex(main.data()));
        QVERIFY(PxX::stackIndex(&inner) > PxX::stackIndex(&dialog));
    }
}

void tst_PXDialog::styledAtEveryShow()
{
    CNativeWindowLayer* l = CNativeWindowLayer::instance();
    TestDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto check = [&]() {
        // Titled by its title bar: the strip shows the title.
        QVERIFY(!l->titleHidden(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rename"));
        QVERIFY(l->titlebarTransparent(&dialog));
        QVERIFY(l->isMovable(&dialog));
        QCOMPARE(l->backgroundColor(&dialog), QColor::fromRgbF(0.1176, 0.1176, 0.1176));
        QVERIFY(!(l->styleMask(&dialog) & CNativeWindowLayer::StyleFullSizeContentView));
    };
    check();
    QCOMPARE(l->backgroundColor(&dialog).red(), 30);
    l->setTitleHidden(&dialog, true);
    l->setTitlebarTransparent(&dialog, false);
    l->setBackgroundColor(&dialog, Qt::white);
    dialog.hide();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    check();
    // A dialog's buttons: close, and no minimise or zoom unless asked for.
    QVERIFY(dialog.button(CNativeWindowLayer::CloseButton)->isEnabled());
    QVERIFY(!dialog.button(CNativeWindowLayer::MinimizeButton)->isEnabled());
    QVERIFY(!dialog.button(CNativeWindowLayer::ZoomButton)->isEnabled());
}

void tst_PXDialog::closeButtonEnabling()
{
    TestDialog dialog;
    // Before the first show: kept for it.
    dialog.setCloseBtnEnabled(false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    CWindowButton* close = dialog.button(CNativeWindowLayer::CloseButton);
    QVERIFY(!close->isEnabled());
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    dialog.hide();
    dialog.show();
    QVERIFY(!close->isEnabled());
    dialog.setCloseBtnEnabled(true);
    QVERIFY(close->isEnabled());
}

void tst_PXDialog::closeButtonRejects()
{
    TestDialog dialog;
    int result = -1;
    connect(&dialog, &QDialog::finished, this, [&result](int r) { result = r; });
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    CWindowButton* close = dialog.button(CNativeWindowLayer::CloseButton);
    QVERIFY(PxX::click(close->mapToGlobal(close->rect().center())));
    QTRY_COMPARE_WITH_TIMEOUT(result, int(QDialog::Rejected), 10000);
    QVERIFY(!dialog.isVisible());
}

void tst_PXDialog::withoutNativeWindow()
{
    CNullNativeWindowLayer null;
    CNativeWindowLayer::setInstance(&null);
    {
        QWidget main;
        TestDialog dialog(&main);
        dialog.setCloseBtnEnabled(false);
        dialog.InitUI();
        QCOMPARE(dialog.windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
        QVERIFY(dialog.isWindow());
        QVERIFY(!dialog.windowHandle());
        dialog.ShowMask(&main);
        QVERIFY(dialog.Mask());
    }
    CNativeWindowLayer::setInstance(nullptr);
}

void tst_PXDialog::dragByTitleStrip()
{
    TestDialog dialog;
    dialog.move(1300, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();
    const QPoint grip = dialog.mapToGlobal(QPoint(200, 14));
    QVERIFY(PxX::movePointer(grip));
    QVERIFY(PxX::buttonDown(1));
    QVERIFY(PxX::movePointer(grip + QPoint(20, 10)));
    QVERIFY(PxX::movePointer(grip + QPoint(-70, 40)));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.pos(), start + QPoint(-70, 40), 10000);
    QVERIFY(PxX::buttonUp(1));
    // The content is no handle.
    const QPoint inside = dialog.content->mapToGlobal(QPoint(100, 75));
    QVERIFY(PxX::movePointer(inside));
    QVERIFY(PxX::buttonDown(1));
    QVERIFY(PxX::movePointer(inside + QPoint(50, 50)));
    QTest::qWait(200);
    QVERIFY(PxX::buttonUp(1));
    QCOMPARE(dialog.pos(), start + QPoint(-70, 40));
}

void tst_PXDialog::screenshotShowsStripAndButtons()
{
    TestDialog dialog;
    dialog.move(1350, 250);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.raise();
    QScreen* screen = QGuiApplication::primaryScreen();
    QImage image;
    auto shot = [&]() { return screen->grabWindow(0, dialog.x(), dialog.y(), dialog.width(), dialog.height()).toImage(); };
    auto near = [](const QColor& a, const QColor& b, int t) {
        return qAbs(a.red() - b.red()) <= t && qAbs(a.green() - b.green()) <= t && qAbs(a.blue() - b.blue()) <= t;
    };
    QTRY_VERIFY_WITH_TIMEOUT((image = shot(), near(image.pixelColor(300, 14), QColor(30, 30, 30), 3)), 10000);
    QVERIFY(near(image.pixelColor(300, 100), QColor(0x3A, 0x3D, 0x45), 3));
    const int y = CWindowChrome::DefaultButtonsTop + 7;
    QVERIFY(near(image.pixelColor(CWindowChrome::ButtonsLeft + 7, y), QColor(0xFF, 0x5F, 0x57), 40));
    QVERIFY(near(image.pixelColor(CWindowChrome::ButtonsLeft + 27, y), QColor(0x5A, 0x5D, 0x66), 8));
    QVERIFY(near(image.pixelColor(CWindowChrome::ButtonsLeft + 47, y), QColor(0x5A, 0x5D, 0x66), 8));
}

void tst_PXDialog::stripShowsTheTitleGiven_data()
{
    QTest::addColumn<QString>("barTitle");
    QTest::addColumn<QString>("windowTitle");
    QTest::addColumn<QString>("shown");
    QTest::newRow("title bar's") << "Custom" << "" << "Custom";
    QTest::newRow("window's") << "" << "Settings" << "Settings";
    QTest::newRow("window's first") << "Rename" << "Advanced Settings" << "Advanced Settings";
    QTest::newRow("none") << "" << "" << "";
}

// A dialog's title is what the user sees of its name: drawn in its strip
// where it has one, the strip left bare where it has none.
void tst_PXDialog::stripShowsTheTitleGiven()
{
    QFETCH(QString, barTitle);
    QFETCH(QString, windowTitle);
    QFETCH(QString, shown);
    TestDialog dialog;
    dialog.bar->SetTitle(barTitle, false);
    dialog.setWindowTitle(windowTitle);
    dialog.move(1350, 250);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.raise();
    QCOMPARE(dialog.windowTitle(), shown);
    QCOMPARE(CNativeWindowLayer::instance()->titleHidden(&dialog), shown.isEmpty());
    // Light glyphs in the middle of the strip, clear of the buttons.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect middle(dialog.x() + 120, dialog.y() + 4, dialog.width() - 240, CWindowChrome::StripHeight - 8);
    auto lightPixels = [&]() {
        const QImage strip = screen->grabWindow(0, middle.x(), middle.y(), middle.width(), middle.height()).toImage();
        int light = 0;
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x)
                light += qGray(strip.pixel(x, y)) > 128;
        return light;
    };
    if (shown.isEmpty()) {
        QTest::qWait(300);
        QCOMPARE(lightPixels(), 0);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(lightPixels() > 20, 10000);
    }
}

void tst_PXDialog::keptAboveWithAParentAbove_data()
{
    QTest::addColumn<int>("parentKept");
    QTest::addColumn<bool>("above");
    QTest::newRow("ordinary parent") << 0 << false;
    QTest::newRow("parent with the on-top hint") << 1 << true;
    QTest::newRow("parent at a level above") << 2 << true;
}

// A box over the webcam window (kept above the others) is kept above too:
// opened at an ordinary level it would lie under its own parent.
void tst_PXDialog::keptAboveWithAParentAbove()
{
    QFETCH(int, parentKept);
    QFETCH(bool, above);
    CNativeWindowLayer* l = CNativeWindowLayer::instance();
    QWidget parent(nullptr, parentKept == 1 ? Qt::Tool | Qt::WindowStaysOnTopHint : Qt::Window);
    parent.resize(300, 200);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    if (parentKept == 2)
        l->setLevel(l->nativeWindow(&parent), TransparentWidget::OffTopLevel);
    TestDialog dialog(&parent);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(l->level(l->nativeWindow(&dialog)) > CNativeWindowLayer::NormalLevel, above);
}

QTEST_MAIN(tst_PXDialog)
#include "tst_pxdialog.moc"
