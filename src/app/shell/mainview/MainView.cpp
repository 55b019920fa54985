/*
 * Runs the main window: four recording modes, three fold-out pages, the tray menu and the wiring
 * between the panels, the schedule manager, the key overlay and the one media engine. Mode buttons
 * and page buttons carry ids that double as stack indexes, and m_nCurrentMode and m_nOpenPage
 * remember the choice, with -1 for none. Panels ask to start through direct connections and read
 * the answer as soon as the signal returns. Whether a recording runs is read from the engine's own
 * state, so the window keeps no second copy of it.
 */
#include "shell/mainview/MainView.h"

#include <QApplication>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVersionNumber>

#include "CGaReportManager.h"
#include "CPublicFunction.h"
#include "CRedDotCheckBox.h"
#include "CStyleTitleBar.h"
#include "ConfigManager.h"
#include "LoggerObject.h"
#include "PXApplication.h"
#include "PXMessageBox.h"
#include "TransparentWidget.h"
#include "audio/AudioRecordPanel.h"
#include "guide/BubbleGuidWidget.h"
#include "schedule/CScheduleManager.h"
#include "schedule/page/SchedulePanel.h"
#include "guide/GuidWidget.h"
#include "keys/FullKeyPanel.h"
#include "keys/GameKeyPanel.h"
#include "keys/KeyOverlayManager.h"
#include "keys/KeyWordWidget.h"
#include "keys/MousePanel.h"
#include "shell/CHKMgr.h"
#include "screenshot/FreeSnapBox.h"
#include "record/ScreenRecordPanel.h"
#include "recordings/RecordListPanel.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "tools/RecordToolPanel.h"
#include "widgets/CountDownWidget.h"
#include "widgets/LoadBox.h"

namespace {
// Delays after construction: hot keys wait until the window system has
// settled, the guide until the window is up, the start events until the
// first paint is done.
constexpr int kRegisterShortcutsDelayMs = 1500;
// Work put off by these delays runs from the event loop, so the constructor returns first and the
// window can be shown meanwhile.
constexpr int kShowGuideDelayMs = 2000;
constexpr int kOpenAppDelayMs = 1000;
constexpr int kFirstListScanDelayMs = 500;
// How long animateClick holds the first mode button down before it sends the click.
constexpr int kButtonClickMs = 100;
// Wide enough for a recording's path on two or three lines.
constexpr int kStartNoticeWidth = 480;
// The overlay shown after the main view at a stop comes this long after it:
// a turn of the event loop of its own (a 0 ms timer runs in the same pass).
constexpr int kOverlayDelayMs = 1;

// The UTF-8 bytes are a temporary that lives until the call returns, so the pointer is valid just
// that long.
void logInfo(const QString& text)
{
    PXBase::LoggerObject::info(text.toUtf8().constData());
}

// Appends the page, so its index is the number of pages the stack held before: the order of calls
// decides which page an index shows.
QWidget* emptyPage(QStackedWidget* stack, const char* name)
{
    auto* page = new QWidget(stack);
    page->setObjectName(QLatin1String(name));
    stack->addWidget(page);
    return page;
}
}

std::string int2string(int value)
{
    return std::to_string(value);
}

