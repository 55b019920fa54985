#pragma once

#include <QMap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include "record/UIScreenRecordPanel.h"

class CDeviceMenu;
class CRegionMenu;
class QAction;
class QPushButton;
class RecordManager;
class RecordScreenWidget;
class SelectAreaWidget;

// The engine region of a selection: kept one pixel inside every edge of a
// screens area whose origin is 0, 0 and whose size is that of screens (the
// union of the screens), so the frame drawn one pixel outside stays on
// screen.
QRect AdjustSelectRect(const QRect& rect, const QRect& screens);
// The same over the union of the screens the system reports.
QRect AdjustSelectRect(const QRect& rect);

// The record cache path of a new video recording ("yyyyMMdd_HHmmss_video"
// under "/video/"), made unique with "_1", "_2", ... when a file of that
// name exists with any suffix (two takes within one second).
QString UniqueVideoOutputName(const QString& base);
// The size a recording of that many device pixels has: odd sides one up.
QSize EvenRecordSize(const QSize& size);

// What one screen recording captures, worked out from the chosen region.
struct ScreenRecordRegion
{
    int screen = 0;
    bool desktop = false;
    QRect select;       // as chosen, screen-local logical pixels
    QRect engine;       // select after AdjustSelectRect, or select for a whole screen
    QRect frame;        // where the dashed frame goes
    QRect recRect;      // engine in physical pixels
};
ScreenRecordRegion MakeScreenRecordRegion(int screen, bool desktop, const QRect& select, double scale,
                                          const QRect& screens);

// The recording page of the screen, game and stream modes: the sources of
// a recording and REC, which turns into a recording of the media engine
// with the recording frame and its toolbar while it runs. The main view
// binds the process-wide RecordManager and answers the signals; the two
// bool& signals need a direct connection. GUI thread only.
class WebcamPreview;

class ScreenRecordPanel : public QWidget
{
    Q_OBJECT

public:
    enum ScreenMode { ModeScreen = 0, ModeGame = 1, ModeStream = 2 };

    // Delays of the work after a stop: the level sampling is stopped after
    // the first and started again after the second, so that the sound
    // server has released the recording's streams.
    static constexpr int kResampleDelayMs = 500;
    // After a recording the speaker's sampling restarts this much after the
    // microphone's: stopping or starting both in one turn held the GUI
    // thread 50-60 ms on a busy machine; later only delays its level meter.
    static constexpr int kResampleStaggerMs = 120;
    // The spare frame is built this long after the page shows or a
    // recording ends: after the start-up's and the stop's own work, and
    // well before a user's next REC.
    static constexpr int kSpareDelayMs = 1500;
    static constexpr int kTipDelayMs = 1000;
    static constexpr int kAnimatedClickMs = 100;
    // The recording's webcam starts this long after the frame shows: the
    // shortest timer, so what is already due runs first.
    static constexpr int kWebcamStartDelayMs = 1;
    // The recording's frame shows this long after the toolbar, a turn later.
    static constexpr int kFrameShowDelayMs = 1;

    explicit ScreenRecordPanel(ScreenMode mode, QWidget* parent = nullptr);
    ~ScreenRecordPanel() override;

    ScreenMode Mode() const { return m_nScreenMode; }

    void InitRecordManager(RecordManager* manager);
    QRect GetRECRegion() const;
    void StartFullRecord();
    void StartRecord();
    void StopRecord();
    void PauseOrResumeRecord();
    void CloseRecord();
    void SwitchWebcamOff();
    // The sources as the settings store has them.
    void UpdateDevice();
    // Forgets the chosen game window.
    void ClearSelect();
    // The region overlay's frame drawn afresh, where an overlay exists.
    void UpdateSelectRegion();
    void UpdateTipText();
    // The screen under the centre of the panel's window; 0 when none is.
    int IndexOfScreen() const;
    RecordScreenWidget* RecordWidget() const { return m_pRecordWidget; }
    // The frame built ahead for the next start, while there is one.
    RecordScreenWidget* SpareRecordWidget() const { return m_pSpareRecordWidget; }
    CRegionMenu* RegionMenu() const { return m_pRegionMenu; }
    SelectAreaWidget* SelectArea() const { return m_pSelectArea; }
    // Shows or hides the selection overlay; hiding a selection in progress
    // falls back to the first full screen.
    void SetRegionVisible(bool visible);
    // Rebuilds the full-screen entries; a full-screen choice is applied
    // again on the screen that replaces it.
    void UpdateScreenInfo();

