/*
 * Runs the webcam dialog: it lists the cameras, samples the chosen one into a live preview and
 * stores the choices when the user commits. The constructor restores the saved values, then
 * InitRecordManager attaches the engine and schedules the first sample; from there frames arrive
 * in SlotDrawYUVData. A change of camera or size stops the sample and starts a new one after a
 * delay, while shape, flip and background go straight to the engine so the preview shows them at
 * once. ApplySetting is the step that saves, reached from Apply and from REC. The preview pointer
 * is shared with the code that delivers frames, so it is read and changed under m_mutex.
 */
#include "webcam/setting/WebcamSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>

#include "CGifButton.h"
#include "CPublicFunction.h"
#include "ConfigManager.h"
#include "LoggerObject.h"
#include "PXMessageBox.h"
#include "authorize/CameraConsent.h"
#include "engine/MediaManager.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "shell/mainview/MainView.h"
#include "webcam/YuvWidgetMac.h"
#include "webcam/background/BackgroundSelectBox.h"
#include "webcam/guide/WebcamGuidBox.h"
#include "webcam/setting/CMyComboBox.h"

namespace {
// Indices into stack_webcam, in the order in which setupUi adds the pages.
enum Page { PageLive = 0, PageFailed = 1, PageNone = 2 };
// Centre of the preview area; 247 keeps the picture's odd pixel on the left.
constexpr int kPreviewCentreX = 247;
// Half of kPreviewHeight.
constexpr int kPreviewCentreY = 128;
constexpr int kScreenshotReshowMs = 500;
// How long the retry animation still runs after the attempt has ended, so it is visible even when
// the answer comes at once.
constexpr int kRetryAnimationMs = 1000;
constexpr int kAiBoxWidth = 380;

// Used both to fill the list and to find an entry in it again, so the two always agree: 1280 by
// 720 gives "1280x720".
QString resolutionText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}
} // namespace

// The order matters: InitSetting finds buttons by the ids that InitView assigns, and it runs
// before InitConnect so that restoring saved values triggers no slot and therefore no engine call
// or message.
WebcamSetting::WebcamSetting(bool bRecord, QWidget* parent)
    : PXDialog(parent)
{
    ui.setupUi(bRecord, this);
    InitView();
    InitSetting();
    InitConnect();
}

// The preview goes first. A frame that still arrives while sampling is being stopped finds no view
// and is dropped.
WebcamSetting::~WebcamSetting()
{
    StopDrawYUVData();
    if (m_pRecordManager) {
        m_pRecordManager->StopSampleWebcam();
        disconnect(m_pRecordManager, &MediaManager::SignalWebcamYUVData, this, nullptr);
    }
}

void WebcamSetting::InitView()
{
    // The ids are the stored values and also the indices into m_listPosition, so buttons and names
    // must keep the same order: id 2 is "Bottom Left".
    m_posGroup.addButton(ui.button_lt, 0);
    m_posGroup.addButton(ui.button_rt, 1);
    m_posGroup.addButton(ui.button_lb, 2);
    m_posGroup.addButton(ui.button_rb, 3);
    m_posGroup.setExclusive(true);
    m_listPosition = QStringList{QObject::tr("Top Left"), QObject::tr("Top Right"), QObject::tr("Bottom Left"), QObject::tr("Bottom Right")};
    m_shapeGroup.addButton(ui.button_rect, 0);
    m_shapeGroup.addButton(ui.button_circle, 1);
    m_shapeGroup.setExclusive(true);
    // These ids are the page indices of stack_page.
    m_tabGroup.addButton(ui.button_general, 0);
    m_tabGroup.addButton(ui.button_bkg, 1);
    m_tabGroup.setExclusive(true);
}

