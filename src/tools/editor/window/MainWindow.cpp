/*
 * Runs the editor window: a file is opened and played, a range and blank-out areas are chosen, and
 * an export job writes the result. OpenTargetFile vets a path and PlayVideoFile starts the player;
 * its first state report, handled on the UI thread, shows the player page and starts the timer
 * that moves the marker and pauses outside the range. CheckEditAvailable must set the output path
 * and create the editor object before StartEditVideo can run, and OpenExportWidget then shows the
 * progress. m_bModified, m_bCloseAfterExport and m_bResultWaiting tie the job's outcome to closing
 * the window and to the stop question.
 */
#include "window/MainWindow.h"

#include "CGaReportManager.h"
#include "CPublicFunction.h"
#include "CStyleTitleBar.h"
#include "CWindowTitleBar.h"
#include "PXMessageBox.h"
#include "common/FunctionTransfer.h"
#include "common/TimeText.h"
#include "ffmpeg/MediaRefusal.h"
#include "jobs/MediaProbe.h"
#include "output/OpenFailure.h"
#include "output/OutputName.h"
#include "output/OutputSpace.h"
#include "panel/CExportWidget.h"
#include "panel/CTipWidget.h"
#include "job/VideoEditor.h"
#include "message/PopupMessageBox.h"
#include "player/VideoPlayer.h"
#include "slider/DoubleHandleSlider.h"
#include "view/RenderView.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QTime>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {

// Delays of the window's follow-up steps: the player needs a moment after
// opening before it takes a seek, and the press of a clicked button shows.
constexpr int kSeekAfterOpenMs = 100;
constexpr int kPlayAfterSeekMs = 100;
// Passed to animateClick, which presses the button at once and emits clicked when this time is
// over. Code after such a call therefore still sees the state from before the click.
constexpr int kClickMs = 100;
constexpr int kReopenAfterEndMs = 1000;
constexpr int kMessageWidth = 380;
// The screenshot tip's place above the control bar.
constexpr int kTipRightMargin = 20;
constexpr int kTipBottomOffset = 214;

QString suffixOf(const QString& path)
{
    // Lower case, to match the lower-case entries of VideoSuffixes and AudioSuffixes: "CLIP.MP4"
    // gives "mp4".
    return QFileInfo(path).suffix().toLower();
}

} // namespace

const QStringList& MainWindow::VideoSuffixes()
{
    static const QStringList list{"mp4", "wmv", "avi", "mkv", "mov", "flv", "mpeg", "mpg", "asf", "ts"};
    return list;
}

const QStringList& MainWindow::AudioSuffixes()
{
    static const QStringList list{"mp3", "wav", "aac", "wma", "flac", "ogg", "mp2", "m4a", "ac3"};
    return list;
}

QString MainWindow::ProposedExportName(const QString& input)
{
    const QFileInfo info(input);
    // baseName stops at the first dot while suffix starts after the last, so
    // "/clips/trip.day1.mp4" has the stem "Edit_trip" and the suffix "mp4".
    const QString stem = "Edit_" + info.baseName();
    // All three values go into one arg call: with chained calls, a "%2" in a folder's name would
    // be taken for a place marker. The input's own suffix is kept, and its length is passed on so
    // that the stem is fitted with it in mind.
    return QString("%1/%2.%3").arg(info.absolutePath(), FitNameStem(stem, "." + info.suffix()), info.suffix());
}

MainWindow::MainWindow(QWidget* parent)
    : CStyleWindow(parent)
{
    setAcceptDrops(true);
    // The widgets must exist before the Init calls: NewMainWidget hands out ui.stackedWidget, and
    // InitView and InitConnect reach into ui.
    ui.setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_DeleteOnClose);
    InitCentralWidget();
    InitView();
    InitConnect();
    // The window filters its own events, which is how eventFilter gets to see the Space key.
    installEventFilter(this);

    FunctionTransfer::init(QThread::currentThreadId());
    VideoPlayer::initPlayer();
    m_pPlayer = new VideoPlayer(this);
    m_pPlayer->setVideoPlayerCallBack(this);

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kTickMs);
    connect(m_pTimer, &QTimer::timeout, this, &MainWindow::SlotTimeOut);

    resize(800, 590);
    {
        // The slider is already connected. Without the blocker, setting a volume of 60 here would
        // run SlotVolumeChanged, which clears mIsMute, and a window opened while the sound is
        // muted would unmute it.
        const QSignalBlocker blocker(ui.slider_volume);
        ui.slider_volume->setValue(int(VideoPlayer::mVolume * 100));
    }
    if (VideoPlayer::mIsMute)
        ui.button_sound->setChecked(true);
    UpdateText();
    setProperty("process", false);
}

