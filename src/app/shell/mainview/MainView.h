#pragma once

#include <QAbstractNativeEventFilter>
#include <QButtonGroup>
#include <QMenu>
#include <QPointer>
#include <QDateTime>
#include <QSystemTrayIcon>

#include <string>

#include "shell/GuiLatenessProbe.h"
#include "PXMainWindow.h"
#include "shell/mainview/MainViewForm.h"

class CScheduleManager;
class AudioRecordPanel;
class CSettingManager;
class SchedulePanel;
class LoadBox;
class PXMessageBox;
class QAction;
class QLabel;
class RecordListPanel;
class RecordManager;
class ScreenRecordPanel;
class KeyOverlayManager;
class RecordToolPanel;

// The recorder's main window: the mode buttons and recording panels, the
// page buttons over the recordings list, the tools and the schedule, the
// status item and its menu, and the answers to hot keys and application
// commands. GUI thread only.
class MainView : public PXMainWindow, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    enum RecordMode { ModeScreen = 0, ModeAudio = 1, ModeGame = 2, ModeStream = 3 };

    static constexpr int kWidth = 880;
    static constexpr int kFoldedHeight = 263;
    static constexpr int kUnfoldedHeight = 621;

    explicit MainView(QWidget* parent = nullptr);
    ~MainView() override;

    void ChangeCurrentMode(RecordMode mode);
    int CurrentMode() const { return m_nCurrentMode; }
    // An autorun start stays in the status item, where one exists: with no
    // status item the window is the only way back, so it is shown.
    void AutoRun(bool autorun);
    // Tells the user, once, in a box of its own over the window, what a
    // start found and did (recordings a run that did not end left behind);
    // an empty text shows nothing. The box is returned, null for none.
    PXMessageBox* TellAtStart(const QString& text);
    // The box TellAtStart shows, not yet shown.
    static PXMessageBox* NewStartNoticeBox(QWidget* parent, const QString& text);
    // Shown (un-minimised), the current page's overlay shown again, raised
    // and activated; with overlayLater the overlay comes in a turn of its
    // own (each window's show waits for the X server).
    void ShowMainWindow(bool overlayLater = false);
    void UpdateSystemMenu(bool recording);
    // A visible application-modal window exists.
    static bool IsExistModalWindow();
    // The window is busy: a tool window, the countdown or the screenshot
    // window is open. Start, stop and full-screen commands are dropped.
    bool IsBusy() const;
    // The engine records, pauses or is initialised.
    bool IsEngineBusy() const;
    // Asks before quitting while a plan is due within 24 hours; true means
    // go on with quitting.
    bool CheckRecordSchedule();
    SchedulePanel* GetSchedulePanel() const { return m_pSchedulePanel; }
    CScheduleManager* GetScheduleManager() const { return m_pScheduleManager; }

    // The screen that holds the main view's centre; 0 when none does.
    int IndexOfScreen() const;
    // Opens the tool on the file, or brings its open window forward.
    void OpenEditor(const QString& file);
    void OpenCompressor(const QString& file);
    void OpenDenoiser(const QString& file);
    // A tool window's job runs: that window comes forward with a message.
    bool CheckToolsProcess();
    void CloseToolsWidget();
    QWidget* ToolWindow(int id) const;

    // Where the full-screen screenshot's toast stands: the picture fitted
    // into 300 x 300, with a margin, one pixel inside the available area's
    // bottom-right corner.
    static QRect FullScreenShotToastGeometry(const QSize& screen, const QRect& available);
    // "<folder>/yyyyMMdd_HHmmss_screenshot.png", with "_1", "_2" added when
    // a file of that second exists.
    static QString ScreenShotPath(const QString& folder, const QDateTime& now);

    // The permission check and the countdown centred on rect (global);
    // false when a permission is missing or the user cancelled.
    bool CountDown(const QRect& rect, bool hide);
    bool CheckDeviceAvalible();
    // What the user is told when a recording fails with the engine's code.
    static QString FailureText(int nRet);
    // Where the countdown window of that size stands, centred on rect and
    // never at a negative coordinate.
    static QPoint CountDownPosition(const QRect& rect, const QSize& size);

    // What the recordings page is told of a moved file; the flows call it.
    void AddRecordItem(const QString& path, int type);

    QMenu* TrayMenu() { return &m_trayMenu; }
    QSystemTrayIcon* SystemTray() { return &m_systemTray; }
    Ui_MainView& Form() { return ui; }
    AudioRecordPanel* AudioPanel() const { return m_pAudioPanel; }
    ScreenRecordPanel* ScreenPanel(int mode) const { return ScreenPanelOfMode(mode); }
    bool IsQuitRequested() const { return m_bQuit; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

    void UpdateText() override;

public slots:
    void SlotSystemTrayClicked();
    void SlotHideMainView();
    void SlotShowMainView();
    void SlotSemaphoreWrite(QStringList list);
    void SlotClickedMenu(QAction* action);
    void SlotSystemTrayContext() {}
    void SlotShortcutsStart();
    void SlotShortcutsStop();
    void SlotShortcutsStartOrStop();
    void SlotShortcutsPauseOrResume();
    void SlotRegisterShortcuts();
    void SlotGroupButtonClicked(QAbstractButton* button);
    void SlotToolButtonClicked(QAbstractButton* button);
    void SlotStartLoadList();
    void SlotStopLoadList();
    void SlotScheduleChanged();
    // The schedule manager's three signals and the schedule page's picker.
    void SlotShowCountCountDown(QString strName, QString strTime);
    void SlotStartScheduleRecord(QString strName, QRect rect, int nIndex, QString& strOutputFile);
    void SlotStopScheduleRecord();
    void SlotScheduleSelectRect(bool bStart);
    void SlotOpenApp();
    void SlotShowGuidWidget();
    void MonitorSemaphoreWrite(const QString&) {}
    void SlotScreenShot();
    void SlotAddImageItem(const QString& path);
    // A tool's finished file: listed at once when it lies in the output
    // folder's sub-folders that the list shows.
    void SlotToolFileSaved(const QString& path);
    void SlotEditItem(QString strFile);
    void SlotCompressItem(QString strFile);
    void SlotDenoiseItem(QString strFile);
    void SlotClickedTool(int nEvent);
    // The recording panels' start handshake: bOK answers after the
    // permission check and the countdown; a second request of the same kind
    // during its countdown leaves bOK untouched.
    void SlotStartRecordScreen(const QRect& rect, bool& bOK, int nScreenIndex);
    void SlotStartRecordWebcam(bool& bOK);
    void SlotStartRecordAudio(bool& bOK);
    void SlotStopRecordScreen(bool bQuit);
    void SlotStopRecordAudio(bool bQuit);
    void SlotRecordScreenFailed(int nRet);
    void SlotRecordAudioFailed(int nRet);
    // The engine's finished file, still in the record cache.
    // target: the file the recording was to become.
    void SlotVideoOperateFinished(QString path, QString target);
    void SlotAudioOperateFinished(QString path, QString target);
    void SlotPopupAuthorize();
    void SlotSwitchKeyboardOn(bool bOn);
    // A termination signal: a running recording ends as a stop ends it and
    // reaches the output folder, then the program quits, asking nothing
    // (nobody may be there to answer).
    void SlotQuitOnSignal(int signalNumber);

protected:
    // Whether the desktop shows status items. Without one a hidden main
    // view could never be reached again, so closing it quits instead and an
    // autorun start shows it.
    virtual bool HasStatusItem() const;

    void customEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Waits, with a notice, within the engine's bound for stopped
    // recordings still being cut or converted, so their files reach the
    // output folder before the program ends.
    void FinishRecordingsBeforeQuit();
    void changeEvent(QEvent* event) override;
    void SlotApplicationActivate() override;
    void SlotApplicationQuit() override;
    void SlotFirstOpenApp() override;
    void SlotMacSystemWillSleep() override;
    void SlotMacSystemHasPoweredOn() override;
    // The recorder's settings dialog in place of the framework's language
    // dialog; the language chosen on Apply, else "".
    QString PopupSettingsBox(const QString& language, QMap<QString, QVariant>& languages, int page) override;

private:
    // The recordings page scans the output folder again.
    void RefreshRecordList();
    void InitSetting();
    void InitRecordManager();
    void InitView();
    void InitButtonGroup();
    void InitConnect();
    void InitSystemTray();
    void InitScheduleTimer();
    void InitRecordSchedule();
    void AdjustWindowSize();
    int StartScheduleRecordOfPanel(const QString& name, const QRect& region, int screen, QString& outFile, bool full);
    void StopScheduleRecordOfPanel();
    // Closes the plan whose recording the screen panel ran, when it ran one.
    void FinishScheduleRecordOfPanel(bool ok);
    void ShowDropPanel(bool show);
    void SetFixedHeight(int height);

    // What the current mode's recording panel does for the commands; a mode
    // whose panel is not there yet does nothing and says so in the log.
    void StartRecordOfMode();
    void StopRecordOfMode();
    void PauseOrResumeRecordOfMode();
    void StartFullRecord();
    void TakeScreenShot();
    void TakeFullScreenShot();
    // The grab, the file and its toast of the full-screen screenshot.
    void SaveFullScreenShot();
    void SwitchKeyboard();
    void SwitchWebcamsOff();
    // Hides or shows the region overlay of the screen or stream page; it
    // comes back only beside the visible window, with no recording and no
    // tool window holding the screen, once a region has been chosen.
    void SetRegionVisibleOfMode(int mode, bool visible);
    // A screen-type recording has started over region (global): the click
    // and key hooks and the key overlays the settings ask for.
    void StartOverlaysAndHooks(const QRect& region);
    // The audio and webcam starts: the countdown on the primary screen.
    void StartOnPrimaryScreen(bool& bEnter, bool& bOK);
    // A finished recording of that type (0 video, 1 audio) moves to the
    // output folder; a failed move keeps it in the cache and says where.
    void FileFinished(const QString& path, int type, const QString& target);
    // The tool window's destructor reports here with its id.
    void on_window_closed(int id);
    void PrepareForTool(const char* usageEvent);
    template <typename Entry>
    void OpenTool(QPointer<QWidget>& window, const char* usageEvent, Entry entry, const QString& file);
    bool BringForward(QWidget* window);
    void SlotScreenShotClosed();
    // The screen-type panel of a mode; null for the audio mode.
    ScreenRecordPanel* ScreenPanelOfMode(int mode) const;

    Ui_MainView ui;
    QButtonGroup m_modeGroup;
    QButtonGroup m_pageGroup;
    int m_nCurrentMode = -1;
    int m_nOpenPage = -1;
    // Pages whose panels come with their features; until then an empty page
    // holds each place, so the stacks' indices stay the modes and pages.
    QWidget* m_pModePages[4] = {nullptr, nullptr, nullptr, nullptr};
    // The screen-type panels, also in m_pModePages at their modes.
    ScreenRecordPanel* m_pScreenPanel = nullptr;
    ScreenRecordPanel* m_pGamePanel = nullptr;
    ScreenRecordPanel* m_pStreamPanel = nullptr;
    AudioRecordPanel* m_pAudioPanel = nullptr;
    QWidget* m_pRecordListPage = nullptr;
    QWidget* m_pRecordToolPage = nullptr;
    SchedulePanel* m_pSchedulePanel = nullptr;
    CScheduleManager* m_pScheduleManager = nullptr;
    RecordListPanel* m_pRecordListPanel = nullptr;   // the list page itself
    RecordToolPanel* m_pRecordToolPanel = nullptr;   // the tools page itself
    QPointer<LoadBox> m_pLoadBox;
    RecordManager* m_pRecordManager = nullptr;
    KeyOverlayManager* m_pKeyOverlay = nullptr;
    CSettingManager* m_pSettingManager = nullptr;
    QSystemTrayIcon m_systemTray;
    QMenu m_trayMenu;
    bool m_bQuit = false;
    // Hidden for a recording's start, until the main view shows again (at
    // the stop, a failure or a cancelled countdown). The engine is still
    // idle while the start sets up, and on X11 the focus passing to our
    // own frame and toolbar activates the application: that activation
    // must not bring the main view back into the recording.
    bool m_bHiddenForStart = false;
    // Set while a quit waits for a stopped recording still being finished.
    bool m_bFinishing = false;
    // Logs how long a start or stop by hot key held the GUI thread up.
    GuiLatenessProbe m_latency;
    // A screenshot window is open; whether the main view was shown when it
    // opened, so that closing it brings the main view back.
    bool m_bScreenShot = false;
    bool m_bVisibleBeforeShot = false;
    QAction* m_pActionOpen = nullptr;
    QAction* m_pActionFullRecord = nullptr;
    QAction* m_pActionScreenshot = nullptr;
    QAction* m_pActionExit = nullptr;
    QAction* m_pActionStop = nullptr;
    QAction* m_pActionPause = nullptr;
    QAction* m_pIdleSeparator = nullptr;
    QPointer<QWidget> m_pCompressor;
    QPointer<QWidget> m_pEditor;
    QPointer<QWidget> m_pDenoiser;
    QLabel* m_pLabelProgress = nullptr;
    QLabel* m_pLabelTime = nullptr;
};

// A message over the window that does not wait for the user.
void PopupMessageBox(QWidget* parent, const QString& text);

// The decimal text of the number.
std::string int2string(int value);

// Moves a finished recording from the record cache into the output folder's
// "video" (or "audio") folder under its own name, or "name (1).ext",
// "name (2).ext"... when that is taken; the cached file goes only once the
// copy is whole. Returns the new path, or "" when the move failed (the
// recording then stays in the cache).
QString CopyVideoFile(const QString& path);
QString CopyAudioFile(const QString& path);
QString MoveIntoFolder(const QString& path, const QString& folder);

// An overlay's geometry at a corner of the region (0 top left, 1 top right,
// 2 bottom left, 3 bottom right): size fitted into a quarter of the region,
// never enlarged, at least minSize, kept above the bottom of the screens.
QRect AdjustPanelPos(int corner, const QRect& rect, const QSize& size, const QSize& minSize);
QRect AdjustPanelPos(int corner, const QRect& rect, const QSize& size, const QSize& minSize, const QRect& screens);