// Puts the saved values into the controls. It works on a copy of the settings, and nothing is
// written back before ApplySetting.
void WebcamSetting::InitSetting()
{
    const QMap<QString, QVariant> map = CSettingManager::getInstance()->m_webcamMap;
    const int position = map.value(QStringLiteral("Position")).toInt();
    // A stored number outside 0 to 3 has no button; the label then shows the bare word without a
    // corner.
    if (QAbstractButton* button = m_posGroup.button(position)) {
        button->setChecked(true);
        ui.label_position->setText(QStringLiteral("%1 (%2)").arg(QObject::tr("Position"), m_listPosition.at(position)));
    } else {
        ui.label_position->setText(QObject::tr("Position"));
    }
    if (QAbstractButton* button = m_shapeGroup.button(map.value(QStringLiteral("Shape")).toInt()))
        button->setChecked(true);
    const int flip = map.value(QStringLiteral("Flip")).toInt();
    // Reverses GetFlipCode: 1 is horizontal, 0 vertical, -1 both, and 2 leaves both buttons off.
    ui.button_flipx->setChecked(flip == 1 || flip == -1);
    ui.button_flipy->setChecked(flip == 0 || flip == -1);
    const bool green = map.value(QStringLiteral("Recognize")).toInt() == 2;
    // Matting chosen where it cannot run matts nothing: the switch shows
    // what runs, and is stored so by Apply.
    const bool on = map.value(QStringLiteral("Recognize_Switch")).toBool()
        && (green || MediaManager::IsPersonMattingAvailable());
    ui.chk_switch->setChecked(on);
    SetBackgroundEnable(on);
    // AI is the default method and is checked even where matting cannot run, which is harmless
    // while the switch is off: switching on tests it again. Checking the green radio afterwards
    // releases this one.
    ui.radio_ai->setChecked(true);
    if (green)
        ui.radio_green->setChecked(true);
    ui.select_box->SelectBk(map.value(QStringLiteral("Background")).toString());
}

// The connections are made by name and resolved at run time, so a renamed slot or signal still
// compiles and only gives a warning when the dialog opens.
void WebcamSetting::InitConnect()
{
    connect(&m_tabGroup, SIGNAL(buttonToggled(QAbstractButton*, bool)), this,
            SLOT(SlotTabChanged(QAbstractButton*, bool)));
    connect(&m_posGroup, SIGNAL(buttonToggled(QAbstractButton*, bool)), this,
            SLOT(SlotPosToggled(QAbstractButton*, bool)));
    connect(&m_shapeGroup, SIGNAL(buttonToggled(QAbstractButton*, bool)), this,
            SLOT(SlotShapeToggled(QAbstractButton*, bool)));
    connect(ui.button_flipx, SIGNAL(toggled(bool)), this, SLOT(SlotFlipChanged()));
    connect(ui.button_flipy, SIGNAL(toggled(bool)), this, SLOT(SlotFlipChanged()));
    // One radio is enough: the two exclude each other, so the AI radio going off means that the
    // green screen was chosen.
    connect(ui.radio_ai, SIGNAL(toggled(bool)), this, SLOT(SlotAiToggled(bool)));
    // Bound to the click and not to the toggle, so setting the switch from code does not run the
    // slot.
    connect(ui.chk_switch, SIGNAL(clicked()), this, SLOT(SlotClickedSwitch()));
    connect(ui.select_box, SIGNAL(SignalSelectBk(QString)), this, SLOT(SlotSelectBk(QString)));
    connect(ui.button_use, SIGNAL(clicked()), this, SLOT(SlotClickedUsed()));
    // This signal also fires when code changes the list, which is why the methods that refill the
    // lists block signals while they work.
    connect(ui.combo_webcam, SIGNAL(currentIndexChanged(int)), this, SLOT(SlotWebcamChanged(int)));
    connect(ui.combo_webcam, SIGNAL(aboutToShowPopup()), this, SLOT(SlotWebcamAboutToShowPopup()));
    connect(ui.combo_resolution, SIGNAL(currentIndexChanged(int)), this, SLOT(SlotResolutionChanged(int)));
    connect(ui.combo_speaker, SIGNAL(currentIndexChanged(int)), this, SLOT(SlotSpkChanged(int)));
    connect(ui.combo_speaker, SIGNAL(aboutToShowPopup()), this, SLOT(SlotSpkAboutToShowPopup()));
    connect(ui.combo_micro, SIGNAL(currentIndexChanged(int)), this, SLOT(SlotMicroChanged(int)));
    connect(ui.combo_micro, SIGNAL(aboutToShowPopup()), this, SLOT(SlotMicroAboutToShowPopup()));
    connect(ui.button_retry, SIGNAL(clicked()), this, SLOT(SlotClickedRetry()));
    connect(ui.button_refresh, SIGNAL(clicked()), this, SLOT(SlotClickedRefresh()));
    connect(ui.button_screenshot, SIGNAL(clicked()), this, SLOT(SlotClickedScreenshot()));
    connect(ui.button_ok, SIGNAL(clicked()), this, SLOT(SlotClickedApply()));
    connect(ui.rec_button, SIGNAL(clicked()), this, SLOT(SlotClickedREC()));
    connect(ui.button_cancel, SIGNAL(clicked()), this, SLOT(reject()));
}

