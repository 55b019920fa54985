#include "webcam/preview/WebcamPreview.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "CGaReportManager.h"
#include "LoggerObject.h"
#include "PXMessageBox.h"
#include "common/error_define.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "webcam/panel/WebcamPanel.h"
#include "webcam/setting/WebcamSetting.h"

const char* const WebcamPreview::kSampleFailedText =
    QT_TRANSLATE_NOOP("QObject", "Your webcam might be occupied by other programs or has been disconnected.");

namespace {
void report(const char* event)
{
    PXBase::CGaReportManager::getInstance()->SendGaReport(QLatin1String(event), QString(), false);
}
} // namespace

WebcamPreview::WebcamPreview(RecordManager* manager, QWidget* tipParent, QObject* parent)
    : QObject(parent)
    , m_pRecordManager(manager)
    , m_pTipParent(tipParent)
{
}

WebcamPreview::~WebcamPreview()
{
    End();
}

QMap<QString, QVariant> WebcamPreview::PreviewOptions() const
{
    QMap<QString, QVariant> options;
    CSettingManager::getInstance()->GetVideoRecordOption(options);
    const QString name = m_pRecordManager->m_mapWebcam.value(QStringLiteral("name")).toString();
    options[QStringLiteral("rec_rect")] = QRect(QPoint(0, 0), m_pRecordManager->GetSelectedWebcamResolution(name));
    options[QStringLiteral("frame_rate")] = m_pRecordManager->GetWebcamFrameRate(name);
    options[QStringLiteral("input_name")] = name;
    return options;
}

int WebcamPreview::Start(bool bCenter, bool bOnTop, bool bTip, const QRect& region, int screen)
{
    if (!m_pRecordManager)
        return -1;
    // No camera chosen (none connected): nothing to show, nothing to tell.
    if (m_pRecordManager->m_mapWebcam.value(QStringLiteral("name")).toString().isEmpty()) {
        PXBase::LoggerObject::info("Sample Webcam skipped: no camera selected");
        return -1;
    }
    const QMap<QString, QVariant> options = PreviewOptions();
    QSize frame(-1, -1);
    const int ret = m_pRecordManager->StartSampleWebcam(options, frame);
    if (ret != 0) {
        PXBase::LoggerObject::info(QStringLiteral("Sample Webcam Failed:%1").arg(ret).toUtf8().constData());
        if (bTip)
            PXMessageBox::informationEx(m_pTipParent, QString(), QObject::tr(kSampleFailedText), QMessageBox::Ok, 380);
        return ret;
    }
    InitWebCam(bOnTop);
    ShowWindow(options, frame, bCenter, region, screen);
    return 0;
}

int WebcamPreview::StartRecordWebcam(const QString& outputName, int screen)
{
    if (!m_pRecordManager)
        return -1;
    QMap<QString, QVariant> options = PreviewOptions();
    options[QStringLiteral("output_name")] = outputName;
    QSize frame(-1, -1);
    int ret = m_pRecordManager->InitRecordWebcam(options, frame);
    if (ret == 0)
        ret = m_pRecordManager->StartRecordWebcam();
    if (ret != 0) {
        PXBase::LoggerObject::info(QStringLiteral("Record Webcam Failed:%1").arg(ret).toUtf8().constData());
        return ret;
    }
    InitWebCam(false);
    m_holder.Panel()->EnableToolbar(false);
    ShowWindow(options, frame, true, QRect(), screen);
    return 0;
}

int WebcamPreview::Restart()
{
    WebcamPanel* panel = m_holder.Panel();
    if (!panel || !m_pRecordManager)
        return -1;
    panel->StopDrawYUVData();
    m_pRecordManager->StopSampleWebcam();
    QSize frame(-1, -1);
    const int ret = m_pRecordManager->StartSampleWebcam(PreviewOptions(), frame);
    if (ret != 0) {
        PXBase::LoggerObject::info(QStringLiteral("Sample Webcam Failed:%1").arg(ret).toUtf8().constData());
        return ret;
    }
    panel->StartDrawYUVData();
    panel->SetPanelMinimumSize(frame);
    panel->resize(frame.scaled(WebcamPanel::kCentredMaxSide, WebcamPanel::kCentredMaxSide, Qt::KeepAspectRatio));
    return 0;
}

void WebcamPreview::ShowWindow(const QMap<QString, QVariant>& options, const QSize& frame, bool bCenter,
                               const QRect& region, int screen)
{
    WebcamPanel* panel = m_holder.Panel();
    const int recognize = options.value(QStringLiteral("recognize_code")).toInt();
    const QString background = options.value(QStringLiteral("background_path")).toString();
    panel->StartDrawYUVData();
    panel->SetRecognizeCode(recognize);
    panel->SetShapeCode(options.value(QStringLiteral("shape_code")).toInt());
    panel->SetBkImage(background);
    panel->SetPanelMinimumSize(frame);
    const QRect place = WebcamPanel::PlacePreview(bCenter, frame, region, screen,
                                                  CSettingManager::getInstance()->GetWebcamLocation());
    panel->move(place.topLeft());
    panel->resize(place.size());
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        const QSize full = primary->size();
        panel->SetPanelMaximumSize(QSize((full.width() + 1) / 2, (full.height() + 1) / 2));
    }
    panel->show();
    if (recognize == 2)
        report("Green_Screen_Recog");
    else if (recognize == 1)
        report("AI_Recog");
    if (!background.isEmpty() && recognize != 0)
        report("Webcam_Background");
}

