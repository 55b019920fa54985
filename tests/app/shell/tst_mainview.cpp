/*
 * Drives one main window through its pages, tray menu, tool windows, hot keys, screenshots and
 * recordings, and checks what a user would then see or find on disk. Commands go in as numbers
 * posted with PXEvent to the view, as a hot key or menu would send them; results are read from the
 * view, the region overlay, the RecordManager state and the output folder. Qt Test runs the slots
 * in the order of their declaration on the same view, so a test hands it on shown and in a mode
 * the next one can use. The record engine, the settings and the static m_bOpen flags are shared
 * too, and a test that changes them for its own case sets them back. Waiting is done with spies
 * and QTRY macros, because posted commands and the engine finish later than the call.
 */
#include <QAction>
#include <QTemporaryDir>
#include <QPointer>
#include <QApplication>
#include <QTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QDesktopServices>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProcess>
#include <QRadioButton>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QTest>

#include "AppTestEnv.h"
#include "authorize/UIAuthorize.h"
#include "permissions/CPrivacyPermissions.h"
#include "record/frame/RecordScreenWidget.h"
#include "CRedDotCheckBox.h"
#include "CStyleMenu.h"
#include "PXApplication.h"
#include "PXEvent.h"
#include "PxTestEnv.h"
#include "overlay/SelectAreaWidget.h"
#include "record/ScreenRecordPanel.h"
#include "region/CRegionChoices.h"
#include "region/CRegionMenu.h"
#include "shell/RecordManager.h"
#include "services/review/CReviewHandler.h"
#include "settings/CSettingManager.h"
#include "guide/BubbleGuidWidget.h"
#include "guide/GuidWidget.h"
#include "settings/dialog/UISettingOption.h"
#include "shell/ShortcutsTipBox.h"
#include "shell/mainview/MainView.h"
#include "widgets/CountDownWidget.h"
#include "record/ScreenRecordPanel.h"
#include "screenshot/FreeSnapBox.h"

using PXBase::CPrivacyPermissions;
using PXBase::EPermissionStatus;
using PXBase::EPrivacyPermission;

namespace {
// A main view on a desktop that shows status items, or one that does not.
class TestView : public MainView
{
public:
    // May be flipped while the view lives: the override below reads it at each call, so one view
    // serves both kinds of desktop.
    bool statusItem = true;

protected:
    bool HasStatusItem() const override { return statusItem; }
};

// Reduces a menu to a list that can be compared whole: a separator becomes "-", any other action
// the part of its text before the first space, so "Quit now" would give "Quit".
QStringList menuContent(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text().section(QLatin1Char(' '), 0, 0));
    return texts;
}

// Stops the recording with the hot key and waits until it is saved: the
// engine is idle before the file is moved into the output folder, and a
// later test's folder must not receive it.
// The screen page's button that carries the region menu.
QPushButton* regionButton(ScreenRecordPanel* panel)
{
    // The button is found by the menu it carries, not by an object name. The cast turns the region
    // menu's pointer into the QMenu pointer that menu() returns, so the two can be compared.
    for (QPushButton* button : panel->findChildren<QPushButton*>())
        if (button->menu() == static_cast<QMenu*>(panel->RegionMenu()->Menu()))
            return button;
    // Callers use the result directly, so the panel they pass must have such a button.
    return nullptr;
}

// Needs a running recording: 70000 is also the start command, so posting it to an idle engine
// would begin a new one. Returns false when the engine is not idle within 20 seconds, or when the
// finish signal does not come within 20 more.
bool stopAndWaitSaved(QWidget* view)
{
    RecordManager* engine = RecordManager::getInstance();
    // Connected before the command is posted, because the signal may come while the wait for the
    // idle state still runs. QSignalSpy::wait() only notices a new signal, so one that is already
    // recorded is looked for first.
    QSignalSpy finished(engine, &MediaManager::SignalVideoOperateFinished);
    PXEvent::Post(view, 70000);
    return QTest::qWaitFor([&] { return engine->m_nState == MediaManager::kStateIdle; }, 20000)
        && (!finished.isEmpty() || finished.wait(20000));
}
}

class tst_MainView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void foldAndUnfold();
    void changeMode_data();
    void changeMode();
    void statusMenuKeepsOneSeparator();
    void startDroppedWhileBusy_data();
    void startDroppedWhileBusy();
    void settingsCommandOpensTheDialog();
    void toastGeometry_data();
    void toastGeometry();
    void screenShotNames();
    void toolWindowsOnePerKind();
    void secondStart_data();
    void secondStart();
    void hotKeysWhileScreenShotIsOpen();
    void quitDuringARecordingSavesIt();
    void gamePickerFeedbackOpensTheFeedback();
    void appliedSettingsRenewTheTips();
    void fullScreenshotLeavesTheOverlayOut();
    void fullScreenshotAsksForThePermission();
    void fullRecordingChoosesTheFirstScreen();
    void keyboardHotKeyTurnsTheSwitch_data();
    void keyboardHotKeyTurnsTheSwitch();
    void unreadableHotKeyIsToldAsSuch();
    // Last: without a status item the close quits the event loops, and no
    // nested one (the countdown's) runs in this process after it.
    void closeButton_data();
    void closeButton();
    void regionOverlayFollowsTheWindow();