// Attaches the engine and starts the preview. Without a manager it stops after storing the
// pointer: no list is filled and no sampling starts.
void WebcamSetting::InitRecordManager(bool bRecord, RecordManager* manager)
{
    m_pRecordManager = manager;
    if (!manager)
        return;
    // Runs the slot directly in the thread that emits, while the frame buffers are still being
    // passed, so no copy is needed. The slot must therefore take m_mutex before it uses the view.
    connect(manager, &MediaManager::SignalWebcamYUVData, this, &WebcamSetting::SlotDrawYUVData,
            Qt::DirectConnection);
    connect(manager, &MediaManager::SignalSampleWebcamError, this, &WebcamSetting::SlotSampleWebcamError,
            Qt::DirectConnection);
    // Taken over before the list is filled, because UpdateWebcamInfo tries to keep exactly this
    // camera.
    m_mapWebcam = manager->m_mapWebcam;
    UpdateWebcamInfo(true);
    // A disabled camera list is this class's sign for "no camera"; UpdateWebcamInfo sets it.
    if (!ui.combo_webcam->isEnabled())
        ShowNoCamera();
    else
        QTimer::singleShot(kRestartDelayMs, this, &WebcamSetting::SlotStartSampleWebcam);
    // The sound lists exist for recording only. Devices and on flags are read first, as the update
    // methods choose the selected row from them.
    if (bRecord) {
        m_mapSpeaker = manager->m_mapSpeaker;
        m_bSpeakerOn = CSettingManager::getInstance()->IsSpeakerOn();
        m_mapMicro = manager->m_mapMicro;
        m_bMicroOn = CSettingManager::getInstance()->IsMicroOn();
        UpdateMicroInfo();
        UpdateSpeakerInfo();
    }
}

int WebcamSetting::GetShapeCode() const
{
    return m_shapeGroup.checkedId();
}

// Packs the two buttons into one number: both -1, horizontal alone 1, vertical alone 0, neither 2.
// Zero is a real flip here, so it must not be read as "off".
int WebcamSetting::GetFlipCode() const
{
    const bool x = ui.button_flipx->isChecked();
    const bool y = ui.button_flipy->isChecked();
    if (x && y)
        return -1;
    if (x)
        return 1;
    if (y)
        return 0;
    return 2;
}

QString WebcamSetting::GetBkPath() const
{
    return ui.select_box->GetBkPath();
}

// Gives 0 for off, 1 for AI and 2 for the green screen. The settings store switch and method
// apart, so the method survives while the switch is off.
int WebcamSetting::GetRecCode() const
{
    if (!ui.chk_switch->isChecked())
        return 0;
    return ui.radio_ai->isChecked() ? 1 : 2;
}

// Refills the camera list and keeps the remembered camera if its name is still there. Returns true
// only in that case; false means either that another camera took its place or that there is none,
// and the enabled state of the list tells the two apart. With "B" remembered, A and C present and
// C the default, C is selected and the result is false.
bool WebcamSetting::UpdateWebcamInfo(bool bResolution)
{
    bool found = false;
    QComboBox* combo = ui.combo_webcam;
    // Clearing and filling change the current index, which would otherwise run SlotWebcamChanged
    // and restart the sample.
    combo->blockSignals(true);
    combo->clear();
    m_sizeResolution = QSize(0, 0);
    QList<QMap<QString, QVariant> > cameras;
    QMap<QString, QVariant> def;
    if (m_pRecordManager)
        m_pRecordManager->GetWebcamDevices(cameras, def);
    // Each entry carries its whole device map, from which SlotWebcamChanged takes the chosen
    // camera.
    for (const auto& camera : cameras)
        combo->addItem(camera.value(QStringLiteral("name")).toString(), QVariant(camera));
    if (!cameras.isEmpty()) {
        const QString name = m_mapWebcam.value(QStringLiteral("name")).toString();
        if (!m_mapWebcam.isEmpty()) {
            for (const auto& camera : cameras) {
                if (camera.value(QStringLiteral("name")).toString() == name) {
                    // The match is by name alone; the map just read replaces the remembered one,
                    // so its other values are current.
                    m_mapWebcam = camera;
                    found = true;
                    break;
                }
            }
        }
        if (!found)
            m_mapWebcam = def.isEmpty() ? cameras.first() : def;
        // A name that is not in the list gives -1, which would leave nothing selected; the first
        // row is used instead.
        combo->setCurrentIndex(qMax(0, combo->findText(m_mapWebcam.value(QStringLiteral("name")).toString())));
        combo->setEnabled(true);
    } else {
        m_mapWebcam.clear();
        combo->addItem(QObject::tr("None"));
        combo->setCurrentIndex(0);
        combo->setEnabled(false);
    }
    combo->blockSignals(false);
    if (bResolution)
        UpdateWebcamResolution();
    return found;
}

