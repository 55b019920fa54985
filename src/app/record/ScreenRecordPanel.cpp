#include "record/ScreenRecordPanel.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "CGaReportManager.h"
#include "CPublicFunction.h"
#include "ConfigManager.h"
#include "LoggerObject.h"
#include "PXApplication.h"
#include "PXMessageBox.h"
#include "CStyleMenu.h"
#include "common/RecordingNotices.h"
#include "common/error_define.h"
#include "game/GameSelectBox.h"
#include "game/GameWindowRect.h"
#include "overlay/SelectAreaWidget.h"
#include "record/frame/RecordScreenWidget.h"
#include "screenshot/CScreenshotFile.h"
#include "region/CCustomBox.h"
#include "region/CRegionChoices.h"
#include "region/CRegionMenu.h"
#include "screensettle/CScreenSettle.h"
#include "region/STSelectRegion.h"
#include "stream/MultiScreenTip.h"
#include "stream/StreamSelectBox.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "webcam/panel/WebcamPanel.h"
#include "webcam/preview/WebcamPreview.h"

namespace {

void LogLine(const QString& text, const char* function, int line, bool error = false)
{
    const QByteArray message = QStringLiteral("%1 ##:%2:%3##").arg(text, QLatin1String(function)).arg(line).toUtf8();
    if (error)
        PXBase::LoggerObject::error(message.constData());
    else
        PXBase::LoggerObject::info(message.constData());
}

#define PANEL_INFO(text) LogLine((text), __func__, __LINE__)
#define PANEL_ERROR(text) LogLine((text), __func__, __LINE__, true)

void Report(const char* key)
{
    PXBase::CGaReportManager::getInstance()->SendGaReport(QLatin1String(key), QString(), false);
}

// Message-box flags and answers of the styled box.
constexpr int kButtonOk = 0x400;
constexpr int kButtonsYesCancel = 0x404000;
constexpr int kAnswerYes = 4;
constexpr int kBoxWidth = 380;

QWidget* MainWindow()
{
    return PXApplication::s_instance ? PXApplication::s_instance->m_pMainWindow.data() : nullptr;
}

// A button text too long for the button is elided, whole in the tool tip.
void SetControlText(QPushButton* button, const QString& text)
{
    button->setText(button->fontMetrics().elidedText(text, Qt::ElideRight, button->width() - 20));
    button->setToolTip(text.trimmed());
}

// The stream picker's platform picture fills the top button.
constexpr int kStreamIconWidth = 92;
constexpr int kStreamIconHeight = 64;
// The multi-monitor tip waits for the picker to be gone.
constexpr int kMultiScreenTipDelayMs = 100;

// Whether the question of a recording without sound was asked in this run.
bool s_bOnce = false;

} // namespace

QRect AdjustSelectRect(const QRect& r, const QRect& screens)
{
    const int w = screens.width();
    const int h = screens.height();
    QRect out;
    out.setLeft(r.left() >= 2 ? r.left() : 1);
    out.setTop(r.top() >= 2 ? r.top() : 1);
    out.setRight(r.right() + 1 < w ? r.right() : w - 2);
    out.setBottom(r.bottom() + 1 < h ? r.bottom() : h - 2);
    return out;
}

QRect AdjustSelectRect(const QRect& r)
{
    QRect screens;
    for (QScreen* screen : QGuiApplication::screens())
        screens = screens.united(screen->geometry());
    return AdjustSelectRect(r, screens);
}

QSize EvenRecordSize(const QSize& size)
{
    return QSize(size.width() + (size.width() & 1), size.height() + (size.height() & 1));
}

QString UniqueVideoOutputName(const QString& base)
{
    const QFileInfo info(base);
    const QDir dir = info.dir();
    auto taken = [&dir](const QString& name) {
        return !dir.entryList(QStringList() << name << name + QStringLiteral(".*"), QDir::Files).isEmpty();
    };
    QString name = info.fileName();
    for (int n = 1; taken(name); ++n)
        name = info.fileName() + QStringLiteral("_%1").arg(n);
    return dir.filePath(name);
}

ScreenRecordRegion MakeScreenRecordRegion(int screen, bool desktop, const QRect& select, double scale,
                                          const QRect& screens)
{
    ScreenRecordRegion region;
    region.screen = screen;
    region.desktop = desktop;
    region.select = select;
    region.engine = desktop ? select : AdjustSelectRect(select, screens);
    region.frame = desktop ? select : region.engine.adjusted(-1, -1, 1, 1);
    region.recRect = PXBase::CPublicFunction::ScaledRect(region.engine, scale);
    return region;
}

ScreenRecordPanel::ScreenRecordPanel(ScreenMode mode, QWidget* parent)
    : QWidget(parent)
    , m_nScreenMode(mode)
{
    ui.setupUi(this, mode);
    InitScreenMenu();
    InitStreamMenu();
    InitDeviceMenus();
    InitWebcamMenuConnect();
    UpdateSourceButtons();
    InitConnect();
    UpdateText();
    m_spareTimer.setSingleShot(true);
    m_spareTimer.setInterval(kSpareDelayMs);
    connect(&m_spareTimer, &QTimer::timeout, this, &ScreenRecordPanel::PrepareSpareRecordWidget);
}

void ScreenRecordPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_pSpareRecordWidget || NeedsSpareWebcam())
        m_spareTimer.start();
}

bool ScreenRecordPanel::NeedsSpareWebcam() const
{
    return m_pWebcamPreview && !m_pWebcamPreview->HasSpare() && IsWebcamOn();
}

