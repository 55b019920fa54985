#pragma once

#include <QAudioOutput>
#include <QLabel>
#include <QMediaPlayer>
#include <QPointer>

#include "PXDialog.h"
#include "soundtest/UISoundTest.h"

class QIODevice;
class QComboBox;
class RecordManager;

// The "Sound Test" dialog: picks the system-sound and microphone devices
// (or switches a source off), shows their levels, and tests them: the
// speaker test loops a chime through the default output so the system-sound
// meter has something to show; the microphone test plays the microphone
// live. Volumes are stored when the dialog closes, whichever way. The
// owner starts level sampling; the dialog restarts it for another device.
// GUI thread only.
class SoundTest : public PXDialog
{
    Q_OBJECT

public:
    explicit SoundTest(QWidget* parent = nullptr);
    ~SoundTest() override;

    // Once, before the dialog is shown.
    void InitRecordManager(RecordManager* manager);

    UISoundTest& Form() { return m_ui; }
    bool IsSpeakerTestRunning() const { return m_pPlayer != nullptr; }
    bool IsMicroMonitorRunning() const { return m_pMonitor != nullptr; }
    // Bytes the microphone monitor has been handed, for the meter's owner.
    qint64 MonitorBytesWritten() const { return m_monitorBytes; }

    // Runs the dialog modally over the application's main window, dimmed
    // meanwhile; the caller re-reads its device state afterwards.
    static void ExecOverMainWindow(RecordManager* manager);

public slots:
    void reject() override;

    void SlotMicroResampleDataChanged(const uint8_t* data, uint frames, int channels);
    void SlotMicroDataChanged(const uint8_t* data, uint size, int channels, float level);
    void SlotSpeakerDataChanged(const uint8_t* data, uint size, int channels, float level);

private slots:
    void SlotMicChanged(int index);
    void SlotSpkChanged(int index);
    void SlotAudioSetting();
    void SlotSpeakerVolumeChanged(int value);
    void SlotMicroVolumeChanged(int value);
    void SlotTestSpeaker();
    void SlotTestMicro();

private:
    void InitConnect();
    void UpdateMicroInfo();
    void UpdateSpeakerInfo();
    // Fills one list; microphone when micro is true.
    void UpdateInfo(bool micro);

    UISoundTest m_ui;
    RecordManager* m_pRecordManager = nullptr;
    QPointer<QMediaPlayer> m_pPlayer;
    QPointer<QAudioOutput> m_pMonitor;
    QIODevice* m_pMonitorDevice = nullptr;
    qint64 m_monitorBytes = 0;
};