// Loads the sizes of the current camera and selects the one the engine remembers for it. Without a
// camera or an engine the list stays as it was.
void WebcamSetting::UpdateWebcamResolution()
{
    if (m_mapWebcam.isEmpty() || !m_pRecordManager)
        return;
    QComboBox* combo = ui.combo_resolution;
    // Filling must not run SlotResolutionChanged, or each refill would cause a restart of its own.
    combo->blockSignals(true);
    const QString name = m_mapWebcam.value(QStringLiteral("name")).toString();
    const QList<QSize> sizes = m_pRecordManager->GetWebcamResolutions(name);
    m_sizeResolution = m_pRecordManager->GetSelectedWebcamResolution(name);
    combo->clear();
    // The engine's list is added backwards, so its last size is the top row. For 640x480 followed
    // by 1280x720, the list starts with 1280x720.
    for (int i = sizes.size() - 1; i >= 0; --i)
        combo->addItem(resolutionText(sizes.at(i)), sizes.at(i));
    if (!sizes.isEmpty()) {
        // 0 x 0 stands for no remembered size; the engine's last entry, the top row, is taken
        // then.
        if (m_sizeResolution == QSize(0, 0))
            m_sizeResolution = sizes.last();
        combo->setCurrentIndex(qMax(0, combo->findText(resolutionText(m_sizeResolution))));
    }
    combo->blockSignals(false);
}

void WebcamSetting::UpdateMicroInfo()
{
    UpdateAudioInfo(true);
}

void WebcamSetting::UpdateSpeakerInfo()
{
    UpdateAudioInfo(false);
}

// Does the work for both sound lists. current is a reference to the member map, so choosing a
// device here changes what REC will select.
void WebcamSetting::UpdateAudioInfo(bool micro)
{
    if (!m_pRecordManager)
        return;
    QComboBox* combo = micro ? ui.combo_micro : ui.combo_speaker;
    QVariantMap& current = micro ? m_mapMicro : m_mapSpeaker;
    const bool on = micro ? m_bMicroOn : m_bSpeakerOn;
    // The earlier blocking state is kept and put back at the end, so a caller that had already
    // blocked the list stays blocked.
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    QList<QMap<QString, QVariant> > devices;
    QMap<QString, QVariant> def;
    if (micro)
        m_pRecordManager->GetMicroDevices(devices, def);
    else
        m_pRecordManager->GetSpeakerDevices(devices, def);
    for (const auto& device : devices)
        combo->addItem(device.value(QStringLiteral("name")).toString(), QVariant(device));
    // "None" must stay the last row: the change slots recognise "off" by that position. With two
    // devices the rows are 0 and 1, and "None" is row 2.
    combo->addItem(QObject::tr("None"));
    const int none = combo->count() - 1;
    // Off only selects the "None" row; the remembered device is left untouched.
    if (!on) {
        combo->setCurrentIndex(none);
    } else if (!devices.isEmpty()) {
        if (current.isEmpty())
            current = def.isEmpty() ? devices.first() : def;
        const QString name = current.value(QStringLiteral("name")).toString();
        for (const auto& device : devices) {
            if (device.value(QStringLiteral("name")).toString() == name) {
                current = device;
                break;
            }
        }
        // A remembered device that has gone stays current; the list shows
        // its first entry, as REC would keep that device.
        const int index = combo->findText(name);
        // The test against none covers a device name that matches only the closing row's text.
        // With two devices a match at row 2 therefore selects row 0.
        combo->setCurrentIndex(index >= 0 && index < none ? index : 0);
    } else {
        // Only the device is forgotten, not the on flag, so a device plugged in later is picked up
        // when the list is next opened.
        current.clear();
        combo->setCurrentIndex(none);
    }
    combo->blockSignals(blocked);
}

