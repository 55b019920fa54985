// The recorder's windows on a desktop as users have it: an X server of this
// test's own with openbox (framing, raising and focusing on click), with
// and without xcompmgr, and a tray along the top. What is checked is what
// the X server reports: the stacking order, where a window really is, which
// window holds the focus; the clicks and keys are xdotool's.
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QSystemTrayIcon>
#include <QX11Info>

#include "AcceptanceSupport.h"
#include "AppTestEnv.h"
#include "FirstStartSeen.h"
#include "PXApplication.h"
#include "PXEvent.h"
#include "PXMessageBox.h"
#include "PrivateDesktop.h"
#include "SoundQuestionAnswerer.h"
#include "authorize/CameraConsent.h"
#include "record/ScreenRecordPanel.h"
#include "record/frame/RecordScreenWidget.h"
#include "record/toolbar/RecordToolbar.h"
#include "schedule/page/SchedulePanel.h"
#include "screenshot/FreeSnapBox.h"
#include "settings/CSettingManager.h"
#include "settings/dialog/UISettingOption.h"
#include "shell/RecordManager.h"
#include "shell/mainview/MainView.h"
#include "record/toolbar/WebcamToolbar.h"
#include "webcam/background/PopupWidget.h"
#include "webcam/panel/WebcamPanel.h"
#include "webcam/preview/WebcamPreview.h"

using namespace Acceptance;

namespace {

PrivateDesktop* g_desktop = nullptr;
const char kBareServer[] = "PX_ACCEPTANCE_BARE_SERVER";

xcb_atom_t atom(const char* name)
{
    xcb_connection_t* c = QX11Info::connection();
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return a;
}

// The top-level windows from the bottom up, as the X server stacks them:
// the manager's list of its clients, or the root's children without one.
QList<WId> stacking()
{
    xcb_connection_t* c = QX11Info::connection();
    QList<WId> ids;
    if (PrivateDesktop::managerRuns()) {
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, QX11Info::appRootWindow(), atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW,
                                0, 4096),
            nullptr);
        if (r) {
            const auto* w = static_cast<const xcb_window_t*>(xcb_get_property_value(r));
            for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i)
                ids << w[i];
        }
        free(r);
        return ids;
    }
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(c, xcb_query_tree(c, QX11Info::appRootWindow()), nullptr);
    if (tree) {
        const xcb_window_t* w = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            ids << w[i];
    }
    free(tree);
    return ids;
}

// Whether the window lies above the other one; a window that is not mapped
// lies above nothing and below everything.
bool above(QWidget* upper, QWidget* lower)
{
    if (!lower->isVisible())
        return true;
    const QList<WId> order = stacking();
    return order.indexOf(upper->winId()) > order.indexOf(lower->winId()) && order.contains(lower->winId());
}

// Where a window's top-left really is on the screen.
QPoint realOrigin(QWidget* window)
{
    xcb_connection_t* c = QX11Info::connection();
    xcb_translate_coordinates_reply_t* r = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, xcb_window_t(window->winId()), QX11Info::appRootWindow(), 0, 0), nullptr);
    const QPoint p = r ? QPoint(r->dst_x, r->dst_y) : QPoint(-1, -1);
    free(r);
    return p;
}

QRect realRect(QWidget* widget)
{
    QWidget* window = widget->window();
    return QRect(realOrigin(window) + widget->mapTo(window, QPoint(0, 0)), widget->size());
}

WId focusedWindow()
{
    xcb_connection_t* c = QX11Info::connection();
    xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const WId id = r ? r->focus : 0;
    free(r);
    return id;
}