private:
    // Built in initTestCase and kept for the whole run, so mode, visibility and open tool windows
    // carry over from one test to the next.
    std::unique_ptr<TestView> m_view;
};

void tst_MainView::initTestCase()
{
    // Quitting asks for a rating once per version: not in these tests.
    CReviewHandler::RecordReview();
    m_view = std::make_unique<TestView>();
    m_view->AutoRun(false);
    // Clicks, visibility and overlay checks below and in later tests need a window that is really
    // on the screen, not just one that show() was called on.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QCOMPARE(m_view->size(), QSize(MainView::kWidth, MainView::kFoldedHeight));
    QVERIFY(!m_view->Form().radio_game->isVisible());
    QCOMPARE(m_view->CurrentMode(), int(MainView::ModeScreen));
    // The screen page shows what REC records before any choice: the whole
    // first screen, under the main view.
    ScreenRecordPanel* panel = m_view->ScreenPanel(MainView::ModeScreen);
    SelectAreaWidget* overlay = panel->SelectArea();
    QVERIFY(overlay);
    QVERIFY(overlay->isVisible());
    // Index 0 and IsDesktop() together mean the whole first screen;
    // fullRecordingChoosesTheFirstScreen looks for the same pair after a fixed size was chosen.
    QCOMPARE(overlay->m_nScreen, 0);
    QVERIFY(overlay->IsDesktop());
    QCOMPARE(overlay->geometry(), QGuiApplication::screens().first()->geometry());
    QCOMPARE(regionButton(panel)->text(), RegionChoices::ButtonText(panel->RegionMenu()->ScreenActions().first()->text()));
}

void tst_MainView::foldAndUnfold()
{
    Ui_MainView& ui = m_view->Form();
    QTest::mouseClick(ui.chk_list, Qt::LeftButton);
    // Folding and unfolding are waited for, while the page switch further down is compared at
    // once: there the size must not have changed at all.
    QTRY_COMPARE(m_view->size(), QSize(MainView::kWidth, MainView::kUnfoldedHeight));
    QCOMPARE(ui.stack_page->currentIndex(), 0);
    // Another page's button switches pages without folding.
    QTest::mouseClick(ui.chk_tool, Qt::LeftButton);
    QCOMPARE(ui.stack_page->currentIndex(), 1);
    QCOMPARE(m_view->size(), QSize(MainView::kWidth, MainView::kUnfoldedHeight));
    // Opening the tool page takes the red dot off its button.
    QVERIFY(!ui.chk_tool->IsRedDotVisible());
    // The open page's button folds the stack and comes out unchecked.
    QTest::mouseClick(ui.chk_tool, Qt::LeftButton);
    QTRY_COMPARE(m_view->size(), QSize(MainView::kWidth, MainView::kFoldedHeight));
    QVERIFY(!ui.chk_tool->isChecked());
    QVERIFY(!ui.stack_page->isVisible());
}

void tst_MainView::changeMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("audio") << int(MainView::ModeAudio);
    QTest::newRow("stream") << int(MainView::ModeStream);
    QTest::newRow("game") << int(MainView::ModeGame);
    // The screen mode stands last on purpose: the view leaves this test in it, and
    // startDroppedWhileBusy, which does not choose a mode, records from the screen page.
    QTest::newRow("screen") << int(MainView::ModeScreen);
}

void tst_MainView::changeMode()
{
    QFETCH(int, mode);
    m_view->ChangeCurrentMode(MainView::RecordMode(mode));
    QCOMPARE(m_view->CurrentMode(), mode);
    QCOMPARE(m_view->Form().stack_mode->currentIndex(), mode);
    // The same mode again changes nothing, even when the stack was moved.
    m_view->Form().stack_mode->setCurrentIndex((mode + 1) % 4);
    m_view->ChangeCurrentMode(MainView::RecordMode(mode));
    QCOMPARE(m_view->Form().stack_mode->currentIndex(), (mode + 1) % 4);
    // Put back by hand, since asking the view for the mode it already has would leave the stack on
    // the wrong page.
    m_view->Form().stack_mode->setCurrentIndex(mode);
}