// Greys the controls out and nothing more: the chosen method and background stay set and the
// engine is not told.
void WebcamSetting::SetBackgroundEnable(bool enable)
{
    ui.radio_ai->setEnabled(enable);
    ui.radio_green->setEnabled(enable);
    ui.select_box->setEnabled(enable);
    ui.button_use->setEnabled(enable);
    ui.icon_tip->setEnabled(enable);
}

bool WebcamSetting::HasPreview()
{
    QMutexLocker lock(&m_mutex);
    return m_pYuvWidget != nullptr;
}

// Creates the video view unless there is one. An existing view keeps its old size, so callers that
// change the size must stop the preview first.
void WebcamSetting::StartDrawYUVData(const QSize& size)
{
    if (HasPreview())
        return;
    auto* view = new YuvWidgetMac(ui.webcam_black);
    view->m_nMaskMode = 0;
    // Fits the picture without distorting it: 1280 by 720 becomes 455 by 256.
    const QSize shown = size.scaled(UIWebcamSetting::kPreviewWidth, UIWebcamSetting::kPreviewHeight,
                                    Qt::KeepAspectRatio);
    // That picture lands at x = 247 - 227 = 20 and y = 128 - 128 = 0, which leaves 20 pixels on
    // the left and 21 on the right.
    view->move(kPreviewCentreX - shown.width() / 2, kPreviewCentreY - shown.height() / 2);
    view->resize(shown);
    view->show();
    // The new view is on top of its siblings and would cover the button.
    ui.button_screenshot->raise();
    // The pointer is published only when the view is complete, so a frame never reaches one that
    // is half set up.
    QMutexLocker lock(&m_mutex);
    m_pYuvWidget = view;
}

// Waits for a frame that is being drawn, then deletes the view under the lock. It may be called
// with no view, and later frames are dropped until a new one is created.
void WebcamSetting::StopDrawYUVData()
{
    QMutexLocker lock(&m_mutex);
    delete m_pYuvWidget;
    m_pYuvWidget = nullptr;
}

// The lock is held for the whole drawing call, so the view cannot be deleted in the middle of it.
// Frames without a preview are ignored.
void WebcamSetting::SlotDrawYUVData(const uint8_t* data, const uint8_t* mask, int, int width, int height, int)
{
    QMutexLocker lock(&m_mutex);
    if (m_pYuvWidget)
        m_pYuvWidget->slotShowYuv(const_cast<uchar*>(data), const_cast<uchar*>(mask), uint(width), uint(height));
}

// Starts sampling with the saved video options, overridden by what the controls show now. On 0 the
// live page and the view come up; on any other result the failed page is shown and the view is
// removed.
void WebcamSetting::SlotStartSampleWebcam()
{
    if (!m_pRecordManager)
        return;
    QMap<QString, QVariant> options;
    CSettingManager::getInstance()->GetVideoRecordOption(options);
    const QString name = m_mapWebcam.value(QStringLiteral("name")).toString();
    options[QStringLiteral("shape_code")] = GetShapeCode();
    options[QStringLiteral("flip_code")] = GetFlipCode();
    options[QStringLiteral("recognize_code")] = GetRecCode();
    options[QStringLiteral("background_path")] = ui.chk_switch->isChecked() ? GetBkPath() : QString();
    // The rectangle starts at the origin and has the chosen size, so the whole picture is used.
    options[QStringLiteral("rec_rect")] = QRect(QPoint(0, 0), m_sizeResolution);
    options[QStringLiteral("frame_rate")] = m_pRecordManager->GetWebcamFrameRate(name);
    options[QStringLiteral("input_name")] = name;
    QSize size(-1, -1);
    const int ret = m_pRecordManager->StartSampleWebcam(options, size);
    if (ret == 0) {
        // The preview is laid out from size, the value passed to the engine, and not from
        // m_sizeResolution.
        ui.stack_webcam->setCurrentIndex(PageLive);
        StartDrawYUVData(size);
    } else {
        PXBase::LoggerObject::info(QStringLiteral("Sample Webcam Failed:%1").arg(ret).toUtf8().constData());
        ui.stack_webcam->setCurrentIndex(PageFailed);
        StopDrawYUVData();
    }
    // Apply and REC are available only after a start that worked.
    EnableCommit(ret == 0);
    // Runs after every start, whether or not it came from the Retry button.
    QTimer::singleShot(kRetryAnimationMs, ui.button_retry, &CGifButton::StopAnimation);
}