void pointerTo(const QPoint& p)
{
    PxTest::runProgram("xdotool", {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
}

void clickAt(const QPoint& p, int button = 1)
{
    pointerTo(p);
    QTest::qWait(200);
    PxTest::runProgram("xdotool", {"click", QString::number(button)});
}

void dragBy(const QPoint& from, const QPoint& by)
{
    pointerTo(from);
    QTest::qWait(200);
    PxTest::runProgram("xdotool", {"mousedown", "1"});
    for (int step = 1; step <= 10; ++step) {
        pointerTo(from + by * step / 10);
        QTest::qWait(30);
    }
    // The manager follows the last motion before the button goes up.
    QTest::qWait(300);
    PxTest::runProgram("xdotool", {"mouseup", "1"});
}

// A window of another program, holding the focus: the recorder is not the
// active program when the user presses its hot key.
class OtherProgram
{
public:
    OtherProgram()
    {
        m_process.start("xmessage", {"-geometry", "300x120+1500+900", "other program"});
        m_process.waitForStarted(10000);
    }
    ~OtherProgram()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    // Clicked, so that the manager gives it the focus (the server alone
    // gives it to the window the pointer is in).
    bool takeFocus()
    {
        QElapsedTimer wait;
        wait.start();
        QString id;
        while (id.isEmpty() && wait.elapsed() < 20000) {
            const PxTest::ProgramResult r =
                PxTest::runProgram("xdotool", {"search", "--onlyvisible", "--class", "xmessage"}, 5000);
            id = QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts).value(0);
            if (id.isEmpty())
                QTest::qWait(100);
        }
        if (id.isEmpty())
            return false;
        clickAt(QPoint(1650, 930));
        if (!PrivateDesktop::managerRuns())
            PxTest::runProgram("xdotool", {"windowfocus", "--sync", id});
        while (QApplication::activeWindow() && wait.elapsed() < 20000)
            QTest::qWait(100);
        if (QApplication::activeWindow())
            qWarning("focus 0x%lx, ours 0x%lx, other %s", focusedWindow(), QApplication::activeWindow()->winId(),
                     qPrintable(id));
        return !QApplication::activeWindow();
    }

private:
    QProcess m_process;
};

// The main view up as the program's main window for one case, which it
// stops being with the case.
struct MainViewOfCase
{
    MainView view;
    MainViewOfCase()
    {
        qobject_cast<PXApplication*>(qApp)->m_pMainWindow = &view;
        view.show();
    }
    ~MainViewOfCase() { qobject_cast<PXApplication*>(qApp)->m_pMainWindow = nullptr; }
};

FreeSnapBox* openSnapBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<FreeSnapBox*>(w))
            if (box->isVisible())
                return box;
    return nullptr;
}

// The desktop a row names: openbox or none, xcompmgr or none.
void addRows(bool bareServer)
{
    QTest::addColumn<bool>("manager");
    QTest::addColumn<bool>("compositor");
    QTest::newRow("openbox xcompmgr") << true << true;
    QTest::newRow("openbox") << true << false;
    if (bareServer)
        QTest::newRow("no window manager") << false << false;
}

} // namespace

class tst_AcceptanceWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void settingsListsOpenAtTheirBox_data() { addRows(false); }
    void settingsListsOpenAtTheirBox();
    void webcamOnlyToolbarStaysAbove_data() { addRows(false); }
    void webcamOnlyToolbarStaysAbove();
    void screenshotOpensAboveTheMainView_data() { addRows(true); }
    void screenshotOpensAboveTheMainView();
    void noticeStaysAboveTheDimmedMainView_data() { addRows(true); }
    void noticeStaysAboveTheDimmedMainView();
    void trayRightClickOpensTheMenu_data() { addRows(false); }
    void trayRightClickOpensTheMenu();
    void recordingLeavesTheKeysWithTheUser_data() { addRows(false); }
    void recordingLeavesTheKeysWithTheUser();
    void webcamToolsDuringARecording_data() { addRows(false); }
    void webcamToolsDuringARecording();
    void cleanupTestCase();

private:
    // Runs a row without a window manager in a process of its own (Qt keeps
    // what a manager once said it supports); true when this process is to
    // run the row itself.
    bool runsHere();
    // Sets up the desktop a row names; false when it could not.
    bool desktopOfRow();
    // Picks the session's generated camera; false when there is none.
    bool selectTestCamera();
    int ClickListsOf(UISettingOption& dialog);

    std::unique_ptr<CompositorRun> m_compositor;
    QTemporaryDir m_output;
    RecordManager* m_pManager = nullptr;
};