MainWindow::~MainWindow()
{
    // Set before the stop, so that frames and reports arriving while the player shuts down are
    // dropped by the callbacks, and reports already queued by their handlers.
    m_bClosing = true;
    m_pPlayer->stop(true);
    if (m_callback)
        m_callback(kToolId);
}

void MainWindow::InitView()
{
    // The export cuts at whole seconds: the handles show where.
    ui.slider_range->SetWholeSeconds(true);
    for (QPushButton* button : {ui.button_rewind, ui.button_forward}) {
        // The shortcut belongs to its button because QShortcut fires only while its parent widget
        // is visible and enabled. The arrow keys thus follow the button's own state, wherever in
        // the window the focus is.
        auto* shortcut = new QShortcut(QKeySequence(button == ui.button_rewind ? Qt::Key_Left : Qt::Key_Right), button);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, button, [button]() { button->animateClick(); });
    }
}

void MainWindow::InitConnect()
{
    connect(ui.button_tool, &QPushButton::clicked, this, &MainWindow::SlotClickedAdd);
    connect(ui.button_remove, &QPushButton::clicked, this, &MainWindow::SlotClickedRemove);
    connect(ui.button_stop, &QPushButton::clicked, this, &MainWindow::SlotClickedStop);
    connect(ui.button_play, &QPushButton::clicked, this, &MainWindow::SlotClickedPauseContinue);
    connect(ui.button_rewind, &QPushButton::clicked, this, &MainWindow::SlotClickedBack);
    connect(ui.button_forward, &QPushButton::clicked, this, &MainWindow::SlotClickedForward);
    connect(ui.slider_range, &DoubleHandleSlider::SignalPosChanged, this, &MainWindow::SlotSliderMoved);
    connect(ui.slider_range, &DoubleHandleSlider::SignalMinChanged, this, &MainWindow::SlotSliderMinChanged);
    connect(ui.slider_range, &DoubleHandleSlider::SignalMaxChanged, this, &MainWindow::SlotSliderMaxChanged);
    connect(ui.slider_range, &DoubleHandleSlider::SignalHanderPressed, this, &MainWindow::SlotHanderPressed);
    connect(ui.slider_volume, &QSlider::valueChanged, this, &MainWindow::SlotVolumeChanged);
    connect(ui.button_sound, &QPushButton::clicked, this, &MainWindow::SlotClickedSound);
    connect(ui.button_shot, &QPushButton::clicked, this, &MainWindow::SlotClickedShot);
    connect(ui.button_ok, &QPushButton::clicked, this, &MainWindow::SlotClickedExport);
    connect(ui.videoView, &RenderView::SignalWaterMarkChanged, this, &MainWindow::SlotWaterMarkChanged);
}

CStyleTitleBar* MainWindow::NewTitleBar(QWidget* parent)
{
    auto* titleBar = new CWindowTitleBar(parent);
    titleBar->setFixedHeight(32);
    titleBar->setMinimumWidth(800);
    titleBar->SetTitle(QObject::tr("Video Editor"), false);
    auto* rec = new QPushButton(titleBar);
    rec->setObjectName("rec_button");
    rec->setFocusPolicy(Qt::NoFocus);
    rec->setFixedSize(60, 24);
    titleBar->AddToolButton(rec);
    // Goes through close(), so closeEvent's checks for a running export and for unsaved changes
    // apply to this button too.
    connect(rec, &QPushButton::clicked, this, &QWidget::close);
    return titleBar;
}

QWidget* MainWindow::NewMainWidget(QWidget* parent)
{
    Q_UNUSED(parent);
    return ui.stackedWidget;
}

void MainWindow::UpdateText()
{
    // Only on the start page: once a file plays, the title holds its name and a language change
    // must not replace it.
    if (m_pTitleBar && ui.stackedWidget->currentIndex() == 0)
        m_pTitleBar->SetTitle(QObject::tr("Video Editor"), false);
    ui.label_title->setText(QObject::tr("Video Editor"));
    ui.label_subtitle->setText(QObject::tr("Edit videos and audio easier and faster"));
    ui.label_choose->setText(QObject::tr("Choose a file or drag & drop it here"));
    ui.label_gray->setText(Ui_MainWindow::FormatsText());
    ui.button_rewind->setToolTip(QObject::tr("Rewind"));
    // The tooltips name what the next click does, not the present state, so this method has to run
    // again whenever the check of the play or sound button changes.
    ui.button_play->setToolTip(ui.button_play->isChecked() ? QObject::tr("Pause") : QObject::tr("Play"));
    ui.button_forward->setToolTip(QObject::tr("Forward"));
    ui.button_shot->setToolTip(QObject::tr("Screenshot"));
    ui.button_sound->setToolTip(ui.button_sound->isChecked() ? QObject::tr("Unmute") : QObject::tr("Mute"));
    ui.button_remove->setText(QObject::tr("Remove Watermark"));
    ui.button_ok->setText(QObject::tr("Export"));
}