MainView::MainView(QWidget* parent) : PXMainWindow(parent)
{
    // The order is binding. InitView reads the settings and hands the engine to the panels,
    // InitConnect needs the panels and the engine, and UpdateText further down writes into the
    // actions that InitSystemTray makes.
    InitSetting();
    InitRecordManager();
    InitView();
    InitConnect();
    InitSystemTray();
    setFixedSize(kWidth, kFoldedHeight);
    MoveToCenter(0);
    // ChangeCurrentMode returns at once when the mode stays the same. With -1 the call below
    // counts as a change and sets up the screen page in full.
    m_nCurrentMode = -1;
    ChangeCurrentMode(ModeScreen);
    UpdateText();
    // Each timer has its receiver as context, so a window or panel destroyed before the delay is
    // over is not called.
    QTimer::singleShot(kRegisterShortcutsDelayMs, this, &MainView::SlotRegisterShortcuts);
    QTimer::singleShot(kShowGuideDelayMs, this, &MainView::SlotShowGuidWidget);
    QTimer::singleShot(kOpenAppDelayMs, this, &MainView::SlotOpenApp);
    logInfo(QStringLiteral("dpiScal:%1").arg(PXBase::CPublicFunction::GetDpiScale()));
    QTimer::singleShot(kFirstListScanDelayMs, m_pRecordListPanel, &RecordListPanel::SlotRefreshRecordList);
    // The countdown labels are made before the schedule manager, whose first check already runs
    // inside InitRecordSchedule.
    InitScheduleTimer();
    InitRecordSchedule();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        logInfo(QStringLiteral("screenGeometry:%1 %2 %3 %4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()));
    }
    TransparentWidget::SetWidgetStaysOnTop(this, false);
}

MainView::~MainView() = default;

void MainView::InitSetting()
{
    logInfo(QStringLiteral("Init Setting"));
    if (!m_pSettingManager)
        m_pSettingManager = CSettingManager::getInstance();
}

void MainView::InitRecordManager()
{
    logInfo(QStringLiteral("Init Record Manager"));
    // A second call does nothing; otherwise each finished operation would reach its slot twice.
    if (m_pRecordManager)
        return;
    m_pRecordManager = RecordManager::getInstance();
    // Direct runs the slot inside the emission, in whichever thread emits, and not later in the
    // event loop.
    connect(m_pRecordManager, &MediaManager::SignalVideoOperateFinished, this, &MainView::SlotVideoOperateFinished,
            Qt::DirectConnection);
    connect(m_pRecordManager, &MediaManager::SignalAudioOperateFinished, this, &MainView::SlotAudioOperateFinished,
            Qt::DirectConnection);
    // The slots are connected before the engine is initialised, so nothing it may report meanwhile
    // is lost. The default devices are chosen before InitView, where the panels first get the
    // engine.
    m_pRecordManager->InitMultiMedia();
    m_pRecordManager->InitDefaultDevice();
}

void MainView::InitView()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("widget_main"));
    AddPage(page);
    ui.setupUi(page);
    static const char* const modeNames[] = {"page_screen", "page_audio", "page_game", "page_stream"};
    // Screen, audio, game, stream: each panel bound to the engine as it
    // comes.
    m_pScreenPanel = new ScreenRecordPanel(ScreenRecordPanel::ModeScreen, ui.stack_mode);
    m_pGamePanel = new ScreenRecordPanel(ScreenRecordPanel::ModeGame, ui.stack_mode);
    m_pStreamPanel = new ScreenRecordPanel(ScreenRecordPanel::ModeStream, ui.stack_mode);
    // The pages are added by rising mode number, because ChangeCurrentMode uses the mode as the
    // stack index. Adding them in another order would show the wrong panel for a button.
    for (int mode = 0; mode < 4; ++mode) {
        ScreenRecordPanel* panel = ScreenPanelOfMode(mode);
        if (panel) {
            panel->setObjectName(QLatin1String(modeNames[mode]));
            ui.stack_mode->addWidget(panel);
            panel->InitRecordManager(m_pRecordManager);
            m_pModePages[mode] = panel;
            continue;
        }
        if (mode != ModeAudio) {
            m_pModePages[mode] = emptyPage(ui.stack_mode, modeNames[mode]);
            continue;
        }
        m_pAudioPanel = new AudioRecordPanel(ui.stack_mode);
        m_pAudioPanel->setObjectName(QLatin1String(modeNames[mode]));
        ui.stack_mode->addWidget(m_pAudioPanel);
        m_pModePages[mode] = m_pAudioPanel;
        m_pAudioPanel->InitRecordManager(m_pRecordManager);
        // Direct: the start's bool& answer is written before the panel goes on.
        connect(m_pAudioPanel, &AudioRecordPanel::SignalStartRecordAudio, this, &MainView::SlotStartRecordAudio,
                Qt::DirectConnection);
        connect(m_pAudioPanel, &AudioRecordPanel::SignalStopRecordAudio, this, &MainView::SlotStopRecordAudio);
        connect(m_pAudioPanel, &AudioRecordPanel::SignalRecordFailed, this, &MainView::SlotRecordAudioFailed);
        connect(m_pAudioPanel, &AudioRecordPanel::SignalPopupAuthorize, this, &MainView::SlotPopupAuthorize);
        connect(m_pAudioPanel, &AudioRecordPanel::SignalClickedSetting, this, &MainView::SlotSettings);
        connect(m_pAudioPanel, &AudioRecordPanel::SignalScreenShot, this, [this] { TakeScreenShot(); });
    }
    // List, tools, schedule: the same order as the ids 0, 1 and 2 that InitButtonGroup gives the
    // page buttons, since SlotToolButtonClicked passes the id on as the page index.
    m_pRecordListPanel = new RecordListPanel(ui.stack_page);
    m_pRecordListPanel->setObjectName(QStringLiteral("page_list"));
    ui.stack_page->addWidget(m_pRecordListPanel);
    m_pRecordListPage = m_pRecordListPanel;
    m_pRecordToolPanel = new RecordToolPanel(ui.stack_page);
    m_pRecordToolPanel->setObjectName(QStringLiteral("page_tool"));
    ui.stack_page->addWidget(m_pRecordToolPanel);
    m_pRecordToolPage = m_pRecordToolPanel;
    m_pSchedulePanel = new SchedulePanel(this);
    m_pSchedulePanel->setObjectName(QStringLiteral("page_schedule"));
    ui.stack_page->addWidget(m_pSchedulePanel);
    InitButtonGroup();
    // The click arrives after the constructor has already entered screen mode, so
    // ChangeCurrentMode ignores it; what remains is the radio button's check mark.
    ui.radio_screen->animateClick(kButtonClickMs);
    // The dot stays until the tools page is opened, where SlotToolButtonClicked stores that it was
    // seen.
    ui.chk_tool->SetRedDotVisible(m_pSettingManager->ReadRedDot(QStringLiteral("tools")));
}

