// The main view's side of a recording: the start handshake with its
// countdown, stop and failure, the finished file moved to the output
// folder, and the permission dialog.
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "CGaReportManager.h"
#include "CPublicFunction.h"
#include "CRedDotCheckBox.h"
#include "LoggerObject.h"
#include "PXApplication.h"
#include "PXMessageBox.h"
#include "authorize/UIAuthorize.h"
#include "common/error_define.h"
#include "common/RecordingNotices.h"
#include "recordings/RecordListPanel.h"
#include "settings/CSettingManager.h"
#include "settings/cache/NotMovedRecordings.h"
#include "keys/FullKeyPanel.h"
#include "keys/GameKeyPanel.h"
#include "keys/KeyOverlayManager.h"
#include "keys/KeyWordWidget.h"
#include "keys/MousePanel.h"
#include "record/ScreenRecordPanel.h"
#include "shell/CHKMgr.h"
#include "shell/mainview/MainView.h"
#include "widgets/CountDownWidget.h"

namespace {
// SlotStartLoadList runs 300 ms after a stop and SlotStopLoadList 1000 ms after a finished file is
// reported, so even a file reported right at the stop has its start before its end.
constexpr int kStartLoadDelayMs = 300;
constexpr int kStopLoadDelayMs = 1000;
constexpr int kRestartDelayMs = 1000;
constexpr int kMessageMinWidth = 380;
constexpr int kAllGranted = 15;

void logInfo(const QString& text)
{
    PXBase::LoggerObject::info(text.toUtf8().constData());
}

QRect primaryScreenRect()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}
}

QString MoveIntoFolder(const QString& path, const QString& folder)
{
    const QFileInfo source(path);
    // A path that is gone or is a folder gives "", which FileFinished treats like a failed move.
    if (!source.isFile())
        return QString();
    QDir().mkpath(folder);
    QString target = QDir(folder).filePath(source.fileName());
    // Never over another recording: a name that is taken gets a number.
    for (int n = 1; QFileInfo::exists(target); ++n) {
        // The number goes before the last suffix only: a taken "a.b.mp4" becomes "a.b (1).mp4",
        // then "a.b (2).mp4". A name without a suffix gets no trailing dot.
        const QString suffix = source.suffix().isEmpty() ? QString() : QLatin1Char('.') + source.suffix();
        target = QDir(folder).filePath(QStringLiteral("%1 (%2)%3").arg(source.completeBaseName()).arg(n).arg(suffix));
    }
    // A rename keeps a large file on the same disk from being copied; across
    // disks the copy must be whole before the cached file goes.
    if (QFile::rename(path, target))
        return target;
    // The loop above left target as a free name, so what is removed after a failure is the remnant
    // of this copy and not an earlier recording.
    if (!QFile::copy(path, target)) {
        QFile::remove(target);
        PXBase::LoggerObject::error(QStringLiteral("recording not moved into the output folder, kept at %1 ##:MoveIntoFolder##")
                                        .arg(path).toUtf8().constData());
        return QString();
    }
    // A copy that reports success but differs in length is dropped as well, and the cached file
    // stays the only one.
    if (QFileInfo(target).size() != source.size()) {
        QFile::remove(target);
        return QString();
    }
    QFile::remove(path);
    return target;
}

QString CopyVideoFile(const QString& path)
{
    // The output folder is read at the move, so a folder changed while the recording ran already
    // applies to it.
    return MoveIntoFolder(path, CSettingManager::getInstance()->GetOutputPath() + QStringLiteral("/video"));
}

QString CopyAudioFile(const QString& path)
{
    return MoveIntoFolder(path, CSettingManager::getInstance()->GetOutputPath() + QStringLiteral("/audio"));
}