void tst_MainView::statusMenuKeepsOneSeparator()
{
    QMenu* menu = m_view->TrayMenu();
    const QStringList idle = menuContent(menu);
    // Idle, the menu has five entries with the separator fourth; while recording it has two. Ten
    // rounds in both directions show that rebuilding adds up nothing: a separator left behind each
    // time would make the last comparison fail with ten entries too many.
    QCOMPARE(idle.size(), 5);
    QCOMPARE(idle.at(3), QStringLiteral("-"));
    for (int i = 0; i < 10; ++i) {
        m_view->UpdateSystemMenu(true);
        QCOMPARE(menu->actions().size(), 2);
        m_view->UpdateSystemMenu(false);
    }
    QCOMPARE(menuContent(menu), idle);
}

void tst_MainView::startDroppedWhileBusy_data()
{
    QTest::addColumn<QString>("busy");
    QTest::newRow("idle") << QString();
    QTest::newRow("countdown open") << QStringLiteral("countdown");
    QTest::newRow("modal window") << QStringLiteral("modal");
}

void tst_MainView::startDroppedWhileBusy()
{
    // The start hot key shows the hidden main view before its panel starts;
    // while busy it does nothing at all.
    QFETCH(QString, busy);
    // Hidden first, so that the view being visible at the end can only come from the command.
    m_view->hide();
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    // Only the flag is set, no countdown window is opened; the view must take the flag alone as
    // busy.
    if (busy == QLatin1String("countdown"))
        CountDownWidget::m_bOpen = true;
    if (busy == QLatin1String("modal"))
        modal.show();
    PXEvent::Post(m_view.get(), 70000);
    // The posted command has to be handled while the flag is still set. Clearing the flag before
    // this wait would turn the countdown row into the idle case and start a recording.
    QTest::qWait(200);
    CountDownWidget::m_bOpen = false;
    if (busy.isEmpty()) {
        // Idle, the screen page records: the view hides for the recording
        // and comes back when the same hot key stops it.
        RecordManager* engine = RecordManager::getInstance();
        // Leaving the idle state shows that the start was taken; only then may the helper post the
        // same command again as a stop.
        QTRY_VERIFY_WITH_TIMEOUT(engine->m_nState != MediaManager::kStateIdle, 20000);
        QVERIFY(stopAndWaitSaved(m_view.get()));
    }
    // With an empty busy text the view must be back, in the other rows it must still be hidden.
    // The modal dialog stays open until the function ends, so it covers this check as well.
    QTRY_COMPARE(m_view->isVisible(), busy.isEmpty());
    m_view->show();
}

void tst_MainView::settingsCommandOpensTheDialog()
{
    QString opened;
    // Set before the command is posted, so that it can fire from the event loop a modal dialog
    // runs. The dialog is rejected there, which lets the posted command's handler return.
    QTimer::singleShot(500, [&opened] {
        if (auto* dialog = qobject_cast<UISettingOption*>(QApplication::activeModalWidget())) {
            opened = QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        }
    });
    PXEvent::Post(m_view.get(), 60001);
    QTRY_COMPARE(opened, QStringLiteral("UISettingOption"));
}

void tst_MainView::toastGeometry_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("toast");
    // The sizes agree with a picture fitted into 300 x 300, rounded down, plus 16 in width and 40
    // in height: 1920 x 1080 gives 300 x 168, so 316 x 208. The right and bottom edges stay one
    // pixel inside the available area: 2243 + 316 = 2559 and 1347 + 227 = 1574, below the 1575
    // that a reserved strip leaves.
    QTest::newRow("2560x1600") << QSize(2560, 1600) << QRect(0, 0, 2560, 1575) << QRect(2243, 1347, 316, 227);
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(0, 0, 1920, 1080) << QRect(1603, 871, 316, 208);
    // An upright screen to the right of another. The height is the limit here, 168 x 300 and so
    // 184 x 340, and x must count from the area's own left edge: 1920 + 1080 - 1 - 184 = 2815.
    QTest::newRow("second screen") << QSize(1080, 1920) << QRect(1920, 0, 1080, 1920)
                                   << QRect(2815, 1579, 184, 340);
}

void tst_MainView::toastGeometry()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, available);
    QFETCH(QRect, toast);
    QCOMPARE(MainView::FullScreenShotToastGeometry(screen, available), toast);
}

void tst_MainView::screenShotNames()
{
    QTemporaryDir folder;
    const QDateTime at(QDate(2024, 2, 1), QTime(9, 5, 3));
    const QString first = MainView::ScreenShotPath(folder.path(), at);
    QCOMPARE(first, folder.filePath("20240201_090503_screenshot.png"));
    // The name only goes down to the second, so two shots in one second would collide. Creating
    // the first file makes the same time give a name ending in _1.
    QFile taken(first);
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    QCOMPARE(MainView::ScreenShotPath(folder.path(), at), folder.filePath("20240201_090503_screenshot_1.png"));
}