    // A plan's recording of rect (global logical pixels) on screen (an index
    // out of range means the first screen), named after the plan; outFile
    // receives where the finished file will be in the output folder, or
    // stays empty when the start fails. 0 when the engine records, else the
    // engine's code.
    int StartScheduleRecord(const QString& name, const QRect& globalRect, int screen, QString& outFile, bool full);
    // Ends a plan's recording as an ordinary stop that keeps the file;
    // nothing without a recording frame. Always 0.
    int StopScheduleRecord();

    // True while a planned recording runs; the main view reads it when a
    // recording stops or fails.
    bool m_bSchedule = false;
    // A restart's start of the microphone or the system sound still waits.
    bool m_bMicroStartPending = false;
    bool m_bSpeakerStartPending = false;

signals:
    void SignalStartRecordScreen(QRect rect, bool& bOK, int nScreenIndex);
    void SignalStartRecordWebcam(bool& bOK);
    void SignalStopRecordScreen(bool bQuit);
    void SignalRecordFailed(int nRet);
    void SignalAddImageItem(QString path);
    void SignalPopupAuthorize();
    void SignalSelectStart();
    void SignalSelectFinished();
    void SignalClickedSetting(int nIndex);
    void SignalSwitchKeyboardOn(bool bOn);
    void SignalShowFeedback();

public slots:
    // Shows the webcam window in the recording's corner (bCenter: centred);
    // bTip tells the user when the camera does not start.
    void SlotStartSampleWebcam(bool bCenter, bool bOnTop, bool bTip = true);
    WebcamPreview* Webcam() const { return m_pWebcamPreview; }
    void SlotClickedRecord();
    // 0 when the engine records, else why not (-1 refused by the main view).
    int SlotStartRecordScreen();
    void SlotStopRecordScreen(bool bTip);
    void SlotPauseRecordScreen();
    void SlotResumeRecordScreen();
    void SlotQuitRecordScreen();
    void SlotReRecordScreen();
    void SlotVideoRecordDuration(int seconds);
    void SlotRecordScreenError(bool bVideo, int error);
    void SlotStartSampleMicro();
    void SlotStartSampleSpeaker();
    void SlotSelectRegion(QAction* action);
    void SlotUpdateRegion(QString text);
    void SlotSelectNoScreen();
    void SlotScreenClicked();
    void SlotSelectAreaClosed();
    // Escape ended a free selection: the region, the menu's choice and the
    // button's text of before it are back, and so is the main view.
    void SlotSelectAreaCancelled();
    void SlotSelectAreaSnapper();
    // The recording toolbar's screenshot: a new file in the screenshot
    // folder, announced through SignalAddImageItem once it is written.
    void SlotScreenShot();
    void SlotGameClicked();
    // 0 when the engine records the chosen game window, else -1.
    int SlotStartRecordGame();
    void SlotSelectStream();
    void SlotOpenStream();

