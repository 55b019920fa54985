/*
 * Runs a camera preview from opening the camera to closing its window. Start and Restart store
 * their request in m_pending and open the camera asynchronously; SlotSampleStarted takes the
 * request up when the result comes. StartRecordWebcam instead starts the engine directly and shows
 * the window at once. Both starts pass through InitWebCam, which creates and connects the window,
 * and then ShowWindow, which places it. Frames go straight from the engine's signal to m_holder,
 * while the effect slots pass the user's choices to the engine and the stored settings.
 */
#include "webcam/preview/WebcamPreview.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <utility>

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
// The window is built this long after the camera began to open: a turn of
// the event loop of its own (a 0 ms timer would run in the same pass).
constexpr int kBuildDelayMs = 1;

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
    if (m_pRecordManager)
        connect(m_pRecordManager, &MediaManager::SignalSampleWebcamStarted, this, &WebcamPreview::SlotSampleStarted);
}

WebcamPreview::~WebcamPreview()
{
    End();
    // The spare was never given to m_holder, so End does not delete it. Once InitWebCam hands it
    // over, this pointer is null and the delete does nothing.
    delete m_pSparePanel;
}

void WebcamPreview::PrepareSpare()
{
    if (!m_pSparePanel)
        m_pSparePanel = new WebcamPanel(true);
}

// Needs a non-null m_pRecordManager, which the callers here check first. The three camera entries
// are written after the stored options, so they replace entries with the same keys. A 1280 x 720
// camera gives rec_rect (0, 0, 1280 x 720).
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
    // Starting from a fresh Pending clears a restart flag left by an earlier request. m_bPending
    // is set before the camera is asked to open, because SlotSampleStarted ignores a result while
    // the flag is false.
    m_pending = Pending();
    m_pending.bCenter = bCenter;
    m_pending.bOnTop = bOnTop;
    m_pending.bTip = bTip;
    m_pending.region = region;
    m_pending.screen = screen;
    m_pending.options = PreviewOptions();
    m_bPending = true;
    m_pRecordManager->StartSampleWebcamAsync(m_pending.options);
    // The window is built while the camera opens, in a turn of its own.
    QTimer::singleShot(kBuildDelayMs, Qt::PreciseTimer, this, [this]() {
        // By now the camera may have answered, in which case SlotSampleStarted has dealt with the
        // window, or End may have dropped the start. A restart already has its window.
        if (m_bPending && !m_pending.restart)
            InitWebCam(m_pending.bOnTop);
    });
    return 0;
}

void WebcamPreview::SlotSampleStarted(int code, QSize frame)
{
    // End clears the flag, so a result that arrives after it is ignored and opens no window.
    if (!m_bPending)
        return;
    m_bPending = false;
    // A copy, because code run from here, such as a listener of SignalStarted, may begin another
    // request and overwrite m_pending.
    const Pending pending = m_pending;
    WebcamPanel* panel = m_holder.Panel();
    if (code != 0) {
        PXBase::LoggerObject::info(QStringLiteral("Sample Webcam Failed:%1").arg(code).toUtf8().constData());
        // A camera switched to that fails leaves the window without a picture.
        if (pending.restart)
            return;
        // The timer in Start may have built the window while the camera was opening. It was never
        // shown, and it goes before the user is told.
        if (panel) {
            disconnect(m_frames);
            m_holder.Reset();
        }
        if (pending.bTip)
            PXMessageBox::informationEx(m_pTipParent, QString(), QObject::tr(kSampleFailedText), QMessageBox::Ok, 380);
        emit SignalStarted(code);
        return;
    }
    if (pending.restart) {
        if (!panel)
            return;
        // Undoes the StopDrawYUVData of Restart; on a failed restart this is not reached and
        // drawing stays stopped.
        panel->StartDrawYUVData();
        panel->SetPanelMinimumSize(frame);
        // Fits the frame into the square at its own ratio, also enlarging small ones: 1280 x 720
        // asks for 600 x 337, and 320 x 240 for 600 x 450.
        panel->resize(frame.scaled(WebcamPanel::kCentredMaxSide, WebcamPanel::kCentredMaxSide, Qt::KeepAspectRatio));
        return;
    }
    // Returns at once when the timer has already built the window; otherwise the camera was
    // quicker and it is built here.
    InitWebCam(pending.bOnTop);
    ShowWindow(pending.options, frame, pending.bCenter, pending.region, pending.screen, true);
}

int WebcamPreview::StartRecordWebcam(const QString& outputName, int screen)
{
    if (!m_pRecordManager)
        return -1;
    QMap<QString, QVariant> options = PreviewOptions();
    options[QStringLiteral("output_name")] = outputName;
    QSize frame(-1, -1);
    // Recording starts only if the initialisation returned 0, so ret holds the code of the first
    // step that failed. The window is created after both, which is why a failure has none to
    // remove.
    int ret = m_pRecordManager->InitRecordWebcam(options, frame);
    if (ret == 0)
        ret = m_pRecordManager->StartRecordWebcam();
    if (ret != 0) {
        PXBase::LoggerObject::info(QStringLiteral("Record Webcam Failed:%1").arg(ret).toUtf8().constData());
        return ret;
    }
    InitWebCam(false);
    m_holder.Panel()->EnableToolbar(false);
    ShowWindow(options, frame, true, QRect(), screen, false);
    return 0;
}

