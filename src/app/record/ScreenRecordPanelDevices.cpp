// The page's source switches, device menus and level meters, the lost
// device, the sound test and the cursor and keystroke tiles.
#include "record/ScreenRecordPanel.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "CPublicFunction.h"
#include "authorize/CameraConsent.h"
#include "audio/SetControlText.h"
#include "device/CDeviceMenu.h"
#include "device/LevelMeter.h"
#include "device/SoundDevices.h"
#include "record/frame/RecordScreenWidget.h"
#include "region/CRegionMenu.h"
#include "region/CRegionChoices.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "soundtest/SoundTest.h"
#include "webcam/panel/WebcamPanel.h"
#include "webcam/preview/WebcamPreview.h"

namespace {

using Device = CDeviceMenu::Device;

// Pages of the settings dialog the tiles' settings buttons open.
constexpr int kMouseSettingPage = 3;
constexpr int kKeyboardSettingPage = 4;

} // namespace

void ScreenRecordPanel::InitDeviceMenus()
{
    InitWebcamMenu();
    InitMicrophoneMenu();
    InitSpeakerMenu();
    InitMouseMenu();
    InitKeyboardMenu();

    connect(m_pMicroMenu->Menu(), &QMenu::aboutToShow, this, &ScreenRecordPanel::SlotMenuMicroAboutToShow);
    connect(m_pMicroMenu->Menu(), &QMenu::triggered, this, &ScreenRecordPanel::SlotMenuMicroTriggered);
    connect(m_pSpeakerMenu->Menu(), &QMenu::aboutToShow, this, &ScreenRecordPanel::SlotMenuSpeakerAboutToShow);
    connect(m_pSpeakerMenu->Menu(), &QMenu::triggered, this, &ScreenRecordPanel::SlotMenuSpeakerTriggered);
    connect(ui.button_webcam, &QPushButton::clicked, this, &ScreenRecordPanel::SlotWebcamClicked);
    connect(ui.button_micro, &QPushButton::clicked, this, &ScreenRecordPanel::SlotMicroClicked);
    connect(ui.button_speaker, &QPushButton::clicked, this, &ScreenRecordPanel::SlotSpeakerClicked);
    connect(ui.button_mouse, &QPushButton::clicked, this, &ScreenRecordPanel::SlotMouseClicked);
    connect(ui.button_keyboard, &QPushButton::clicked, this, &ScreenRecordPanel::SlotKeyboardClicked);
    connect(ui.button_test_micro, &QPushButton::clicked, this, &ScreenRecordPanel::SlotTestMicro);
    connect(ui.button_test_speaker, &QPushButton::clicked, this, &ScreenRecordPanel::SlotTestSpeaker);
    connect(ui.button_set_mouse, &QPushButton::clicked, this, &ScreenRecordPanel::SlotSetMouse);
    connect(ui.button_set_keyboard, &QPushButton::clicked, this, &ScreenRecordPanel::SlotSetKeyboard);
}

void ScreenRecordPanel::ConnectDeviceSignals()
{
    connect(m_pRecordManager, &MediaManager::SignalMicroData, this, &ScreenRecordPanel::SlotMicroDataChanged);
    connect(m_pRecordManager, &MediaManager::SignalSpeakerData, this, &ScreenRecordPanel::SlotSpeakerDataChanged);
    // The engine re-emits its capture threads' errors on the GUI thread.
    connect(m_pRecordManager, &MediaManager::SignalSampleMicroError, this, &ScreenRecordPanel::SlotSampleMicroError,
            Qt::DirectConnection);
    connect(m_pRecordManager, &MediaManager::SignalSampleSpeakerError, this,
            &ScreenRecordPanel::SlotSampleSpeakerError, Qt::DirectConnection);
}

void ScreenRecordPanel::InitWebcamMenu()
{
    m_pWebcamMenu = new CDeviceMenu(ui.button_select_webcam, CDeviceMenu::NoFilter, this);
    ui.button_webcam->setChecked(!CSettingManager::getInstance()->IsWebcamOn());
}

void ScreenRecordPanel::InitMicrophoneMenu()
{
    m_pMicroMenu =
        new CDeviceMenu(ui.button_select_micro, CDeviceMenu::GainFilter | CDeviceMenu::DenoiseFilter, this);
    ui.button_micro->setChecked(!CSettingManager::getInstance()->IsMicroOn());
    UpdateFilterStars();
}