void tst_AcceptanceWindows::initTestCase()
{
    if (!g_desktop)
        QSKIP("needs Xvfb, openbox, xcompmgr, trayer, xmessage and xdotool");
    if (!PxTest::hasPulse())
        QSKIP("needs the test session's PulseAudio");
    PxAppTest::markFirstStartSeen();
    CSettingManager* settings = CSettingManager::getInstance();
    settings->SetOutputPath(m_output.path());
    settings->m_generalMap.insert(QStringLiteral("Disable_Countdown"), true);
    m_pManager = RecordManager::getInstance();
}

void tst_AcceptanceWindows::cleanup()
{
    m_compositor.reset();
    PxAppTest::closeMessageBoxes();
}

void tst_AcceptanceWindows::cleanupTestCase()
{
    CSettingManager::getInstance()->m_generalMap.insert(QStringLiteral("Disable_Countdown"), false);
}

bool tst_AcceptanceWindows::selectTestCamera()
{
    QList<QMap<QString, QVariant>> cameras;
    QMap<QString, QVariant> standard;
    m_pManager->GetWebcamDevices(cameras, standard);
    if (cameras.isEmpty())
        return false;
    m_pManager->SelectWebcam(cameras.last());
    // The user has turned the webcam on by hand before.
    return CameraConsent::AllowByHand();
}

bool tst_AcceptanceWindows::desktopOfRow()
{
    QFETCH(bool, manager);
    QFETCH(bool, compositor);
    if (manager && !g_desktop->startManager())
        return false;
    if (!manager)
        g_desktop->stopManager();
    m_compositor = std::make_unique<CompositorRun>(compositor);
    return CompositorRun::matches(compositor) && PrivateDesktop::managerRuns() == manager;
}

// Clicks every list the settings dialog shows without scrolling and
// answers how many opened at their box; the first that did not fails.
int tst_AcceptanceWindows::ClickListsOf(UISettingOption& dialog)
{
    int opened = 0;
    const QRect seen(dialog.ScrollArea()->viewport()->mapTo(&dialog, QPoint(0, 0)),
                     dialog.ScrollArea()->viewport()->size());
    for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
        const QRect box(combo->mapTo(&dialog, QPoint(0, 0)), combo->size());
        if (!combo->isVisible() || !seen.contains(box))
            continue;
        const QRect real = realRect(combo);
        clickAt(real.center());
        QTest::qWaitFor([combo] { return combo->view()->window()->isVisible(); }, 10000);
        if (!combo->view()->window()->isVisible())
            return -1;
        QWidget* popup = combo->view()->window();
        const QRect list(realOrigin(popup), popup->size());
        PxTest::runProgram("xdotool", {"key", "Escape"});
        QTest::qWaitFor([combo] { return !combo->view()->window()->isVisible(); }, 10000);
        // The list opens at its box: the same left edge, over it or right
        // under it.
        const bool atBox = qAbs(list.left() - real.left()) <= 4 && list.top() <= real.bottom() + 4
                           && list.bottom() >= real.top() - 4;
        if (!atBox) {
            qWarning("list %d,%d %dx%d for the box %d,%d %dx%d", list.x(), list.y(), list.width(), list.height(),
                     real.x(), real.y(), real.width(), real.height());
            return -1;
        }
        ++opened;
    }
    return opened;
}

void tst_AcceptanceWindows::settingsListsOpenAtTheirBox()
{
    QVERIFY(desktopOfRow());
    UISettingOption dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(500);
    // Where the manager put it, then dragged by its title strip as a user
    // moves it, twice.
    QVERIFY(ClickListsOf(dialog) >= 3);
    for (const QPoint& by : { QPoint(260, 140), QPoint(-180, 60) }) {
        const QPoint before = realOrigin(&dialog);
        dragBy(before + QPoint(dialog.width() / 2, 14), by);
        // The manager moves it from the first motion it sees on.
        QTRY_VERIFY_WITH_TIMEOUT((realOrigin(&dialog) - before).manhattanLength() > by.manhattanLength() / 2, 10000);
        QTest::qWait(300);
        QVERIFY(ClickListsOf(dialog) >= 3);
    }
}