    // --- The source switches, the device menus and the level meters
    // (ScreenRecordPanelDevices.cpp).
public:
    // The engine's code for a capture device whose reading failed: the
    // device is taken as unplugged.
    static constexpr int kDeviceLostCode = 30;
    // Rebuild a device menu from the current listing and select in
    // RecordManager the device named as before, else the default device.
    void UpdateWebcamInfo();
    void UpdateMicroInfo();
    void UpdateSpeakerInfo();
    // The keystroke hot key: clicks the keystroke button, except during a
    // webcam-only recording.
    void SwitchKeyboard();
    CDeviceMenu* WebcamMenu() const { return m_pWebcamMenu; }
    CDeviceMenu* MicroMenu() const { return m_pMicroMenu; }
    CDeviceMenu* SpeakerMenu() const { return m_pSpeakerMenu; }

public slots:
    void SlotMenuMicroAboutToShow();
    void SlotMenuSpeakerAboutToShow();
    void SlotMenuMicroTriggered(QAction* action);
    void SlotMenuSpeakerTriggered(QAction* action);
    void SlotWebcamClicked();
    void SlotMicroClicked();
    void SlotSpeakerClicked();
    void SlotMouseClicked();
    void SlotKeyboardClicked();
    // The engine's levels, re-emitted on the GUI thread.
    void SlotMicroDataChanged(const uint8_t* data, unsigned int size, int channels, float level);
    void SlotSpeakerDataChanged(const uint8_t* data, unsigned int size, int channels, float level);
    void SlotSampleMicroError(int code);
    void SlotSampleSpeakerError(int code);
    void SlotTestMicro();
    void SlotTestSpeaker();
    void SlotSetMouse();
    void SlotSetKeyboard();

private:
    // Which sound source a shared routine works on.
    enum SoundSource { SourceMicro, SourceSpeaker };
    void InitWebcamMenu();
    void InitMicrophoneMenu();
    void InitSpeakerMenu();
    // The menus, in the constructor after the region menu, and the source
    // buttons' wiring.
    void InitDeviceMenus();
    // The engine's level and sampling-error signals, once a manager is bound.
    void ConnectDeviceSignals();
    void UpdateSoundInfo(SoundSource source);
    void SoundMenuTriggered(SoundSource source, QAction* action);
    void SoundClicked(SoundSource source);
    void SoundLevel(SoundSource source, float level);
    void SoundDeviceLost(SoundSource source, int code);
    void TestSound(SoundSource source);
    // Stops the sampling at once; on, it starts again after kResampleDelayMs.
    // Nothing while a recording runs: its sources are fixed at its start.
    void RestartSample(SoundSource source, bool on);
    // The sources that are on and wait for a restart's start sampled now,
    // so that the recording about to start has them.
    void SampleSourcesOn();
    // The start of a source's sampling after kResampleDelayMs.
    void StartSampleLater(SoundSource source);
    // Whether the sampling may be restarted: the engine idle and this page
    // the one shown.
    bool MaySample() const;
    void UpdateFilterStars();
    void SwitchMicroOff();
    void SwitchMicroOn();
    void SwitchSpeakerOff();
    void SwitchSpeakerOn();
    void InitMouseMenu();
    void UpdateMouseInfo();
    void InitKeyboardMenu();
    void UpdateKeyboardInfo();
    CDeviceMenu* m_pWebcamMenu = nullptr;
    CDeviceMenu* m_pMicroMenu = nullptr;
    CDeviceMenu* m_pSpeakerMenu = nullptr;
    // --- end of the source switches
    // --- The webcam road: the webcam-only recording, the camera menu, the
    // settings dialog, camera failures, the recording's screenshot and the
    // webcam controls of the recording frame (ScreenRecordPanelWebcam.cpp).
public slots:
    // The camera alone: 0 recording, -1 countdown refused (the engine's
    // webcam recording cancelled), else the engine's code (reported).
    int SlotStartRecordWebcam();
    // The webcam menu's choice: an entry carrying a camera map selects that
    // camera and turns the webcam on; an entry without data turns it off.
    void SlotMenuWebcamTriggered(QAction* action);
    // The webcam menu is about to open: listed afresh.
    void SlotMenuWebcamAboutToShow();
    // The webcam row's "Preview": the settings dialog; accepted, the menu
    // follows its choice.
    void SlotTestWebcam();
    // The engine's camera failure; only code 30 during a recording counts.
    void SlotSampleWebcamError(int code);
    void SlotWebcamRecordDuration(int seconds);
    // Keeps the recording toolbar under the webcam window of a webcam-only
    // recording.
    void SlotWebcamMoved();

public:
    // The webcam settings dialog over the page's window, modal; true when it
    // was accepted. bRecord: the variant that starts a webcam-only recording.
    bool TestWebcam(bool bRecord);
    // Restarts a running preview on the camera selected now; nothing while
    // no preview runs.
    void SwitchWebcamSample();
    // The camera failure tip, at most one per second for all pages.
    static constexpr int kCameraTipIntervalMs = 1000;
    // The overlay is hidden this long before its snapshot, so that the
    // window manager has taken it off the screen.
    static constexpr int kSnapperDelayMs = 100;

signals:
    // A tip on the failed camera was shown (for whoever logs or tests it).
    void SignalCameraTipShown(QString text);

private:
    // The webcam menu's and the Preview button's wiring (constructor).
    void InitWebcamMenuConnect();
    // The engine's camera signals, once the record manager is bound.
    void InitWebcamConnect();
    void InitRecordWidgetWebcam();
    // --- end of the webcam road

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool CheckAudioDevice();
    void StopRecordScreen(int cutSeconds, const QString& text, bool discard);
    // Takes the spare frame where it fits, else builds one.
    void InitRecordWidget(bool onTop);
    void PrepareSpareRecordWidget();
    void PrepareSpareWindows();
    // The webcam is on and its next recording's window is not built yet.
    bool NeedsSpareWebcam() const;
    void InitConnect();
    void UpdateSourceButtons();
    void UpdateText();
    void Inform(const QString& text);
    bool IsScreenOn() const;
    // A checked source button shows its source as off.
    bool IsWebcamOn() const;
    bool IsMicroOn() const;
    bool IsSpeakerOn() const;
    bool IsWebcamOnlyRecording() const;
    // The region of the next screen recording: the whole current screen
    // until a region has been chosen.
    void CurrentRegion(int& screen, bool& desktop, QRect& select) const;
    void InitScreenMenu();
    void InitStreamMenu();
    // Initialises and starts the engine; a failure is logged with failure
    // (its %1 the code) and reported. The region overlay is out of the
    // screen before the first frame is grabbed, and back after a failure.
    int StartEngine(const QMap<QString, QVariant>& options, const QString& failure);
    void ShowRecordWidget(const QRect& frame, bool desktop, int screen);
    // Shows the frame InitRecordWidget made and placed.
    void ShowPlacedRecordWidget(int screen);
    // The main view, where it shows, back above the region overlay under it;
    // activated too after the overlay took the focus for a click.
    void KeepMainWindowAbove(bool activate = false);
    void ReportSources();

    UIScreenRecordPanel ui;
    ScreenMode m_nScreenMode;
    RecordManager* m_pRecordManager = nullptr;
    RecordScreenWidget* m_pRecordWidget = nullptr;
    // A frame and toolbar built ahead and kept hidden while the page waits:
    // a start then only places and shows them instead of building them,
    // which holds the GUI thread and the X server (that the first frame
    // waits for) for tens of milliseconds.
    RecordScreenWidget* m_pSpareRecordWidget = nullptr;
    QTimer m_spareTimer;
    // The webcam window of a recording with the webcam on; the preview
    // owns it.
    WebcamPreview* m_pWebcamPreview = nullptr;
    // The screen the running recording's region lies on.
    int m_nRecordScreen = 0;
    QString m_strStream = QStringLiteral("None");
    quint64 m_nGameWindow = 0;
    CRegionMenu* m_pRegionMenu = nullptr;
    QAction* m_pCurrentRegionAction = nullptr;
    // The choice a free selection under way replaces, and the region
    // button's text and tip with it.
    QPointer<QAction> m_pRegionActionBefore;
    QString m_strRegionTextBefore;
    QString m_strRegionTipBefore;
    SelectAreaWidget* m_pSelectArea = nullptr;
};