void ScreenRecordPanel::InitSpeakerMenu()
{
    m_pSpeakerMenu = new CDeviceMenu(ui.button_select_speaker, CDeviceMenu::GainFilter, this);
    ui.button_speaker->setChecked(!CSettingManager::getInstance()->IsSpeakerOn());
    UpdateFilterStars();
}

void ScreenRecordPanel::UpdateFilterStars()
{
    CSettingManager* settings = CSettingManager::getInstance();
    if (m_pMicroMenu)
        m_pMicroMenu->SetFilters(settings->IsMicroGainOn(), settings->IsMicroDenoiseOn(), ui.icon_micro_gain,
                                 ui.icon_micro_denoise);
    if (m_pSpeakerMenu)
        m_pSpeakerMenu->SetFilters(settings->IsSpeakerGainOn(), false, ui.icon_speaker_gain);
}

void ScreenRecordPanel::UpdateWebcamInfo()
{
    QList<Device> devices;
    Device def;
    if (m_pRecordManager)
        m_pRecordManager->GetWebcamDevices(devices, def);
    const Device selection = devices.isEmpty() || !m_pRecordManager
        ? Device()
        : CDeviceMenu::ChooseDevice(devices, def, m_pRecordManager->m_mapWebcam);
    if (m_pRecordManager)
        m_pRecordManager->SelectWebcam(selection);
    m_pWebcamMenu->SetDevices(devices, selection);
    ui.button_webcam->setEnabled(!devices.isEmpty());
    // No camera: off on the page, while the stored switch keeps its value
    // for when one is plugged in.
    ui.button_webcam->setChecked(devices.isEmpty() || !CSettingManager::getInstance()->IsWebcamOn());
    if (ui.button_webcam->isChecked())
        m_pWebcamMenu->ShowNone();
}

void ScreenRecordPanel::UpdateMicroInfo()
{
    UpdateSoundInfo(SourceMicro);
}

void ScreenRecordPanel::UpdateSpeakerInfo()
{
    UpdateSoundInfo(SourceSpeaker);
}

void ScreenRecordPanel::UpdateSoundInfo(SoundSource source)
{
    const bool micro = source == SourceMicro;
    CDeviceMenu* menu = micro ? m_pMicroMenu : m_pSpeakerMenu;
    QPushButton* button = micro ? ui.button_micro : ui.button_speaker;
    CSettingManager* settings = CSettingManager::getInstance();

    const bool listed = RefreshSoundDevices(m_pRecordManager, micro, menu);
    button->setEnabled(listed);
    // No device: off on the page, while the stored switch keeps its value
    // for when one is plugged in.
    button->setChecked(!listed || !(micro ? settings->IsMicroOn() : settings->IsSpeakerOn()));
    if (button->isChecked()) {
        menu->ShowNone();
        (micro ? ui.progress_micro : ui.progress_speaker)->setValue(0);
    }
    UpdateFilterStars();
}

void ScreenRecordPanel::SlotMenuMicroAboutToShow()
{
    UpdateMicroInfo();
}

void ScreenRecordPanel::SlotMenuSpeakerAboutToShow()
{
    UpdateSpeakerInfo();
}

void ScreenRecordPanel::SlotMenuMicroTriggered(QAction* action)
{
    SoundMenuTriggered(SourceMicro, action);
}

void ScreenRecordPanel::SlotMenuSpeakerTriggered(QAction* action)
{
    SoundMenuTriggered(SourceSpeaker, action);
}

