#include "soundtest/SoundTest.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>
#include <QComboBox>
#include <QMediaPlayer>
#include <QMediaPlaylist>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QUrl>

#include <cmath>

#include "ConfigManager.h"
#include "PXApplication.h"
#include "device/CDeviceMenu.h"
#include "device/LevelMeter.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "soundsettings/CSoundSettingsPane.h"

namespace {
// The microphone monitor's format: what the engine resamples to.
constexpr int kMonitorRate = 44100;
constexpr int kMonitorChannels = 2;
constexpr int kBytesPerSample = 2;

void blockedFill(QComboBox* combo, const QList<QMap<QString, QVariant>>& devices)
{
    combo->clear();
    // The system-sound entry in the user's language, as the device menus
    // name it.
    for (const QMap<QString, QVariant>& device : devices)
        combo->addItem(CDeviceMenu::DisplayName(device), device);
    combo->addItem(QObject::tr("None"), QVariant());
}

// The item of the device named name (by the device's own name, not the
// text shown), -1 when none is.
int itemOfDevice(const QComboBox* combo, const QString& name)
{
    for (int i = 0; i < combo->count(); ++i) {
        const QMap<QString, QVariant> device = combo->itemData(i).toMap();
        if (!device.isEmpty() && device.value(QStringLiteral("name")).toString() == name)
            return i;
    }
    return -1;
}
}

SoundTest::SoundTest(QWidget* parent) : PXDialog(parent)
{
    m_ui.setupUi(this);
}

SoundTest::~SoundTest()
{
    if (!m_pRecordManager)
        return;
    m_pRecordManager->EnableResampleMicro(false);
    disconnect(m_pRecordManager, nullptr, this, nullptr);
}

void SoundTest::ExecOverMainWindow(RecordManager* manager)
{
    QWidget* window = PXApplication::s_instance ? PXApplication::s_instance->m_pMainWindow.data() : nullptr;
    SoundTest dialog(window);
    dialog.InitRecordManager(manager);
    if (window)
        dialog.ShowMask(window);
    dialog.exec();
}

void SoundTest::InitRecordManager(RecordManager* manager)
{
    m_pRecordManager = manager;
    connect(manager, &MediaManager::SignalMicroResampleData, this, &SoundTest::SlotMicroResampleDataChanged);
    connect(manager, &MediaManager::SignalMicroData, this, &SoundTest::SlotMicroDataChanged);
    connect(manager, &MediaManager::SignalSpeakerData, this, &SoundTest::SlotSpeakerDataChanged);
    UpdateMicroInfo();
    UpdateSpeakerInfo();
    InitConnect();
}

void SoundTest::InitConnect()
{
    connect(m_ui.cmb_speaker, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SoundTest::SlotSpkChanged);
    connect(m_ui.cmb_micro, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SoundTest::SlotMicChanged);
    connect(m_ui.button_speaker_setting, &QPushButton::clicked, this, &SoundTest::SlotAudioSetting);
    connect(m_ui.button_micro_setting, &QPushButton::clicked, this, &SoundTest::SlotAudioSetting);
    connect(m_ui.slider_speaker, &QSlider::valueChanged, this, &SoundTest::SlotSpeakerVolumeChanged);
    connect(m_ui.slider_micro, &QSlider::valueChanged, this, &SoundTest::SlotMicroVolumeChanged);
    connect(m_ui.button_speaker_test, &QPushButton::clicked, this, &SoundTest::SlotTestSpeaker);
    connect(m_ui.button_micro_test, &QPushButton::clicked, this, &SoundTest::SlotTestMicro);
    connect(m_ui.button_ok, &QPushButton::clicked, this, &SoundTest::reject);
}

void SoundTest::UpdateMicroInfo()
{
    UpdateInfo(true);
}

void SoundTest::UpdateSpeakerInfo()
{
    UpdateInfo(false);
}

void SoundTest::UpdateInfo(bool micro)
{
    CSettingManager* settings = CSettingManager::getInstance();
    QComboBox* combo = micro ? m_ui.cmb_micro : m_ui.cmb_speaker;
    const QSignalBlocker blocker(combo);
    QList<QMap<QString, QVariant>> devices;
    QMap<QString, QVariant> def;
    if (micro)
        m_pRecordManager->GetMicroDevices(devices, def);
    else
        m_pRecordManager->GetSpeakerDevices(devices, def);
    blockedFill(combo, devices);
    QSlider* slider = micro ? m_ui.slider_micro : m_ui.slider_speaker;
    {
        const QSignalBlocker sliderBlocker(slider);
        slider->setValue(micro ? settings->GetMicroVolume() : settings->GetSpeakerVolume());
    }
    QPushButton* test = micro ? m_ui.button_micro_test : m_ui.button_speaker_test;
    const bool on = micro ? settings->IsMicroOn() : settings->IsSpeakerOn();
    if (!on) {
        combo->setCurrentIndex(combo->count() - 1);
        test->setEnabled(false);
        return;
    }
    QMap<QString, QVariant> selected = micro ? m_pRecordManager->m_mapMicro : m_pRecordManager->m_mapSpeaker;
    if (selected.isEmpty() && !def.isEmpty()) {
        if (micro)
            m_pRecordManager->SelectMicro(def);
        else
            m_pRecordManager->SelectSpeaker(def);
        selected = def;
    }
    if (selected.isEmpty()) {
        combo->setCurrentIndex(combo->count() - 1);
        return;
    }
    const int index = itemOfDevice(combo, selected.value(QStringLiteral("name")).toString());
    combo->setCurrentIndex(index >= 0 && index < combo->count() - 1 ? index : 0);
    test->setEnabled(true);
}