void tst_MainView::toolWindowsOnePerKind()
{
    m_view->show();
    m_view->SlotClickedTool(60302);
    // A guarded pointer, because the window is expected to be deleted once closed: the later check
    // for null would not work with a plain one.
    QPointer<QWidget> compressor = m_view->ToolWindow(60302);
    QVERIFY(compressor);
    QVERIFY(!m_view->isVisible());
    QVERIFY(m_view->IsBusy());
    // A second open brings the same window forward.
    m_view->SlotCompressItem(QStringLiteral("/nonexistent.mp4"));
    QCOMPARE(m_view->ToolWindow(60302), compressor.data());
    // A number that belongs to no tool must leave no window registered under it.
    m_view->SlotClickedTool(60399);
    QVERIFY(!m_view->ToolWindow(60399));
    // A working tool refuses the quit and comes forward.
    compressor->setProperty("process", true);
    QVERIFY(m_view->CheckToolsProcess());
    // CheckToolsProcess has already returned by now, so the message it brings up does not block,
    // and it is closed here before the next check.
    QTRY_VERIFY(QApplication::activeModalWidget());
    QApplication::activeModalWidget()->close();
    compressor->setProperty("process", false);
    QVERIFY(!m_view->CheckToolsProcess());
    compressor->close();
    QTRY_VERIFY(!compressor);
    QVERIFY(!m_view->ToolWindow(60302));
    QVERIFY(m_view->isVisible());
    QVERIFY(!m_view->IsBusy());
    m_view->SlotClickedTool(60303);
    m_view->SlotClickedTool(60301);
    QVERIFY(m_view->ToolWindow(60303));
    QVERIFY(m_view->ToolWindow(60301));
    // Two different kinds may be open at once; closing them together must also bring the main view
    // back.
    m_view->CloseToolsWidget();
    QTRY_VERIFY(!m_view->ToolWindow(60303) && !m_view->ToolWindow(60301));
    QVERIFY(m_view->isVisible());
}

void tst_MainView::closeButton_data()
{
    QTest::addColumn<bool>("statusItem");
    QTest::addColumn<bool>("hidden");
    // "Exit_program" is off by default: the window goes to the status item.
    QTest::newRow("status item") << true << true;
    // With no status item the program could not be reached again: it quits.
    QTest::newRow("no status item") << false << false;
}

void tst_MainView::closeButton()
{
    QFETCH(bool, statusItem);
    QFETCH(bool, hidden);
    // The rows rest on this setting being off; with it on, a close would not go to the status
    // item.
    QVERIFY(!CSettingManager::getInstance()->QuitOnClose());
    m_view->statusItem = statusItem;
    m_view->show();
    m_view->close();
    // The first row gives true || false, the second false || true: the window is expected to be
    // gone from the screen in both.
    QCOMPARE(!m_view->isVisible(), hidden || !statusItem);
    m_view->statusItem = true;
    m_view->show();
}

void tst_MainView::regionOverlayFollowsTheWindow()
{
    CSettingManager::getInstance()->SwitchScreenOn(true);
    m_view->ChangeCurrentMode(MainView::ModeScreen);
    m_view->ShowMainWindow();
    // The first screen, shown since the start.
    ScreenRecordPanel* panel = m_view->ScreenPanel(MainView::ModeScreen);
    SelectAreaWidget* overlay = panel->SelectArea();
    QVERIFY(overlay);
    QVERIFY(overlay->isVisible());

    // Another mode takes it away, the screen mode brings it back.
    m_view->ChangeCurrentMode(MainView::ModeAudio);
    // Checked at once, without a wait: the overlay has to follow a mode switch within the call
    // itself. Minimising is waited for instead, since the window system has a part in it.
    QVERIFY(!overlay->isVisible());
    m_view->ChangeCurrentMode(MainView::ModeScreen);
    QVERIFY(overlay->isVisible());

    // Minimised, the window takes the overlay along.
    m_view->showMinimized();
    QTRY_VERIFY(!overlay->isVisible());
    m_view->ShowMainWindow();
    QTRY_VERIFY(overlay->isVisible());

    // A tool window holds the screen until it closes.
    m_view->SlotClickedTool(60302);
    QPointer<QWidget> compressor = m_view->ToolWindow(60302);
    QVERIFY(compressor);
    QVERIFY(!overlay->isVisible());
    // Even an explicit request for the main window must not bring the overlay over an open tool.
    m_view->ShowMainWindow();
    QVERIFY(!overlay->isVisible());
    compressor->close();
    QTRY_VERIFY(!compressor);
    QVERIFY(overlay->isVisible());

    // While the engine records, nothing brings it back: not the window
    // shown again, nor the mode switch of a plan's start.
    RecordManager* manager = RecordManager::getInstance();
    // Only the state number is set, nothing is recorded. The old value is kept and put back below,
    // as otherwise the view would go on treating the engine as recording.
    const int state = manager->m_nState;
    manager->m_nState = MediaManager::kStateRecording;
    // Going to audio and back repeats the switch that brought the overlay back further up, so its
    // absence now is due to the recording state.
    m_view->ChangeCurrentMode(MainView::ModeAudio);
    m_view->ShowMainWindow();
    m_view->ChangeCurrentMode(MainView::ModeScreen);
    QVERIFY(!overlay->isVisible());
    manager->m_nState = state;
    m_view->ShowMainWindow();
    QVERIFY(overlay->isVisible());

    // Closed to the status item, the overlay goes with the window.
    m_view->close();
    QVERIFY(!m_view->isVisible());
    QVERIFY(!overlay->isVisible());
    m_view->ShowMainWindow();
    QVERIFY(overlay->isVisible());
}

