// The page's two source columns: device menus, switches, sampling, meters.
#include "audio/AudioRecordPanel.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "CPublicFunction.h"
#include "CStyleMenu.h"
#include "PXApplication.h"
#include "PXDialog.h"
#include "audio/SetControlText.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "soundtest/SoundTest.h"
#include "widgets/CAudioChart.h"
#include "widgets/CPanelWidget.h"

namespace {
// The engine reports this when a capture source can no longer read from
// its device.
constexpr int kErrorDeviceLost = 30;

using DeviceMap = QMap<QString, QVariant>;

// The same device: the id and the name. The other keys ("is_default",
// "volume") may change between two listings of one device.
bool sameDevice(const DeviceMap& a, const DeviceMap& b)
{
    return !a.isEmpty() && a.value(QStringLiteral("id")) == b.value(QStringLiteral("id"))
        && a.value(QStringLiteral("name")) == b.value(QStringLiteral("name"));
}

QString noneButtonText()
{
    return QStringLiteral("      ") + QObject::tr("None");
}
}

AudioRecordPanel::Column AudioRecordPanel::ColumnOf(Source source) const
{
    if (source == Micro)
        return {m_pMenuMicro,       m_pGroupMicro,        m_pActionMicroNone,      m_pActionMicroGain,
                m_pActionMicroDenoise, ui.button_micro,   ui.button_micro_select,  ui.button_micro_test,
                ui.progress_micro,  ui.chart_micro,       ui.star_micro_gain,      ui.star_micro_denoise};
    return {m_pMenuSpeaker,      m_pGroupSpeaker,       m_pActionSpeakerNone,     m_pActionSpeakerGain,
            nullptr,             ui.button_speaker,     ui.button_speaker_select, ui.button_speaker_test,
            ui.progress_speaker, ui.chart_speaker,      ui.star_speaker_gain,     nullptr};
}

void AudioRecordPanel::InitView()
{
    InitMicrophoneMenu();
    InitSpeakerMenu();
}

void AudioRecordPanel::InitMicrophoneMenu()
{
    m_pMenuMicro = BuildMenu(ui.button_micro_select, m_pGroupMicro, m_pActionMicroNone, m_pActionMicroGain,
                             &m_pActionMicroDenoise);
    ui.button_micro->setChecked(!CSettingManager::getInstance()->IsMicroOn());
    UpdateStars();
}

void AudioRecordPanel::InitSpeakerMenu()
{
    m_pMenuSpeaker = BuildMenu(ui.button_speaker_select, m_pGroupSpeaker, m_pActionSpeakerNone,
                               m_pActionSpeakerGain, nullptr);
    ui.button_speaker->setChecked(!CSettingManager::getInstance()->IsSpeakerOn());
    UpdateStars();
}

QMenu* AudioRecordPanel::BuildMenu(QPushButton* select, QActionGroup*& group, QAction*& none, QAction*& gain,
                                   QAction** denoise)
{
    QMenu* menu = new CStyleMenu(this);
    group = new QActionGroup(menu);
    none = new QAction(QObject::tr("None"), menu);
    none->setCheckable(true);
    gain = new QAction(QObject::tr("Gain"), menu);
    gain->setCheckable(true);
    group->addAction(none);
    menu->addAction(none);
    menu->addSeparator();
    menu->addAction(gain);
    if (denoise) {
        *denoise = new QAction(QObject::tr("Noise Reduction"), menu);
        (*denoise)->setCheckable(true);
        menu->addAction(*denoise);
    }
    select->setMenu(menu);
    return menu;
}

void AudioRecordPanel::UpdateStars()
{
    CSettingManager* settings = CSettingManager::getInstance();
    if (m_pActionMicroGain) {
        m_pActionMicroGain->setChecked(settings->IsMicroGainOn());
        m_pActionMicroDenoise->setChecked(settings->IsMicroDenoiseOn());
        ui.star_micro_gain->setVisible(m_pActionMicroGain->isChecked());
        ui.star_micro_denoise->setVisible(m_pActionMicroDenoise->isChecked());
    }
    if (m_pActionSpeakerGain) {
        m_pActionSpeakerGain->setChecked(settings->IsSpeakerGainOn());
        ui.star_speaker_gain->setVisible(m_pActionSpeakerGain->isChecked());
    }
}