// ---- Opening ---------------------------------------------------------------

void MainWindow::OpenTargetFile(const QString& path)
{
    // Also catches the empty path that dropEvent passes for a URL that is no local file.
    if (!QFileInfo::exists(path))
        return;
    const QString suffix = suffixOf(path);
    if (!VideoSuffixes().contains(suffix) && !AudioSuffixes().contains(suffix)) {
        ShowMessage(QObject::tr("Unsupported file format."));
        return;
    }
    MediaProbeInfo info;
    // An empty text means the file is accepted. Up to here nothing in the window has changed, so a
    // refused file leaves the title, the path and the page as they were.
    const QString refusal = MediaRefusalText(path, &info);
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    // Kept for CheckEditAvailable, which works out from it what share of the input the export
    // range takes.
    m_llDurationUs = info.durationUs;
    m_pTitleBar->SetTitle(QFileInfo(path).fileName(), true);
    // Stored before playback starts, because HandleStateReport reopens this path when the playback
    // ends and SlotClickedPauseContinue does so from the stopped state.
    m_strFilePath = path;
    PlayVideoFile(path);
}

void MainWindow::PlayVideoFile(const QString& path)
{
    m_pPlayer->stop(true);
    // The reports of the playback just ended are still on their way: they
    // must not count as the new one's (a Stopped one would open the file
    // again, and so on without end).
    ++m_nPlayback;
    // No cut point is held any more, so SlotTimeOut follows the player's clock again.
    m_llCutShownUs = -1;
    // The flag makes HandleStateReport treat the next report as the first of this playback and do
    // the setup that comes once per opening. It stays false when the player did not start.
    m_bStartFlag = m_pPlayer->startPlay(path.toUtf8().toStdString(), VideoSuffixes().contains(suffixOf(path)));
    // Disabled until the first report says whether the player is playing or paused;
    // HandleStateReport enables it again.
    if (m_bStartFlag)
        ui.button_play->setEnabled(false);
}

QString MainWindow::ChooseOpenFile(const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(this, QObject::tr("Open"), folder, filter);
}