void tst_AcceptanceWindows::webcamOnlyToolbarStaysAbove()
{
    QVERIFY(desktopOfRow());
    CSettingManager* settings = CSettingManager::getInstance();
    QVERIFY2(selectTestCamera(), "no test camera");
    settings->SwitchScreenOn(false);
    settings->SwitchWebcamOn(true);
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(m_pManager);
    panel.show();
    panel.findChild<QPushButton*>("button_micro")->setChecked(true);
    panel.findChild<QPushButton*>("button_speaker")->setChecked(true);
    panel.findChild<QPushButton*>("button_webcam")->setChecked(false);
    PxAppTest::SoundQuestionAnswerer answer;
    // Stopped and saved however the case ends: the next one records too.
    const auto stop = qScopeGuard([this, &panel, settings] {
        if (panel.RecordWidget())
            panel.StopRecord();
        QTest::qWaitFor([this] { return m_pManager->m_nState == int(MediaManager::kStateIdle); }, 20000);
        settings->SwitchWebcamOn(false);
        settings->SwitchScreenOn(true);
    });
    panel.findChild<QPushButton*>("button_rec")->click();
    QTRY_VERIFY_WITH_TIMEOUT(panel.RecordWidget(), 20000);
    RecordToolbar* toolbar = panel.RecordWidget()->Toolbar();
    QTRY_VERIFY_WITH_TIMEOUT(toolbar->isVisible() && QTest::qWaitForWindowExposed(toolbar), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(toolbar->GetDuration() >= 1, 20000);

    // Another window over the toolbar, clicked: the manager raises it.
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.setStyleSheet(QStringLiteral("background: #2F5F8F;"));
    const QRect bar = realRect(toolbar);
    other.setGeometry(bar.adjusted(-100, -150, 100, 150));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    clickAt(QPoint(bar.center().x(), bar.top() - 100));
    QTRY_VERIFY_WITH_TIMEOUT(focusedWindow() != 0, 10000);
    QTest::qWait(500);
    QVERIFY2(above(toolbar, &other), "the toolbar went under the window clicked");
    // Its Stop is still there to click, and it ends the recording.
    clickAt(realRect(toolbar->findChild<QPushButton*>("button_stop")).center());
    QTRY_VERIFY_WITH_TIMEOUT(!panel.RecordWidget(), 20000);
}

bool tst_AcceptanceWindows::runsHere()
{
    QFETCH(bool, manager);
    if (manager || qEnvironmentVariableIsSet(kBareServer))
        return true;
    QProcess bare;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kBareServer, "1");
    bare.setProcessEnvironment(env);
    bare.setProcessChannelMode(QProcess::ForwardedChannels);
    bare.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("%1:%2").arg(QTest::currentTestFunction(), QTest::currentDataTag())});
    [&bare] {
        QVERIFY(bare.waitForFinished(200000));
        QCOMPARE(bare.exitCode(), 0);
    }();
    return false;
}