void WebcamSetting::SlotSampleWebcamError(int)
{
    StopDrawYUVData();
    if (m_pRecordManager)
        m_pRecordManager->StopSampleWebcam();
    // Set before the camera list is checked, because that check may replace this page with the
    // no-camera page.
    ui.stack_webcam->setCurrentIndex(PageFailed);
    EnableCommit(false);
    // A camera still listed failed and stays on the failed page; one that
    // was unplugged gives way to the default camera, or to the no-camera
    // page when none is left.
    RefreshCamera(false);
}

// Sets both commit buttons; the mode decides which of them is visible.
void WebcamSetting::EnableCommit(bool enable)
{
    ui.rec_button->setEnabled(enable);
    ui.button_ok->setEnabled(enable);
}

// Changes only the page and the buttons. Stopping a running sample is up to the caller, as
// RefreshCamera does.
void WebcamSetting::ShowNoCamera()
{
    ui.stack_webcam->setCurrentIndex(PageNone);
    EnableCommit(false);
}

// The view is removed because StartDrawYUVData would keep one of the old size. The delayed start
// reads camera, size and options when it fires, so it uses the values of that moment.
void WebcamSetting::RestartSample()
{
    StopDrawYUVData();
    if (m_pRecordManager)
        m_pRecordManager->StopSampleWebcam();
    QTimer::singleShot(kRestartDelayMs, this, &WebcamSetting::SlotStartSampleWebcam);
}

// The sizes are loaded before the restart, since the new sample asks for m_sizeResolution. That
// refill is silent, so one change of camera gives one restart.
void WebcamSetting::SlotWebcamChanged(int index)
{
    m_mapWebcam = ui.combo_webcam->itemData(index).toMap();
    UpdateWebcamResolution();
    RestartSample();
}

void WebcamSetting::SlotResolutionChanged(int index)
{
    m_sizeResolution = ui.combo_resolution->itemData(index).toSize();
    RestartSample();
}

// Has three outcomes: the remembered camera is still there and nothing is restarted, another one
// replaced it and is sampled, or none is left and everything stops. After the last case the
// remembered camera is empty, so one plugged in later counts as a replacement and starts by itself
// at the next refresh.
void WebcamSetting::RefreshCamera(bool bResolution)
{
    if (UpdateWebcamInfo(bResolution))
        return;
    if (ui.combo_webcam->isEnabled()) {
        // The camera has gone: the default one took its place. Its own
        // size list is loaded so the restart never asks for 0 x 0.
        if (!bResolution)
            UpdateWebcamResolution();
        RestartSample();
    } else {
        StopDrawYUVData();
        if (m_pRecordManager)
            m_pRecordManager->StopSampleWebcam();
        ShowNoCamera();
    }
}

void WebcamSetting::SlotWebcamAboutToShowPopup()
{
    RefreshCamera(false);
}

void WebcamSetting::SlotClickedRefresh()
{
    RefreshCamera(true);
}

// Tries again even if the same camera is selected.
void WebcamSetting::SlotClickedRetry()
{
    ui.button_retry->StartAnimation();
    UpdateWebcamInfo(true);
    if (!ui.combo_webcam->isEnabled()) {
        ShowNoCamera();
        // No start follows in this branch, so the animation has to be ended here.
        QTimer::singleShot(kRetryAnimationMs, ui.button_retry, &CGifButton::StopAnimation);
        return;
    }
    // Called directly, because the silent refill sends no change signal.
    SlotWebcamChanged(ui.combo_webcam->currentIndex());
}

// The last row is "None": with three rows, index 2 switches the speaker off and empties its
// device, while 0 and 1 take the device from the entry.
void WebcamSetting::SlotSpkChanged(int index)
{
    m_bSpeakerOn = index != ui.combo_speaker->count() - 1;
    m_mapSpeaker = m_bSpeakerOn ? ui.combo_speaker->itemData(index).toMap() : QVariantMap();
}

// Uses the same last-row rule as the speaker list.
void WebcamSetting::SlotMicroChanged(int index)
{
    m_bMicroOn = index != ui.combo_micro->count() - 1;
    m_mapMicro = m_bMicroOn ? ui.combo_micro->itemData(index).toMap() : QVariantMap();
}

void WebcamSetting::SlotSpkAboutToShowPopup()
{
    UpdateSpeakerInfo();
}

void WebcamSetting::SlotMicroAboutToShowPopup()
{
    UpdateMicroInfo();
}