void MainWindow::SlotClickedAdd()
{
    QStringList patterns;
    for (const char* s : {"mp4", "wmv", "avi", "mkv", "mov", "flv", "mpeg", "asf", "ts", "mp3", "wav", "aac", "wma",
                          "flac", "ogg", "mp2", "m4a", "ac3"})
        patterns << QString("*.%1").arg(s);
    const QString filter =
        QString("%1 (%2);;%3 (*.*)").arg(QObject::tr("Media Files"), patterns.join(' '), QObject::tr("All Files"));
    // The dialog opens in the video folder below the output folder. Its "All Files" entry widens
    // just the choice: OpenTargetFile still checks the suffix.
    const QString path = ChooseOpenFile(m_mapVariant.value("output_path").toString() + "/video/", filter);
    if (!path.isEmpty())
        OpenTargetFile(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    // A drop is taken on the start page alone, so a file being edited is not replaced by one. Of
    // several files dropped together the first is opened.
    if (ui.stackedWidget->currentIndex() != 0 || !event->mimeData()->hasUrls())
        return;
    const QString path = event->mimeData()->urls().first().toLocalFile();
    qDebug() << "dropEvent:" << path;
    event->acceptProposedAction();
    OpenTargetFile(path);
}

// ---- Player reports ----------------------------------------------------------

void MainWindow::ReportImportFailure(const char* traceLine)
{
    // The window may be gone by the time the queued step runs, so the step holds a QPointer and
    // tests it. The text is captured as a bare pointer and must outlive the call, which the
    // callers' string literals do.
    QPointer<MainWindow> self(this);
    FunctionTransfer::runInMainThread([self, traceLine]() {
        if (!self || self->m_bClosing)
            return;
        // The file was not taken: its name goes from the title.
        self->m_strFilePath.clear();
        self->UpdateText();
        if (self->m_pTitleBar)
            self->m_pTitleBar->SetTitle(QObject::tr("Video Editor"), false);
        self->ShowMessage(QObject::tr("Failed to import, please try again later."));
        qDebug() << traceLine;
    }, false);
}

void MainWindow::onOpenVideoFileFailed(const int& code)
{
    Q_UNUSED(code);
    ReportImportFailure("onOpenVideoFileFailed:");
}

void MainWindow::onOpenSdlFailed(const int& code)
{
    Q_UNUSED(code);
    ReportImportFailure("onOpenSdlFailed:");
}

void MainWindow::onTotalTimeChanged(const long long& uSec)
{
    const qint64 total = uSec;
    QPointer<MainWindow> self(this);
    FunctionTransfer::runInMainThread([self, total]() {
        if (!self || self->m_bClosing)
            return;
        self->ui.label_total->setText(formatTimeDuration(total, true));
        // Both the slider and the player count in microseconds, so the total goes in unconverted.
        self->ui.slider_range->SetMaxValue(total);
    }, false);
}

void MainWindow::onPlayerStateChanged(const VideoPlayerState& state, const bool& hasVideo, const bool& hasAudio)
{
    if (m_bClosing || (!hasVideo && !hasAudio))
        return;
    const VideoPlayerState s = state;
    const bool video = hasVideo;
    // The number is taken when the player reports and compared when the UI thread gets to it. A
    // report made during playback 3 but handled after PlayVideoFile has counted up to 4 is
    // dropped.
    const int playback = m_nPlayback;
    QPointer<MainWindow> self(this);
    FunctionTransfer::runInMainThread([self, s, video, playback]() {
        if (self && !self->m_bClosing && playback == self->m_nPlayback)
            self->HandleStateReport(s, video);
    }, false);
}

void MainWindow::onDisplayVideo(std::shared_ptr<VideoFrame> videoFrame)
{
    if (m_bClosing)
        return;
    // Frames go straight to the view on the calling thread, not through the UI thread's queue as
    // the other reports do.
    ui.videoView->inputOneFrame(std::move(videoFrame));
}

void MainWindow::HandleStateReport(VideoPlayerState state, bool hasVideo)
{
    ui.stackedWidget->setCurrentIndex(1);
    // Runs for the first report after each start, including the reopening at the end of a file.
    // Later reports, such as those for pause and play, skip it and leave the position alone.
    if (m_bStartFlag) {
        m_bStartFlag = false;
        m_pTimer->start();
        ui.stackedVideo->setCurrentIndex(hasVideo ? 0 : 1);
        const bool videoFile = m_pPlayer->isVideoFile();
        ui.button_shot->setVisible(videoFile);
        ui.button_remove->setVisible(videoFile);
        // The range is read when the timer fires, so a change made in the meantime counts. The
        // marker and the player both go to the range's start, which is why a reopened file does
        // not jump back to 0 when its range begins later.
        QTimer::singleShot(kSeekAfterOpenMs, this, [this]() {
            qint64 start = 0;
            qint64 end = 0;
            ui.slider_range->GetSliderMinMax(start, end);
            ui.slider_range->SetSliderPos(start);
            SeekTo(start);
        });
    }
    if (state == Stopped) {
        m_pTimer->stop();
        ui.button_play->setChecked(false);
        ui.button_play->setEnabled(false);
        // The file is opened again a little later, so that it is ready to play once more. The path
        // is copied now, since m_strFilePath may change during the wait; having the window as
        // context cancels the timer if the window goes.
        const QString path = m_strFilePath;
        QTimer::singleShot(kReopenAfterEndMs, this, [this, path]() { PlayVideoFile(path); });
    } else {
        ui.button_play->setChecked(state == Playing);
        ui.button_play->setEnabled(true);
    }
    UpdateText();
}

// ---- Transport -----------------------------------------------------------------

void MainWindow::SeekTo(qint64 t)
{
    if (m_pPlayer->state() == Stopped)
        return;
    // A target at or past the total is moved to kEndMarginUs before it, so the player is not sent
    // to the very end. A stopped player takes no seek at all.
    const qint64 total = m_pPlayer->getTotalTime();
    m_pPlayer->seek(t < total ? t : total - kEndMarginUs);
}

void MainWindow::SlotClickedPauseContinue()
{
    // Goes by the player's state, not the button's check, which the click itself has just changed.
    // HandleStateReport sets the check again from what the player reports.
    switch (m_pPlayer->state()) {
    case Playing:
        m_pPlayer->pause();
        break;
    case Paused: {
        qint64 pos = 0;
        qint64 start = 0;
        qint64 end = 0;
        ui.slider_range->GetSliderPos(pos);
        ui.slider_range->GetSliderMinMax(start, end);
        // A marker at the range's end (where an end handle's drag leaves
        // it) has nothing left to play: the range plays from its start.
        m_llCutShownUs = -1;
        // With a range of 5 s to 12 s, a marker at 8 s plays on from 8 s, while markers at 3 s and
        // at 12 s both start from 5 s.
        SeekTo(pos < start || pos >= end ? start : pos);
        // The player gets time to take the seek before it plays on.
        QTimer::singleShot(kPlayAfterSeekMs, this, [this]() { m_pPlayer->play(); });
        break;
    }
    case Stopped:
        PlayVideoFile(m_strFilePath);
        break;
    }
}

void MainWindow::SlotClickedBack()
{
    if (m_pPlayer->state() == Stopped)
        return;
    const qint64 current = m_pPlayer->getCurrentTime();
    // A step that would go below zero lands on 0. The range is not looked at here: stepping in
    // front of its start during playback makes the next tick of SlotTimeOut pause the player.
    const qint64 t = current <= kStepUs ? 0 : current - kStepUs;
    m_llCutShownUs = -1;
    m_pPlayer->seek(t);
    // While paused the timer does not move the marker, so the step does it. During playback the
    // next tick does.
    if (!ui.button_play->isChecked())
        ui.slider_range->SetSliderPos(t);
}

void MainWindow::SlotClickedForward()
{
    if (m_pPlayer->state() == Stopped)
        return;
    const qint64 total = m_pPlayer->getTotalTime();
    qint64 t = m_pPlayer->getCurrentTime() + kStepUs;
    if (t > total)
        t = total - kEndMarginUs;
    m_llCutShownUs = -1;
    m_pPlayer->seek(t);
    if (!ui.button_play->isChecked())
        ui.slider_range->SetSliderPos(t);
}

void MainWindow::SlotClickedStop()
{
    m_pPlayer->stop(true);
}

void MainWindow::SlotSliderMoved(qlonglong nValue)
{
    // The user now moves the marker itself, so the clock must stop showing the last cut point.
    m_llCutShownUs = -1;
    SeekTo(nValue);
}

void MainWindow::ShowCutPoint(qint64 t)
{
    // Both handles end up here: the picture, the marker and the clock all show the point where the
    // cut will be. The range is part of the edit, so closing asks about it from now on.
    m_bModified = true;
    SeekTo(t);
    ui.slider_range->SetSliderPos(t);
    // Held until the marker is moved, a step or Play is clicked, or a file is opened. Until then
    // SlotTimeOut shows this time instead of the player's and leaves the marker alone.
    m_llCutShownUs = t;
    ui.label_current->setText(formatPlayTime(t));
}

void MainWindow::SlotSliderMinChanged(qlonglong nValue)
{
    ShowCutPoint(nValue);
}

void MainWindow::SlotSliderMaxChanged(qlonglong nValue)
{
    ShowCutPoint(nValue);
}

void MainWindow::SlotHanderPressed(bool bMinMax)
{
    // Playback pauses through a click on the play button, so the button is seen to go down and
    // SlotClickedPauseContinue does the work. When nothing plays, a click would start playback,
    // hence the check.
    if (bMinMax && ui.button_play->isChecked())
        ui.button_play->animateClick(kClickMs);
}

void MainWindow::SlotTimeOut()
{
    const qint64 current = m_pPlayer->getCurrentTime();
    // A handle dragged while the press's pause is on its way holds the
    // marker and the clock too.
    const bool cutShown = m_llCutShownUs >= 0;
    ui.label_current->setText(formatPlayTime(cutShown ? m_llCutShownUs : current));
    if (!ui.button_play->isChecked() || cutShown)
        return;
    ui.slider_range->SetSliderPos(current);
    qint64 start = 0;
    qint64 end = 0;
    ui.slider_range->GetSliderMinMax(start, end);
    // One click: another would start its press again and, a tick being as
    // long as a press, the click would never come.
    if ((current < start || current > end) && !ui.button_play->isDown())
        ui.button_play->animateClick(kClickMs);
}

// ---- Volume --------------------------------------------------------------------

void MainWindow::SlotVolumeChanged(int nValue)
{
    // The slider and the mute button are kept in step: 0 mutes and checks the button, any other
    // value unmutes and unchecks it. The player's volume is a fraction, so 45 becomes 0.45.
    if (nValue == 0) {
        if (!ui.button_sound->isChecked()) {
            ui.button_sound->setChecked(true);
            UpdateText();
        }
        VideoPlayer::mIsMute = true;
        VideoPlayer::mVolume = 0.0f;
    } else {
        if (ui.button_sound->isChecked()) {
            ui.button_sound->setChecked(false);
            UpdateText();
        }
        VideoPlayer::mIsMute = false;
        VideoPlayer::mVolume = float(nValue) / 100.0f;
    }
}

void MainWindow::SlotClickedSound()
{
    // The click has already changed the check, so it holds the new state. The volume is left as it
    // was and comes back when the sound is turned on again.
    VideoPlayer::mIsMute = ui.button_sound->isChecked();
    UpdateText();
}

// ---- Blank-out areas and screenshots ---------------------------------------------

void MainWindow::SlotClickedRemove()
{
    // The 5 in the message is written out and must agree with WaterFrame::kMaxFrames. An added
    // frame marks the edit as modified through the view's signal, not here.
    if (!ui.videoView->AddWaterMarkerFrame())
        ShowMessage(QObject::tr("Up to 5 windows can be added."));
}

void MainWindow::SlotWaterMarkChanged()
{
    m_bModified = true;
}

void MainWindow::SlotClickedShot()
{
    const QString folder = m_mapVariant.value("output_path").toString() + "/screenshot/";
    const QString name = QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss") + "_screenshot.png";
    // The folder may not be there yet on a fresh output folder.
    QDir().mkpath(folder);
    ui.videoView->SaveAs(folder + name);
    // The signal is tied to the file being on disk, because SaveAs gives no result here.
    if (QFileInfo::exists(folder + name))
        Q_EMIT SignalFileSaved(folder + name);

    auto* tip = new CTipWidget(ui.stackedWidget);
    tip->SetText(QString("%1 %2").arg(QObject::tr("Save to:"), folder));
    // A copy for the lambda, which runs when the tip's link is clicked, after this method has
    // returned.
    const QString file = folder + name;
    connect(tip, &CTipWidget::SignalClickedLink, this, [file]() { PXBase::CPublicFunction::OpenFolderAndSelectFile(file); });
    tip->show();
    // The size must be settled before the move, which uses the tip's width. In a stack 800 wide a
    // tip of 200 is placed at x 580, leaving the right margin of 20.
    tip->adjustSize();
    tip->move(ui.stackedWidget->width() - tip->width() - kTipRightMargin, ui.stackedWidget->height() - kTipBottomOffset);
    tip->StartShowAnimation();
}

// ---- Export ----------------------------------------------------------------------

QString MainWindow::ChooseSavePath(const QString& proposed, const QString& filter)
{
    return QFileDialog::getSaveFileName(this, QObject::tr("Export"), proposed, filter);
}

qint64 MainWindow::FreeBytesFor(const QString& folder)
{
    return FreeBytesIn(folder);
}

void MainWindow::ReportUsage(const QString& key)
{
    PXBase::CGaReportManager::getInstance()->SendGaReport(key, QString(), false);
}

void MainWindow::SlotClickedExport()
{
    ReportUsage("Export_Edit_Media");
    // An export started from the button leaves the window open when it is done, even if "Save" was
    // chosen at an earlier attempt to close.
    m_bCloseAfterExport = false;
    if (!CheckEditAvailable())
        return;
    // Playback pauses while the export runs. The click must not be made when already paused, as it
    // would start playback.
    if (ui.button_play->isChecked())
        ui.button_play->animateClick(kClickMs);
    StartEditVideo();
    OpenExportWidget();
}

bool MainWindow::CheckEditAvailable()
{
    // The file may have been moved or deleted since it was opened, so it is looked for again.
    const QFileInfo input(m_strFilePath);
    if (m_strFilePath.isEmpty() || !input.exists())
        return false;

    // The range ends are whole seconds: the start rounded up, the end down.
    // A range inside one second would reach ffmpeg with its end before its
    // start.
    qint64 start = 0;
    qint64 end = 0;
    ui.slider_range->GetSliderMinMax(start, end);
    if (wholeSeconds(end, true) <= wholeSeconds(start, false)) {
        ShowMessage(QObject::tr("The range to export must span at least one whole second."));
        return false;
    }

    const QString output = ChooseSavePath(ProposedExportName(m_strFilePath),
                                          QString("%1 (*.%2)").arg(QObject::tr("Export File"), input.suffix()));
    if (output.isEmpty())
        return false;
    // The range's share of the input: the export re-encodes at the
    // encoder's default quality, which recordings are not far below. A job
    // that runs out of room all the same says so and removes its file.
    const qint64 total = m_llDurationUs > 0 ? m_llDurationUs : end;
    // A 60 s input of 100 MB with a range from 15 s to 30 s has a share of 0.25, so 25 MB plus
    // kOutputSpareBytes must be free. The bounds matter when the probed duration is shorter than
    // the slider's range, and with no duration at all the whole file is counted.
    const double share = total > 0 ? qBound(0.0, double(end - start) / double(total), 1.0) : 1.0;
    const qint64 needed = qint64(double(input.size()) * share) + kOutputSpareBytes;
    // Asked for the folder of the chosen output, which may be on another drive than the input.
    const qint64 available = FreeBytesFor(QFileInfo(output).absolutePath());
    if (available < needed) {
        ShowMessage(NotEnoughSpaceText(needed, available));
        return false;
    }
    if (!m_pVideoEditor) {
        m_pVideoEditor = new VideoEditor(this);
        // Queued, so a job that fails at once inside StartEdit still reports after
        // OpenExportWidget has set the panel to its start page. A direct call would have its
        // result overwritten there.
        connect(m_pVideoEditor, &VideoEditor::SignalEditFinished, this, &MainWindow::SlotEditFinished,
                Qt::QueuedConnection);
        connect(m_pVideoEditor, &VideoEditor::SignalEditProgress, this, &MainWindow::SlotEditProgress,
                Qt::QueuedConnection);
    }
    // Set once every check has passed: a cancelled dialog or a full disk leaves the former output
    // path in place.
    m_strOutputPath = output;
    return true;
}

void MainWindow::StartEditVideo()
{
    m_bResultWaiting = false;
    // Closing is blocked while the job runs; SlotEditFinished undoes this and the "process"
    // property on every outcome.
    setCloseBtnEnabled(false);
    setProperty("process", true);
    qint64 start = 0;
    qint64 end = 0;
    ui.slider_range->GetSliderMinMax(start, end);
    QMap<QString, QVariant> options;
    // The flags are the ones CheckEditAvailable gives to wholeSeconds, false for the start and
    // true for the end, so both treat the range's ends alike.
    options.insert("start_time", formatTimeDuration(start, false));
    options.insert("end_time", formatTimeDuration(end, true));
    options.insert("mark_rects", ui.videoView->GetWaterMarkerRects());
    m_pVideoEditor->StartEdit(m_strFilePath, m_strOutputPath, options);
}

void MainWindow::OpenExportWidget()
{
    // The panel is made at the first export and reused afterwards, so its signals are connected
    // once. A second connection would run each slot twice per click.
    if (!m_pExportWidget) {
        m_pExportWidget = new CExportWidget(this);
        connect(m_pExportWidget, &CExportWidget::SignalClickedYes, this, &MainWindow::SlotCancelExport);
        connect(m_pExportWidget, &CExportWidget::SignalAskingStop, this, &MainWindow::SlotAskingStop);
        connect(m_pExportWidget, &CExportWidget::SignalClickedOpenFolder, this, &MainWindow::SlotOpenFolder);
        connect(m_pExportWidget, &CExportWidget::SignalClickedOpenFile, this, &MainWindow::SlotOpenFile);
        connect(m_pExportWidget, &CExportWidget::SignalClickedRetry, this, &MainWindow::SlotRetry);
        connect(m_pExportWidget, &CExportWidget::SignalClickedMin, this, &QWidget::showMinimized);
    }
    ShowExportPanel();
    m_pExportWidget->SetExportStart();
}

void MainWindow::ShowExportPanel()
{
    m_pExportWidget->setProperty("margin", false);
    // A style sheet rule that depends on a dynamic property is not applied again by itself when
    // the property changes; taking the style off and putting it back does that.
    m_pExportWidget->style()->unpolish(m_pExportWidget);
    m_pExportWidget->style()->polish(m_pExportWidget);
    m_pExportWidget->update();
    m_pExportWidget->show();
    // The panel is a child laid over the whole window: it must be above its siblings, and
    // resizeEvent keeps it at the window's size.
    m_pExportWidget->raise();
    m_pExportWidget->move(0, 0);
    m_pExportWidget->resize(size());
}

void MainWindow::SlotEditProgress(int nProcess)
{
    if (m_pExportWidget)
        m_pExportWidget->SetExportProcess(nProcess);
}

void MainWindow::SlotEditFinished(bool bSuccess, bool bDelete)
{
    setCloseBtnEnabled(true);
    setProperty("process", false);
    m_bResultWaiting = false;
    // A stopped job has removed what it wrote (and only a file it made).
    if (bDelete) {
        if (m_pExportWidget)
            m_pExportWidget->hide();
        return;
    }
    // The export is held while the user is asked whether to stop it, but it
    // may have ended just before: the question keeps its place until it is
    // answered, so that a click meant for "Yes" opens nothing.
    if (m_pExportWidget && m_pExportWidget->isVisible()
        && m_pExportWidget->CurrentPage() == CExportWidget::PageConfirm) {
        // The result is kept until the question is answered: SlotAskingStop shows it after a "No"
        // and SlotCancelExport after a "Yes".
        m_bResultWaiting = true;
        m_bWaitingSuccess = bSuccess;
        return;
    }
    ShowEditResult(bSuccess);
}

void MainWindow::ShowEditResult(bool bSuccess)
{
    m_bResultWaiting = false;
    // The end may come just after "Yes": what is shown is what happened.
    if (m_pExportWidget && m_pExportWidget->isHidden())
        ShowExportPanel();
    if (bSuccess) {
        ReportUsage("Export_Success");
        // Cleared before close() below, so closeEvent finds nothing unsaved and lets the window go
        // without asking again.
        m_bModified = false;
        Q_EMIT SignalFileSaved(m_strOutputPath);
        if (m_bCloseAfterExport)
            close();
        else if (m_pExportWidget)
            m_pExportWidget->SetExportSucess();
    } else {
        ReportUsage("Export_Failed");
        if (m_pExportWidget) {
            // The cause is set before the failure page is shown. After a failure m_bModified stays
            // as it was, so closing still asks about the edit.
            m_pExportWidget->SetFailureCause(m_pVideoEditor->Failure());
            m_pExportWidget->SetExportFailed();
        }
    }
}

void MainWindow::SlotAskingStop(bool bAsking)
{
    if (!m_pVideoEditor)
        return;
    if (bAsking) {
        // The job waits while the question is open, so it makes no progress the user may be about
        // to discard.
        m_pVideoEditor->HoldJob();
        return;
    }
    m_pVideoEditor->ContinueJob();
    // The job ended just before it was held, so there is nothing to continue and its stored result
    // is due now.
    if (m_bResultWaiting)
        ShowEditResult(m_bWaitingSuccess);
}

void MainWindow::SlotCancelExport()
{
    // The panel goes with the stop's report; a job that finished first
    // reports its result instead.
    if (m_pVideoEditor && !m_pVideoEditor->IsEditFinished()) {
        // The stop is only asked for here. The panel shows that it is stopping until
        // SlotEditFinished arrives, with bDelete hiding the panel or with the result of a job that
        // ended first.
        m_pVideoEditor->StopEdit();
        m_pExportWidget->SetExportStopping();
        return;
    }
    if (m_bResultWaiting) {
        ShowEditResult(m_bWaitingSuccess);
        return;
    }
    m_pExportWidget->hide();
}

void MainWindow::SlotOpenFolder()
{
    m_pExportWidget->hide();
    if (!PXBase::CPublicFunction::OpenFolderAndSelectFile(m_strOutputPath))
        ShowMessage(NothingOpenedText(m_strOutputPath, true));
}

void MainWindow::SlotOpenFile()
{
    m_pExportWidget->hide();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(m_strOutputPath)))
        ShowMessage(NothingOpenedText(m_strOutputPath, false));
}

