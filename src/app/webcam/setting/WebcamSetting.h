#pragma once

#include <QButtonGroup>
#include <QMap>
#include <QMutex>
#include <QSize>
#include <QStringList>
#include <QVariant>

#include "PXDialog.h"
#include "webcam/setting/UIWebcamSetting.h"

class QAbstractButton;
class RecordManager;
class YuvWidgetMac;

// The webcam settings dialog with a live preview of the camera. false gives
// the settings ("Advanced Settings", Apply / Cancel), true the webcam-only
// recording's start ("Record Webcam": system sound and microphone lists,
// REC). While open it samples the camera with its current choices; Apply or
// REC stores them, Cancel stores nothing. GUI thread, except SlotDrawYUVData.
class WebcamSetting : public PXDialog
{
    Q_OBJECT

public:
    WebcamSetting(bool bRecord, QWidget* parent = nullptr);
    ~WebcamSetting() override;

    // Once, right after construction, with the same mode: binds the engine
    // and starts the preview.
    void InitRecordManager(bool bRecord, RecordManager* manager);

    // The one-time tip on what AI recognition asks of the machine, over
    // parent; the flag has no effect.
    static void PopupAiTips(QWidget* parent, bool bModal);
    // Where person matting cannot run (no model installed): says so over
    // parent and answers true; false, and nothing shown, where it can.
    static bool PopupAiUnavailable(QWidget* parent);

    void ApplySetting();
    int GetShapeCode() const;
    int GetFlipCode() const;
    QString GetBkPath() const;
    int GetRecCode() const;
    // Whether the current camera is still listed; true also refills the
    // resolutions.
    bool UpdateWebcamInfo(bool bResolution);
    void UpdateWebcamResolution();
    void UpdateMicroInfo();
    void UpdateSpeakerInfo();
    void SetBackgroundEnable(bool enable);
    void StartDrawYUVData(const QSize& size);
    void StopDrawYUVData();

    UIWebcamSetting& Form() { return ui; }
    bool HasPreview();
    QVariantMap CurrentWebcam() const { return m_mapWebcam; }
    QSize CurrentResolution() const { return m_sizeResolution; }
    bool IsMicroOn() const { return m_bMicroOn; }
    bool IsSpeakerOn() const { return m_bSpeakerOn; }

    // Between a camera change and the restart of its sampling, so the old
    // stream has stopped before the new one opens.
    static constexpr int kRestartDelayMs = 500;

Q_SIGNALS:
    void SignalScreenShotFinished(const QString& path);

public Q_SLOTS:
    // Capture thread, through a direct connection.
    void SlotDrawYUVData(const uint8_t* data, const uint8_t* mask, int size, int width, int height, int type);

private Q_SLOTS:
    void SlotTabChanged(QAbstractButton* button, bool checked);
    void SlotPosToggled(QAbstractButton* button, bool checked);
    void SlotShapeToggled(QAbstractButton* button, bool checked);
    void SlotFlipChanged();
    void SlotAiToggled(bool checked);
    void SlotClickedSwitch();
    void SlotSelectBk(QString path);
    void SlotClickedUsed();
    void SlotWebcamChanged(int index);
    void SlotWebcamAboutToShowPopup();
    void SlotResolutionChanged(int index);
    void SlotSpkChanged(int index);
    void SlotSpkAboutToShowPopup();
    void SlotMicroChanged(int index);
    void SlotMicroAboutToShowPopup();
    void SlotClickedRetry();
    void SlotClickedRefresh();
    void SlotClickedScreenshot();
    void SlotClickedApply();
    void SlotClickedREC();
    void SlotSampleWebcamError(int error);
    void SlotStartSampleWebcam();

private:
    void InitView();
    void InitSetting();
    void InitConnect();
    void RefreshCamera(bool bResolution);
    void ShowNoCamera();
    void EnableCommit(bool enable);
    // Fills one audio list; microphone when micro is true.
    void UpdateAudioInfo(bool micro);
    void RestartSample();
    // With person matting chosen where it cannot run: says so, chooses the
    // green screen instead and answers true.
    bool RefuseUnavailableAi();

    UIWebcamSetting ui;
    QButtonGroup m_tabGroup;
    RecordManager* m_pRecordManager = nullptr;
    QMutex m_mutex;
    YuvWidgetMac* m_pYuvWidget = nullptr;
    QButtonGroup m_posGroup;
    QButtonGroup m_shapeGroup;
    QVariantMap m_mapWebcam;
    QVariantMap m_mapSpeaker;
    bool m_bSpeakerOn = false;
    QVariantMap m_mapMicro;
    bool m_bMicroOn = false;
    QSize m_sizeResolution = QSize(-1, -1);
    QStringList m_listPosition;
};

// True the first time it is asked for a cache folder, false afterwards.
bool IsNeedShowAiTip();