// The ids carry meaning: in the mode group an id is a RecordMode, in the page group an index into
// stack_page. A new button needs an id that fits its page.
void MainView::InitButtonGroup()
{
    m_modeGroup.addButton(ui.radio_screen, ModeScreen);
    m_modeGroup.addButton(ui.radio_audio, ModeAudio);
    m_modeGroup.addButton(ui.radio_game, ModeGame);
    m_modeGroup.addButton(ui.radio_stream, ModeStream);
    m_pageGroup.addButton(ui.chk_list, 0);
    m_pageGroup.addButton(ui.chk_tool, 1);
    m_pageGroup.addButton(ui.chk_schedule, 2);
    // buttonClicked comes from clicks and not from setChecked, so code may change a check mark
    // without switching the mode or page. It also comes for a button already checked, which the
    // page group needs to close an open page.
    connect(&m_modeGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &MainView::SlotGroupButtonClicked);
    connect(&m_pageGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &MainView::SlotToolButtonClicked);
}

void MainView::InitConnect()
{
    connect(ui.button_screenshot, &QPushButton::clicked, this, &MainView::SlotScreenShot);
    connect(m_pRecordListPanel, &RecordListPanel::SignalStartLoadList, this, &MainView::SlotStartLoadList);
    connect(m_pRecordListPanel, &RecordListPanel::SignalStopLoadList, this, &MainView::SlotStopLoadList);
    // The list answers once its first rows are in; the rest fills in under it.
    connect(m_pRecordListPanel, &RecordListPanel::SignalRowsShown, this, &MainView::SlotStopLoadList);
    connect(m_pRecordListPanel, &RecordListPanel::SignalEditItem, this, &MainView::SlotEditItem);
    connect(m_pRecordListPanel, &RecordListPanel::SignalCompressItem, this, &MainView::SlotCompressItem);
    connect(m_pRecordListPanel, &RecordListPanel::SignaDenoiseItem, this, &MainView::SlotDenoiseItem);
    connect(m_pRecordToolPanel, &RecordToolPanel::SignalClickedTool, this, &MainView::SlotClickedTool);
    connect(m_pSchedulePanel, &SchedulePanel::SignalScheduleChanged, this, &MainView::SlotScheduleChanged);
    connect(m_pSchedulePanel, &SchedulePanel::SignalRefreshSchedule, this, [this] {
        // InitRecordSchedule makes the manager after these connections, so until then there is
        // nothing to ask.
        if (m_pScheduleManager)
            m_pScheduleManager->Contains24hSchedule();
    });
    connect(m_pSchedulePanel, &SchedulePanel::SignalScheduleSelectRect, this, &MainView::SlotScheduleSelectRect);
    // The window steps aside while the user picks on the screen and returns when the choice is
    // finished. The game panel is not part of this pair.
    for (ScreenRecordPanel* panel : {m_pScreenPanel, m_pStreamPanel}) {
        connect(panel, &ScreenRecordPanel::SignalSelectStart, this, &MainView::SlotHideMainView);
        connect(panel, &ScreenRecordPanel::SignalSelectFinished, this, &MainView::SlotShowMainView);
    }
    // The start handshakes answer through their bool&: direct, so the
    // panel reads the answer when the emission returns.
    for (ScreenRecordPanel* panel : {m_pScreenPanel, m_pGamePanel, m_pStreamPanel}) {
        connect(panel, &ScreenRecordPanel::SignalStartRecordScreen, this, &MainView::SlotStartRecordScreen,
                Qt::DirectConnection);
        connect(panel, &ScreenRecordPanel::SignalStartRecordWebcam, this, &MainView::SlotStartRecordWebcam,
                Qt::DirectConnection);
        connect(panel, &ScreenRecordPanel::SignalStopRecordScreen, this, &MainView::SlotStopRecordScreen);
        connect(panel, &ScreenRecordPanel::SignalRecordFailed, this, &MainView::SlotRecordScreenFailed);
        connect(panel, &ScreenRecordPanel::SignalAddImageItem, this, &MainView::SlotAddImageItem);
        connect(panel, &ScreenRecordPanel::SignalPopupAuthorize, this, &MainView::SlotPopupAuthorize);
        connect(panel, &ScreenRecordPanel::SignalSwitchKeyboardOn, this, &MainView::SlotSwitchKeyboardOn);
        connect(panel, &ScreenRecordPanel::SignalClickedSetting, this, &MainView::SlotSettings);
    }
    // "Can't find your game?" closes the picker, then opens the feedback.
    connect(m_pGamePanel, &ScreenRecordPanel::SignalShowFeedback, this, [this] { SlotClickedFeedback(); });
    m_pKeyOverlay = new KeyOverlayManager(this);
    m_pKeyOverlay->SetEngine(m_pRecordManager);
    // Mouse and keyboard events of the hot key manager go to the overlay directly, without passing
    // through this window.
    connect(CHKMgr::getInstance(), &CHKMgr::SignalMouseClicked, m_pKeyOverlay, &KeyOverlayManager::SlotMouseClicked);
    connect(CHKMgr::getInstance(), &CHKMgr::SignalKeyboardClicked, m_pKeyOverlay,
            &KeyOverlayManager::SlotKeyboardClicked);
}

