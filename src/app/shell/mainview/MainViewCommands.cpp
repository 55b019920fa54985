// How the main view answers the status-item menu, hot keys, application
// commands and closing.
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "CGaReportManager.h"
#include "CPublicFunction.h"
#include "LoggerObject.h"
#include "PXEvent.h"
#include "record/ScreenRecordPanel.h"
#include "recordings/RecordListPanel.h"
#include "settings/CSettingManager.h"
#include "settings/dialog/CSettingsBox.h"
#include "engine/MediaManager.h"
#include "shell/FinishingNotice.h"
#include "shell/RecordManager.h"
#include "shell/ShortcutsTipBox.h"
#include "screenshot/FreeSnapBox.h"
#include "shell/mainview/MainView.h"
#include "audio/AudioRecordPanel.h"
#include "widgets/CountDownWidget.h"

namespace {
constexpr int kButtonClickMs = 100;
// The main view and the region overlay are gone from the screen before the
// screenshot window grabs it.
constexpr int kScreenShotDelayMs = 100;
// The hot keys' commands: 70000 plus the hot key's type.
constexpr int kStartStop = 70000;
constexpr int kPause = 70001;
constexpr int kScreenshot = 70002;
constexpr int kFullScreenshot = 70003;
constexpr int kFullScreenRecord = 70004;
constexpr int kKeyboard = 70005;
// The settings dialog's page of the hot keys.
constexpr int kShortcutPage = 4;

struct ShortcutName
{
    const char* key;
    const char* label;
};
// By hot-key type: the bit RegisterShortcuts sets when that key is taken.
const ShortcutName kShortcutNames[] = {
    {"Start_Stop", QT_TR_NOOP("Start/Stop")},
    {"Pause", QT_TR_NOOP("Pause/Resume")},
    {"Screenshot", QT_TR_NOOP("Screenshot")},
    {"FullScreenshot", QT_TR_NOOP("Full-screen Screenshot")},
    {"FullScreenRecord", QT_TR_NOOP("Full-screen Recording")},
    {"Keyboard", QT_TR_NOOP("Show/Hide Keyboard")},
    {"AnnotationBar", QT_TR_NOOP("Show/Hide Annotation Bar")},
    {"Pencil", QT_TR_NOOP("Pencil")},
    {"Rectangle", QT_TR_NOOP("Rectangle")},
    {"Ellipse", QT_TR_NOOP("Ellipse")},
    {"Arrow", QT_TR_NOOP("Arrow")},
    {"Line", QT_TR_NOOP("Line")},
    {"Text", QT_TR_NOOP("Text")},
};

void logInfo(const char* text)
{
    PXBase::LoggerObject::info(text);
}
}

void MainView::SlotClickedMenu(QAction* action)
{
    if (action == m_pActionExit) {
        m_bQuit = true;
        close();
    } else if (action == m_pActionOpen) {
        SlotSystemTrayClicked();
    } else if (action == m_pActionFullRecord) {
        StartFullRecord();
    } else if (action == m_pActionScreenshot) {
        TakeScreenShot();
    } else if (action == m_pActionStop) {
        if (IsEngineBusy())
            StopRecordOfMode();
    } else if (action == m_pActionPause) {
        if (IsEngineBusy())
            PauseOrResumeRecordOfMode();
    }
}

void MainView::customEvent(QEvent* event)
{
    // While the screenshot window is open the busy rules drop start, stop
    // and full-screen recording; pause and the full screenshot go through.
    // No hot key acts while the quit waits for a recording to be finished.
    if (event->type() == PXEvent::eventType && !m_bFinishing) {
        switch (static_cast<PXEvent*>(event)->m_nCommand) {
        case kStartStop: SlotShortcutsStartOrStop(); break;
        case kPause: SlotShortcutsPauseOrResume(); break;
        case kScreenshot: TakeScreenShot(); break;
        case kFullScreenshot: TakeFullScreenShot(); break;
        case kFullScreenRecord: StartFullRecord(); break;
        case kKeyboard: SwitchKeyboard(); break;
        default: break;
        }
    }
    PXMainWindow::customEvent(event);
}