int WebcamPreview::Restart()
{
    WebcamPanel* panel = m_holder.Panel();
    if (!panel || !m_pRecordManager)
        return -1;
    // Drawing stops before sampling does, and the window itself stays in m_holder. The options are
    // then read again, so they name the camera selected now.
    panel->StopDrawYUVData();
    m_pRecordManager->StopSampleWebcam();
    m_pending = Pending();
    m_pending.restart = true;
    m_pending.options = PreviewOptions();
    m_bPending = true;
    m_pRecordManager->StartSampleWebcamAsync(m_pending.options);
    return 0;
}

// Needs a window in m_holder, so InitWebCam comes first. Size limits, position and effect codes
// are set while a new window is still hidden, so it first appears in its final place.
void WebcamPreview::ShowWindow(const QMap<QString, QVariant>& options, const QSize& frame, bool bCenter,
                               const QRect& region, int screen, bool showAtFirstPicture)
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
        // Half the primary screen, rounded up: 1920 x 1080 allows 960 x 540, and an odd width of
        // 1367 allows 684.
        panel->SetPanelMaximumSize(QSize((full.width() + 1) / 2, (full.height() + 1) / 2));
    }
    if (!showAtFirstPicture) {
        panel->show();
        Report(options);
        return;
    }
    // Mapping the window and its first paint come in a turn of their own,
    // with a picture to show.
    m_holder.ShowAtFirstFrame([this, panel, options]() {
        if (panel != m_holder.Panel())
            return;
        panel->show();
        Report(options);
        emit SignalStarted(0);
    });
}

void WebcamPreview::Report(const QMap<QString, QVariant>& options)
{
    const int recognize = options.value(QStringLiteral("recognize_code")).toInt();
    if (recognize == 2)
        report("Green_Screen_Recog");
    else if (recognize == 1)
        report("AI_Recog");
    // A background counts only with recognition on: code 2 with a path sends two events, code 0
    // with a path sends none.
    if (!options.value(QStringLiteral("background_path")).toString().isEmpty() && recognize != 0)
        report("Webcam_Background");
}

void WebcamPreview::InitWebCam(bool bOnTop)
{
    // Makes repeated calls harmless: an existing window is kept as it is, whatever bOnTop says,
    // and its signals are not connected twice.
    if (m_holder.Panel())
        return;
    WebcamPanel* panel = nullptr;
    // The spare was built as a kept-on-top window, so it serves only such a start. The exchange
    // empties m_pSparePanel, which passes ownership on and lets PrepareSpare build another.
    if (bOnTop && m_pSparePanel)
        panel = std::exchange(m_pSparePanel, nullptr);
    else
        panel = new WebcamPanel(bOnTop);
    panel->InitSetting(CSettingManager::getInstance()->m_webcamMap);
    connect(panel, &WebcamPanel::SignalScreenShotFinished, this, &WebcamPreview::SignalAddImageItem);
    // Queued because End deletes the panel that emits this signal; a direct call would destroy it
    // in the middle of its own emission.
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
    // Direct, so Draw runs on the emitting thread during the emission. A queued call would carry
    // only the raw pointers, whose buffers might be gone by the time it ran.
    m_frames = connect(m_pRecordManager, &MediaManager::SignalWebcamYUVData, this,
                       [holder](const uint8_t* d, const uint8_t* m, int s, int w, int h, int t) {
                           holder->Draw(d, m, s, w, h, t);
                       },
                       Qt::DirectConnection);
    // This connection belongs to the preview and outlasts each window. Without the unique flag, a
    // third window would make one camera error call the slot three times.
    connect(m_pRecordManager, &MediaManager::SignalSampleWebcamError, this, &WebcamPreview::SlotSampleWebcamError,
            Qt::UniqueConnection);
}

void WebcamPreview::End()
{
    // A start still waiting for its camera ends with it.
    const bool pending = m_bPending;
    m_bPending = false;
    if (!m_holder.Panel()) {
        if (pending && m_pRecordManager)
            m_pRecordManager->StopSampleWebcam();
        return;
    }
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
    // Switching off changes only Recognize_Switch. The stored Recognize method is left alone, so
    // that SlotSelectBk can turn the same one on again.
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
    // Read before the switch is stored as on below; read later, it could no longer tell that this
    // choice is what turned recognition on.
    const bool wasOn = settings->m_webcamMap.value(QStringLiteral("Recognize_Switch")).toBool();
    m_pRecordManager->SetWebcamRecognize(code);
    m_pRecordManager->SetWebcamBackground(path);
    settings->SetWebcamSetting(QStringLiteral("Background"), path);
    settings->SetWebcamSetting(QStringLiteral("Recognize_Switch"), true);
    if (!wasOn && m_holder.Panel())
        m_holder.Panel()->SetRecognize(code);
    if (!wasOn)
        emit SignalRecognizeSwitchedOn(code);
    // The panel is fetched again because a listener of SignalRecognizeSwitchedOn may have ended
    // the preview. An empty path still leaves recognition on, but sends no event and shows no tip.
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