// For a region and screens of 1920 x 1080 at the origin, corner 3 and a size of 800 x 600, the
// quarter is 480 x 270 and the size becomes 360 x 270. The corner gives (1559, 809), and the
// bottom limit of 1080 - 1 - 270 - 39 lifts it to (1559, 770).
QRect AdjustPanelPos(int corner, const QRect& rect, const QSize& size, const QSize& minSize, const QRect& screens)
{
    const QSize region(rect.right() - rect.left() + 1, rect.bottom() - rect.top() + 1);
    const QSize quarter(region.width() / 4, region.height() / 4);
    QSize s = size.scaled(quarter, Qt::KeepAspectRatio);
    // scaled() also enlarges: 200 x 100 would become 480 x 240 in a 480 x 270 quarter, so the
    // smaller original is taken back.
    if (size.width() < s.width())
        s = size;
    qDebug() << "size_thumbnail:" << s << "sizeSelect:" << region;
    if (s.height() < minSize.height() || s.width() < minSize.width())
        s = s.scaled(minSize, Qt::KeepAspectRatio);
    QPoint at;
    switch (corner) {
    case 0: at = QPoint(rect.left(), rect.top()); break;
    case 1: at = QPoint(rect.right() - s.width(), rect.top()); break;
    case 2: at = QPoint(rect.left(), rect.bottom() - s.height()); break;
    case 3: at = QPoint(rect.right() - s.width(), rect.bottom() - s.height()); break;
    default: break;
    }
    // Only y is limited: the overlay ends at least 40 pixels above the bottom of the screens,
    // while x stays as the corner gave it.
    at.setY(std::min(at.y(), screens.height() - 1 - s.height() - 39));
    return QRect(at + screens.topLeft(), s);
}

QRect AdjustPanelPos(int corner, const QRect& rect, const QSize& size, const QSize& minSize)
{
    return AdjustPanelPos(corner, rect, size, minSize, PXBase::CPublicFunction::GetAllScreenGeometry(false));
}

QPoint MainView::CountDownPosition(const QRect& rect, const QSize& size)
{
    // The sums are 64-bit so that large coordinates cannot overflow. For x from 0 to 1919 and a
    // width of 300, the centre is 959 and the window starts at 809. A region from -1920 to -1 has
    // its centre at -960, and the window is held at 0.
    const qint64 cx = (qint64(rect.left()) + rect.right()) / 2;
    const qint64 cy = (qint64(rect.top()) + rect.bottom()) / 2;
    return QPoint(int(std::max<qint64>(0, cx - size.width() / 2)), int(std::max<qint64>(0, cy - size.height() / 2)));
}

bool MainView::CheckDeviceAvalible()
{
    const int needed = m_pSettingManager->GetRecordFlag();
    // Only the permissions this recording needs count; others may be missing. The dialog is shown
    // without waiting for it, so this start is refused even if the user grants everything there,
    // and has to be asked for again.
    if ((UIAuthorize::GetAuthorizeState() & needed) == needed)
        return true;
    SlotPopupAuthorize();
    return false;
}

// Returns only when the countdown has ended, but runs a nested event loop meanwhile, so slots and
// timers go on firing and callers must guard against being entered again. A missing permission
// returns before anything is hidden.
bool MainView::CountDown(const QRect& rect, bool hide)
{
    if (!CheckDeviceAvalible())
        return false;
    if (hide) {
        // Set before the hide, so that an activation caused by the window going away already finds
        // it in SlotApplicationActivate.
        m_bHiddenForStart = true;
        this->hide();
    }
    if (!m_pSettingManager->IsNeedCountDown())
        return true;
    QEventLoop loop;
    bool result = false;
    auto* countdown = new CountDownWidget(nullptr);
    // With loop as its context the connection ends with this call, so the captured locals cannot
    // be used afterwards. The widget is still emitting its signal here, hence deleteLater and not
    // delete.
    connect(countdown, &CountDownWidget::SignalFinished, &loop, [&result, &loop, countdown](bool bOK) {
        result = bOK;
        countdown->hide();
        countdown->deleteLater();
        loop.quit();
    });
    countdown->ShowMask(this);
    countdown->show();
    countdown->move(CountDownPosition(rect, countdown->size()));
    // If the loop ends without an answer, as when the application exits, result is still false and
    // the start counts as cancelled.
    loop.exec();
    return result;
}

void MainView::SlotStartRecordScreen(const QRect& rect, bool& bOK, int nScreenIndex)
{
    // The countdown's nested loop can deliver a second request while the first is still in this
    // function; the flag drops it.
    static bool bEnter = false;
    if (bEnter)
        return;
    bEnter = true;
    QRect area = primaryScreenRect();
    // The region counts from its own screen's corner: one at (100, 50) on a screen that starts at
    // (1920, 0) becomes (2020, 50). An empty region keeps the primary screen, and an index out of
    // range falls back to screen 0.
    if (rect.left() <= rect.right() && rect.top() <= rect.bottom()) {
        const int screens = QGuiApplication::screens().size();
        const int index = nScreenIndex < 0 || nScreenIndex >= screens ? 0 : nScreenIndex;
        area = rect.translated(PXBase::CPublicFunction::GetScreenGeometry(index, false).topLeft());
    }
    // Hooks and overlays wait for the answer, so a cancelled start has none to take down.
    bOK = CountDown(area, true);
    UpdateSystemMenu(bOK);
    if (bOK)
        StartOverlaysAndHooks(area);
    else
        ShowMainWindow();
    bEnter = false;
}