void tst_AcceptanceWindows::screenshotOpensAboveTheMainView()
{
    if (!runsHere())
        return;
    QVERIFY(desktopOfRow());
    MainViewOfCase up;
    MainView& view = up.view;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The hot keys are registered a moment after the view shows.
    QTest::qWait(2500);
    OtherProgram other;
    QVERIFY2(other.takeFocus(), "the other program did not get the focus");

    key("alt+s");
    QTRY_VERIFY_WITH_TIMEOUT(openSnapBox(), 10000);
    FreeSnapBox* box = openSnapBox();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    // Whatever the activation brings, the selection stays on top and has
    // the keyboard.
    QTest::qWaitFor([box] { return focusedWindow() == box->winId(); }, 10000);
    QVERIFY2(focusedWindow() == box->winId(),
             qPrintable(QStringLiteral("focus 0x%1, the box 0x%2, the main view 0x%3 (%4)")
                            .arg(focusedWindow(), 0, 16).arg(box->winId(), 0, 16).arg(view.winId(), 0, 16)
                            .arg(view.isVisible())));
    QTest::qWait(1000);
    QVERIFY2(above(box, &view), "the screenshot window lies under the main view");
    QCOMPARE(focusedWindow(), box->winId());
    key("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!FreeSnapBox::m_bOpen, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(view.isVisible(), 10000);
}

// A notice over the dimmed main view at start (the schedule list set
// aside): the view raising itself, as it does over its region overlay and
// when it is called up, leaves the notice on top, where it can be answered.
void tst_AcceptanceWindows::noticeStaysAboveTheDimmedMainView()
{
    if (!runsHere())
        return;
    QVERIFY(desktopOfRow());
    MainViewOfCase up;
    MainView& view = up.view;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QPointer<PXMessageBox> box = SchedulePanel::NewSetAsideBox(&view, QStringLiteral("/tmp/schedule-unreadable.xml"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->ShowMask(&view);
    box->setModal(true);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    for (int round = 0; round < 2; ++round) {
        // Shows the region overlay of the screen page, and raises itself over it.
        view.ShowMainWindow();
        QTest::qWait(1000);
        QVERIFY2(above(box, &view), "the notice lies under the main view");
    }
    clickAt(realRect(box->findChild<QPushButton*>(QStringLiteral("button_ok"))).center());
    QTRY_VERIFY_WITH_TIMEOUT(!box, 10000);
}

void tst_AcceptanceWindows::trayRightClickOpensTheMenu()
{
    QVERIFY(desktopOfRow());
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        QVERIFY(g_desktop->startTray());
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 20000);
    MainViewOfCase up;
    MainView& view = up.view;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWidget* icon = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&icon] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("QSystemTrayIconSys") && w->isVisible())
                    icon = w;
            return icon != nullptr;
        }(),
        20000);
    QTest::qWait(1000);
    // Closed to the tray.
    view.close();
    QTRY_VERIFY(!view.isVisible());
    OtherProgram other;
    QVERIFY2(other.takeFocus(), "the other program did not get the focus");

    clickAt(realRect(icon).center(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(view.TrayMenu()->isVisible(), 10000);
    // The menu stays, and the main view stays in the tray.
    QTest::qWait(1000);
    QVERIFY(view.TrayMenu()->isVisible());
    QVERIFY(!view.isVisible());
    PxTest::runProgram("xdotool", {"key", "Escape"});
    QTRY_VERIFY(!view.TrayMenu()->isVisible());

    // The webcam's default corner, the top right of the screen, leaves the
    // tray's band free.
    QScreen* screen = QGuiApplication::primaryScreen();
    QTRY_VERIFY_WITH_TIMEOUT(screen->availableGeometry() != screen->geometry(), 10000);
    const QRect place =
        WebcamPanel::PlacePreview(false, QSize(1280, 720), QRect(QPoint(0, 0), screen->size()), 0, 1);
    QVERIFY2(place.top() >= screen->availableGeometry().top(), qPrintable(QString::number(place.top())));
    QVERIFY(!place.intersects(realRect(icon)));
}

// A recording with the webcam, started while another program has the keys:
// the frame, its toolbar and the webcam window come up over it, and what
// the user types still goes to that program, also once the webcam window
// was clicked and dragged.
void tst_AcceptanceWindows::recordingLeavesTheKeysWithTheUser()
{
    QVERIFY(desktopOfRow());
    CSettingManager* settings = CSettingManager::getInstance();
    QVERIFY2(selectTestCamera(), "no test camera");
    settings->SwitchWebcamOn(true);
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(m_pManager);
    panel.findChild<QPushButton*>("button_micro")->setChecked(true);
    panel.findChild<QPushButton*>("button_speaker")->setChecked(true);
    PxAppTest::SoundQuestionAnswerer answer;
    const auto stop = qScopeGuard([this, &panel, settings] {
        if (panel.RecordWidget())
            panel.StopRecord();
        QTest::qWaitFor([this] { return m_pManager->m_nState == int(MediaManager::kStateIdle); }, 20000);
        settings->SwitchWebcamOn(false);
    });
    OtherProgram other;
    QVERIFY2(other.takeFocus(), "the other program did not get the focus");
    const WId focus = focusedWindow();

    panel.findChild<QPushButton*>("button_rec")->click();
    QTRY_VERIFY_WITH_TIMEOUT(panel.RecordWidget(), 20000);
    RecordToolbar* toolbar = panel.RecordWidget()->Toolbar();
    QTRY_VERIFY_WITH_TIMEOUT(toolbar->isVisible() && QTest::qWaitForWindowExposed(toolbar), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(toolbar->GetDuration() >= 2, 20000);
    QWidget* webcam = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<WebcamPanel*>(w) && w->isVisible())
            webcam = w;
    QVERIFY2(webcam, "no webcam window");
    QWidget* active = QApplication::activeWindow();
    QVERIFY2(!active, active ? active->metaObject()->className() : "");
    QCOMPARE(focusedWindow(), focus);

    // Clicked, then dragged aside: the picture moves, the keys stay.
    clickAt(realRect(webcam).center());
    QTest::qWait(500);
    active = QApplication::activeWindow();
    QVERIFY2(!active, active ? active->metaObject()->className() : "");
    QCOMPARE(focusedWindow(), focus);
    const QPoint before = realOrigin(webcam);
    dragBy(realRect(webcam).center(), QPoint(-160, -90));
    QTRY_VERIFY_WITH_TIMEOUT((realOrigin(webcam) - before).manhattanLength() > 100, 10000);
    QTest::qWait(500);
    active = QApplication::activeWindow();
    QVERIFY2(!active, active ? active->metaObject()->className() : "");
    QCOMPARE(focusedWindow(), focus);
}

namespace {

WebcamPanel* shownWebcam()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* panel = qobject_cast<WebcamPanel*>(w))
            if (panel->isVisible())
                return panel;
    return nullptr;
}