void AudioRecordPanel::InitConnect()
{
    connect(ui.button_rec, SIGNAL(clicked()), this, SLOT(SlotClickedRecord()));
    connect(m_pMenuMicro, SIGNAL(triggered(QAction*)), this, SLOT(SlotMenuMicroTriggered(QAction*)));
    connect(m_pMenuMicro, SIGNAL(aboutToShow()), this, SLOT(SlotMenuMicroAboutToShow()));
    connect(m_pMenuSpeaker, SIGNAL(triggered(QAction*)), this, SLOT(SlotMenuSpeakerTriggered(QAction*)));
    connect(m_pMenuSpeaker, SIGNAL(aboutToShow()), this, SLOT(SlotMenuSpeakerAboutToShow()));
    connect(ui.button_micro, SIGNAL(clicked()), this, SLOT(SlotMicroClicked()));
    connect(ui.button_speaker, SIGNAL(clicked()), this, SLOT(SlotSpeakerClicked()));
    connect(ui.button_micro_test, SIGNAL(clicked()), this, SLOT(SlotTestAudio()));
    connect(ui.button_speaker_test, SIGNAL(clicked()), this, SLOT(SlotTestAudio()));
    for (Source source : {Micro, Speaker}) {
        CPanelWidget* panel = source == Micro ? ui.panel_micro : ui.panel_speaker;
        QPushButton* sw = ColumnOf(source).sw;
        QPushButton* test = ColumnOf(source).test;
        connect(panel, &CPanelWidget::SignalEnterEvent, test, [sw, test] {
            if (!sw->isChecked())
                test->show();
        });
        connect(panel, &CPanelWidget::SignalLeaveEvent, test,
                [test] { QTimer::singleShot(kTestHideMs, test, &QWidget::hide); });
    }
}

void AudioRecordPanel::UpdateText()
{
    ui.retranslateUi(this);
    m_pActionMicroNone->setText(QObject::tr("None"));
    m_pActionSpeakerNone->setText(QObject::tr("None"));
    m_pActionMicroGain->setText(QObject::tr("Gain"));
    m_pActionSpeakerGain->setText(QObject::tr("Gain"));
    m_pActionMicroDenoise->setText(QObject::tr("Noise Reduction"));
    if (ui.button_micro->isChecked())
        ui.button_micro_select->setText(noneButtonText());
    if (ui.button_speaker->isChecked())
        ui.button_speaker_select->setText(noneButtonText());
}

void AudioRecordPanel::UpdateMicroInfo()
{
    UpdateInfo(Micro);
}

void AudioRecordPanel::UpdateSpeakerInfo()
{
    UpdateInfo(Speaker);
}

void AudioRecordPanel::UpdateInfo(Source source)
{
    const Column c = ColumnOf(source);
    c.menu->removeAction(c.none);
    c.menu->removeAction(c.gain);
    if (c.denoise)
        c.menu->removeAction(c.denoise);
    c.group->removeAction(c.none);
    for (QAction* action : c.group->actions()) {
        c.menu->removeAction(action);
        c.group->removeAction(action);
        delete action;
    }
    c.menu->clear();   // the separator

    QList<DeviceMap> devices;
    DeviceMap def;
    if (m_pRecordManager) {
        if (source == Micro)
            m_pRecordManager->GetMicroDevices(devices, def);
        else
            m_pRecordManager->GetSpeakerDevices(devices, def);
    }
    for (const DeviceMap& device : devices) {
        auto* action = new QAction(device.value(QStringLiteral("name")).toString(), c.menu);
        action->setCheckable(true);
        action->setData(device);
        c.menu->addAction(action);
        c.group->addAction(action);
    }
    c.group->addAction(c.none);

    if (!devices.isEmpty()) {
        c.sw->setEnabled(true);
        const DeviceMap stored = !m_pRecordManager ? DeviceMap()
            : source == Micro ? m_pRecordManager->m_mapMicro : m_pRecordManager->m_mapSpeaker;
        DeviceMap selection = def;
        if (!stored.isEmpty()) {
            const QString name = stored.value(QStringLiteral("name")).toString();
            for (const DeviceMap& device : devices)
                if (device.value(QStringLiteral("name")).toString() == name) {
                    selection = device;
                    break;
                }
        }
        if (m_pRecordManager) {
            if (source == Micro)
                m_pRecordManager->SelectMicro(selection);
            else
                m_pRecordManager->SelectSpeaker(selection);
        }
        for (QAction* action : c.group->actions()) {
            if (action != c.none && sameDevice(action->data().toMap(), selection)) {
                action->setChecked(true);
                SetControlText(c.select, selection.value(QStringLiteral("name")).toString());
                c.sw->setChecked(!IsSourceOn(source));
                break;
            }
        }
    } else {
        c.sw->setEnabled(false);
        c.sw->setChecked(true);
        if (m_pRecordManager) {
            if (source == Micro)
                m_pRecordManager->SelectMicro(DeviceMap());
            else
                m_pRecordManager->SelectSpeaker(DeviceMap());
        }
        SetControlText(c.select, c.none->text());
    }

    c.menu->addAction(c.none);
    c.menu->addSeparator();
    c.menu->addAction(c.gain);
    if (c.denoise)
        c.menu->addAction(c.denoise);

    c.chart->setEnabled(!c.sw->isChecked());
    if (c.sw->isChecked())
        ShowNone(source);
    UpdateStars();
}