void MainView::StartOverlaysAndHooks(const QRect& region)
{
    // The click effect and the key overlay ask for the mouse hook independently, so with both
    // settings on it is installed twice for one start.
    if (m_pSettingManager->IsMouseAddEffect())
        CHKMgr::getInstance()->InstallMouseHook();
    if (!m_pSettingManager->IsKeyboardOn())
        return;
    CHKMgr::getInstance()->InstallKeyboardHook();
    if (m_pSettingManager->IsKeyboardAddMouseClick())
        CHKMgr::getInstance()->InstallMouseHook();
    if (m_pKeyOverlay)
        m_pKeyOverlay->ShowKeykoardPanel(true, region);
}

// bEnter is the caller's own static flag, so a webcam and an audio request block only repeats of
// their own kind. No hooks or key overlays are started here.
void MainView::StartOnPrimaryScreen(bool& bEnter, bool& bOK)
{
    if (bEnter)
        return;
    bEnter = true;
    bOK = CountDown(primaryScreenRect(), true);
    UpdateSystemMenu(bOK);
    if (!bOK)
        ShowMainWindow();
    bEnter = false;
}

void MainView::SlotStartRecordWebcam(bool& bOK)
{
    static bool bEnter = false;
    StartOnPrimaryScreen(bEnter, bOK);
}

void MainView::SlotStartRecordAudio(bool& bOK)
{
    static bool bEnter = false;
    // A request dropped during a running countdown is not reported; one that was refused or
    // cancelled is.
    const bool again = bEnter;
    StartOnPrimaryScreen(bEnter, bOK);
    if (!again)
        PXBase::CGaReportManager::getInstance()->SendGaReport(QStringLiteral("Audio_Recording"), QString());
}

void MainView::SlotStopRecordScreen(bool bQuit)
{
    logInfo(QStringLiteral("Stop Record Screen"));
    // The stop's own turn already hid the frame and its toolbar.
    ShowMainWindow(true);
    UpdateSystemMenu(false);
    if (!bQuit)
        QTimer::singleShot(kStartLoadDelayMs, this, &MainView::SlotStartLoadList);
    // Removed whatever the settings say now: they may have changed since the start, and
    // SlotSwitchKeyboardOn can install hooks in the middle of a recording.
    CHKMgr::getInstance()->UnInstallMouseHook();
    CHKMgr::getInstance()->UnInstallKeyboardHook();
    // A stop that belongs to a quit closes the plan as not completed.
    FinishScheduleRecordOfPanel(!bQuit);
    if (m_pKeyOverlay)
        m_pKeyOverlay->ShowKeykoardPanel(false, QRect());
}

// An audio start installs no hooks and shows no overlays, so there are none to take down here.
void MainView::SlotStopRecordAudio(bool bQuit)
{
    ShowMainWindow();
    UpdateSystemMenu(false);
    if (!bQuit)
        QTimer::singleShot(kStartLoadDelayMs, this, &MainView::SlotStartLoadList);
}

QString MainView::FailureText(int nRet)
{
    // A write the disk refused ended the recording; what was written is
    // kept and comes to the list like any finished recording.
    if (nRet == am::AE_FFMPEG_WRITE_FRAME_FAILED)
        return RecordingNotices::DiskFullText();
    return QObject::tr("Recording failed. Please restart the program and try recording again.");
}

void MainView::SlotRecordScreenFailed(int nRet)
{
    logInfo(QStringLiteral("Record Screen Failed:%1").arg(nRet));
    // Code 0 brings up neither window nor message, but the hooks, the plan and the overlays below
    // are still cleared.
    if (nRet != 0) {
        ShowMainWindow();
        UpdateSystemMenu(false);
        PXMessageBox::informationEx(this, QString(), FailureText(nRet), QMessageBox::Ok, kMessageMinWidth);
    }
    CHKMgr::getInstance()->UnInstallMouseHook();
    CHKMgr::getInstance()->UnInstallKeyboardHook();
    FinishScheduleRecordOfPanel(false);
    if (m_pKeyOverlay)
        m_pKeyOverlay->ShowKeykoardPanel(false, QRect());
}