void ScreenRecordPanel::PrepareSpareRecordWidget()
{
    // The first start's settle then sends no hide ahead of its watch.
    CScreenSettle::Prepare();
    // Only for the page in view, between recordings: a hidden page may never
    // record, and a recording's own frame is already built.
    if (m_pRecordWidget || !isVisible())
        return;
    if (!m_pSpareRecordWidget)
        m_pSpareRecordWidget = new RecordScreenWidget(true, nullptr);
    QTimer::singleShot(0, this, &ScreenRecordPanel::PrepareSpareWindows);
}

void ScreenRecordPanel::PrepareSpareWindows()
{
    // A piece a turn, so that a click or a key between them is served. A
    // recording that took the frame meanwhile makes what is left as it shows.
    if (m_pSpareRecordWidget && m_pSpareRecordWidget->PrepareNextWindowPiece()) {
        QTimer::singleShot(0, this, &ScreenRecordPanel::PrepareSpareWindows);
        return;
    }
    // The webcam's window last, in a turn of its own, for the recordings
    // that will show it.
    QTimer::singleShot(0, this, [this]() {
        if (!m_pRecordWidget && NeedsSpareWebcam())
            m_pWebcamPreview->PrepareSpare();
    });
}

ScreenRecordPanel::~ScreenRecordPanel()
{
    // A recording still running when the page goes keeps no window behind.
    delete m_pRecordWidget;
    delete m_pSpareRecordWidget;
    delete m_pSelectArea;
}

void ScreenRecordPanel::InitScreenMenu()
{
    m_pRegionMenu = new CRegionMenu(m_nScreenMode == ModeScreen ? 0 : m_nScreenMode, this);
    ui.button_select_screen->setMenu(m_pRegionMenu->Menu());
    connect(m_pRegionMenu, &CRegionMenu::SignalTriggered, this, &ScreenRecordPanel::SlotSelectRegion);
    connect(m_pRegionMenu->Menu(), &QMenu::aboutToShow, this, &ScreenRecordPanel::UpdateScreenInfo);
    ui.button_select_screen->setText(QObject::tr("Full Screen"));
}

void ScreenRecordPanel::InitStreamMenu()
{
    if (m_nScreenMode != ModeStream)
        return;
    ui.button_stream->setIcon(
        QIcon(ConfigManager::getInstance()->m_strSkinPath + QStringLiteral("/resoures/main/tool/stream_on.svg")));
    ui.button_select_screen->setMenu(nullptr);
    ui.button_select_screen->setText(QObject::tr("Select a Platform"));
}

void ScreenRecordPanel::UpdateScreenInfo()
{
    // The call deletes the full-screen entries: note first whether the
    // current choice is one of them.
    const bool wasScreen =
        m_pCurrentRegionAction && m_pRegionMenu->ScreenActions().contains(m_pCurrentRegionAction);
    QAction* next = m_pRegionMenu->UpdateScreenInfo(m_pCurrentRegionAction);
    if (!wasScreen)
        return;
    m_pCurrentRegionAction = next;
    if (!next)
        return;
    ui.button_select_screen->setText(RegionChoices::ButtonText(next->text()));
    // A running recording keeps its region, and no overlay may show over
    // it: the refresh after the stop applies the choice.
    if (m_pRecordManager && m_pRecordManager->m_nState != MediaManager::kStateIdle)
        return;
    SlotSelectRegion(next);
}