void tst_MainView::fullScreenshotLeavesTheOverlayOut()
{
    QTemporaryDir root;
    CSettingManager::getInstance()->SetOutputPath(root.filePath("out"));
    // The folder is asked from the settings after the change, so the test looks where the program
    // will write. The temporary folder goes away when the test ends; later tests that read saved
    // files set their own.
    const QString shots = CSettingManager::getInstance()->GetOutputPath() + "/screenshot";
    m_view->ChangeCurrentMode(MainView::ModeScreen);
    m_view->ShowMainWindow();
    SelectAreaWidget* overlay = m_view->ScreenPanel(MainView::ModeScreen)->SelectArea();
    QVERIFY(overlay && overlay->isVisible());
    QVERIFY(overlay->IsDesktop());
    // The frame's line runs along the screen's edges, its toolbar sits in
    // the bottom-left corner: neither is in the picture.
    const QPoint onLine(overlay->width() / 2, overlay->height() - 1);
    const QColor accent(0x0E, 0xED, 0xAF);
    // First proves that the line is on the screen in this colour. Without that, the check on the
    // picture would also pass if the frame had never been drawn.
    QTRY_COMPARE(QGuiApplication::primaryScreen()->grabWindow(0, onLine.x(), onLine.y(), 1, 1).toImage().pixelColor(0, 0),
                 accent);
    PXEvent::Post(m_view.get(), 70003);
    QTRY_COMPARE(QDir(shots).entryList(QDir::Files).size(), 1);
    const QImage picture(QDir(shots).filePath(QDir(shots).entryList(QDir::Files).first()));
    QVERIFY(!picture.isNull());
    QVERIFY2(picture.pixelColor(onLine) != accent, qPrintable(picture.pixelColor(onLine).name()));
    // And back as it was.
    QTRY_VERIFY(overlay->isVisible());
    QVERIFY(overlay->IsDesktop());
    // Closes the ImageWidget windows left open, so they do not lie over the screen in the tests
    // that follow. They are found by class name, which needs no header of theirs.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("ImageWidget"))
            w->close();
}

void tst_MainView::fullScreenshotAsksForThePermission()
{
    QTemporaryDir root;
    CSettingManager::getInstance()->SetOutputPath(root.filePath("out"));
    const QString shots = CSettingManager::getInstance()->GetOutputPath() + "/screenshot";
    // Holds for the whole process until ClearTestOverrides below; the recording in the next test
    // needs the screen again.
    CPrivacyPermissions::setForTests(EPrivacyPermission::ScreenRecord, EPermissionStatus::Denied);
    PXEvent::Post(m_view.get(), 70003);
    // Looks at visible dialogs only, since one that was rejected may still exist as a hidden
    // top-level widget.
    const auto shownDialog = []() -> UIAuthorize* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<UIAuthorize*>(w))
                if (dialog->isVisible())
                    return dialog;
        return nullptr;
    };
    QTRY_VERIFY(shownDialog());
    shownDialog()->reject();
    QTRY_VERIFY(!shownDialog());
    CPrivacyPermissions::ClearTestOverrides();
    // Nothing was grabbed or saved.
    QVERIFY(QDir(shots).entryList(QDir::Files).isEmpty());
}

void tst_MainView::fullRecordingChoosesTheFirstScreen()
{
    // A fixed size chosen on the page, then the full-screen hot key.
    m_view->ChangeCurrentMode(MainView::ModeScreen);
    m_view->ShowMainWindow();
    ScreenRecordPanel* panel = m_view->ScreenPanel(MainView::ModeScreen);
    QAction* fixed = nullptr;
    for (QAction* action : panel->findChildren<QAction*>())
        if (action->text().contains(QStringLiteral("720 x 480")))
            fixed = action;
    QVERIFY(fixed);
    // Moves the page away from the whole screen first. Otherwise the overlay would already be in
    // the state that is expected after the recording.
    panel->SlotSelectRegion(fixed);
    SelectAreaWidget* overlay = panel->SelectArea();
    QVERIFY(!overlay->IsDesktop());
    QVERIFY(regionButton(panel)->text().contains(QStringLiteral("720 x 480")));

    QTemporaryDir root;
    CSettingManager::getInstance()->SetOutputPath(root.filePath("out"));
    RecordManager* engine = RecordManager::getInstance();
    PXEvent::Post(m_view.get(), 70004);
    QTRY_VERIFY_WITH_TIMEOUT(engine->m_nState == MediaManager::kStateRecording, 20000);
    QVERIFY(panel->RecordWidget());
    QCOMPARE(panel->RecordWidget()->GetRECRegion().size(), QGuiApplication::screens().first()->geometry().size());
    // The overlay has to be gone while the engine records, and comes back only after the stop.
    QVERIFY(!overlay->isVisible());
    QVERIFY(stopAndWaitSaved(m_view.get()));
    // The page keeps the choice the recording made.
    QTRY_VERIFY(overlay->isVisible());
    QVERIFY(overlay->IsDesktop());
    QCOMPARE(overlay->m_nScreen, 0);
    QCOMPARE(regionButton(panel)->text(), RegionChoices::ButtonText(panel->RegionMenu()->ScreenActions().first()->text()));
}

