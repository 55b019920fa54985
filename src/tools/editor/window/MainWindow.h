#pragma once

#include "CStyleWindow.h"
#include "player/VideoPlayerCallBack.h"
#include "window/Ui_MainWindow.h"

#include <QMap>
#include <QVariant>

#include <atomic>
#include <functional>

class CExportWidget;
class QTimer;
class VideoEditor;
class VideoPlayer;

// The video editor: plays one file, lets the user choose a range and up to
// five blank-out areas, takes screenshots and exports the range through
// ffmpeg. Owns itself once shown (deleted on close) and reports its end
// through the closed callback with its tool id.
class MainWindow : public CStyleWindow, public VideoPlayerCallBack
{
    Q_OBJECT

public:
    static constexpr int kToolId = 60301;
    // The player's tick while a file plays.
    static constexpr int kTickMs = 100;
    // Rewind and forward step; a seek never goes closer to the end than
    // kEndMarginUs, so a picture is still there to show.
    static constexpr qint64 kStepUs = 5000000;
    static constexpr qint64 kEndMarginUs = 500000;
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void SetVariantMap(const QMap<QString, QVariant>& map) { m_mapVariant = map; }
    void RegisterCallBack(std::function<void(int)> callback) { m_callback = std::move(callback); }
    void OpenTargetFile(const QString& path);
    void PlayVideoFile(const QString& path);
    bool CheckEditAvailable();
    void StartEditVideo();
    void OpenExportWidget();
    // The panel over the window, on the page it shows.
    void ShowExportPanel();
    void UpdateText();

    CStyleTitleBar* NewTitleBar(QWidget* parent) override;
    QWidget* NewMainWidget(QWidget* parent) override;

    // Player callbacks, on the player's threads.
    void onOpenVideoFileFailed(const int& code) override;
    void onOpenSdlFailed(const int& code) override;
    void onTotalTimeChanged(const long long& uSec) override;
    void onPlayerStateChanged(const VideoPlayerState& state, const bool& hasVideo, const bool& hasAudio) override;
    void onDisplayVideo(std::shared_ptr<VideoFrame> videoFrame) override;

    const Ui_MainWindow& Ui() const { return ui; }
    VideoPlayer* Player() const { return m_pPlayer; }
    CExportWidget* ExportWidget() const { return m_pExportWidget; }
    VideoEditor* Editor() const { return m_pVideoEditor; }
    QString FilePath() const { return m_strFilePath; }
    QString OutputPath() const { return m_strOutputPath; }
    bool IsModified() const { return m_bModified; }

    static const QStringList& VideoSuffixes();
    static const QStringList& AudioSuffixes();
    // The proposed export name: "Edit_" before the base name, same folder
    // and suffix.
    static QString ProposedExportName(const QString& input);

Q_SIGNALS:
    // A file the window wrote and finished: an export or a screenshot.
    void SignalFileSaved(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

    // What the window asks of the user and the disk; tests answer instead.
    virtual QString ChooseOpenFile(const QString& folder, const QString& filter);
    virtual QString ChooseSavePath(const QString& proposed, const QString& filter);
    virtual qint64 FreeBytesFor(const QString& folder);
    virtual void ShowMessage(const QString& text);
    virtual void PopupMessage(const QString& text);
    // 2 Cancel, 3 Don't Save, 4 Save, 0 closed otherwise.
    virtual int AskSaveChanges();

private Q_SLOTS:
    void SlotClickedAdd();
    void SlotClickedRemove();
    void SlotClickedStop();
    void SlotClickedPauseContinue();
    void SlotClickedBack();
    void SlotClickedForward();
    void SlotTimeOut();
    void SlotSliderMoved(qlonglong nValue);
    void SlotSliderMinChanged(qlonglong nValue);
    void SlotSliderMaxChanged(qlonglong nValue);
    void SlotHanderPressed(bool bMinMax);
    void SlotVolumeChanged(int nValue);
    void SlotClickedSound();
    void SlotClickedShot();
    void SlotClickedExport();
    void SlotWaterMarkChanged();
    void SlotCancelExport();
    void SlotAskingStop(bool bAsking);
    void SlotOpenFolder();
    void SlotOpenFile();
    void SlotRetry();
    void SlotEditFinished(bool bSuccess, bool bDelete);
    void SlotEditProgress(int nProcess);

private:
    void InitView();
    void InitConnect();
    void HandleStateReport(VideoPlayerState state, bool hasVideo);
    // The message for a file the player could not open. Any thread.
    void ReportImportFailure(const char* traceLine);
    // The seek rule: below the total as given, else just before the end;
    // nothing while stopped.
    void SeekTo(qint64 t);
    // A range handle moved to t: the picture, the marker and the clock go
    // there.
    void ShowCutPoint(qint64 t);
    void ReportUsage(const QString& key);
    // The success or failure page (or the close a save asked for).
    void ShowEditResult(bool bSuccess);

    Ui_MainWindow ui;
    VideoPlayer* m_pPlayer = nullptr;
    QTimer* m_pTimer = nullptr;
    std::function<void(int)> m_callback;
    QString m_strFilePath;
    QString m_strOutputPath;
    std::atomic<bool> m_bClosing{false};
    bool m_bCloseAfterExport = false;
    // An export that ended while the user was asked whether to stop it: its
    // result is shown once the question is answered, never in its place
    // under the pointer.
    bool m_bResultWaiting = false;
    bool m_bWaitingSuccess = false;
    // The open file's length as probed, 0 when it gave none.
    long long m_llDurationUs = 0;
    // The cut point a handle was last dragged to, which the clock reads
    // until something else moves the picture (-1: the player's time). At
    // the file's end the picture is the last one before it, whose time is
    // a second short of an end cut at the whole length.
    qint64 m_llCutShownUs = -1;
    bool m_bModified = false;
    bool m_bStartFlag = false;
    // Counts the playbacks started; a state report carries the count of
    // its own. Written on the GUI thread, read on the player's threads.
    std::atomic<int> m_nPlayback{0};
    VideoEditor* m_pVideoEditor = nullptr;
    CExportWidget* m_pExportWidget = nullptr;
    QMap<QString, QVariant> m_mapVariant;
};