void ScreenRecordPanel::SlotSelectRegion(QAction* action)
{
    if (!action)
        return;
    QAction* const before = m_pCurrentRegionAction;
    m_pCurrentRegionAction = action;
    STSelectRegion region;
    const bool custom = action == m_pRegionMenu->CustomAction();
    QSize typed;
    if (action->data().isValid()) {
        region = action->data().value<STSelectRegion>();
    } else if (action == m_pRegionMenu->NoScreenAction()) {
        // The camera alone starts from its settings dialog's REC.
        if (TestWebcam(true)) {
            SlotSelectNoScreen();
            // The dialog's REC chose the camera and the sound sources.
            UpdateWebcamInfo();
            UpdateSpeakerInfo();
            UpdateMicroInfo();
            ui.button_rec->animateClick(kAnimatedClickMs);
        }
        return;
    } else if (custom) {
        const double scale = PXBase::CPublicFunction::GetDpiScale();
        CCustomBox box(MainWindow());
        QScreen* primary = QGuiApplication::primaryScreen();
        const QSize screen = primary ? primary->geometry().size() : QSize();
        box.SetCustomSize(QSize(qRound(screen.width() * scale), qRound(screen.height() * scale)));
        box.ShowMask(MainWindow());
        if (box.exec() != QDialog::Accepted)
            return;
        // The user types device pixels; the overlay works in logical ones.
        // The encoder records even sides: an odd one is taken up to the
        // next, so the size shown is the size of the file.
        typed = EvenRecordSize(box.GetCustomSize());
        region.size = QSize(qRound(typed.width() / scale), qRound(typed.height() / scale));
    }

    if (m_nScreenMode == ModeScreen) {
        if (ui.button_screen)
            ui.button_screen->setEnabled(true);
        CSettingManager::getInstance()->SwitchScreenOn(true);
    }
    if (action == m_pRegionMenu->SelectRegionAction()) {
        if (!PXBase::CPublicFunction::IsScreenRecordAuthorized()) {
            emit SignalPopupAuthorize();
            return;
        }
        if (!m_pSelectArea || !m_pSelectArea->IsSelecting()) {
            m_pRegionActionBefore = before;
            m_strRegionTextBefore = ui.button_select_screen->text();
            m_strRegionTipBefore = ui.button_select_screen->toolTip();
        }
        emit SignalSelectStart();
    }
    if (!m_pSelectArea) {
        m_pSelectArea = new SelectAreaWidget();
        connect(m_pSelectArea, &SelectAreaWidget::SignalClickedSnapper, this,
                &ScreenRecordPanel::SlotSelectAreaSnapper);
        connect(m_pSelectArea, &SelectAreaWidget::SignalClickedClose, this,
                &ScreenRecordPanel::SlotSelectAreaClosed);
        connect(m_pSelectArea, &SelectAreaWidget::SignalSelectFinished, this,
                &ScreenRecordPanel::SignalSelectFinished);
        connect(m_pSelectArea, &SelectAreaWidget::SignalSelectCancelled, this,
                &ScreenRecordPanel::SlotSelectAreaCancelled);
        // A window manager keeps the window it raised for a click above one
        // that asks to be raised: the main view takes the focus back.
        connect(m_pSelectArea, &SelectAreaWidget::SignalFrameReleased, this, [this] { KeepMainWindowAbove(true); });
        connect(m_pSelectArea, &SelectAreaWidget::SignalUpdateRegion, this, &ScreenRecordPanel::SlotUpdateRegion,
                Qt::QueuedConnection);
    }
    m_pSelectArea->SetSelectRegion(region.size.width(), region.size.height(), region.bAspect, region.nScreen,
                                   region.nScreen >= 0 ? region.nScreen : IndexOfScreen());
    m_pSelectArea->show();
    m_pSelectArea->raise();
    // A region that stands lies under the main view, which stays usable
    // over it; a free selection takes the screen until it is made.
    if (action != m_pRegionMenu->SelectRegionAction())
        KeepMainWindowAbove();
    // The button shows the size as typed, in device pixels, as the
    // overlay's own label does.
    if (custom)
        SlotUpdateRegion(QStringLiteral("%1 x %2").arg(typed.width()).arg(typed.height()));
    else
        SetControlText(ui.button_select_screen, RegionChoices::ButtonText(action->text()));
}

void ScreenRecordPanel::KeepMainWindowAbove(bool activate)
{
    QWidget* mainWindow = window();
    if (mainWindow == this || !mainWindow->isVisible())
        return;
    if (activate)
        mainWindow->activateWindow();
    mainWindow->raise();
}

void ScreenRecordPanel::SlotUpdateRegion(QString text)
{
    ui.button_select_screen->setText(text);
    // A dragged frame is no longer a whole screen.
    if (m_pRegionMenu->ScreenActions().contains(m_pCurrentRegionAction))
        m_pCurrentRegionAction = nullptr;
}

static QAction* FirstScreenAction(CRegionMenu* menu)
{
    return menu->ScreenActions().isEmpty() ? nullptr : menu->ScreenActions().first();
}

void ScreenRecordPanel::SetRegionVisible(bool visible)
{
    if (m_pSelectArea) {
        if (!visible) {
            if (m_pSelectArea->IsSelecting())
                SlotSelectRegion(FirstScreenAction(m_pRegionMenu));
            m_pSelectArea->hide();
        } else {
            const bool enabled = !ui.button_screen || ui.button_screen->isEnabled();
            m_pSelectArea->setVisible(enabled);
        }
        return;
    }
    if (!visible)
        return;
    if (m_nScreenMode == ModeScreen) {
        if (CSettingManager::getInstance()->IsScreenOn())
            SlotSelectRegion(FirstScreenAction(m_pRegionMenu));
        else
            SlotSelectNoScreen();
    } else if (m_nScreenMode == ModeStream && m_strStream != QLatin1String("None")) {
        SlotSelectRegion(FirstScreenAction(m_pRegionMenu));
    }
}

void ScreenRecordPanel::SlotSelectNoScreen()
{
    if (ui.button_screen)
        ui.button_screen->setEnabled(false);
    CSettingManager::getInstance()->SwitchScreenOn(false);
    SetControlText(ui.button_select_screen, QObject::tr("Record without Screen"));
    if (m_pSelectArea)
        m_pSelectArea->hide();
}

void ScreenRecordPanel::SlotScreenClicked()
{
    if (m_nScreenMode == ModeScreen)
        SlotSelectRegion(m_pRegionMenu->SelectRegionAction());
    else if (m_nScreenMode == ModeStream)
        SlotSelectStream();
}

void ScreenRecordPanel::SlotSelectAreaClosed()
{
    SlotSelectRegion(FirstScreenAction(m_pRegionMenu));
}

void ScreenRecordPanel::SlotSelectAreaCancelled()
{
    QAction* const before = m_pRegionActionBefore;
    if (before && before == m_pRegionMenu->NoScreenAction()) {
        m_pCurrentRegionAction = before;
        SlotSelectNoScreen();
    } else if (!m_pSelectArea->HasChoice()) {
        SlotSelectRegion(FirstScreenAction(m_pRegionMenu));
    } else {
        m_pCurrentRegionAction = before;
        ui.button_select_screen->setText(m_strRegionTextBefore);
        ui.button_select_screen->setToolTip(m_strRegionTipBefore);
    }
    emit SignalSelectFinished();
}

