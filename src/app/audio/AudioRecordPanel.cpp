#include "audio/AudioRecordPanel.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "CGaReportManager.h"
#include "LoggerObject.h"
#include "PXApplication.h"
#include "PXMessageBox.h"
#include "audio/AudioToolbar.h"
#include "common/RecordingNotices.h"
#include "common/error_define.h"
#include "device/CDeviceMenu.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"

namespace {
constexpr int kButtonClickMs = 100;
// Standard-button flags of the message boxes.
constexpr int kButtonOk = 0x400;
constexpr int kButtonYes = 0x4000;
constexpr int kButtonCancel = 0x400000;
constexpr int kAnswerYes = 4;
// The annotation button's state that disables it: a sound recording has
// nothing to draw on.
constexpr int kNoteOff = 2;

void logInfo(const QString& text)
{
    PXBase::LoggerObject::info(text.toUtf8().constData());
}

QWidget* mainWindow()
{
    return PXApplication::s_instance ? PXApplication::s_instance->m_pMainWindow.data() : nullptr;
}
}

AudioRecordPanel::AudioRecordPanel(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    InitView();
    InitConnect();
    UpdateText();
}

AudioRecordPanel::~AudioRecordPanel()
{
    delete m_pToolbarWidget.data();
}

void AudioRecordPanel::InitRecordManager(RecordManager* manager)
{
    if (!m_pRecordManager && manager) {
        m_pRecordManager = manager;
        connect(manager, SIGNAL(SignalMicroData(const uint8_t*, uint, int, float)), this,
                SLOT(SlotMicroDataChanged(const uint8_t*, uint, int, float)));
        connect(manager, SIGNAL(SignalSpeakerData(const uint8_t*, uint, int, float)), this,
                SLOT(SlotSpeakerDataChanged(const uint8_t*, uint, int, float)));
        connect(manager, SIGNAL(SignalAudioRecordDuration(int)), this, SLOT(SlotAudioRecordDuration(int)));
        connect(manager, SIGNAL(SignalSampleMicroError(int)), this, SLOT(SlotSampleMicroError(int)));
        connect(manager, SIGNAL(SignalSampleSpeakerError(int)), this, SLOT(SlotSampleSpeakerError(int)));
        connect(manager, SIGNAL(SignalRecordAudioError(int)), this, SLOT(SlotRecordAudioError(int)));
    }
    // The page shown samples; a recording started meanwhile keeps the
    // sources it took.
    QTimer::singleShot(kFirstMicroRefreshMs, this, [this] {
        UpdateMicroInfo();
        if (IsSourceOn(Micro) && MaySample())
            RestartSample(Micro);
    });
    QTimer::singleShot(kFirstSpeakerRefreshMs, this, [this] {
        UpdateSpeakerInfo();
        if (IsSourceOn(Speaker) && MaySample())
            RestartSample(Speaker);
    });
}

void AudioRecordPanel::StartRecord()
{
    ui.button_rec->animateClick(kButtonClickMs);
}

// Without a toolbar (none could be made) the commands act on the recording
// themselves, so a recording can always be ended.
void AudioRecordPanel::StopRecord()
{
    if (m_pToolbar)
        m_pToolbar->StopRecord();
    else if (m_bRecording)
        SlotRecordStop();
}

void AudioRecordPanel::CloseRecord()
{
    if (m_pToolbar)
        m_pToolbar->CloseRecord();
    else if (m_bRecording)
        SlotRecordClose();
}

void AudioRecordPanel::PauseOrResumeRecord()
{
    if (m_pToolbar)
        m_pToolbar->PauseOrResumeRecord();
    else if (m_bRecording && m_pRecordManager)
        SlotRecordStart(m_pRecordManager->m_nState != MediaManager::kStatePaused);
}

void AudioRecordPanel::UpdateDevice()
{
    UpdateMicroInfo();
    UpdateSpeakerInfo();
}

int AudioRecordPanel::GetRecordDuration() const
{
    return m_pToolbar ? m_pToolbar->GetDuration() : 0;
}

void AudioRecordPanel::InterruptRecord(bool interrupt)
{
    if (m_pToolbar)
        m_pToolbar->InterruptRecord(interrupt);
}

void AudioRecordPanel::ResumeInterrupt(bool silent)
{
    if (m_pToolbar)
        m_pToolbar->ResumeInterrupt(silent);
}

void AudioRecordPanel::AdjustToolBar()
{
    if (!m_pToolbar)
        return;
    PlaceToolbar();
    m_pToolbar->SetNoteState(kNoteOff);
}