// A start key the settings hold that names no key combination (a hand edit)
// is not another program's: the notice names its row and says so.
void tst_MainView::unreadableHotKeyIsToldAsSuch()
{
    CSettingManager* settings = CSettingManager::getInstance();
    const QVariant stored = settings->m_shortcutsMap.value(QStringLiteral("Start_Stop"));
    settings->m_shortcutsMap.insert(QStringLiteral("Start_Stop"), QStringLiteral("Ctrl+Foo"));
    QString heading;
    QString rows;
    // Runs as soon as an event loop does. Nothing below waits, so it is the notice's own loop,
    // inside SlotRegisterShortcuts, that lets it read the texts and press the button that closes
    // the box.
    QTimer::singleShot(0, this, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<ShortcutsTipBox*>(w);
            if (!box || !box->isVisible())
                continue;
            heading = box->findChildren<QLabel*>(QStringLiteral("label_gray")).value(0)->text();
            rows = box->findChild<QPlainTextEdit*>()->toPlainText();
            box->findChild<QPushButton*>(QStringLiteral("button_cancel"))->click();
        }
    });
    m_view->SlotRegisterShortcuts();
    // Puts the real key back and registers again, so the unreadable entry does not stay in the
    // shared settings for the tests that follow.
    settings->m_shortcutsMap.insert(QStringLiteral("Start_Stop"), stored);
    m_view->SlotRegisterShortcuts();
    // Compares a whole line, so a longer row that merely contains the text does not pass.
    QVERIFY2(rows.split('\n').contains(QStringLiteral("Start/Stop: the key combination could not be read")),
             qPrintable(rows));
    QVERIFY2(!rows.contains(QStringLiteral("Start/Stop (")), qPrintable(rows));
    // The heading is only compared when no row has a bracket, the form just ruled out for
    // Start/Stop. Other keys may fail in that way on the desktop the test runs on, and then no
    // wording is expected here.
    if (!rows.contains(QLatin1Char('(')))
        QCOMPARE(heading, QStringLiteral("The following shortcuts could not be set up:"));
}

void tst_MainView::keyboardHotKeyTurnsTheSwitch_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("busy");
    QTest::addColumn<bool>("turned");
    QTest::newRow("screen") << int(MainView::ModeScreen) << QString() << true;
    // The audio page has no switch: the screen page's is turned.
    QTest::newRow("audio") << int(MainView::ModeAudio) << QString() << true;
    QTest::newRow("stream") << int(MainView::ModeStream) << QString() << true;
    QTest::newRow("tool window open") << int(MainView::ModeScreen) << QStringLiteral("tool") << false;
    QTest::newRow("modal window") << int(MainView::ModeScreen) << QStringLiteral("modal") << false;
}

void tst_MainView::keyboardHotKeyTurnsTheSwitch()
{
    QFETCH(int, mode);
    QFETCH(QString, busy);
    QFETCH(bool, turned);
    CSettingManager* settings = CSettingManager::getInstance();
    m_view->ChangeCurrentMode(MainView::RecordMode(mode));
    m_view->ShowMainWindow();
    ScreenRecordPanel* answering =
        m_view->ScreenPanel(mode == MainView::ModeAudio ? int(MainView::ModeScreen) : mode);
    QSignalSpy answered(answering, &ScreenRecordPanel::SignalSwitchKeyboardOn);
    QPushButton* tile = answering->findChild<QPushButton*>(QStringLiteral("button_keyboard"));
    QVERIFY(tile);
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    if (busy == QLatin1String("tool"))
        m_view->SlotClickedTool(60302);
    if (busy == QLatin1String("modal"))
        modal.show();
    const bool before = settings->IsKeyboardOn();
    // Two presses show the switch going over and back, and leave the setting as it was. If it
    // starts on, it is off after the first press with the tile checked and one signal, then on
    // again with the tile unchecked and two signals. In the busy rows the setting keeps its value
    // and the count stays 0.
    for (int press = 1; press <= 2; ++press) {
        PXEvent::Post(m_view.get(), 70005);
        // Delivers the posted command now and to this view only, so the results can be compared
        // straight away, also for a press that must do nothing.
        QCoreApplication::sendPostedEvents(m_view.get());
        const bool now = turned ? (press == 1 ? !before : before) : before;
        QCOMPARE(settings->IsKeyboardOn(), now);
        QCOMPARE(answered.size(), turned ? press : 0);
        if (turned) {
            QCOMPARE(answered.last().at(0).toBool(), now);
            // The tile shows the switch (checked is off).
            QCOMPARE(tile->isChecked(), !now);
        }
    }
    modal.hide();
    // Only the tool row has a window here. It must be gone before the next row, which would
    // otherwise count as busy.
    if (QWidget* tool = m_view->ToolWindow(60302)) {
        tool->close();
        QTRY_VERIFY(!m_view->ToolWindow(60302));
    }
    m_view->ChangeCurrentMode(MainView::ModeScreen);
}