void ScreenRecordPanel::SlotScreenShot()
{
    Report("Take_Screenshot");
    const QString folder = ScreenshotFile::Folder();
    PXBase::CPublicFunction::MakeDirPath(folder);
    const QString path = ScreenshotFile::UniqueName(folder, QDateTime::currentDateTime());
    if (!IsScreenOn()) {
        if (m_pWebcamPreview && m_pWebcamPreview->Panel())
            m_pWebcamPreview->Panel()->TakeScreenShot(path);
        return;
    }
    if (m_pRecordWidget)
        m_pRecordWidget->TakeScreenShot(path);
}

void ScreenRecordPanel::InitConnect()
{
    connect(ui.button_rec, &QPushButton::clicked, this, &ScreenRecordPanel::SlotClickedRecord);
    if (ui.button_screen)
        connect(ui.button_screen, &QPushButton::clicked, this, &ScreenRecordPanel::SlotScreenClicked);
    if (m_nScreenMode == ModeGame) {
        connect(ui.button_game, &QPushButton::clicked, this, &ScreenRecordPanel::SlotGameClicked);
        connect(ui.button_select_game, &QPushButton::clicked, this, &ScreenRecordPanel::SlotGameClicked);
    }
    if (m_nScreenMode == ModeStream) {
        connect(ui.button_stream, &QPushButton::clicked, this, &ScreenRecordPanel::SlotScreenClicked);
        // Until a platform is chosen the region button has no menu and
        // opens the chosen platform's page once it has one.
        connect(ui.button_select_screen, &QPushButton::clicked, this, [this]() {
            if (!ui.button_select_screen->menu())
                SlotSelectStream();
        });
        connect(ui.button_reselect, &QPushButton::clicked, this, &ScreenRecordPanel::SlotOpenStream);
    }
}

void ScreenRecordPanel::UpdateSourceButtons()
{
    CSettingManager* settings = CSettingManager::getInstance();
    // Checked shows a source as off.
    ui.button_webcam->setChecked(!settings->IsWebcamOn());
    ui.button_micro->setChecked(!settings->IsMicroOn());
    ui.button_speaker->setChecked(!settings->IsSpeakerOn());
    ui.button_mouse->setChecked(!settings->IsMouseOn());
    ui.button_keyboard->setChecked(!settings->IsKeyboardOn());
    if (ui.button_screen)
        ui.button_screen->setEnabled(settings->IsScreenOn());
}

void ScreenRecordPanel::UpdateDevice()
{
    UpdateSourceButtons();
    UpdateWebcamInfo();
    UpdateMicroInfo();
    UpdateSpeakerInfo();
    UpdateScreenInfo();
    // A source that is not sampled is not recorded: the page shown samples
    // the sources that are on (restarted, so a device chosen meanwhile is
    // the one sampled) and lets go of those that are off.
    if (!m_pRecordManager || m_pRecordManager->m_nState != MediaManager::kStateIdle)
        return;
    m_pRecordManager->StopSampleMicro();
    m_pRecordManager->StopSampleSpeaker();
    if (IsMicroOn())
        StartSampleLater(SourceMicro);
    if (IsSpeakerOn())
        StartSampleLater(SourceSpeaker);
}

void ScreenRecordPanel::ClearSelect()
{
    m_nGameWindow = 0;
    QPushButton* select = ui.button_select_game;
    const QString text = QObject::tr("Select a Game");
    select->setText(select->fontMetrics().elidedText(text, Qt::ElideRight, select->width() - 20));
    select->setToolTip(text.trimmed());
    ui.button_game->setIcon(
        QIcon(ConfigManager::getInstance()->m_strSkinPath + QStringLiteral("/resoures/main/tool/game_on.svg")));
}

void ScreenRecordPanel::UpdateSelectRegion()
{
    if (m_pSelectArea)
        m_pSelectArea->UpdateSelectFrame();
}

void ScreenRecordPanel::UpdateTipText()
{
    ui.button_keyboard->setToolTip(QObject::tr("Coming soon"));
}

void ScreenRecordPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QWidget::changeEvent(event);
}

void ScreenRecordPanel::InitRecordManager(RecordManager* manager)
{
    if (m_pRecordManager || !manager)
        return;
    m_pRecordManager = manager;
    connect(manager, &MediaManager::SignalVideoRecordDuration, this, &ScreenRecordPanel::SlotVideoRecordDuration);
    connect(manager, &MediaManager::SignalRecordVideoError, this, &ScreenRecordPanel::SlotRecordScreenError);
    ConnectDeviceSignals();
    m_pWebcamPreview = new WebcamPreview(manager, MainWindow(), this);
    connect(m_pWebcamPreview, &WebcamPreview::SignalAddImageItem, this, &ScreenRecordPanel::SignalAddImageItem);
    InitWebcamConnect();
}

void ScreenRecordPanel::SlotStartSampleWebcam(bool bCenter, bool bOnTop, bool bTip)
{
    if (!m_pWebcamPreview || !m_pRecordWidget)
        return;
    // In a corner of what is recorded: over the frame's line the picture
    // would lose its outer row or column.
    m_pWebcamPreview->Start(bCenter, bOnTop, bTip, m_pRecordWidget->GetRecordedRegion(), m_nRecordScreen);
}

void ScreenRecordPanel::Inform(const QString& text)
{
    PXMessageBox::informationEx(MainWindow(), QString(), text, kButtonOk, kBoxWidth);
}