void AudioRecordPanel::ShowNone(Source source)
{
    const Column c = ColumnOf(source);
    SetControlText(c.select, c.none->text());
    c.none->setChecked(true);
    c.meter->setValue(0);
    c.chart->ResetChart();
}

bool AudioRecordPanel::IsSourceAllowed(Source source) const
{
    return source == Micro ? PXBase::CPublicFunction::IsMicroAuthorized()
                           : PXBase::CPublicFunction::IsSoundDriverInstalled();
}

bool AudioRecordPanel::IsSourceOn(Source source) const
{
    CSettingManager* settings = CSettingManager::getInstance();
    return source == Micro ? settings->IsMicroOn() : settings->IsSpeakerOn();
}

void AudioRecordPanel::SwitchSourceOn(Source source, bool on)
{
    CSettingManager* settings = CSettingManager::getInstance();
    if (source == Micro)
        settings->SwitchMicroOn(on);
    else
        settings->SwitchSpeakerOn(on);
}

void AudioRecordPanel::StopSample(Source source)
{
    if (!m_pRecordManager)
        return;
    if (source == Micro)
        m_pRecordManager->StopSampleMicro();
    else
        m_pRecordManager->StopSampleSpeaker();
}

void AudioRecordPanel::RestartSample(Source source)
{
    StopSample(source);
    if (source == Micro)
        QTimer::singleShot(kSampleRestartMs, this, &AudioRecordPanel::SlotStartSampleMicro);
    else
        QTimer::singleShot(kSampleRestartMs, this, &AudioRecordPanel::SlotStartSampleSpeaker);
}

void AudioRecordPanel::SwitchOff(Source source)
{
    StopSample(source);
    ColumnOf(source).chart->setEnabled(false);
}

void AudioRecordPanel::SlotStartSampleMicro()
{
    StartSample(Micro);
}

void AudioRecordPanel::SlotStartSampleSpeaker()
{
    StartSample(Speaker);
}

void AudioRecordPanel::StartSample(Source source)
{
    if (!m_pRecordManager)
        return;
    CSettingManager* settings = CSettingManager::getInstance();
    const DeviceMap selection = source == Micro ? m_pRecordManager->m_mapMicro : m_pRecordManager->m_mapSpeaker;
    CAudioChart* chart = ColumnOf(source).chart;
    // The switch may have gone off, or a recording begun, while the start
    // waited.
    if (selection.isEmpty() || ColumnOf(source).sw->isChecked()) {
        chart->setEnabled(false);
        return;
    }
    const QString name = selection.value(QStringLiteral("name")).toString();
    const QString id = selection.value(QStringLiteral("id")).toString();
    if (source == Micro)
        m_pRecordManager->StartSampleMicro(name, id, settings->GetMicroVolume());
    else
        m_pRecordManager->StartSampleSpeaker(name, id, settings->GetSpeakerVolume());
    chart->setEnabled(true);
}

void AudioRecordPanel::SlotMenuMicroTriggered(QAction* action)
{
    MenuTriggered(Micro, action);
}

void AudioRecordPanel::SlotMenuSpeakerTriggered(QAction* action)
{
    MenuTriggered(Speaker, action);
}

