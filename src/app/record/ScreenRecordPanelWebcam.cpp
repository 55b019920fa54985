// The recording page's webcam road: the recording of the camera alone, the
// camera menu's choice, the webcam settings dialog, a camera that fails
// while a recording runs, the selection overlay's snapshot and the webcam
// controls of the recording frame.
#include "record/ScreenRecordPanel.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QPushButton>
#include <QTimer>

#include "CGaReportManager.h"
#include "CPublicFunction.h"
#include "LoggerObject.h"
#include "authorize/CameraConsent.h"
#include "device/CDeviceMenu.h"
#include "overlay/SelectAreaWidget.h"
#include "record/frame/RecordScreenWidget.h"
#include "record/toolbar/RecordToolbar.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "webcam/panel/WebcamPanel.h"
#include "webcam/preview/WebcamPreview.h"
#include "webcam/setting/WebcamSetting.h"

namespace {

void SendUsage(const char* key)
{
    PXBase::CGaReportManager::getInstance()->SendGaReport(QLatin1String(key), QString(), false);
}

} // namespace

void ScreenRecordPanel::InitWebcamMenuConnect()
{
    connect(m_pWebcamMenu->Menu(), &QMenu::aboutToShow, this, &ScreenRecordPanel::SlotMenuWebcamAboutToShow);
    connect(m_pWebcamMenu->Menu(), &QMenu::triggered, this, &ScreenRecordPanel::SlotMenuWebcamTriggered);
    connect(ui.button_test_webcam, &QPushButton::clicked, this, &ScreenRecordPanel::SlotTestWebcam);
}

void ScreenRecordPanel::SlotMenuWebcamAboutToShow()
{
    UpdateWebcamInfo();
}

void ScreenRecordPanel::SlotTestWebcam()
{
    SendUsage("Preview_Webcam");
    if (TestWebcam(false))
        UpdateWebcamInfo();
}

void ScreenRecordPanel::InitWebcamConnect()
{
    connect(m_pRecordManager, &MediaManager::SignalSampleWebcamError, this,
            &ScreenRecordPanel::SlotSampleWebcamError);
    connect(m_pRecordManager, &MediaManager::SignalWebcamRecordDuration, this,
            &ScreenRecordPanel::SlotWebcamRecordDuration);
    connect(m_pWebcamPreview, &WebcamPreview::SignalWindowMoved, this, &ScreenRecordPanel::SlotWebcamMoved);
    connect(m_pWebcamPreview, &WebcamPreview::SignalActivateWindow, this, [this]() {
        if (m_pRecordWidget)
            m_pRecordWidget->ActivateToolbar();
    });
    connect(m_pWebcamPreview, &WebcamPreview::SignalRecognizeSwitchedOn, this, [this](int code) {
        if (m_pRecordWidget)
            m_pRecordWidget->SetRecognize(code);
    });
}

void ScreenRecordPanel::InitRecordWidgetWebcam()
{
    connect(m_pRecordWidget, &RecordScreenWidget::SignalAdjustWebcamToolBar, this,
            &ScreenRecordPanel::SlotWebcamMoved);
    if (!m_pWebcamPreview)
        return;
    connect(m_pRecordWidget, &RecordScreenWidget::SignalShapeChanged, m_pWebcamPreview,
            &WebcamPreview::SlotShapeChanged);
    connect(m_pRecordWidget, &RecordScreenWidget::SignalFlipChanged, m_pWebcamPreview,
            &WebcamPreview::SlotFlipChanged);
    connect(m_pRecordWidget, &RecordScreenWidget::SignalRecognizeChanged, m_pWebcamPreview,
            &WebcamPreview::SlotRecognizeChanged);
    connect(m_pRecordWidget, &RecordScreenWidget::SignalSelectBk, m_pWebcamPreview, &WebcamPreview::SlotSelectBk);
    connect(m_pRecordWidget, &RecordScreenWidget::SignalClickedBk, m_pRecordWidget,
            &RecordScreenWidget::PopupSelectBox);
}

int ScreenRecordPanel::SlotStartRecordWebcam()
{
    m_bSchedule = false;
    // A page nobody answers (no main view yet) records at once.
    bool bOK = !isSignalConnected(QMetaMethod::fromSignal(&ScreenRecordPanel::SignalStartRecordWebcam));
    if (!bOK)
        emit SignalStartRecordWebcam(bOK);
    if (!bOK) {
        if (m_pRecordManager)
            m_pRecordManager->CancelRecordWebcam();
        return -1;
    }
    if (!m_pWebcamPreview)
        return -1;
    SampleSourcesOn();
    // On the monitor the user works on: the one at the main view's centre.
    m_nRecordScreen = IndexOfScreen();
    const int code = m_pWebcamPreview->StartRecordWebcam(
        UniqueVideoOutputName(CSettingManager::MakeVideoOutputName()), m_nRecordScreen);
    if (code != 0) {
        emit SignalRecordFailed(code);
        return code;
    }
    // The toolbar keeps its timer, Pause and Stop above the user's other
    // windows, as in a screen recording: nothing else stops this recording
    // but the hot key.
    InitRecordWidget(true);
    // No region: the frame draws nothing and only carries the toolbar.
    m_pRecordWidget->SetRECRegion(QRect(), false, m_nRecordScreen);
    m_pRecordWidget->show();
    m_pRecordWidget->InitWebcamSetting(CSettingManager::getInstance()->m_webcamMap);
    SlotWebcamMoved();
    ReportSources();
    return 0;
}