bool ScreenRecordPanel::IsScreenOn() const
{
    return m_nScreenMode != ModeScreen || CSettingManager::getInstance()->IsScreenOn();
}

bool ScreenRecordPanel::IsWebcamOn() const
{
    return !ui.button_webcam->isChecked();
}

bool ScreenRecordPanel::IsMicroOn() const
{
    return !ui.button_micro->isChecked();
}

bool ScreenRecordPanel::IsSpeakerOn() const
{
    return !ui.button_speaker->isChecked();
}

bool ScreenRecordPanel::IsWebcamOnlyRecording() const
{
    return m_nScreenMode == ModeScreen && !CSettingManager::getInstance()->IsScreenOn() && !m_bSchedule;
}

int ScreenRecordPanel::IndexOfScreen() const
{
    QScreen* screen = QGuiApplication::screenAt(window()->geometry().center());
    return screen ? QGuiApplication::screens().indexOf(screen) : 0;
}

void ScreenRecordPanel::CurrentRegion(int& screen, bool& desktop, QRect& select) const
{
    // No region chosen yet (the main view not shown before the start hot
    // key): the whole screen the panel is on.
    if (m_pSelectArea && m_pSelectArea->m_rectSelect.isValid()) {
        screen = m_pSelectArea->m_nScreen;
        desktop = m_pSelectArea->IsDesktop();
        select = m_pSelectArea->m_rectSelect;
        return;
    }
    screen = qMax(0, IndexOfScreen());
    const QRect geometry = PXBase::CPublicFunction::GetScreenGeometry(screen, false);
    desktop = true;
    select = QRect(QPoint(0, 0), geometry.size());
}

QRect ScreenRecordPanel::GetRECRegion() const
{
    return m_pRecordWidget ? m_pRecordWidget->GetRECRegion() : QRect();
}

void ScreenRecordPanel::StartFullRecord()
{
    // The first screen becomes the page's choice: its button, the overlay
    // and the next REC keep it after this recording.
    SlotSelectRegion(FirstScreenAction(m_pRegionMenu));
    ui.button_rec->animateClick(kAnimatedClickMs);
}

void ScreenRecordPanel::StartRecord()
{
    // The hot key starts at once; the button shows it was pressed
    // afterwards instead of holding the start back for its animation.
    QPushButton* rec = ui.button_rec;
    rec->click();
    rec->setDown(true);
    QTimer::singleShot(kAnimatedClickMs, rec, [rec] { rec->setDown(false); });
}

void ScreenRecordPanel::StopRecord()
{
    if (m_pRecordWidget)
        m_pRecordWidget->StopRecord();
}

void ScreenRecordPanel::PauseOrResumeRecord()
{
    if (m_pRecordWidget)
        m_pRecordWidget->PauseOrResumeRecord();
}

void ScreenRecordPanel::CloseRecord()
{
    if (m_pRecordWidget)
        m_pRecordWidget->CloseRecord();
}

void ScreenRecordPanel::SwitchWebcamOff()
{
    // Frame signal cut, window deleted, sampling stopped, in that order.
    if (m_pWebcamPreview)
        m_pWebcamPreview->End();
}

bool ScreenRecordPanel::CheckAudioDevice()
{
    if (IsMicroOn() || IsSpeakerOn() || s_bOnce)
        return true;
    s_bOnce = true;
    const int answer = PXMessageBox::informationEx(
        MainWindow(), QString(),
        QObject::tr("Your audio and microphone are muted! To ensure your video has sound, please unmute your audio "
                    "and microphone. Are you sure you want to continue recording without sound?"),
        kButtonsYesCancel, kBoxWidth);
    return answer == kAnswerYes;
}

void ScreenRecordPanel::SlotClickedRecord()
{
    SwitchWebcamOff();
    PANEL_INFO(QStringLiteral("Clicked Record"));
    if (m_nScreenMode == ModeStream && m_strStream == QLatin1String("None")) {
        SlotSelectStream();
        return;
    }
    if (m_nScreenMode == ModeGame) {
        // A REC while the window's rectangle settles starts nothing.
        if (GameWindowRect::IsWaiting())
            return;
        if (m_nGameWindow == 0)
            SlotGameClicked();
        if (m_nGameWindow == 0)
            return;
        if (!CheckAudioDevice())
            return;
        if (SlotStartRecordGame() == 0)
            Report("Game_Recording");
        return;
    }
    if (!IsScreenOn() && !IsWebcamOn()) {
        Inform(QObject::tr("Please select a recording region or turn on webcam."));
        return;
    }
    if (!CheckAudioDevice())
        return;
    if (!IsScreenOn()) {
        if (SlotStartRecordWebcam() == 0)
            Report("Record_Webcam");
        return;
    }
    if (SlotStartRecordScreen() != 0)
        return;
    Report(m_nScreenMode == ModeScreen ? "Screen_Recording" : "Streaming_Rocording");
}