namespace {
// Finds a page by the panel's own mode, a different enum from the view's RecordMode. Gives null
// when no panel has that mode.
ScreenRecordPanel* panelOf(MainView* view, ScreenRecordPanel::ScreenMode mode)
{
    for (ScreenRecordPanel* panel : view->findChildren<ScreenRecordPanel*>())
        if (panel->Mode() == mode)
            return panel;
    return nullptr;
}

// Runs when the next modal window shows: its class name, and it is closed.
QString* closeNextModal(bool accept = false)
{
    auto* seen = new QString;
    QTimer::singleShot(500, [seen, accept] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            *seen = QString::fromLatin1(dialog->metaObject()->className());
            accept ? dialog->accept() : dialog->reject();
        }
    });
    return seen;
}
}

void tst_MainView::secondStart_data()
{
    QTest::addColumn<QString>("busy");
    QTest::addColumn<bool>("shown");
    QTest::newRow("idle") << QString() << true;
    QTest::newRow("countdown open") << QStringLiteral("countdown") << false;
    // The tool comes forward instead of the main view.
    QTest::newRow("tool window open") << QStringLiteral("tool") << false;
    QTest::newRow("recording") << QStringLiteral("recording") << false;
}

void tst_MainView::secondStart()
{
    // What a later start of the program hands over: the window comes only
    // where a tray click would bring it.
    QFETCH(QString, busy);
    QFETCH(bool, shown);
    RecordManager* engine = RecordManager::getInstance();
    if (busy == QLatin1String("tool"))
        m_view->SlotClickedTool(60302);
    if (busy == QLatin1String("recording")) {
        PXEvent::Post(m_view.get(), 70000);
        // Waits for the recording state itself, so that the hand-over meets a running recording
        // and not a start still under way.
        QTRY_VERIFY_WITH_TIMEOUT(engine->m_nState == MediaManager::kStateRecording, 20000);
    }
    m_view->hide();
    // The flag is up only around the direct call below, so nothing else in the test sees a
    // countdown.
    CountDownWidget::m_bOpen = busy == QLatin1String("countdown");
    m_view->SlotSemaphoreWrite({QStringLiteral("recorder")});
    CountDownWidget::m_bOpen = false;
    QCOMPARE(m_view->isVisible(), shown);
    if (QWidget* tool = m_view->ToolWindow(60302)) {
        tool->close();
        QTRY_VERIFY(!m_view->ToolWindow(60302));
    }
    if (busy == QLatin1String("recording"))
        QVERIFY(stopAndWaitSaved(m_view.get()));
    m_view->show();
}

void tst_MainView::hotKeysWhileScreenShotIsOpen()
{
    // The screenshot window drops start, stop and full-screen recording;
    // the full screenshot and pause go through.
    RecordManager* engine = RecordManager::getInstance();
    QTemporaryDir root;
    CSettingManager::getInstance()->SetOutputPath(root.filePath("out"));
    const QString shots = CSettingManager::getInstance()->GetOutputPath() + "/screenshot";
    FreeSnapBox::m_bOpen = true;
    // A dropped command gives nothing to wait for, so the test allows 300 ms and then checks that
    // the engine is still idle.
    for (int command : {70000, 70004}) {
        PXEvent::Post(m_view.get(), command);
        QTest::qWait(300);
        QCOMPARE(engine->m_nState, int(MediaManager::kStateIdle));
    }
    PXEvent::Post(m_view.get(), 70003);
    QTRY_COMPARE(QDir(shots).entryList(QDir::Files).size(), 1);
    // Lowered for the start only, which would be dropped otherwise, and raised again to show that
    // pause gets through where stop does not.
    FreeSnapBox::m_bOpen = false;
    PXEvent::Post(m_view.get(), 70000);
    QTRY_VERIFY_WITH_TIMEOUT(engine->m_nState == MediaManager::kStateRecording, 20000);
    FreeSnapBox::m_bOpen = true;
    PXEvent::Post(m_view.get(), 70001);
    QTRY_COMPARE_WITH_TIMEOUT(engine->m_nState, int(MediaManager::kStatePaused), 10000);
    PXEvent::Post(m_view.get(), 70000);
    QTest::qWait(300);
    QCOMPARE(engine->m_nState, int(MediaManager::kStatePaused));
    // Must come before the stop: the helper posts 70000, the very command that was dropped just
    // above while the flag was up.
    FreeSnapBox::m_bOpen = false;
    QVERIFY(stopAndWaitSaved(m_view.get()));
    m_view->show();
}