void MainView::SlotShortcutsStart()
{
    if (IsExistModalWindow() || IsEngineBusy())
        return;
    show();
    activateWindow();
    StartRecordOfMode();
}

void MainView::SlotShortcutsStop()
{
    if (IsEngineBusy())
        StopRecordOfMode();
}

void MainView::SlotShortcutsStartOrStop()
{
    if (IsBusy() || IsExistModalWindow())
        return;
    if (IsEngineBusy()) {
        m_latency.Watch(QStringLiteral("stop"));
        SlotShortcutsStop();
    } else {
        m_latency.Watch(QStringLiteral("start"));
        SlotShortcutsStart();
    }
}

void MainView::SlotShortcutsPauseOrResume()
{
    if (IsEngineBusy())
        PauseOrResumeRecordOfMode();
}

void MainView::StartFullRecord()
{
    if (IsBusy() || IsExistModalWindow() || IsEngineBusy())
        return;
    ui.radio_screen->animateClick(kButtonClickMs);
    m_pScreenPanel->StartFullRecord();
}

void MainView::SlotRegisterShortcuts()
{
    const int failed = m_pSettingManager->RegisterShortcuts();
    if (failed <= 0)
        return;
    QStringList names;
    QStringList unreadable;
    for (int bit = 0; bit < int(sizeof(kShortcutNames) / sizeof(kShortcutNames[0])); ++bit) {
        if (!(failed & (1 << bit)))
            continue;
        const QString key = QLatin1String(kShortcutNames[bit].key);
        const QString label = QObject::tr(kShortcutNames[bit].label);
        if (CShortcutManager::IsUnreadable(m_pSettingManager->m_shortcutsMap.value(key).toString()))
            unreadable << ShortcutsTipBox::UnreadableRow(label);
        else
            names << QStringLiteral("%1 (%2)").arg(label, m_pSettingManager->GetShortcutsNativeText(key));
    }
    if (IsEngineBusy() || CountDownWidget::m_bOpen)
        return;
    ShowMainWindow();
    ShortcutsTipBox box(this);
    box.SetShortcuts(names, unreadable);
    box.ShowMask(this);
    if (box.exec() == QDialog::Accepted)
        SlotSettings(kShortcutPage);
}

void MainView::SlotApplicationActivate()
{
    // On X the program turns active whenever one of its windows takes the
    // focus: the tray's menu, the screenshot window, a dialog. Only an
    // activation that brought none of them up asks for the main view; the
    // others would put it over the window the user just opened.
    const QWidget* active = QApplication::activeWindow();
    if (QApplication::activePopupWidget() || (active && active != this))
        return;
    // While the screenshot window is up the view stays hidden, also for an
    // activation that comes before that window has the focus.
    if (!IsEngineBusy() && !m_bHiddenForStart && !m_bScreenShot)
        SlotSystemTrayClicked();
}

void MainView::SlotApplicationQuit()
{
    if (!IsEngineBusy()) {
        m_bQuit = true;
        PXMainWindow::SlotApplicationQuit();
        return;
    }
    // A quit during a recording ends and saves the recording; the program
    // keeps running. The frame's close would ask and then throw it away.
    StopRecordOfMode();
}

void MainView::SlotFirstOpenApp()
{
    // A first start learns at once what is missing, the system-sound
    // monitor among it.
    SlotPopupAuthorize();
    PXMainWindow::SlotFirstOpenApp();
}

void MainView::SlotMacSystemWillSleep() {}

void MainView::SlotMacSystemHasPoweredOn()
{
    SlotScheduleChanged();
}