void ScreenRecordPanel::SoundMenuTriggered(SoundSource source, QAction* action)
{
    const bool micro = source == SourceMicro;
    CDeviceMenu* menu = micro ? m_pMicroMenu : m_pSpeakerMenu;
    QPushButton* button = micro ? ui.button_micro : ui.button_speaker;
    CSettingManager* settings = CSettingManager::getInstance();
    if (!action)
        return;
    if (action == menu->NoneAction()) {
        SetControlText(menu->Button(), action->text());
        if (micro)
            settings->SwitchMicroOn(false);
        else
            settings->SwitchSpeakerOn(false);
        button->setChecked(true);
        RestartSample(source, false);
        return;
    }
    if (action == menu->GainAction()) {
        if (micro)
            settings->SwitchMicroGain(action->isChecked());
        else
            settings->SwitchSpeakerGain(action->isChecked());
        (micro ? ui.icon_micro_gain : ui.icon_speaker_gain)->setVisible(action->isChecked());
        return;
    }
    if (action == menu->DenoiseAction()) {
        settings->SwitchMicroDenoise(action->isChecked());
        ui.icon_micro_denoise->setVisible(action->isChecked());
        return;
    }
    if (!CDeviceMenu::IsDevice(action))
        return;
    const bool allowed =
        micro ? PXBase::CPublicFunction::IsMicroAuthorized() : PXBase::CPublicFunction::IsSoundDriverInstalled();
    if (!allowed) {
        emit SignalPopupAuthorize();
        button->setChecked(true);
        menu->NoneAction()->setChecked(true);
        return;
    }
    const Device device = action->data().toMap();
    menu->ShowDevice(device);
    if (m_pRecordManager) {
        if (micro)
            m_pRecordManager->SelectMicro(device);
        else
            m_pRecordManager->SelectSpeaker(device);
    }
    if (micro)
        settings->SwitchMicroOn(true);
    else
        settings->SwitchSpeakerOn(true);
    button->setChecked(false);
    // The same device chosen again is sampled afresh too.
    RestartSample(source, true);
}

void ScreenRecordPanel::RestartSample(SoundSource source, bool on)
{
    const bool micro = source == SourceMicro;
    if (!on)
        (micro ? ui.progress_micro : ui.progress_speaker)->setValue(0);
    if (!m_pRecordManager || m_pRecordManager->m_nState != MediaManager::kStateIdle)
        return;
    if (micro)
        m_pRecordManager->StopSampleMicro();
    else
        m_pRecordManager->StopSampleSpeaker();
    if (!on)
        return;
    if (micro)
        StartSampleLater(SourceMicro);
    else
        StartSampleLater(SourceSpeaker);
}

void ScreenRecordPanel::SampleSourcesOn()
{
    if (m_bMicroStartPending && IsMicroOn())
        SlotStartSampleMicro();
    if (m_bSpeakerStartPending && IsSpeakerOn())
        SlotStartSampleSpeaker();
}

void ScreenRecordPanel::StartSampleLater(SoundSource source)
{
    if (source == SourceMicro) {
        m_bMicroStartPending = true;
        QTimer::singleShot(kResampleDelayMs, this, &ScreenRecordPanel::SlotStartSampleMicro);
    } else {
        m_bSpeakerStartPending = true;
        QTimer::singleShot(kResampleDelayMs, this, &ScreenRecordPanel::SlotStartSampleSpeaker);
    }
}

bool ScreenRecordPanel::MaySample() const
{
    // The main view may be hidden in the status area: a page is shown when
    // it would be visible with its window.
    return m_pRecordManager && m_pRecordManager->m_nState == MediaManager::kStateIdle && isVisibleTo(window());
}

void ScreenRecordPanel::SlotWebcamClicked()
{
    // Turning the webcam on by hand is the user's yes to the camera.
    // Turning it off needs no permission.
    if (!ui.button_webcam->isChecked() && !CameraConsent::AllowByHand()) {
        ui.button_webcam->setChecked(true);
        emit SignalPopupAuthorize();
        return;
    }
    const bool on = !ui.button_webcam->isChecked();
    CSettingManager::getInstance()->SwitchWebcamOn(on);
    UpdateWebcamInfo();
    ui.button_test_webcam->setVisible(on);
    if (!on)
        SwitchWebcamOff();
    else if (NeedsSpareWebcam())
        m_spareTimer.start();
}

void ScreenRecordPanel::SlotMicroClicked()
{
    SoundClicked(SourceMicro);
}

void ScreenRecordPanel::SlotSpeakerClicked()
{
    SoundClicked(SourceSpeaker);
}

void ScreenRecordPanel::SoundClicked(SoundSource source)
{
    const bool micro = source == SourceMicro;
    QPushButton* button = micro ? ui.button_micro : ui.button_speaker;
    const bool allowed =
        micro ? PXBase::CPublicFunction::IsMicroAuthorized() : PXBase::CPublicFunction::IsSoundDriverInstalled();
    if (!allowed) {
        button->setChecked(true);
        emit SignalPopupAuthorize();
        return;
    }
    const bool on = !button->isChecked();
    if (micro)
        CSettingManager::getInstance()->SwitchMicroOn(on);
    else
        CSettingManager::getInstance()->SwitchSpeakerOn(on);
    (micro ? ui.button_test_micro : ui.button_test_speaker)->setVisible(on);
    UpdateSoundInfo(source);
    // The refresh leaves the source off when no device is listed.
    RestartSample(source, on && !button->isChecked());
}