// Null for audio and for -1, so callers have to test the result before using it.
ScreenRecordPanel* MainView::ScreenPanelOfMode(int mode) const
{
    switch (mode) {
    case ModeScreen: return m_pScreenPanel;
    case ModeGame: return m_pGamePanel;
    case ModeStream: return m_pStreamPanel;
    default: return nullptr;
    }
}

void MainView::InitSystemTray()
{
    const QString root = ConfigManager::getInstance()->m_strSkinPath + QStringLiteral("/resoures/core/");
    QIcon icon;
    // The same picture for normal and for doubled pixel density; QIcon picks the one that fits the
    // screen.
    icon.addFile(root + QStringLiteral("menu_icon_template.png"), QSize(18, 18));
    icon.addFile(root + QStringLiteral("menu_icon_template@2x.png"), QSize(36, 36));
    // A mask gives just the shape, so the platform may colour the icon to suit its tray.
    icon.setIsMask(true);
    m_systemTray.setIcon(icon);
    if (auto* app = qobject_cast<PXApplication*>(QCoreApplication::instance()))
        m_systemTray.setToolTip(app->GetAppValue(QStringLiteral("Title")));
    // These texts are the first ones only: UpdateText adds the shortcuts and sets them again when
    // the language changes.
    m_pActionOpen = new QAction(QObject::tr("Open Program"), &m_trayMenu);
    m_pActionFullRecord = new QAction(QObject::tr("Full-screen Recording"), &m_trayMenu);
    m_pActionScreenshot = new QAction(QObject::tr("Screenshot"), &m_trayMenu);
    m_pActionExit = new QAction(QObject::tr("Exit"), &m_trayMenu);
    // Stop and Pause are made here but not added to the menu. UpdateSystemMenu swaps them in while
    // a recording runs.
    m_pActionStop = new QAction(QObject::tr("Stop"), &m_trayMenu);
    m_pActionPause = new QAction(QObject::tr("Pause/Resume"), &m_trayMenu);
    m_trayMenu.addAction(m_pActionOpen);
    m_trayMenu.addAction(m_pActionFullRecord);
    m_trayMenu.addAction(m_pActionScreenshot);
    m_pIdleSeparator = m_trayMenu.addSeparator();
    m_trayMenu.addAction(m_pActionExit);
    m_systemTray.setContextMenu(&m_trayMenu);
    connect(&m_systemTray, &QSystemTrayIcon::activated, &m_systemTray,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // A right click arrives with the reason Context and is left out, because it opens
                // the context menu.
                if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger ||
                    reason == QSystemTrayIcon::MiddleClick)
                    SlotSystemTrayClicked();
            },
            Qt::DirectConnection);
    // One slot serves the whole menu and tells the commands apart by the action it is given.
    connect(&m_trayMenu, &QMenu::triggered, this, &MainView::SlotClickedMenu);
    m_systemTray.show();
}