void WebcamPreview::InitWebCam(bool bOnTop)
{
    if (m_holder.Panel())
        return;
    auto* panel = new WebcamPanel(bOnTop);
    panel->InitSetting(CSettingManager::getInstance()->m_webcamMap);
    connect(panel, &WebcamPanel::SignalScreenShotFinished, this, &WebcamPreview::SignalAddImageItem);
    connect(panel, &WebcamPanel::SignalClickedClose, this, [this] {
        End();
        emit SignalEnded();
    }, Qt::QueuedConnection);
    connect(panel, &WebcamPanel::SignalShapeChanged, this, &WebcamPreview::SlotShapeChanged);
    connect(panel, &WebcamPanel::SignalFlipChanged, this, &WebcamPreview::SlotFlipChanged);
    connect(panel, &WebcamPanel::SignalRecognizeChanged, this, &WebcamPreview::SlotRecognizeChanged);
    connect(panel, &WebcamPanel::SignalSelectBk, this, &WebcamPreview::SlotSelectBk);
    connect(panel, &WebcamPanel::SignalClickedBk, panel, [panel] {
        // Hidden and shown again: brought to the front above the picker's
        // neighbours before the picker opens under its toolbar.
        panel->hide();
        panel->show();
        panel->PopupSelectBox();
    });
    connect(panel, &RatioWidget::SignalWindowMoved, this, &WebcamPreview::SignalWindowMoved);
    connect(panel, &WebcamPanel::SignalActivateWindow, this, &WebcamPreview::SignalActivateWindow);
    m_holder.Reset(panel);
    WebcamPanelHolder* holder = &m_holder;
    m_frames = connect(m_pRecordManager, &MediaManager::SignalWebcamYUVData, this,
                       [holder](const uint8_t* d, const uint8_t* m, int s, int w, int h, int t) {
                           holder->Draw(d, m, s, w, h, t);
                       },
                       Qt::DirectConnection);
    connect(m_pRecordManager, &MediaManager::SignalSampleWebcamError, this, &WebcamPreview::SlotSampleWebcamError,
            Qt::UniqueConnection);
}

void WebcamPreview::End()
{
    if (!m_holder.Panel())
        return;
    disconnect(m_frames);
    m_holder.Reset();
    if (m_pRecordManager)
        m_pRecordManager->StopSampleWebcam();
}

void WebcamPreview::SlotSampleWebcamError(int code)
{
    // Only a camera that stopped delivering ends the window; the engine
    // goes on after its other reports.
    if (!m_holder.Panel() || code != am::AE_FFMPEG_READ_FRAME_FAILED)
        return;
    End();
    emit SignalEnded();
}

void WebcamPreview::SlotShapeChanged(int code)
{
    m_pRecordManager->SetWebcamShape(code);
    if (WebcamPanel* panel = m_holder.Panel())
        panel->SetShapeCode(code);
    CSettingManager::getInstance()->SetWebcamSetting(QStringLiteral("Shape"), code);
}

void WebcamPreview::SlotFlipChanged(int code)
{
    m_pRecordManager->SetWebcamFlip(code);
    CSettingManager::getInstance()->SetWebcamSetting(QStringLiteral("Flip"), code);
}

void WebcamPreview::SlotRecognizeChanged(int code)
{
    CSettingManager* settings = CSettingManager::getInstance();
    WebcamPanel* panel = m_holder.Panel();
    if (code == 0) {
        m_pRecordManager->SetWebcamRecognize(0);
        if (panel)
            panel->SetRecognizeCode(0);
        settings->SetWebcamSetting(QStringLiteral("Recognize_Switch"), false);
        return;
    }
    if (code == 2) {
        report("Green_Screen_Recog");
    } else if (code == 1) {
        report("AI_Recog");
    }
    settings->SetWebcamSetting(QStringLiteral("Recognize"), code);
    settings->SetWebcamSetting(QStringLiteral("Recognize_Switch"), true);
    if (code == 1)
        WebcamSetting::PopupAiTips(panel, true);
    m_pRecordManager->SetWebcamRecognize(code);
    if (panel)
        panel->SetRecognizeCode(code);
}

void WebcamPreview::SlotSelectBk(QString path)
{
    CSettingManager* settings = CSettingManager::getInstance();
    const int code = settings->m_webcamMap.value(QStringLiteral("Recognize")).toInt();
    const bool wasOn = settings->m_webcamMap.value(QStringLiteral("Recognize_Switch")).toBool();
    m_pRecordManager->SetWebcamRecognize(code);
    m_pRecordManager->SetWebcamBackground(path);
    settings->SetWebcamSetting(QStringLiteral("Background"), path);
    settings->SetWebcamSetting(QStringLiteral("Recognize_Switch"), true);
    if (!wasOn && m_holder.Panel())
        m_holder.Panel()->SetRecognize(code);
    if (!wasOn)
        emit SignalRecognizeSwitchedOn(code);
    if (WebcamPanel* panel = m_holder.Panel()) {
        panel->SetRecognizeCode(code);
        panel->SetBkImage(path);
        if (!path.isEmpty()) {
            report("Webcam_Background");
            if (code == 1)
                WebcamSetting::PopupAiTips(panel, true);
        }
    }
}