void AudioRecordPanel::MenuTriggered(Source source, QAction* action)
{
    const Column c = ColumnOf(source);
    CSettingManager* settings = CSettingManager::getInstance();
    if (action == c.none) {
        SetControlText(c.select, c.none->text());
        SwitchSourceOn(source, false);
        c.sw->setChecked(true);
        SwitchOff(source);
        return;
    }
    if (action == c.gain) {
        if (source == Micro)
            settings->SwitchMicroGain(action->isChecked());
        else
            settings->SwitchSpeakerGain(action->isChecked());
        c.gainStar->setVisible(action->isChecked());
        return;
    }
    if (action == c.denoise) {
        settings->SwitchMicroDenoise(action->isChecked());
        c.denoiseStar->setVisible(action->isChecked());
        return;
    }
    if (!IsSourceAllowed(source)) {
        emit SignalPopupAuthorize();
        c.sw->setChecked(true);
        c.none->setChecked(true);
        return;
    }
    const DeviceMap device = action->data().toMap();
    SetControlText(c.select, device.value(QStringLiteral("name")).toString());
    if (m_pRecordManager) {
        if (source == Micro)
            m_pRecordManager->SelectMicro(device);
        else
            m_pRecordManager->SelectSpeaker(device);
    }
    SwitchSourceOn(source, true);
    c.sw->setChecked(false);
    RestartSample(source);
}

void AudioRecordPanel::SlotMenuMicroAboutToShow()
{
    UpdateMicroInfo();
}

void AudioRecordPanel::SlotMenuSpeakerAboutToShow()
{
    UpdateSpeakerInfo();
}

void AudioRecordPanel::SlotMicroClicked()
{
    SourceClicked(Micro);
}

void AudioRecordPanel::SlotSpeakerClicked()
{
    SourceClicked(Speaker);
}

void AudioRecordPanel::SourceClicked(Source source)
{
    const Column c = ColumnOf(source);
    if (!IsSourceAllowed(source)) {
        c.sw->setChecked(true);
        emit SignalPopupAuthorize();
        return;
    }
    const bool off = c.sw->isChecked();
    SwitchSourceOn(source, !off);
    c.test->setVisible(!off);
    UpdateInfo(source);
    if (off)
        SwitchOff(source);
    else
        RestartSample(source);
}

void AudioRecordPanel::SlotMicroDataChanged(const uint8_t* data, uint frames, int channels, float level)
{
    LevelData(Micro, data, frames, channels, level);
}

void AudioRecordPanel::SlotSpeakerDataChanged(const uint8_t* data, uint frames, int channels, float level)
{
    LevelData(Speaker, data, frames, channels, level);
}

void AudioRecordPanel::LevelData(Source source, const uint8_t* data, uint frames, int channels, float level)
{
    const Column c = ColumnOf(source);
    if (c.sw->isChecked()) {
        c.meter->setValue(0);
        return;
    }
    // Out-of-range or not-a-number levels would wrap around in the cast.
    const float clamped = level > 0.0f ? std::min(level, 1.0f) : 0.0f;
    c.meter->setValue(int(clamped * 100));
    if (data)
        c.chart->UpdateChartData(data, frames, channels);
}

void AudioRecordPanel::SlotSampleMicroError(int error)
{
    SampleError(Micro, error);
}

void AudioRecordPanel::SlotSampleSpeakerError(int error)
{
    SampleError(Speaker, error);
}

void AudioRecordPanel::SampleError(Source source, int error)
{
    if (error != kErrorDeviceLost || !m_pRecordManager || m_pRecordManager->m_nState != MediaManager::kStateIdle)
        return;
    QTimer::singleShot(kSampleRestartMs, this, [this, source] {
        UpdateInfo(source);
        ColumnOf(source).meter->setValue(0);
        ColumnOf(source).chart->ResetChart();
    });
}

void AudioRecordPanel::SlotTestAudio()
{
    if (!PXBase::CPublicFunction::IsMicroAuthorized() || !PXBase::CPublicFunction::IsSoundDriverInstalled()) {
        emit SignalPopupAuthorize();
        return;
    }
    QWidget* window = PXApplication::s_instance ? PXApplication::s_instance->m_pMainWindow.data() : nullptr;
    {
        SoundTest dialog(window);
        dialog.InitRecordManager(m_pRecordManager);
        if (window)
            dialog.ShowMask(window);
        dialog.exec();
    }
    UpdateMicroInfo();
    UpdateSpeakerInfo();
}