// The group reports both the button released and the one pressed; only the pressed one changes the
// page.
void WebcamSetting::SlotTabChanged(QAbstractButton* button, bool checked)
{
    const int id = m_tabGroup.id(button);
    if (checked && id >= 0 && id < ui.stack_page->count())
        ui.stack_page->setCurrentIndex(id);
}

// Updates the label only. The corner is not sent to the engine and is saved by ApplySetting.
void WebcamSetting::SlotPosToggled(QAbstractButton* button, bool checked)
{
    const int id = m_posGroup.id(button);
    if (checked && id >= 0 && id < m_listPosition.size())
        ui.label_position->setText(QStringLiteral("%1 (%2)").arg(QObject::tr("Position"), m_listPosition.at(id)));
}

void WebcamSetting::SlotShapeToggled(QAbstractButton* button, bool checked)
{
    if (checked && m_pRecordManager)
        m_pRecordManager->SetWebcamShape(m_shapeGroup.id(button));
}

// Serves both flip buttons and sends their combined state, so neither change overwrites the other.
void WebcamSetting::SlotFlipChanged()
{
    if (m_pRecordManager)
        m_pRecordManager->SetWebcamFlip(GetFlipCode());
}

// Returns true when AI was selected but cannot run; the user has then been told and the green
// screen is checked. The AI radio is silenced during the swap, so SlotAiToggled does not run and
// the caller has to deal with the engine itself.
bool WebcamSetting::RefuseUnavailableAi()
{
    if (!ui.radio_ai->isChecked() || !PopupAiUnavailable(this))
        return false;
    // Not taken, and so not stored by Apply: the green screen, which runs,
    // is the method chosen.
    const QSignalBlocker quiet(ui.radio_ai);
    ui.radio_green->setChecked(true);
    return true;
}

void WebcamSetting::SlotAiToggled(bool checked)
{
    if (!m_pRecordManager)
        return;
    // The tip on what matting asks of the machine is no use where it
    // cannot run at all; the engine keeps the green screen then.
    if (checked && RefuseUnavailableAi())
        return;
    // Both directions arrive here: checked sends 1 for AI, unchecked sends 2 for the green screen.
    m_pRecordManager->SetWebcamRecognize(checked ? 1 : 2);
    PopupAiTips(this, true);
}

void WebcamSetting::SlotClickedSwitch()
{
    if (!m_pRecordManager)
        return;
    if (ui.chk_switch->isChecked()) {
        // Comes before the engine call because it may move the choice to the green screen, and the
        // next line must send the final one.
        const bool refused = RefuseUnavailableAi();
        m_pRecordManager->SetWebcamRecognize(ui.radio_ai->isChecked() ? 1 : 2);
        m_pRecordManager->SetWebcamBackground(GetBkPath());
        SetBackgroundEnable(true);
        if (!refused)
            PopupAiTips(this, true);
    } else {
        // Only the engine is switched off. The radio and the selected background keep their state,
        // so the next click brings them back.
        m_pRecordManager->SetWebcamRecognize(0);
        m_pRecordManager->SetWebcamBackground(QString(""));
        SetBackgroundEnable(false);
    }
}

void WebcamSetting::SlotSelectBk(QString path)
{
    if (m_pRecordManager)
        m_pRecordManager->SetWebcamBackground(path);
}

// The guide is a child of the dialog with the same size at its origin, so it covers the dialog
// completely.
void WebcamSetting::SlotClickedUsed()
{
    auto* guide = new WebcamGuidBox(this);
    guide->resize(size());
    guide->move(0, 0);
    guide->ShowBox();
}

// Saves the current picture under the lock, so the view cannot be deleted and frames wait
// meanwhile. SignalScreenShotFinished is sent with the lock still held, so a directly connected
// slot should not call back into anything that takes m_mutex.
void WebcamSetting::SlotClickedScreenshot()
{
    QMutexLocker lock(&m_mutex);
    if (!m_pYuvWidget)
        return;
    const QString folder = CSettingManager::getInstance()->GetOutputPath() + QStringLiteral("/screenshot");
    PXBase::CPublicFunction::MakeDirPath(folder);
    const QString path = MainView::ScreenShotPath(folder, QDateTime::currentDateTime());
    YuvWidgetMac* view = m_pYuvWidget;
    view->hide();
    // Announced only once the picture is really on disk.
    if (view->SaveAs(path))
        emit SignalScreenShotFinished(path);
    // The picture returns after 500 ms whether or not the save worked. The view is the timer's
    // context, so nothing happens if it was deleted by then.
    QTimer::singleShot(kScreenshotReshowMs, view, &QWidget::show);
}