// Puts the countdown labels into the title bar's right-hand layout. When that layout is not found,
// no labels are made and the rest of the window works without them.
void MainView::InitScheduleTimer()
{
    QWidget* titleBar = findChild<CStyleTitleBar*>();
    QHBoxLayout* right = titleBar ? titleBar->findChild<QHBoxLayout*>(QStringLiteral("right_layout")) : nullptr;
    if (!right)
        return;
    m_pLabelProgress = new QLabel(titleBar);
    m_pLabelProgress->setObjectName(QStringLiteral("label_progress"));
    m_pLabelProgress->setFixedSize(16, 16);
    // The positions count from 0, so the two labels follow the first item of the layout, progress
    // before time.
    right->insertWidget(1, m_pLabelProgress, 0, Qt::AlignCenter);
    m_pLabelTime = new QLabel(QStringLiteral("11:56:20"), titleBar);
    right->insertWidget(2, m_pLabelTime, 0, Qt::AlignCenter);
    // The schedule countdown shows them while a plan comes near.
    m_pLabelProgress->hide();
    m_pLabelTime->hide();
}

void MainView::InitRecordSchedule()
{
    logInfo(QStringLiteral("Init Record Schedule"));
    if (m_pScheduleManager)
        return;
    m_pScheduleManager = new CScheduleManager(this);
    connect(m_pScheduleManager, &CScheduleManager::SignalShowCountCountDown, this, &MainView::SlotShowCountCountDown);
    // Direct: the start's out-argument is written before the emission returns.
    connect(m_pScheduleManager, &CScheduleManager::SignalStartScheduleRecord, this,
            &MainView::SlotStartScheduleRecord, Qt::DirectConnection);
    connect(m_pScheduleManager, &CScheduleManager::SignalStopScheduleRecord, this, &MainView::SlotStopScheduleRecord);
    // The first check comes after the three connections, so a recording that is already due finds
    // its receivers.
    m_pScheduleManager->Contains24hSchedule();
}

// The window stays hidden only when a tray is available. Without one there would be no icon to
// bring it back with, so even an automatic start shows it.
void MainView::AutoRun(bool autorun)
{
    if (autorun && HasStatusItem()) {
        SetRegionVisibleOfMode(ModeScreen, false);
        hide();
        return;
    }
    show();
    // The mode was set while the window was not up yet: the page's region
    // shows now, so the screen marks what REC records.
    SetRegionVisibleOfMode(m_nCurrentMode, true);
}