PXMessageBox* shownBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<PXMessageBox*>(w))
            if (box->isVisible())
                return box;
    return nullptr;
}

// Its hover toolbar: shown while the pointer is over the webcam window.
WebcamToolbar* hoverToolbar(WebcamPanel* webcam)
{
    pointerTo(realRect(webcam).center() + QPoint(0, 40));
    QTest::qWait(100);
    pointerTo(realRect(webcam).center());
    QTest::qWaitFor([webcam] { return webcam->Toolbar()->isVisible(); }, 10000);
    QTest::qWaitForWindowExposed(webcam->Toolbar());
    QTest::qWait(300);
    return webcam->Toolbar()->isVisible() ? webcam->Toolbar() : nullptr;
}

// The tray's window as the X server places it.
QRect trayOnServer()
{
    const PxTest::ProgramResult r = PxTest::runProgram("xdotool", {"search", "--onlyvisible", "--class", "trayer"}, 5000);
    const QString id = QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts).value(0);
    return id.isEmpty() ? QRect() : PxTest::windowOnServer(id.toULongLong());
}

} // namespace

// A screen recording with the webcam on a desktop whose tray at the top
// right keeps no band free: the webcam's corner window keeps clear of it;
// the box its hover toolbar opens for AI recognition lies above it (twice,
// closed with Escape); with its background picker open the hot keys act.
void tst_AcceptanceWindows::webcamToolsDuringARecording()
{
    QVERIFY(desktopOfRow());
    g_desktop->stopTray();
    QVERIFY(g_desktop->startTray(false));
    const auto tray = qScopeGuard([] { g_desktop->stopTray(); });
    QRect trayRect;
    QTRY_VERIFY_WITH_TIMEOUT((trayRect = trayOnServer()).isValid(), 10000);
    CSettingManager* settings = CSettingManager::getInstance();
    QVERIFY2(selectTestCamera(), "no test camera");
    settings->SwitchWebcamOn(true);
    settings->SetWebcamSetting(QStringLiteral("Position"), 1);
    settings->SetWebcamSetting(QStringLiteral("Recognize_Switch"), false);
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    panel.InitRecordManager(m_pManager);
    panel.findChild<QPushButton*>("button_micro")->setChecked(true);
    panel.findChild<QPushButton*>("button_speaker")->setChecked(true);
    // Answers the question on a recording without sound, and only that:
    // the boxes looked at below stay for the user.
    auto answer = std::make_unique<PxAppTest::SoundQuestionAnswerer>();
    const auto stop = qScopeGuard([this, &panel, settings] {
        if (panel.RecordWidget())
            panel.StopRecord();
        QTest::qWaitFor([this] { return m_pManager->m_nState == int(MediaManager::kStateIdle); }, 20000);
        settings->SwitchWebcamOn(false);
    });
    panel.findChild<QPushButton*>("button_rec")->click();
    WebcamPanel* webcam = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((webcam = shownWebcam()) && QTest::qWaitForWindowExposed(webcam), 20000);
    answer.reset();
    QTest::qWait(500);
    const QRect corner = realRect(webcam);
    QVERIFY2(!corner.intersects(trayRect), qPrintable(QStringLiteral("webcam %1,%2 %3x%4, tray %5,%6 %7x%8")
                                                          .arg(corner.x()).arg(corner.y()).arg(corner.width())
                                                          .arg(corner.height()).arg(trayRect.x()).arg(trayRect.y())
                                                          .arg(trayRect.width()).arg(trayRect.height())));
    QVERIFY(corner.top() > trayRect.bottom());

    if (!MediaManager::IsPersonMattingAvailable()) {
        for (int time = 0; time < 2; ++time) {
            WebcamToolbar* tools = hoverToolbar(webcam);
            QVERIFY2(tools, "no hover toolbar");
            clickAt(realRect(tools->findChild<QPushButton*>("button_ai")).center());
            PXMessageBox* box = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((box = shownBox()) && QTest::qWaitForWindowExposed(box), 10000);
            // Once the window manager has placed it (a loaded machine takes
            // its time), wherever it overlaps the webcam window it lies above.
            QTest::qWait(700);
            QRect placed;
            QTRY_VERIFY_WITH_TIMEOUT([&] {
                const QRect now = realRect(box);
                const bool still = now == placed;
                placed = now;
                return still;
            }(), 10000);
            QVERIFY2(!placed.intersects(realRect(webcam)) || above(box, webcam), "the box lies under the webcam window");
            QTRY_VERIFY_WITH_TIMEOUT(focusedWindow() == box->winId(), 10000);
            key("Escape");
            QTRY_VERIFY_WITH_TIMEOUT(!shownBox(), 10000);
            QVERIFY(!tools->findChild<QPushButton*>("button_ai")->isChecked());
        }
    }

    // The background picker open: the hot keys still reach the main window
    // (a stand-in here, which notes what it is sent), twice in a row.
    PxAppTest::CommandSink sink;
    auto* app = qobject_cast<PXApplication*>(qApp);
    app->m_pMainWindow = &sink;
    const auto noSink = qScopeGuard([app] { app->m_pMainWindow = nullptr; });
    QCOMPARE(settings->RegisterShortcuts(), 0);
    WebcamToolbar* tools = hoverToolbar(webcam);
    QVERIFY2(tools, "no hover toolbar");
    clickAt(realRect(tools->findChild<QPushButton*>("button_bk")).center());
    QTRY_VERIFY_WITH_TIMEOUT(webcam->SelectBox()->isVisible(), 10000);
    QTest::qWait(500);
    QVERIFY(QApplication::activePopupWidget());
    for (int press = 1; press <= 2; ++press) {
        key(kPause);
        QTRY_COMPARE_WITH_TIMEOUT(sink.commands.count(PXCommand::HotKeyBase + CShortcutManager::Pause), press, 10000);
        QVERIFY(webcam->SelectBox()->isVisible());
    }
    key("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!webcam->SelectBox()->isVisible(), 10000);
}

int main(int argc, char** argv)
{
    // The display must be there before the application connects to it.
    PrivateDesktop desktop;
    const bool usable = PrivateDesktop::hasPrograms({"Xvfb", "openbox", "xcompmgr", "trayer", "xmessage", "xdotool"});
    // A row on a server that never had a manager runs in a process of its
    // own: Qt keeps what a manager once said it supports.
    const bool bare = qEnvironmentVariableIsSet(kBareServer);
    if (usable && !(bare ? desktop.startServer() : desktop.start()))
        return 1;
    g_desktop = usable ? &desktop : nullptr;
    PxAppTest::isolateHome();
    QCoreApplication::setOrganizationName("VornCapture");
    QCoreApplication::setApplicationName("tst_acceptance_windows");
    PXApplication app(argc, argv);
    app.InitSkin();
    tst_AcceptanceWindows tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_acceptance_windows.moc"