int ScreenRecordPanel::SlotStartRecordScreen()
{
    m_bSchedule = false;
    int screen = 0;
    bool desktop = true;
    QRect select;
    CurrentRegion(screen, desktop, select);
    QRect screens;
    for (QScreen* s : QGuiApplication::screens())
        screens = screens.united(s->geometry());
    const ScreenRecordRegion region =
        MakeScreenRecordRegion(screen, desktop, select, PXBase::CPublicFunction::GetDpiScale(), screens);

    // The main view answers after its permission check and countdown; a
    // panel nobody answers (no main view yet) records at once.
    bool bOK = !isSignalConnected(QMetaMethod::fromSignal(&ScreenRecordPanel::SignalStartRecordScreen));
    if (!bOK)
        emit SignalStartRecordScreen(select, bOK, screen);
    if (!bOK) {
        if (m_pRecordManager)
            m_pRecordManager->CancelRecordScreen();
        return -1;
    }

    if (m_pRecordManager) {
        QMap<QString, QVariant> options;
        CSettingManager::getInstance()->GetVideoRecordOption(options);
        options.insert(QStringLiteral("screen_index"), screen);
        options.insert(QStringLiteral("is_desktop"), desktop);
        options.insert(QStringLiteral("output_name"), UniqueVideoOutputName(CSettingManager::MakeVideoOutputName()));
        options.insert(QStringLiteral("rec_rect"), region.recRect);
        const int code = StartEngine(options, QStringLiteral("Record Screen Failed:%1"));
        if (code != 0)
            return code;
    }

    ShowRecordWidget(region.frame, desktop, screen);
    if (m_pRegionMenu)
        m_pRegionMenu->AddRecentlyUsed(select.size());
    ReportSources();
    return 0;
}

int ScreenRecordPanel::StartEngine(const QMap<QString, QVariant>& options, const QString& failure)
{
    SampleSourcesOn();
    // Its grips and size label would be recorded inside the region.
    const bool overlayShown = m_pSelectArea && m_pSelectArea->isVisible();
    if (m_pSelectArea)
        m_pSelectArea->hide();
    // The encoders and the file open while the screen repaints: only the
    // start grabs pictures.
    CScreenSettle settle;
    int code = m_pRecordManager->InitRecordScreen(options);
    if (code != 0) {
        PANEL_INFO(failure.arg(code));
    } else {
        settle.Finish();
        code = m_pRecordManager->StartRecordScreen();
    }
    if (code != 0) {
        if (overlayShown)
            m_pSelectArea->show();
        emit SignalRecordFailed(code);
    }
    return code;
}

void ScreenRecordPanel::ShowRecordWidget(const QRect& frame, bool desktop, int screen)
{
    InitRecordWidget(true);
    m_pRecordWidget->SetRECRegion(frame, desktop, screen);
    ShowPlacedRecordWidget(screen);
}

void ScreenRecordPanel::ShowPlacedRecordWidget(int screen)
{
    m_nRecordScreen = screen;
    // The frame shows in a turn of its own after the toolbar: mapping the
    // screen-sized window and its first paint, in one turn with the
    // engine's start and the toolbar, held the GUI thread 35-70 ms on a
    // busy machine. A recording stopped before that turn shows nothing.
    QPointer<RecordScreenWidget> frame(m_pRecordWidget);
    QTimer::singleShot(kFrameShowDelayMs, Qt::PreciseTimer, this, [this, frame]() {
        if (!frame || frame != m_pRecordWidget)
            return;
        frame->show();
        if (!IsWebcamOn())
            return;
        // The camera opens and its window is built in a turn of the event
        // loop of their own: in one turn with the engine's start and the
        // frame's and the toolbar's shows, the GUI thread did not answer
        // for 40-60 ms. Not 0 ms: Qt runs that as a posted event in the
        // same pass, ahead of the timers and input already due. A
        // recording stopped before that turn takes its webcam along.
        QTimer::singleShot(kWebcamStartDelayMs, Qt::PreciseTimer, this, [this, frame]() {
            if (frame && frame == m_pRecordWidget && IsWebcamOn())
                SlotStartSampleWebcam(false, true, true);
        });
    });
}

void ScreenRecordPanel::ReportSources()
{
    CSettingManager* settings = CSettingManager::getInstance();
    if (settings->IsMicroGainOn())
        Report("Gain_Mic");
    if (settings->IsMicroDenoiseOn())
        Report("Noise_Reduce_Mic");
    if (settings->IsSpeakerGainOn())
        Report("Gain_Audio");
}

void ScreenRecordPanel::SlotGameClicked()
{
    GameSelectBox box(this);
    connect(&box, &GameSelectBox::SignalShowFeedback, this, &ScreenRecordPanel::SignalShowFeedback,
            Qt::QueuedConnection);
    QWidget* mainWindow = MainWindow();
    if (mainWindow)
        box.AddIgnorWId(mainWindow->winId());
    box.SlotUpdateGameList();
    box.ShowMask(mainWindow);
    if (box.exec() != QDialog::Accepted)
        return;
    SetControlText(ui.button_select_game, box.GetSelectedTitle());
    m_nGameWindow = box.GetSelectedWindow();
}

int ScreenRecordPanel::SlotStartRecordGame()
{
    m_bSchedule = false;
    QRect rect;
    if (!GameWindowRect::Read(m_nGameWindow, rect))
        return -1;
    bool bOK = !isSignalConnected(QMetaMethod::fromSignal(&ScreenRecordPanel::SignalStartRecordScreen));
    if (!bOK)
        emit SignalStartRecordScreen(rect, bOK, 0);
    if (!bOK) {
        if (m_pRecordManager)
            m_pRecordManager->CancelRecordScreen();
        return -1;
    }
    if (!GameWindowRect::IsUsable(rect)) {
        PANEL_ERROR(QStringLiteral("Record Game REC Error"));
        emit SignalRecordFailed(-1);
        return -1;
    }
    if (m_pRecordManager) {
        QMap<QString, QVariant> options =
            GameWindowRect::RecordOption(GameWindowRect::CaptureRect(rect, PXBase::CPublicFunction::GetDpiScale()));
        options.insert(QStringLiteral("output_name"), UniqueVideoOutputName(CSettingManager::MakeVideoOutputName()));
        const int code = StartEngine(options, QStringLiteral("Record Game Failed:%1"));
        if (code != 0)
            return code;
    }
    InitRecordWidget(true);
    m_pRecordWidget->StartCapWindow(m_nGameWindow);
    ShowPlacedRecordWidget(0);
    ReportSources();
    return 0;
}