// Null when there is nothing to tell. The box returned deletes itself once closed, so a caller
// must not keep the pointer beyond that.
PXMessageBox* MainView::TellAtStart(const QString& text)
{
    if (text.isEmpty())
        return nullptr;
    // Not modal: a hot key or a scheduled recording must not wait for it.
    PXMessageBox* box = NewStartNoticeBox(this, text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    return box;
}

// Builds the box but neither shows it nor sets it to delete itself; both are left to the caller,
// as in TellAtStart.
PXMessageBox* MainView::NewStartNoticeBox(QWidget* parent, const QString& text)
{
    auto* box = new PXMessageBox(parent, text, QString(), QObject::tr("OK"));
    box->setMinimumWidth(kStartNoticeWidth);
    return box;
}

// Switches page, devices and overlays in one go. The mode has to be one of the four, because it
// indexes the stack and the log lines without a further check.
void MainView::ChangeCurrentMode(RecordMode mode)
{
    if (mode == m_nCurrentMode)
        return;
    m_nCurrentMode = mode;
    ui.stack_mode->setCurrentIndex(mode);
    // Fills only selections that are still empty, so a device plugged in since the last switch can
    // become the default while a choice made is kept. It runs before UpdateDevice, so the panel
    // shows the result.
    m_pRecordManager->InitDefaultDevice();
    if (ScreenRecordPanel* panel = ScreenPanelOfMode(mode))
        panel->UpdateDevice();
    // The game panel forgets its window whenever the mode changes; the
    // webcam previews of the pages left go.
    m_pGamePanel->ClearSelect();
    if (mode != ModeScreen)
        m_pScreenPanel->SwitchWebcamOff();
    if (mode == ModeAudio)
        m_pGamePanel->SwitchWebcamOff();
    if (mode != ModeStream)
        m_pStreamPanel->SwitchWebcamOff();
    if (mode == ModeAudio)
        m_pAudioPanel->UpdateDevice();
    static const char* const logLines[] = {"Mode_Screen", "Mode_Audio", "Mode_Game", "Mode_Stream"};
    // Only the screen and stream panels show a region overlay, and a
    // webcam preview runs only in the panel shown.
    for (int other = 0; other < 4; ++other)
        if (other != mode)
            SetRegionVisibleOfMode(other, false);
    // The other modes' regions are hidden first, so two regions are not on the screen together
    // during a switch.
    SetRegionVisibleOfMode(mode, true);
    logInfo(QLatin1String(logLines[mode]));
}

void MainView::SlotGroupButtonClicked(QAbstractButton* button)
{
    // id() gives -1 for a button outside the group, and the range test drops it before the cast.
    const int id = m_modeGroup.id(button);
    if (id >= ModeScreen && id <= ModeStream)
        ChangeCurrentMode(RecordMode(id));
}

void MainView::SlotToolButtonClicked(QAbstractButton* button)
{
    const int id = m_pageGroup.id(button);
    // A click on the open page's button closes it: with m_nOpenPage at 1 and the tools button
    // clicked, id is 1 too, so the page is hidden, the window folds and m_nOpenPage becomes -1. A
    // different id goes on below and switches pages without folding.
    if (id == m_nOpenPage) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
        // this one change and restored directly after.
        m_pageGroup.setExclusive(false);
        button->setChecked(false);
        m_pageGroup.setExclusive(true);
        m_nOpenPage = -1;
        ui.stack_page->hide();
        setFixedSize(kWidth, kFoldedHeight);
        return;
    }
    m_nOpenPage = id;
    ui.stack_page->setCurrentIndex(id);
    ui.stack_page->show();
    setFixedSize(kWidth, kUnfoldedHeight);
    // The window has just changed size, so the loading box has to be fitted to its page again.
    if (m_pLoadBox)
        m_pLoadBox->AdjustParentSize();
    if (id == 2 && m_pScheduleManager)
        m_pScheduleManager->Contains24hSchedule();
    // The dot is stored as seen only on the first opening; later ones find it hidden and write
    // nothing.
    if (id == 1 && ui.chk_tool->IsRedDotVisible()) {
        m_pSettingManager->WriteRedDot(QStringLiteral("tools"));
        ui.chk_tool->SetRedDotVisible(false);
    }
}

void MainView::AdjustWindowSize()
{
    setFixedSize(kWidth, kFoldedHeight);
    MoveToCenter(0);
}

// Changes only visibility and height. m_nOpenPage and the checked button stay as they are, so a
// caller that needs them to match has to set them itself.
void MainView::ShowDropPanel(bool show)
{
    ui.stack_page->setVisible(show);
    setFixedSize(kWidth, show ? kUnfoldedHeight : kFoldedHeight);
    if (show && m_pLoadBox)
        m_pLoadBox->AdjustParentSize();
}

void MainView::UpdateText()
{
    // Joins a translated label and its shortcut: "Stop" with F9 gives "Stop (F9)". Here tr() gets
    // a variable, which the translation tools cannot collect, so the same texts must also stand as
    // literals, as they do in InitSystemTray.
    auto command = [this](const char* label, const char* key) {
        return QStringLiteral("%1 (%2)").arg(QObject::tr(label),
                                             m_pSettingManager->GetShortcutsNativeText(QLatin1String(key)));
    };
    const QString screenshot = command("Screenshot", "Screenshot");
    const QString fullRecord = command("Full-screen Recording", "FullScreenRecord");
    const QString stop = command("Stop", "Start_Stop");
    const QString pause = command("Pause/Resume", "Pause");
    ui.radio_screen->setToolTip(QObject::tr("Record Screen"));
    ui.radio_audio->setToolTip(QObject::tr("Record Audio"));
    ui.radio_game->setToolTip(QObject::tr("Record Game"));
    ui.radio_stream->setToolTip(QObject::tr("Record Streaming Video"));
    ui.button_screenshot->setToolTip(screenshot);
    const QString indent(8, QLatin1Char(' '));
    ui.chk_list->setText(indent + QObject::tr("Recording List"));
    ui.chk_tool->setText(indent + QObject::tr("Quick Tools"));
    ui.chk_schedule->setText(indent + QObject::tr("Scheduled Recording"));
    // The six actions are made together in InitSystemTray, so the first one stands for all of
    // them.
    if (m_pActionOpen) {
        m_pActionOpen->setText(QObject::tr("Open Program"));
        m_pActionExit->setText(QObject::tr("Exit"));
        m_pActionFullRecord->setText(fullRecord);
        m_pActionScreenshot->setText(screenshot);
        m_pActionStop->setText(stop);
        m_pActionPause->setText(pause);
    }
    PXMainWindow::UpdateText();
}

