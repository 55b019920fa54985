#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <cstdint>

#include "audio/UIAudioRecordPanel.h"

class AudioToolbar;
class CDeviceMenu;
class CAudioChart;
class QLabel;
class QProgressBar;
class QAction;
class QActionGroup;
class QMenu;
class QPushButton;
class RecordManager;

// The page that records sound alone: system sound, microphone or both
// mixed into one file. It samples the sources that are switched on, so the
// meters and charts move before a recording and the engine records exactly
// those; it runs the recording and shows the floating toolbar meanwhile,
// and tells the main view of start, stop and failure by signals. The
// engine's signals arrive queued. GUI thread only.
class AudioRecordPanel : public QWidget
{
    Q_OBJECT

public:
    explicit AudioRecordPanel(QWidget* parent = nullptr);
    ~AudioRecordPanel() override;

    // Binds the manager (the first call only) and schedules the first
    // device refresh and sampling.
    void InitRecordManager(RecordManager* manager);
    void StartRecord();
    void StopRecord();
    void CloseRecord();
    void PauseOrResumeRecord();
    // Refreshes both device menus; the main view resets the selections to
    // the default devices first.
    void UpdateDevice();
    int GetRecordDuration() const;
    void InterruptRecord(bool interrupt);
    void ResumeInterrupt(bool silent);
    void AdjustToolBar();
    bool IsRecording() const { return m_bRecording; }

    UIAudioRecordPanel& Form() { return ui; }
    QMenu* MicroMenu() const;
    QMenu* SpeakerMenu() const;
    QAction* MicroNoneAction() const;
    QAction* SpeakerNoneAction() const;
    AudioToolbar* Toolbar() const { return m_pToolbar; }

    // The record cache name of a new take: "<cache>/audio/yyyyMMdd_HHmmss_audio",
    // with "_2", "_3", ... when that name was handed out already or a file
    // of that name lies there (two takes in one second).
    static QString MakeOutputName();

    // Delays of the first refresh after binding, and of a sampling start
    // after its source's refresh or stop: the device lists settle at start,
    // and a source just stopped needs a moment before it opens again.
    static constexpr int kFirstMicroRefreshMs = 2000;
    static constexpr int kFirstSpeakerRefreshMs = 3000;
    static constexpr int kSampleRestartMs = 500;
    static constexpr int kTestHideMs = 100;
    static constexpr int kDisconnectMessageMs = 1000;
    static constexpr int kMessageWidth = 380;

signals:
    void SignalStartRecordAudio(bool& bOK);
    void SignalStopRecordAudio(bool bQuit);
    void SignalRecordFailed(int nRet);
    void SignalScreenShot();
    void SignalPopupAuthorize();
    void SignalClickedSetting(int nIndex);

public slots:
    void SlotClickedRecord();
    void SlotRecordStart(bool bStart);
    void SlotRecordReRecord();
    void SlotRecordStop();
    void SlotRecordClose();
    void SlotAudioRecordDuration(int seconds);
    void SlotRecordAudioError(int error);

    void SlotMicroDataChanged(const uint8_t* data, uint frames, int channels, float level);
    void SlotSpeakerDataChanged(const uint8_t* data, uint frames, int channels, float level);
    void SlotSampleMicroError(int error);
    void SlotSampleSpeakerError(int error);
    void SlotStartSampleMicro();
    void SlotStartSampleSpeaker();
    void SlotMenuMicroTriggered(QAction* action);
    void SlotMenuSpeakerTriggered(QAction* action);
    void SlotMenuMicroAboutToShow();
    void SlotMenuSpeakerAboutToShow();
    void SlotMicroClicked();
    void SlotSpeakerClicked();
    void SlotTestAudio();

    void UpdateMicroInfo();
    void UpdateSpeakerInfo();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Which source a shared routine works on.
    enum Source { Micro, Speaker };
    struct Column
    {
        CDeviceMenu* devices;
        QPushButton* sw;
        QPushButton* select;
        QPushButton* test;
        QProgressBar* meter;
        CAudioChart* chart;
        QLabel* gainStar;
        QLabel* denoiseStar;
    };
    Column ColumnOf(Source source) const;

    void InitView();
    void InitMicrophoneMenu();
    void InitSpeakerMenu();
    void InitConnect();
    void UpdateText();
    void UpdateInfo(Source source);
    void MenuTriggered(Source source, QAction* action);
    void SourceClicked(Source source);
    void LevelData(Source source, const uint8_t* data, uint frames, int channels, float level);
    void SampleError(Source source, int error);
    bool IsSourceAllowed(Source source) const;
    bool IsSourceOn(Source source) const;
    void SwitchSourceOn(Source source, bool on);
    void StopSample(Source source);
    void StartSample(Source source);
    // Stop now, start again after kSampleRestartMs; nothing unless the
    // engine is idle, since a recording's sources are fixed at its start.
    void RestartSample(Source source);
    // Whether a restart on a timer may run: the engine idle and this page
    // the one shown (the main view may be hidden in the status area).
    bool MaySample() const;
    void SwitchOff(Source source);
    void ShowNone(Source source);
    void UpdateStars();

    void StopRecordAudio(bool discard);
    void CreateToolbar();
    void PlaceToolbar();
    // Asks, with the recording paused, whether to go on; true on Yes.
    bool ConfirmWhilePaused(const QString& text);

    UIAudioRecordPanel ui;
    CDeviceMenu* m_pMicroDevices = nullptr;
    CDeviceMenu* m_pSpeakerDevices = nullptr;
    RecordManager* m_pRecordManager = nullptr;
    AudioToolbar* m_pToolbar = nullptr;
    // The toolbar's window, which owns m_pToolbar.
    QPointer<QWidget> m_pToolbarWidget;
    // From a successful start to the end of the stop routine.
    bool m_bRecording = false;
    // While the main view answers SignalStartRecordAudio.
    bool m_bStarting = false;
    // A restart's start still waits, per source (Micro, Speaker).
    bool m_bStartPending[2] = {false, false};
};