void ScreenRecordPanel::SlotMouseClicked()
{
    const bool on = !ui.button_mouse->isChecked();
    CSettingManager::getInstance()->SwitchMouseOn(on);
    ui.button_set_mouse->setVisible(on);
}

void ScreenRecordPanel::SlotKeyboardClicked()
{
    const bool on = !ui.button_keyboard->isChecked();
    CSettingManager::getInstance()->SwitchKeyboardOn(on);
    emit SignalSwitchKeyboardOn(on);
    ui.button_set_keyboard->setVisible(on);
}

void ScreenRecordPanel::SwitchKeyboard()
{
    const bool idle = !m_pRecordManager || m_pRecordManager->m_nState == MediaManager::kStateIdle;
    if (m_nScreenMode == ModeScreen && !CSettingManager::getInstance()->IsScreenOn() && IsWebcamOn() && !m_bSchedule
        && !idle)
        return;
    // The tile is disabled on this form and would ignore a click: the hot
    // key turns the switch over itself, and the tile shows the new state.
    ui.button_keyboard->setChecked(CSettingManager::getInstance()->IsKeyboardOn());
    SlotKeyboardClicked();
}

void ScreenRecordPanel::SlotMicroDataChanged(const uint8_t*, unsigned int, int, float level)
{
    SoundLevel(SourceMicro, level);
}

void ScreenRecordPanel::SlotSpeakerDataChanged(const uint8_t*, unsigned int, int, float level)
{
    SoundLevel(SourceSpeaker, level);
}

void ScreenRecordPanel::SoundLevel(SoundSource source, float level)
{
    const bool micro = source == SourceMicro;
    // Levels still on their way after a switch-off leave the meter empty.
    const bool off = (micro ? ui.button_micro : ui.button_speaker)->isChecked();
    (micro ? ui.progress_micro : ui.progress_speaker)->setValue(off ? 0 : LevelToMeter(level));
}

void ScreenRecordPanel::SlotSampleMicroError(int code)
{
    SoundDeviceLost(SourceMicro, code);
}

void ScreenRecordPanel::SlotSampleSpeakerError(int code)
{
    SoundDeviceLost(SourceSpeaker, code);
}

void ScreenRecordPanel::SoundDeviceLost(SoundSource source, int code)
{
    if (code != kDeviceLostCode)
        return;
    const bool micro = source == SourceMicro;
    // The sound server needs a moment to list the devices left.
    QTimer::singleShot(kResampleDelayMs, this, [this, micro]() {
        (micro ? ui.progress_micro : ui.progress_speaker)->setValue(0);
        if (micro)
            UpdateMicroInfo();
        else
            UpdateSpeakerInfo();
    });
    if (!m_pRecordManager || m_pRecordManager->m_nState == MediaManager::kStateIdle || !m_pRecordWidget)
        return;
    const QString text =
        micro ? QObject::tr("Your microphone is disconnected") : QObject::tr("Your audio is disconnected");
    if (m_nScreenMode != ModeScreen || CSettingManager::getInstance()->IsScreenOn() || m_bSchedule)
        m_pRecordWidget->PopupError(m_pRecordWidget->GetGlobalRECRegion(), text);
    else if (m_pWebcamPreview && m_pWebcamPreview->Panel())
        m_pRecordWidget->PopupError(m_pWebcamPreview->Panel()->geometry(), text);
}

void ScreenRecordPanel::SlotTestMicro()
{
    TestSound(SourceMicro);
}

void ScreenRecordPanel::SlotTestSpeaker()
{
    TestSound(SourceSpeaker);
}

void ScreenRecordPanel::TestSound(SoundSource source)
{
    if (!PXBase::CPublicFunction::IsMicroAuthorized() || !PXBase::CPublicFunction::IsSoundDriverInstalled()) {
        emit SignalPopupAuthorize();
        return;
    }
    if (source == SourceMicro ? !IsMicroOn() : !IsSpeakerOn())
        return;
    SoundTest::ExecOverMainWindow(m_pRecordManager);
    // The dialog may have chosen other devices or switched sources off.
    UpdateWebcamInfo();
    UpdateMicroInfo();
    UpdateSpeakerInfo();
    ui.button_mouse->setChecked(!CSettingManager::getInstance()->IsMouseOn());
    UpdateScreenInfo();
}