void MainView::SlotSwitchKeyboardOn(bool bOn)
{
    // With the engine idle there is nothing to switch: StartOverlaysAndHooks reads the setting
    // when the next recording starts.
    if (!IsEngineBusy())
        return;
    ScreenRecordPanel* panel = ScreenPanelOfMode(m_nCurrentMode);
    if (!panel || !m_pKeyOverlay)
        return;
    m_pKeyOverlay->ShowKeykoardPanel(bOn, panel->GetRECRegion());
    // Switching off hides the overlay but leaves installed hooks in place until the recording
    // stops or fails.
    if (m_pSettingManager->IsKeyboardOn()) {
        CHKMgr::getInstance()->InstallKeyboardHook();
        if (m_pSettingManager->IsKeyboardAddMouseClick())
            CHKMgr::getInstance()->InstallMouseHook();
    }
}

void MainView::SlotRecordAudioFailed(int nRet)
{
    logInfo(QStringLiteral("Record Audio Failed:%1").arg(nRet));
    if (nRet == 0)
        return;
    ShowMainWindow();
    UpdateSystemMenu(false);
    PXMessageBox::informationEx(this, QString(), FailureText(nRet), QMessageBox::Ok, kMessageMinWidth);
}

void MainView::FileFinished(const QString& path, int type, const QString& target)
{
    // Armed before the move, so the loading state ends whether the move succeeds or fails.
    QTimer::singleShot(kStopLoadDelayMs, this, &MainView::SlotStopLoadList);
    const QString kept = type == 0 ? CopyVideoFile(path) : CopyAudioFile(path);
    if (kept.isEmpty()) {
        // Finished: the next start moves it, and tells it as what it is.
        NotMovedRecordings::Note(path);
        SlotShowErrWidget(RecordingNotices::NotMovedText(QDir::toNativeSeparators(path)));
        return;
    }
    AddRecordItem(kept, type);
    // A conversion that could not be completed (on a full disk, say) leaves
    // the recording as it was recorded: it is listed, and the user told.
    // The format is the one the job aimed at: the settings may have changed
    // while it ran.
    const QString wanted = QFileInfo(target).suffix();
    // A target ending in ".mp4" with a kept file ending in ".mkv" is told to the user; "MP4"
    // against "mp4" is not. A target without a suffix skips the check.
    if (!wanted.isEmpty() && QFileInfo(kept).suffix().compare(wanted, Qt::CaseInsensitive) != 0)
        SlotShowErrWidget(RecordingNotices::NotConvertedText(wanted, kept));
}

void MainView::SlotVideoOperateFinished(QString path, QString target)
{
    FileFinished(path, 0, target);
}

void MainView::SlotAudioOperateFinished(QString path, QString target)
{
    FileFinished(path, 1, target);
}

void MainView::AddRecordItem(const QString& path, int type)
{
    logInfo(QStringLiteral("recording %1 (type %2) in the output folder").arg(QFileInfo(path).fileName()).arg(type));
    // Recordings switch the list to their type and show the list; screenshots only join it.
    const bool recording = type != CRecord::Image;
    m_pRecordListPanel->AddRecordItem(path, CRecord::RecordType(type), recording);
    // click() takes the same path as the user pressing the button; it is left out when page 0, the
    // list, is already open.
    if (recording && m_nOpenPage != 0)
        ui.chk_list->click();
}

void MainView::SlotPopupAuthorize()
{
    // The dialog does not block, and starts, screenshots and the first launch can all ask for it,
    // so the flag keeps it to one at a time until finished clears it.
    static bool s_bOpen = false;
    const int state = UIAuthorize::GetAuthorizeState();
    if (state == kAllGranted || s_bOpen)
        return;
    s_bOpen = true;
    auto* dialog = new UIAuthorize(this);
    dialog->ShowMask(this);
    // Changing a window flag hides a widget that is already visible, so this has to come before
    // show().
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog->SetAuthorizeState(state);
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        s_bOpen = false;
        dialog->deleteLater();
        if (result == 1) {
            QTimer::singleShot(kRestartDelayMs, this, &MainView::SlotRestartProgram);
            return;
        }
        // A permission granted meanwhile may change what the regions offer.
        for (ScreenRecordPanel* panel : {m_pScreenPanel, m_pGamePanel, m_pStreamPanel})
            panel->UpdateSelectRegion();
    });
    dialog->show();
    const QRect frame = frameGeometry();
    // Placed after show(), when frameGeometry() can include the window frame: centred across the
    // main view and level with its top. A 600-wide dialog over an 880-wide view at x 500 stands at
    // 640.
    dialog->move(frame.left() + (frame.width() - dialog->frameGeometry().width()) / 2, frame.top());
}