void tst_MainView::quitDuringARecordingSavesIt()
{
    // The system asks the program to quit while it records: the recording
    // ends and reaches the output folder; the program stays.
    RecordManager* engine = RecordManager::getInstance();
    QTemporaryDir root;
    CSettingManager::getInstance()->SetOutputPath(root.filePath("out"));
    const QString videos = CSettingManager::getInstance()->GetOutputPath() + "/video";
    QSignalSpy finished(engine, &MediaManager::SignalVideoOperateFinished);
    QSignalSpy seconds(engine, &MediaManager::SignalVideoRecordDuration);
    PXEvent::Post(m_view.get(), 70000);
    // Waits until a full second has been counted, so there is something recorded to save when the
    // quit arrives.
    QTRY_VERIFY_WITH_TIMEOUT(!seconds.isEmpty() && seconds.last().at(0).toInt() >= 1, 20000);
    // Set up ahead of the quit command, so that a quit during the long waits below is recorded as
    // well.
    QSignalSpy quit(qApp, &QCoreApplication::aboutToQuit);
    PXEvent::Post(m_view.get(), 60007);
    QTRY_VERIFY_WITH_TIMEOUT(engine->m_nState == MediaManager::kStateIdle, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
    // The folder must hold exactly one file, and it must be the one the signal named. The signal
    // carries a path, so only the file name is compared.
    QTRY_COMPARE(QDir(videos).entryList(QDir::Files), QStringList(QFileInfo(finished.last().at(0).toString()).fileName()));
    QVERIFY(!m_view->IsQuitRequested());
    QVERIFY(quit.isEmpty());
    QTRY_VERIFY(m_view->isVisible());
}

void tst_MainView::gamePickerFeedbackOpensTheFeedback()
{
    ScreenRecordPanel* game = panelOf(m_view.get(), ScreenRecordPanel::ModeGame);
    QVERIFY(game);
    // The timer has to be running before the signal is emitted, since the feedback dialog may keep
    // the emit from returning until it is closed.
    std::unique_ptr<QString> opened(closeNextModal());
    emit game->SignalShowFeedback();
    QTRY_COMPARE(*opened, QStringLiteral("UIFeedback"));
}

void tst_MainView::appliedSettingsRenewTheTips()
{
    QList<QPushButton*> keyboards;
    for (auto mode : {ScreenRecordPanel::ModeScreen, ScreenRecordPanel::ModeGame, ScreenRecordPanel::ModeStream}) {
        QPushButton* button = panelOf(m_view.get(), mode)->findChild<QPushButton*>(QStringLiteral("button_keyboard"));
        QVERIFY(button);
        // A marker text: the tooltip can only read as expected at the end if applying the settings
        // wrote it anew on that page.
        button->setToolTip(QStringLiteral("stale"));
        keyboards << button;
    }
    // Accepts the dialog instead of rejecting it, because the renewal is tied to settings that
    // were applied.
    std::unique_ptr<QString> opened(closeNextModal(true));
    PXEvent::Post(m_view.get(), 60001);
    QTRY_COMPARE(*opened, QStringLiteral("UISettingOption"));
    for (QPushButton* button : keyboards)
        QTRY_COMPARE(button->toolTip(), QObject::tr("Coming soon"));
}

namespace {
// Links the view opens (the first-run page) end here, not in a browser.
class UrlSink : public QObject
{
    Q_OBJECT
public slots:
    // Called by its name through the meta-object, so it has to stay a slot that takes one QUrl.
    void open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};
}

int main(int argc, char** argv)
{
    // Stands before the application and the view are built, so that both start out with the
    // separate home.
    PxAppTest::isolateHome();
    // The recorder's own names, so its folders are the ones this test sees.
    QCoreApplication::setOrganizationName(QStringLiteral("VornCapture"));
    QCoreApplication::setApplicationName(QStringLiteral("VornCapture"));
    PXApplication app(argc, argv);
    UrlSink links;
    // Covers the https scheme only; a link of another scheme would still be handed to the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &links, "open");
    app.InitSkin();
    // Declared after the application, so it is destroyed first and takes the main view with it:
    // widgets must not outlive the application object.
    tst_MainView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainview.moc"