void ScreenRecordPanel::SlotSelectStream()
{
    QWidget* mainWindow = MainWindow();
    StreamSelectBox box(CSettingManager::getInstance()->GetSelectedStream(), this);
    box.ShowMask(mainWindow);
    if (box.exec() != QDialog::Accepted)
        return;
    const QString name = box.GetSelectedItem();
    QString picture;
    QString url;
    StreamSelectBox::GetItemInfo(name, picture, url);
    ui.button_stream->setFixedSize(kStreamIconWidth, kStreamIconHeight);
    ui.button_stream->setIconSize(QSize(kStreamIconWidth, kStreamIconHeight));
    ui.button_stream->setIcon(QIcon(picture));
    CSettingManager::getInstance()->SelectStream(name);
    ui.button_select_screen->setMenu(m_pRegionMenu->Menu());
    m_strStream = name;
    SetRegionVisible(true);
    ui.button_reselect->show();
    if (RegionChoices::IsNeedShowMultiScreenTip() && QGuiApplication::screens().size() > 1)
        QTimer::singleShot(kMultiScreenTipDelayMs, this, []() {
            if (ShowMultiScreenTip(MainWindow()))
                RegionChoices::ShowMultiScreenAgain(true);
        });
    SlotOpenStream();
}

void ScreenRecordPanel::SlotOpenStream()
{
    // The platform stays chosen and REC records the region all the same:
    // the user can open the page in a browser of their own.
    if (StreamSelectBox::OpenStreamPage(m_strStream))
        return;
    PANEL_INFO(QStringLiteral("Stream page not opened:%1").arg(m_strStream));
    Inform(QObject::tr("The page of %1 could not be opened: no web browser answered. Open the page in your "
                       "browser, then click REC.")
               .arg(m_strStream));
}

void ScreenRecordPanel::InitRecordWidget(bool onTop)
{
    if (m_pRecordWidget)
        return;
    if (onTop && m_pSpareRecordWidget) {
        m_pRecordWidget = m_pSpareRecordWidget;
        m_pSpareRecordWidget = nullptr;
    } else {
        m_pRecordWidget = new RecordScreenWidget(onTop, nullptr);
    }
    connect(m_pRecordWidget, &RecordScreenWidget::SignalStopRecordScreen, this,
            &ScreenRecordPanel::SlotStopRecordScreen);
    connect(m_pRecordWidget, &RecordScreenWidget::SignalPauseRecordScreen, this,
            &ScreenRecordPanel::SlotPauseRecordScreen);
    connect(m_pRecordWidget, &RecordScreenWidget::SignalResumeRecordScreen, this,
            &ScreenRecordPanel::SlotResumeRecordScreen);
    connect(m_pRecordWidget, &RecordScreenWidget::SignalQuitRecordScreen, this,
            &ScreenRecordPanel::SlotQuitRecordScreen);
    connect(m_pRecordWidget, &RecordScreenWidget::SignalReRecordScreen, this,
            &ScreenRecordPanel::SlotReRecordScreen);
    connect(m_pRecordWidget, &RecordScreenWidget::SignalScreenShotFinished, this,
            &ScreenRecordPanel::SignalAddImageItem);
    connect(m_pRecordWidget, &RecordScreenWidget::SignalScreenShot, this, &ScreenRecordPanel::SlotScreenShot);
    connect(m_pRecordWidget, &RecordScreenWidget::SignalToolbarStateChange, this, [this](bool minimized) {
        if (m_pWebcamPreview && m_pWebcamPreview->Panel())
            m_pWebcamPreview->Panel()->setVisible(!minimized);
    });
    InitRecordWidgetWebcam();
}

void ScreenRecordPanel::StopRecordScreen(int cutSeconds, const QString& text, bool discard)
{
    if (m_pRecordManager) {
        if (m_nScreenMode == ModeGame || IsScreenOn() || m_bSchedule) {
            m_pRecordManager->StopRecordScreen(cutSeconds, text, discard);
            if (CSettingManager::getInstance()->IsWebcamOn())
                m_pRecordManager->StopSampleWebcam();
            // The next REC asks for a window again: this one may be gone.
            if (m_nScreenMode == ModeGame)
                ClearSelect();
        } else {
            m_pRecordManager->StopRecordWebcam(cutSeconds, text, discard);
        }
    }
    SwitchWebcamOff();
    // The frame sends nothing more to this panel or the webcam. It becomes
    // the next recording's: freeing its windows and building new ones for
    // the next start held the GUI thread 20-80 ms a piece on a busy machine.
    // One that cannot serve again is hidden now and destroyed in a later
    // turn (freeing its backing store waits on the X server).
    if (m_pRecordWidget) {
        RecordScreenWidget* frame = m_pRecordWidget;
        m_pRecordWidget = nullptr;
        frame->disconnect(this);
        if (m_pWebcamPreview)
            frame->disconnect(m_pWebcamPreview);
        if (!m_pSpareRecordWidget && frame->Recycle()) {
            m_pSpareRecordWidget = frame;
        } else {
            frame->hide();
            frame->deleteLater();
        }
    }
    m_spareTimer.start();

    emit SignalStopRecordScreen(discard);
    m_bSchedule = false;

    // A recording started meanwhile holds the sources it took.
    QTimer::singleShot(kResampleDelayMs, this, [this]() {
        if (MaySample() && IsMicroOn()) {
            m_pRecordManager->StopSampleMicro();
            StartSampleLater(SourceMicro);
        }
    });
    QTimer::singleShot(kResampleDelayMs + kResampleStaggerMs, this, [this]() {
        if (MaySample() && IsSpeakerOn()) {
            m_pRecordManager->StopSampleSpeaker();
            StartSampleLater(SourceSpeaker);
        }
    });
}