void MainView::closeEvent(QCloseEvent* event)
{
    // A second close while the quit waits for a recording changes nothing.
    if (m_bFinishing) {
        event->ignore();
        return;
    }
    if (m_bQuit) {
        if (CheckToolsProcess()) {
            event->ignore();
            m_bQuit = false;
            return;
        }
        if (m_pCompressor)
            m_pCompressor->close();
        if (m_pEditor && !m_pEditor->close()) {
            event->ignore();
            m_bQuit = false;
            return;
        }
        if (m_pDenoiser)
            m_pDenoiser->close();
        if (!CheckRecordSchedule()) {
            m_bQuit = false;
            event->ignore();
            return;
        }
        ShowMainWindow();
        ShowReview(QStringLiteral("unknown"));
        SwitchWebcamsOff();
        FinishRecordingsBeforeQuit();
        event->accept();
        QCoreApplication::exit(0);
        return;
    }
    SetRegionVisibleOfMode(ModeScreen, false);
    SetRegionVisibleOfMode(ModeStream, false);
    SwitchWebcamsOff();
    if (!m_pSettingManager->QuitOnClose() && HasStatusItem()) {
        hide();
        event->ignore();
        return;
    }
    ShowReview(QStringLiteral("unknown"));
    FinishRecordingsBeforeQuit();
    event->accept();
    QCoreApplication::exit(0);
}

void MainView::SlotQuitOnSignal(int signalNumber)
{
    PXBase::LoggerObject::info(QStringLiteral("Quit on signal %1").arg(signalNumber).toUtf8().constData());
    // A quit that waits for a recording already ends the program.
    if (m_bFinishing)
        return;
    if (IsEngineBusy())
        StopRecordOfMode();
    m_bFinishing = true;
    // The stop may pass through the toolbar's own steps before the engine
    // is idle and the file on its way. A recording only prepared (its
    // countdown running) has nothing to keep: the quit cancels it.
    FinishingNotice::WaitWhile(
        [this] {
            const int state = m_pRecordManager->m_nState;
            return state == MediaManager::kStateRecording || state == MediaManager::kStatePaused;
        },
        MediaManager::kFinishWaitMs, this);
    m_bFinishing = false;
    for (QWidget* tool : {m_pCompressor.data(), m_pEditor.data(), m_pDenoiser.data()}) {
        if (tool)
            tool->close();
    }
    SwitchWebcamsOff();
    FinishRecordingsBeforeQuit();
    QCoreApplication::exit(0);
}

void MainView::FinishRecordingsBeforeQuit()
{
    if (!MediaManager::IsFinishingInProcess()) {
        // A job that ended a moment ago has posted its file's announcement
        // and counts itself done: delivered now, the file still moves into
        // the output folder before the program goes.
        QCoreApplication::sendPostedEvents();
        return;
    }
    logInfo("Quit waits for a recording being finished");
    m_bFinishing = true;
    const bool done =
        FinishingNotice::WaitWhile([] { return MediaManager::IsFinishingInProcess(); }, MediaManager::kFinishWaitMs,
                                   this);
    m_bFinishing = false;
    if (!done)
        logInfo("Quit goes on while a recording is still being finished; it stays in the record cache");
}

QString MainView::PopupSettingsBox(const QString& language, QMap<QString, QVariant>& languages, int page)
{
    CSettingsBox::Hooks hooks;
    hooks.retranslate = [this] {
        UpdateText();
        for (ScreenRecordPanel* panel : {m_pScreenPanel, m_pGamePanel, m_pStreamPanel})
            panel->UpdateTipText();
    };
    hooks.rescanRecordings = [this] { RefreshRecordList(); };
    return CSettingsBox::PopupSettingsBox(this, language, languages, page, hooks);
}

void MainView::RefreshRecordList()
{
    if (m_pRecordListPanel)
        m_pRecordListPanel->SlotRefreshRecordList();
}

bool MainView::nativeEventFilter(const QByteArray&, void*, long*)
{
    return false;
}