void SoundTest::SlotMicChanged(int index)
{
    if (m_pMonitor)
        SlotTestMicro();
    CSettingManager* settings = CSettingManager::getInstance();
    if (index == m_ui.cmb_micro->count() - 1) {
        if (m_ui.cmb_micro->count() > 1) {
            settings->SwitchMicroOn(false);
            UpdateMicroInfo();
        }
        m_ui.button_micro_test->setEnabled(false);
        return;
    }
    settings->SwitchMicroOn(true);
    const QMap<QString, QVariant> device = m_ui.cmb_micro->itemData(index).toMap();
    m_pRecordManager->StopSampleMicro();
    m_pRecordManager->StartSampleMicro(device.value(QStringLiteral("name")).toString(),
                                       device.value(QStringLiteral("id")).toString(), settings->GetMicroVolume());
    m_pRecordManager->SelectMicro(device);
    m_ui.button_micro_test->setEnabled(true);
}

void SoundTest::SlotSpkChanged(int index)
{
    if (m_pPlayer)
        SlotTestSpeaker();
    CSettingManager* settings = CSettingManager::getInstance();
    if (index == m_ui.cmb_speaker->count() - 1) {
        if (m_ui.cmb_speaker->count() > 1) {
            settings->SwitchSpeakerOn(false);
            UpdateSpeakerInfo();
        }
        m_ui.button_speaker_test->setEnabled(false);
        return;
    }
    settings->SwitchSpeakerOn(true);
    const QMap<QString, QVariant> device = m_ui.cmb_speaker->itemData(index).toMap();
    m_pRecordManager->StopSampleSpeaker();
    m_pRecordManager->StartSampleSpeaker(device.value(QStringLiteral("name")).toString(),
                                         device.value(QStringLiteral("id")).toString(),
                                         settings->GetSpeakerVolume());
    m_pRecordManager->SelectSpeaker(device);
    m_ui.button_speaker_test->setEnabled(true);
}

void SoundTest::SlotAudioSetting()
{
    CSoundSettingsPane::Open();
}

void SoundTest::SlotSpeakerVolumeChanged(int value)
{
    if (m_pPlayer)
        m_pPlayer->setVolume(value);
}

void SoundTest::SlotMicroVolumeChanged(int value)
{
    m_pRecordManager->SetSampleMicroVolume(value);
}

void SoundTest::SlotTestSpeaker()
{
    if (!m_pPlayer) {
        m_pPlayer = new QMediaPlayer(this);
        auto* playlist = new QMediaPlaylist(m_pPlayer);
        const QString chime = ConfigManager::getInstance()->m_strAppDirPath + QStringLiteral("/conf/audio/smile.mp3");
        playlist->addMedia(QUrl::fromLocalFile(chime));
        playlist->setPlaybackMode(QMediaPlaylist::Loop);
        m_pPlayer->setPlaylist(playlist);
        m_pPlayer->setVolume(m_ui.slider_speaker->value());
        m_pPlayer->play();
        m_ui.button_speaker_test->setText(QObject::tr("Stop"));
        return;
    }
    if (m_pPlayer->state() != QMediaPlayer::StoppedState)
        m_pPlayer->stop();
    m_ui.button_speaker_test->setText(QObject::tr("Test"));
    delete m_pPlayer;
}

void SoundTest::SlotTestMicro()
{
    if (!m_pMonitor) {
        QAudioFormat format;
        format.setCodec(QStringLiteral("audio/pcm"));
        format.setSampleRate(kMonitorRate);
        format.setChannelCount(kMonitorChannels);
        format.setSampleSize(8 * kBytesPerSample);
        format.setSampleType(QAudioFormat::SignedInt);
        format.setByteOrder(QAudioFormat::LittleEndian);
        m_pMonitor = new QAudioOutput(QAudioDeviceInfo::defaultOutputDevice(), format, this);
        // A slider at 0 keeps this run silent; any other value plays in full
        // (the engine's own volume already follows the slider).
        m_pMonitor->setVolume(std::min(1.0, qreal(m_ui.slider_micro->value())));
        m_pMonitorDevice = m_pMonitor->start();
        m_monitorBytes = 0;
        m_ui.button_micro_test->setText(QObject::tr("Stop"));
        m_pRecordManager->EnableResampleMicro(true);
        return;
    }
    if (m_pMonitor->state() != QAudio::StoppedState)
        m_pMonitor->stop();
    m_ui.button_micro_test->setText(QObject::tr("Test"));
    m_pRecordManager->EnableResampleMicro(false);
    m_pMonitorDevice = nullptr;
    delete m_pMonitor;
}

void SoundTest::SlotMicroResampleDataChanged(const uint8_t* data, uint frames, int channels)
{
    if (!m_pMonitor || !m_pMonitorDevice || m_pMonitor->state() == QAudio::StoppedState || !data || channels <= 0)
        return;
    const qint64 bytes = qint64(frames) * channels * kBytesPerSample;
    m_pMonitorDevice->write(reinterpret_cast<const char*>(data), bytes);
    m_monitorBytes += bytes;
}

void SoundTest::SlotMicroDataChanged(const uint8_t*, uint, int, float level)
{
    m_ui.progress_micro->setValue(LevelToMeter(level));
}

void SoundTest::SlotSpeakerDataChanged(const uint8_t*, uint, int, float level)
{
    m_ui.progress_speaker->setValue(LevelToMeter(level));
}

void SoundTest::reject()
{
    CSettingManager* settings = CSettingManager::getInstance();
    settings->SetMicroVolume(m_ui.slider_micro->value());
    settings->SetSpeakerVolume(m_ui.slider_speaker->value());
    PXDialog::reject();
}