void ScreenRecordPanel::SlotSetMouse()
{
    emit SignalClickedSetting(kMouseSettingPage);
}

void ScreenRecordPanel::SlotSetKeyboard()
{
    emit SignalClickedSetting(kKeyboardSettingPage);
}

void ScreenRecordPanel::SwitchMicroOff()
{
    RestartSample(SourceMicro, false);
}

void ScreenRecordPanel::SwitchMicroOn()
{
    RestartSample(SourceMicro, true);
}

void ScreenRecordPanel::SwitchSpeakerOff()
{
    RestartSample(SourceSpeaker, false);
}

void ScreenRecordPanel::SwitchSpeakerOn()
{
    RestartSample(SourceSpeaker, true);
}

void ScreenRecordPanel::InitMouseMenu()
{
    UpdateMouseInfo();
}

void ScreenRecordPanel::UpdateMouseInfo()
{
    ui.button_mouse->setChecked(!CSettingManager::getInstance()->IsMouseOn());
}

void ScreenRecordPanel::InitKeyboardMenu()
{
    UpdateKeyboardInfo();
}

void ScreenRecordPanel::UpdateKeyboardInfo()
{
    // The keystroke tile has no menu of its own yet.
}

void ScreenRecordPanel::UpdateText()
{
    if (m_pRegionMenu)
        m_pRegionMenu->UpdateText();
    for (CDeviceMenu* menu : { m_pWebcamMenu, m_pMicroMenu, m_pSpeakerMenu })
        if (menu)
            menu->UpdateText();
    ui.button_test_speaker->setText(QObject::tr("Test"));
    ui.button_test_micro->setText(QObject::tr("Test"));
    ui.button_test_webcam->setText(QObject::tr("Preview"));
    ui.label_webcam->setText(QObject::tr("Webcam"));
    ui.label_micro->setText(QObject::tr("Microphone"));
    ui.label_speaker->setText(QObject::tr("System Sound"));
    ui.button_reselect->setToolTip(QObject::tr("Reopen the platform address"));
    ui.button_mouse->setToolTip(QObject::tr("Record mouse cursor in recording"));
    UpdateTipText();
    if (m_nGameWindow == 0)
        SetControlText(ui.button_select_game, QObject::tr("Select a Game"));
    // A device's name stays; only "None" is translated.
    const QString none = RegionChoices::Indent() + QObject::tr("None");
    for (QPushButton* source : { ui.button_webcam, ui.button_micro, ui.button_speaker }) {
        if (!source->isChecked())
            continue;
        QPushButton* select = source == ui.button_webcam ? ui.button_select_webcam
            : source == ui.button_micro                  ? ui.button_select_micro
                                                         : ui.button_select_speaker;
        select->setText(none);
    }
    if (m_nScreenMode == ModeStream && m_strStream == QLatin1String("None")) {
        SetControlText(ui.button_select_screen, QObject::tr("Select a Platform"));
    } else if (m_pCurrentRegionAction
               && (m_pRegionMenu->ScreenActions().contains(m_pCurrentRegionAction)
                   || m_pCurrentRegionAction == m_pRegionMenu->NoScreenAction())) {
        ui.button_select_screen->setText(RegionChoices::ButtonText(m_pCurrentRegionAction->text()));
    } else if (!m_pCurrentRegionAction && !m_pSelectArea && m_nScreenMode == ModeScreen) {
        // Nothing chosen yet: the page's first words.
        ui.button_select_screen->setText(CSettingManager::getInstance()->IsScreenOn()
                                             ? QObject::tr("Full Screen")
                                             : QObject::tr("Record without Screen"));
    }
    QPushButton* top = m_nScreenMode == ModeScreen ? ui.button_screen
        : m_nScreenMode == ModeStream              ? ui.button_stream
                                                   : nullptr;
    if (top)
        top->setToolTip(m_nScreenMode == ModeScreen ? QObject::tr("Select Region")
                                                    : QObject::tr("Select another platform"));
}