void ScreenRecordPanel::SlotStopRecordScreen(bool bTip)
{
    // The frame's stop and a hot key may both arrive for one recording.
    static bool s_bEnter = false;
    if (s_bEnter)
        return;
    s_bEnter = true;
    StopRecordScreen(-1, QString(), false);
    if (bTip)
        QTimer::singleShot(kTipDelayMs, this, [this]() {
            Inform(QObject::tr("Your game or process has been minimized or closed. The recording has been "
                               "automatically stopped."));
        });
    s_bEnter = false;
}

void ScreenRecordPanel::SlotQuitRecordScreen()
{
    StopRecordScreen(-1, QString(), true);
}

void ScreenRecordPanel::SlotPauseRecordScreen()
{
    if (!m_pRecordManager)
        return;
    if (IsWebcamOnlyRecording())
        m_pRecordManager->PauseRecordWebcam();
    else
        m_pRecordManager->PauseRecordScreen();
}

void ScreenRecordPanel::SlotResumeRecordScreen()
{
    if (!m_pRecordManager)
        return;
    if (IsWebcamOnlyRecording())
        m_pRecordManager->ResumeRecordWebcam();
    else
        m_pRecordManager->ResumeRecordScreen();
}

void ScreenRecordPanel::SlotReRecordScreen()
{
    if (!m_pRecordManager)
        return;
    if (IsWebcamOnlyRecording()) {
        // The preview shows the camera the new recording opens, with its
        // effects as the settings now have them.
        WebcamPanel* preview = m_pWebcamPreview ? m_pWebcamPreview->Panel() : nullptr;
        if (preview)
            preview->StopDrawYUVData();
        QMap<QString, QVariant> options;
        CSettingManager::getInstance()->GetVideoRecordOption(options);
        QMap<QString, QVariant> webcam;
        for (const char* key : { "recognize_code", "shape_code", "flip_code", "background_path" })
            webcam.insert(QLatin1String(key), options.value(QLatin1String(key)));
        if (m_pRecordManager->ReRecordWebcam(webcam) == 0 && preview) {
            preview->StartDrawYUVData();
            preview->SetRecognizeCode(webcam.value(QStringLiteral("recognize_code")).toInt());
            preview->SetShapeCode(webcam.value(QStringLiteral("shape_code")).toInt());
            preview->SetBkImage(webcam.value(QStringLiteral("background_path")).toString());
        }
        return;
    }
    m_pRecordManager->ReRecordScreen();
}

void ScreenRecordPanel::SlotVideoRecordDuration(int seconds)
{
    if (m_pRecordWidget)
        m_pRecordWidget->SetRecordDuration(seconds);
}

void ScreenRecordPanel::SlotRecordScreenError(bool bVideo, int error)
{
    PANEL_ERROR(QStringLiteral("Record Screen failed:%1").arg(error));
    if (!bVideo || !m_pRecordWidget)
        return;
    const bool webcamOnly = IsWebcamOnlyRecording();
    StopRecordScreen(-1, QString(), false);
    // Unless told, the user would take the stopped recording for a running
    // one, and the next press of the hot key for its stop.
    if (error == am::AE_FFMPEG_WRITE_FRAME_FAILED) {
        QTimer::singleShot(kTipDelayMs, this, [this]() { Inform(RecordingNotices::DiskFullText()); });
    } else if (webcamOnly) {
        // The camera may be gone: the menu lists what is there now.
        UpdateWebcamInfo();
        QTimer::singleShot(kTipDelayMs, this, [this]() {
            Inform(QObject::tr("Your webcam might be occupied by other programs or has been disconnected."));
        });
    }
}

void ScreenRecordPanel::SlotStartSampleMicro()
{
    m_bMicroStartPending = false;
    if (!m_pRecordManager || m_pRecordManager->m_mapMicro.isEmpty())
        return;
    const QMap<QString, QVariant> device = m_pRecordManager->m_mapMicro;
    m_pRecordManager->StartSampleMicro(device.value(QStringLiteral("name")).toString(),
                                       device.value(QStringLiteral("id")).toString(),
                                       CSettingManager::getInstance()->GetMicroVolume());
}

void ScreenRecordPanel::SlotStartSampleSpeaker()
{
    m_bSpeakerStartPending = false;
    if (!m_pRecordManager || m_pRecordManager->m_mapSpeaker.isEmpty())
        return;
    const QMap<QString, QVariant> device = m_pRecordManager->m_mapSpeaker;
    m_pRecordManager->StartSampleSpeaker(device.value(QStringLiteral("name")).toString(),
                                         device.value(QStringLiteral("id")).toString(),
                                         CSettingManager::getInstance()->GetSpeakerVolume());
}