void ScreenRecordPanel::SlotWebcamMoved()
{
    if (m_nScreenMode != ModeScreen || CSettingManager::getInstance()->IsScreenOn() || m_bSchedule ||
        !m_pRecordWidget || !m_pWebcamPreview || !m_pWebcamPreview->Panel())
        return;
    m_pRecordWidget->AdjustWebcamToolBar(m_pWebcamPreview->Panel()->geometry());
}

void ScreenRecordPanel::SlotWebcamRecordDuration(int seconds)
{
    if (m_nScreenMode == ModeScreen && !CSettingManager::getInstance()->IsScreenOn() && m_pRecordWidget)
        m_pRecordWidget->SetRecordDuration(seconds);
}

bool ScreenRecordPanel::TestWebcam(bool bRecord)
{
    WebcamSetting dialog(bRecord, window());
    connect(&dialog, &WebcamSetting::SignalScreenShotFinished, this, &ScreenRecordPanel::SignalAddImageItem);
    dialog.InitRecordManager(bRecord, m_pRecordManager);
    dialog.ShowMask(window());
    return dialog.exec() == QDialog::Accepted;
}

void ScreenRecordPanel::SlotMenuWebcamTriggered(QAction* action)
{
    if (!action)
        return;
    if (action == m_pWebcamMenu->NoneAction()) {
        // The webcam goes off and its preview with it.
        m_pWebcamMenu->ShowNone();
        CSettingManager::getInstance()->SwitchWebcamOn(false);
        ui.button_webcam->setChecked(true);
        ui.button_test_webcam->hide();
        SwitchWebcamOff();
        return;
    }
    if (!CDeviceMenu::IsDevice(action))
        return;
    // Choosing a camera by hand is the user's yes to it.
    if (!CameraConsent::AllowByHand()) {
        emit SignalPopupAuthorize();
        ui.button_webcam->setChecked(true);
        m_pWebcamMenu->ShowNone();
        return;
    }
    const QMap<QString, QVariant> camera = action->data().toMap();
    m_pWebcamMenu->ShowDevice(camera);
    if (m_pRecordManager)
        m_pRecordManager->SelectWebcam(camera);
    CSettingManager::getInstance()->SwitchWebcamOn(true);
    ui.button_webcam->setChecked(false);
    SwitchWebcamSample();
}

void ScreenRecordPanel::SwitchWebcamSample()
{
    if (m_pWebcamPreview)
        m_pWebcamPreview->Restart();
}

void ScreenRecordPanel::SlotSampleWebcamError(int code)
{
    // Every page hears the one engine: only the page whose recording runs
    // answers, or an idle page would take the one tip of the second.
    if (code != kDeviceLostCode || !m_pRecordManager || !m_pRecordWidget ||
        m_pRecordManager->m_nState == MediaManager::kStateIdle)
        return;
    PXBase::LoggerObject::error(QStringLiteral("Webcam stopped delivering frames:%1").arg(code).toUtf8().constData());
    SwitchWebcamOff();
    m_pRecordManager->SelectWebcam(QMap<QString, QVariant>());
    UpdateWebcamInfo();
    // One tip for all pages while the last is less than a second old: a
    // camera that fails keeps failing on every retry of the engine.
    static bool s_bTip = false;
    if (s_bTip)
        return;
    const bool webcamOnly = m_nScreenMode == ModeScreen && !CSettingManager::getInstance()->IsScreenOn();
    if (webcamOnly && !m_bSchedule)
        return;
    s_bTip = true;
    QTimer::singleShot(kCameraTipIntervalMs, []() { s_bTip = false; });
    if (!m_pRecordWidget->isVisible())
        return;
    // Over the top of the recorded region (of its screen for none).
    const QRect screen = PXBase::CPublicFunction::GetScreenGeometry(m_nRecordScreen, false);
    const QRect anchor =
        m_pRecordWidget->GetRECRegion().isValid() ? m_pRecordWidget->GetGlobalRECRegion() : screen;
    const QString text = QObject::tr(WebcamPreview::kSampleFailedText);
    m_pRecordWidget->PopupError(anchor, text);
    emit SignalCameraTipShown(text);
}

void ScreenRecordPanel::SlotSelectAreaSnapper()
{
    if (!PXBase::CPublicFunction::IsScreenRecordAuthorized()) {
        emit SignalPopupAuthorize();
        return;
    }
    SendUsage("Take_Screenshot");
    m_pSelectArea->hide();
    // The overlay must be off the screen before the screen is grabbed.
    QTimer::singleShot(kSnapperDelayMs, this, [this]() {
        if (!m_pSelectArea)
            return;
        const QString path = m_pSelectArea->TakeScreenShot();
        m_pSelectArea->show();
        KeepMainWindowAbove(true);
        if (!path.isEmpty())
            emit SignalAddImageItem(path);
    });
}