void MainWindow::SlotRetry()
{
    // Uses the same output path without asking again or checking the free space, but reads the
    // range and the blank-out areas afresh. m_bCloseAfterExport is kept, so a retried "Save" on
    // closing still closes the window when it succeeds.
    StartEditVideo();
    OpenExportWidget();
}

// ---- Window events ------------------------------------------------------------

void MainWindow::ShowMessage(const QString& text)
{
    PXMessageBox::informationEx(this, QString(), text, QMessageBox::Ok, kMessageWidth);
}

void MainWindow::PopupMessage(const QString& text)
{
    PopupMessageBox(this, text);
}

int MainWindow::AskSaveChanges()
{
    return PXMessageBox::information(this, QObject::tr("Do you want to save changes before closing?"),
                                     QObject::tr("Cancel"), QObject::tr("Don't Save"), QObject::tr("Save"));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // This comes before the question about changes, because a running job must be stopped before
    // the window can go.
    if (m_pVideoEditor && !m_pVideoEditor->IsEditFinished()) {
        PopupMessage(QObject::tr("Please stop your current process first!"));
        event->ignore();
        return;
    }
    if (!m_bModified || m_bCloseAfterExport) {
        showNormal();
        event->accept();
        return;
    }
    const int answer = AskSaveChanges();
    // Dismissing the box counts as its first button, "Cancel". The second, "Don't Save", matches
    // neither test and falls through to the accept at the end.
    if (answer == PXMessageBox::ResultClosed || answer == PXMessageBox::ResultFirst) {
        event->ignore();
        return;
    }
    if (answer == PXMessageBox::ResultThird) {
        m_bCloseAfterExport = true;
        if (CheckEditAvailable()) {
            StartEditVideo();
            OpenExportWidget();
        }
        // The window has to stay while the job runs. ShowEditResult calls close() once the export
        // has succeeded.
        event->ignore();
        return;
    }
    showNormal();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        ui.button_play->animateClick(kClickMs);
        // The key press is consumed, so the base class does not handle it as well. A Space taken
        // by a focused child never gets here, since an unhandled key is what Qt passes up to the
        // window.
        return true;
    }
    return CStyleWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    // isHidden, not isVisible: a panel opened before the window was shown
    // still covers it once the window takes its final size.
    if (m_pExportWidget && !m_pExportWidget->isHidden()) {
        m_pExportWidget->move(0, 0);
        m_pExportWidget->resize(size());
    }
    CStyleWindow::resizeEvent(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    CStyleWindow::changeEvent(event);
}