// Stores the controls for both Apply and REC. It starts from a copy of the existing map, so
// entries this dialog does not handle are kept.
void WebcamSetting::ApplySetting()
{
    CSettingManager* settings = CSettingManager::getInstance();
    QMap<QString, QVariant> map = settings->m_webcamMap;
    map[QStringLiteral("Position")] = m_posGroup.checkedId();
    map[QStringLiteral("Shape")] = m_shapeGroup.checkedId();
    map[QStringLiteral("Flip")] = GetFlipCode();
    map[QStringLiteral("Recognize_Switch")] = ui.chk_switch->isChecked();
    // Saved even with the switch off, so the method is remembered for the next time.
    map[QStringLiteral("Recognize")] = ui.radio_ai->isChecked() ? 1 : 2;
    map[QStringLiteral("Background")] = GetBkPath();
    settings->SetWebcamSetting(map);
    if (m_pRecordManager) {
        // The camera and its size are not part of the settings map; they are handed to the engine,
        // the size under the camera's name.
        m_pRecordManager->SelectWebcam(m_mapWebcam);
        m_pRecordManager->SelectWebcamResolution(m_mapWebcam.value(QStringLiteral("name")).toString(),
                                                 m_sizeResolution);
    }
}

void WebcamSetting::SlotClickedApply()
{
    ApplySetting();
    accept();
}

// Does what Apply does and adds the sound choices. A device is selected only when its switch is
// on; otherwise the engine's earlier device is left alone.
void WebcamSetting::SlotClickedREC()
{
    ApplySetting();
    CSettingManager* settings = CSettingManager::getInstance();
    settings->SwitchSpeakerOn(m_bSpeakerOn);
    if (m_bSpeakerOn && m_pRecordManager)
        m_pRecordManager->SelectSpeaker(m_mapSpeaker);
    settings->SwitchMicroOn(m_bMicroOn);
    if (m_bMicroOn && m_pRecordManager)
        m_pRecordManager->SelectMicro(m_mapMicro);
    // REC of the camera is the user's yes to it.
    CameraConsent::AllowByHand();
    settings->SwitchWebcamOn(true);
    // Closes last, so whoever waits for the dialog finds everything stored.
    accept();
}

// Answers true once and records that in the same call: the first call writes the key, the next one
// finds it and returns false. Call it only when the tip will really be shown.
bool IsNeedShowAiTip()
{
    const QString folder = ConfigManager::getInstance()->CacheDirPath() + QStringLiteral("/record/");
    PXBase::CPublicFunction::MakeDirPath(folder);
    QSettings ini(folder + QStringLiteral("game.ini"), QSettings::IniFormat);
    if (ini.contains(QStringLiteral("AiTips")))
        return false;
    ini.setValue(QStringLiteral("AiTips"), true);
    // Writes the key to disk now instead of at some later time.
    ini.sync();
    return true;
}

// Returns true if matting cannot run and the message was put up, false if there is nothing to
// report.
bool WebcamSetting::PopupAiUnavailable(QWidget* parent)
{
    if (MediaManager::IsPersonMattingAvailable())
        return false;
    auto* box = new PXMessageBox(parent, QString(),
                                 QObject::tr("AI Background Recognition is unavailable: no person-matting model is "
                                             "installed."),
                                 QString(), QString(), QString(), QObject::tr("Got It"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->SetBoxWidth(kAiBoxWidth);
    // Opens the box without waiting for the answer, so the caller goes on at once. The box deletes
    // itself when it is closed.
    box->open();
    return true;
}

// Shows the hardware hint once per cache folder, as IsNeedShowAiTip decides. The second parameter
// has no effect.
void WebcamSetting::PopupAiTips(QWidget* parent, bool)
{
    if (!IsNeedShowAiTip())
        return;
    auto* box = new PXMessageBox(parent, QString(),
                                 QObject::tr("AI recognition requires higher hardware. If you find out that the recording is "
                                    "unstable, it is recommended to lower the resolution to ensure a better AI "
                                    "recognition effect."),
                                 QString(), QString(), QString(), QObject::tr("Got It"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->SetBoxWidth(kAiBoxWidth);
    box->open();
}