QString AudioRecordPanel::MakeOutputName()
{
    // A take still being finished keeps its file in the cache under its
    // base name and a suffix: a second take in the same second must not
    // write over it.
    static QString s_lastBase;
    static int s_lastCount = 0;
    const QString base = CSettingManager::GetRecordCachePath() + QStringLiteral("/audio/")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral("_audio");
    int count = base == s_lastBase ? s_lastCount + 1 : 1;
    const QFileInfo info(base);
    const QDir dir = info.dir();
    for (;; ++count) {
        const QString name = count == 1 ? info.fileName() : info.fileName() + QStringLiteral("_%1").arg(count);
        if (dir.entryList({name + QStringLiteral(".*"), name}, QDir::Files).isEmpty())
            break;
    }
    s_lastBase = base;
    s_lastCount = count;
    return count == 1 ? base : base + QStringLiteral("_%1").arg(count);
}

void AudioRecordPanel::SlotClickedRecord()
{
    logInfo(QStringLiteral("Audio Clicked Record"));
    // The countdown runs a nested loop: a second click meanwhile would
    // prepare, and then cancel, the engine under the first.
    if (!m_pRecordManager || m_bRecording || m_bStarting)
        return;
    if (ui.button_micro->isChecked() && ui.button_speaker->isChecked()) {
        PXMessageBox::informationEx(mainWindow(), QString(),
                                    QObject::tr("Please turn on audio or microphone for recording."), kButtonOk,
                                    kMessageWidth);
        return;
    }
    QMap<QString, QVariant> options;
    CSettingManager::getInstance()->GetAudioRecordOption(options);
    options.insert(QStringLiteral("output_name"), MakeOutputName());
    // A restart still waiting would leave the recording without its source.
    for (Source source : {Micro, Speaker}) {
        if (m_bStartPending[source])
            StartSample(source);
    }
    int ret = m_pRecordManager->InitRecordAudio(options);
    if (ret != 0) {
        emit SignalRecordFailed(ret);
        return;
    }
    bool ok = false;
    m_bStarting = true;
    emit SignalStartRecordAudio(ok);
    m_bStarting = false;
    if (!ok) {
        m_pRecordManager->CancelRecordAudio();
        return;
    }
    ret = m_pRecordManager->StartRecordAudio();
    if (ret != 0) {
        emit SignalRecordFailed(ret);
        return;
    }
    m_bRecording = true;
    CreateToolbar();
    PXBase::CGaReportManager* reports = PXBase::CGaReportManager::getInstance(nullptr);
    if (m_pMicroDevices->GainAction()->isChecked())
        reports->SendGaReport(QStringLiteral("Gain_Mic"), QString(), false);
    if (m_pMicroDevices->DenoiseAction()->isChecked())
        reports->SendGaReport(QStringLiteral("Noise_Reduce_Mic"), QString(), false);
    if (m_pSpeakerDevices->GainAction()->isChecked())
        reports->SendGaReport(QStringLiteral("Gain_Audio"), QString(), false);
}

void AudioRecordPanel::CreateToolbar()
{
    if (!m_pToolbar) {
        m_pToolbar = AudioToolbar::Create();
        if (!m_pToolbar) {
            logInfo(QStringLiteral("Audio recording runs without a toolbar"));
            return;
        }
        m_pToolbarWidget = m_pToolbar->Widget();
        QWidget* bar = m_pToolbarWidget;
        connect(bar, SIGNAL(SignalScreenShot()), this, SIGNAL(SignalScreenShot()));
        connect(bar, SIGNAL(SignalRecordStart(bool)), this, SLOT(SlotRecordStart(bool)));
        connect(bar, SIGNAL(SignalRecordReRecord()), this, SLOT(SlotRecordReRecord()));
        connect(bar, SIGNAL(SignalRecordStop()), this, SLOT(SlotRecordStop()));
        connect(bar, SIGNAL(SignalRecordClose()), this, SLOT(SlotRecordClose()));
    }
    m_pToolbarWidget->show();
    PlaceToolbar();
    m_pToolbar->SetNoteState(kNoteOff);
    m_pToolbar->SetDuration(0);
}

void AudioRecordPanel::PlaceToolbar()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !m_pToolbarWidget)
        return;
    const QRect area = screen->availableGeometry();
    m_pToolbarWidget->move(area.width() - m_pToolbarWidget->width(), area.bottom() - m_pToolbarWidget->height());
}