// The region overlay is a mark of its own on the screen and would stay behind when the window is
// minimised, so it is hidden and shown along with it. When this event arrives windowState()
// already holds the new state.
void MainView::changeEvent(QEvent* event)
{
    // A negative mode means that no page has been chosen yet, so there is no region to switch.
    if (event->type() == QEvent::WindowStateChange && m_nCurrentMode >= 0) {
        const bool visible = !(windowState() & Qt::WindowMinimized);
        if (m_nCurrentMode == ModeScreen || m_nCurrentMode == ModeStream)
            SetRegionVisibleOfMode(m_nCurrentMode, visible);
    }
    PXMainWindow::changeEvent(event);
}

void MainView::resizeEvent(QResizeEvent* event)
{
    PXMainWindow::resizeEvent(event);
}

// While recording the menu holds Pause and Stop, otherwise the idle commands. Removing an action
// does not delete it, as the menu object stays its parent, and adding one already there only moves
// it to the end, so repeated calls with the same value leave no duplicates.
void MainView::UpdateSystemMenu(bool recording)
{
    const QList<QAction*> idle = {m_pActionOpen, m_pActionFullRecord, m_pActionScreenshot, m_pIdleSeparator,
                                  m_pActionExit};
    const QList<QAction*> busy = {m_pActionPause, m_pActionStop};
    for (QAction* action : recording ? idle : busy)
        m_trayMenu.removeAction(action);
    // The one separator goes with the idle content: adding a new one at
    // every switch would stack separators in the menu.
    for (QAction* action : recording ? busy : idle)
        m_trayMenu.addAction(action);
}

bool MainView::HasStatusItem() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

// Counts only visible windows that block the whole application; one that is modal to its parent
// window alone does not count.
bool MainView::IsExistModalWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowModality() == Qt::ApplicationModal && widget->isVisible()) {
            qDebug("Exist Modal Window!");
            return true;
        }
    }
    return false;
}

// True while a tool window, the countdown or the free screenshot is open. A running recording is
// not included: IsEngineBusy answers that.
bool MainView::IsBusy() const
{
    return m_pCompressor || m_pEditor || m_pDenoiser || CountDownWidget::m_bOpen || FreeSnapBox::m_bOpen;
}

// Every state other than idle counts as busy. The engine pointer is used untested, so
// InitRecordManager must have run.
bool MainView::IsEngineBusy() const
{
    return m_pRecordManager->m_nState != MediaManager::kStateIdle;
}