// Each mode's recording panel answers its commands.
void MainView::StartRecordOfMode()
{
    if (m_nCurrentMode == ModeAudio)
        m_pAudioPanel->StartRecord();
    else if (ScreenRecordPanel* panel = ScreenPanelOfMode(m_nCurrentMode))
        panel->StartRecord();
    else
        logInfo("start asked for: this mode's panel is not there yet");
}

void MainView::StopRecordOfMode()
{
    if (m_nCurrentMode == ModeAudio)
        m_pAudioPanel->StopRecord();
    else if (ScreenRecordPanel* panel = ScreenPanelOfMode(m_nCurrentMode))
        panel->StopRecord();
}

void MainView::PauseOrResumeRecordOfMode()
{
    if (m_nCurrentMode == ModeAudio)
        m_pAudioPanel->PauseOrResumeRecord();
    else if (ScreenRecordPanel* panel = ScreenPanelOfMode(m_nCurrentMode))
        panel->PauseOrResumeRecord();
}

void MainView::TakeScreenShot()
{
    if (!PXBase::CPublicFunction::IsScreenRecordAuthorized()) {
        SlotPopupAuthorize();
        return;
    }
    PXBase::CGaReportManager::getInstance()->SendGaReport(QStringLiteral("Take_Screenshot"), QString(), false);
    logInfo("Take Screen Shot");
    if (IsExistModalWindow() || m_bScreenShot || FreeSnapBox::m_bOpen)
        return;
    m_bScreenShot = true;
    m_bVisibleBeforeShot = isVisible();
    hide();
    if (m_nCurrentMode == ModeScreen || m_nCurrentMode == ModeStream)
        SetRegionVisibleOfMode(m_nCurrentMode, false);
    const QScreen* here = QGuiApplication::screenAt(frameGeometry().center());
    const int screen = qMax(0, QGuiApplication::screens().indexOf(const_cast<QScreen*>(here)));
    auto* box = new FreeSnapBox(screen, nullptr);
    connect(box, &FreeSnapBox::SignalAddImageItem, this, &MainView::SlotAddImageItem);
    connect(box, &FreeSnapBox::SignalClosed, this, &MainView::SlotScreenShotClosed);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QTimer::singleShot(kScreenShotDelayMs, box, &FreeSnapBox::SlotShowFullImage);
}

void MainView::SlotScreenShotClosed()
{
    m_bScreenShot = false;
    if (m_bVisibleBeforeShot && (m_nCurrentMode == ModeAudio || !IsEngineBusy())) {
        show();
        activateWindow();
    }
    if (m_nCurrentMode == ModeScreen || m_nCurrentMode == ModeStream)
        SetRegionVisibleOfMode(m_nCurrentMode, true);
}


void MainView::SwitchKeyboard()
{
    if (IsBusy())
        return;
    logInfo("Switch Keyboard");
    if (IsExistModalWindow())
        return;
    // The audio page has no switch of its own: the screen page's is the
    // one its recordings would use. The panel answers with
    // SignalSwitchKeyboardOn.
    ScreenRecordPanel* panel = m_nCurrentMode == ModeAudio ? m_pScreenPanel : ScreenPanelOfMode(m_nCurrentMode);
    if (panel)
        panel->SwitchKeyboard();
}

void MainView::SwitchWebcamsOff()
{
    for (ScreenRecordPanel* panel : {m_pScreenPanel, m_pGamePanel, m_pStreamPanel})
        panel->SwitchWebcamOff();
}

void MainView::SetRegionVisibleOfMode(int mode, bool visible)
{
    if (mode != ModeScreen && mode != ModeStream)
        return;
    if (visible && (!isVisible() || IsEngineBusy() || m_pEditor || m_pCompressor || m_pDenoiser))
        return;
    ScreenRecordPanel* panel = ScreenPanelOfMode(mode);
    if (!panel)
        return;
    panel->SetRegionVisible(visible);
    // The overlay covers the screen: the window stays above it to be used.
    if (visible)
        raise();
}