void AudioRecordPanel::SlotRecordStart(bool bStart)
{
    if (!m_pRecordManager)
        return;
    if (bStart)
        m_pRecordManager->PauseRecordAudio();
    else
        m_pRecordManager->ResumeRecordAudio();
}

bool AudioRecordPanel::ConfirmWhilePaused(const QString& text)
{
    // The recording pauses for the question unless it is paused already.
    const bool interrupt = !m_pToolbar && m_pRecordManager && m_pRecordManager->m_nState == MediaManager::kStateRecording;
    if (m_pToolbar)
        m_pToolbar->InterruptRecord(true);
    else if (interrupt)
        m_pRecordManager->PauseRecordAudio();
    const int answer = PXMessageBox::information(nullptr, QString(), text, kButtonYes | kButtonCancel, kMessageWidth);
    // The recording may have ended meanwhile: a stop from a hot key or an
    // engine error arrives during the question.
    if (!m_bRecording)
        return false;
    if (m_pToolbar)
        m_pToolbar->ResumeInterrupt(answer == kAnswerYes);
    else if (interrupt && answer != kAnswerYes)
        m_pRecordManager->ResumeRecordAudio();
    return answer == kAnswerYes;
}

void AudioRecordPanel::SlotRecordReRecord()
{
    if (!m_bRecording
        || !ConfirmWhilePaused(QObject::tr("Are you sure to delete your current recording and start a new one?")))
        return;
    logInfo(QStringLiteral("Audio Clicked ReRecord"));
    const int ret = m_pRecordManager ? m_pRecordManager->ReRecordAudio() : 0;
    if (ret == 0)
        return;
    // The engine stopped: a toolbar left showing a recording would lie.
    logInfo(QStringLiteral("ReRecord Audio Failed:%1").arg(ret));
    StopRecordAudio(true);
    emit SignalRecordFailed(ret);
}

void AudioRecordPanel::SlotRecordStop()
{
    static bool s_bEnter = false;
    if (s_bEnter)
        return;
    s_bEnter = true;
    logInfo(QStringLiteral("Audio Clicked Stop"));
    StopRecordAudio(false);
    s_bEnter = false;
}

void AudioRecordPanel::SlotRecordClose()
{
    if (!m_bRecording
        || !ConfirmWhilePaused(
            QObject::tr("Are you sure you want to exit? The recording won't be saved if you select Yes.")))
        return;
    logInfo(QStringLiteral("Audio Clicked close"));
    StopRecordAudio(true);
}

void AudioRecordPanel::StopRecordAudio(bool discard)
{
    logInfo(QStringLiteral("Stop Record Audio"));
    logInfo(QStringLiteral("Record Duration:%1").arg(GetRecordDuration()));
    if (m_pRecordManager)
        m_pRecordManager->StopRecordAudio(-1, discard);
    // The stop may come from the toolbar's own button, inside its signal.
    if (m_pToolbarWidget) {
        m_pToolbarWidget->hide();
        m_pToolbarWidget->deleteLater();
    }
    m_pToolbarWidget = nullptr;
    m_pToolbar = nullptr;
    m_bRecording = false;
    emit SignalStopRecordAudio(discard);
}

void AudioRecordPanel::SlotAudioRecordDuration(int seconds)
{
    if (m_pToolbar)
        m_pToolbar->SetDuration(seconds);
}

void AudioRecordPanel::SlotRecordAudioError(int error)
{
    logInfo(QStringLiteral("Record Audio Error:%1").arg(error));
    // A late error of a recording already stopped has nothing left to stop.
    if (!m_bRecording)
        return;
    StopRecordAudio(false);
    UpdateMicroInfo();
    UpdateSpeakerInfo();
    if (IsSourceOn(Micro))
        RestartSample(Micro);
    if (IsSourceOn(Speaker))
        RestartSample(Speaker);
    const QString text = error == am::AE_FFMPEG_WRITE_FRAME_FAILED
        ? RecordingNotices::DiskFullText()
        : QObject::tr("Your microphone or audio is disconnected");
    QTimer::singleShot(kDisconnectMessageMs, this, [text] {
        QWidget* window = mainWindow();
        PXMessageBox::informationEx(window, QString(), text, kButtonOk, kMessageWidth);
        if (window)
            window->activateWindow();
    });
}

void AudioRecordPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        UpdateText();
        UpdateMicroInfo();
        UpdateSpeakerInfo();
    }
    QWidget::changeEvent(event);
}