void MainView::SlotSystemTrayClicked()
{
    // While the engine works, the countdown runs or a schedule's frame is being chosen, the click
    // does nothing and the window stays as it is.
    if (IsEngineBusy() || CountDownWidget::m_bOpen || SchedulePanel::IsSelectFrameOpen())
        return;
    // An open tool comes before the main window. The first one found, in the order editor,
    // compressor, denoiser, is brought forward and the main window is left alone.
    for (QWidget* tool : {m_pEditor.data(), m_pCompressor.data(), m_pDenoiser.data()}) {
        if (!tool)
            continue;
        // Only the minimised bit is cleared, so a window that was maximised and then minimised
        // comes back maximised.
        if (tool->windowState() & Qt::WindowMinimized)
            tool->setWindowState((tool->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        tool->activateWindow();
        tool->raise();
        return;
    }
    ShowMainWindow();
}

// The arguments are merely counted for the log. A later start then acts like a click on the tray
// icon, so it too does nothing during a recording.
void MainView::SlotSemaphoreWrite(QStringList list)
{
    logInfo(QStringLiteral("a later start handed over %1 arguments").arg(list.size()));
    SlotSystemTrayClicked();
}

void MainView::SlotHideMainView()
{
    hide();
}

// The plain counterpart of SlotHideMainView after a choice on the screen. Unlike ShowMainWindow it
// leaves the region and the chosen game window untouched.
void MainView::SlotShowMainView()
{
    show();
    activateWindow();
}

// Brings the window back from hidden or minimised, with the region of a screen or stream page.
// With overlayLater the region follows from a timer, so the window can appear first.
void MainView::ShowMainWindow(bool overlayLater)
{
    m_bHiddenForStart = false;
    if (windowState() & Qt::WindowMinimized)
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    if (overlayLater)
        QTimer::singleShot(kOverlayDelayMs, Qt::PreciseTimer, this, [this]() {
            // The mode is read when the timer fires, so a switch made in between decides which
            // region is shown.
            if (m_nCurrentMode == ModeScreen || m_nCurrentMode == ModeStream)
                SetRegionVisibleOfMode(m_nCurrentMode, true);
        });
    else if (m_nCurrentMode == ModeScreen || m_nCurrentMode == ModeStream)
        SetRegionVisibleOfMode(m_nCurrentMode, true);
    // A window chosen before may be gone by the next REC: it is chosen anew.
    if (m_pGamePanel)
        m_pGamePanel->ClearSelect();
    raise();
    activateWindow();
}

void MainView::SlotStartLoadList()
{
    // Made on the first load and reused for later ones.
    if (!m_pLoadBox)
        m_pLoadBox = new LoadBox(m_pRecordListPage);
    m_pLoadBox->show();
    m_pLoadBox->StartLoad(m_pRecordListPage, true);
    m_pLoadBox->AdjustParentSize();
}

// Connected both to the end of loading and to the first rows shown, so it can run twice for one
// load; the second run finds the box already hidden. Before the first load there is no box yet.
void MainView::SlotStopLoadList()
{
    if (!m_pLoadBox)
        return;
    m_pLoadBox->hide();
    m_pLoadBox->StopLoad();
}

void MainView::SlotScheduleChanged()
{
    if (m_pScheduleManager)
        m_pScheduleManager->Contains24hSchedule();
}

// Sends the start reports: the launch every time, the daily one at most once per date, and the
// new-user one when IsNewUser says so. The cache directory keeps the last reported date and the
// highest version started.
void MainView::SlotOpenApp()
{
    PXBase::CGaReportManager* reports = PXBase::CGaReportManager::getInstance();
    reports->SendGaReport(QStringLiteral("Launch"), QString());
    reports->SendKpReport(QStringLiteral("mf_show"), QStringLiteral("none"));
    auto* app = qobject_cast<PXApplication*>(QCoreApplication::instance());
    const QString version = app ? app->GetAppValue(QStringLiteral("AppVersion")) : QString();
    const QString label = QStringLiteral("V%1_Linux").arg(version);

    const QString cache = ConfigManager::getInstance()->CacheDirPath();
    const QString duaPath = cache + QStringLiteral("/dua.data");
    const QString dua = PXBase::CPublicFunction::ReadFileData(duaPath);
    const QDate today = QDate::currentDate();
    // No stored date means the day has not been reported. A stored one is due when it lies before
    // today or cannot be read as a date: yesterday's is due, today's is not.
    bool due = dua.isEmpty();
    if (dua.size() == 10) {
        const QDate last = QDate::fromString(dua, QStringLiteral("yyyy-MM-dd"));
        due = !last.isValid() || last < today;
    }
    if (due) {
        // The new date is written before the report goes out, so another start on the same day
        // finds today's date and skips it.
        PXBase::CPublicFunction::WriteFileData(duaPath, today.toString(QStringLiteral("yyyy-MM-dd")));
        reports->SendGaReport(QStringLiteral("DAU"), QStringLiteral("DAU_%1").arg(label));
    }

    const QString versionPath = cache + QStringLiteral("/version.data");
    const QString stored = PXBase::CPublicFunction::ReadFileData(versionPath);
    // Compared number by number, so 2.9 is older than 2.10, which a text comparison would get
    // wrong. An older program started later leaves the higher version in the file.
    if (stored.isEmpty() || QVersionNumber::fromString(stored) < QVersionNumber::fromString(version))
        PXBase::CPublicFunction::WriteFileData(versionPath, version);

    if (app) {
        const QString brand = app->GetAppValue(QStringLiteral("BrandName"));
        QString product = app->GetAppValue(QStringLiteral("ProductName"));
        // The lookup gets the name without white space: "My App" becomes "MyApp".
        product.remove(QRegularExpression(QStringLiteral("\\s")));
        if (PXBase::CPublicFunction::IsNewUser(brand, product))
            reports->SendGaReport(QStringLiteral("New_User"), QStringLiteral("New_User_%1").arg(label));
    }
}

void MainView::SlotShowGuidWidget()
{
    if (!GuidWidget::IsNeedShow())
        return;
    auto* guide = new GuidWidget(this);
    // The button's width is read now and not in the constructor, since the layout may not have
    // sized it by then. A button 120 wide gives 130.
    guide->m_nSelectWidth = ui.chk_list->width() + 10;
    // Nothing here keeps the pointer: the guide deletes itself when closed, or goes with this
    // window as its parent.
    guide->setAttribute(Qt::WA_DeleteOnClose);
    guide->setGeometry(0, 0, width(), height());
    guide->show();
}
