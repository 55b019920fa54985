#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QVariant>

#include "webcam/panel/WebcamPanelHolder.h"

class RecordManager;
class WebcamPanel;

// The webcam preview of a recording: samples the selected camera, shows the
// webcam window in a corner of the recorded region (or centred), feeds it
// the frames and applies the window's effect changes to the engine and the
// stored webcam settings. Ended always in the order: frame signal cut,
// window deleted, sampling stopped. The camera opens off the GUI thread and
// the window shows with its first picture. GUI thread, except the frame
// slot.
class WebcamPreview : public QObject
{
    Q_OBJECT

public:
    WebcamPreview(RecordManager* manager, QWidget* tipParent, QObject* parent = nullptr);
    ~WebcamPreview() override;

    // 0 with the camera opening: the window shows with its first picture
    // and SignalStarted(0) follows, or the engine's code (logged; with bTip
    // the user is told) comes as SignalStarted(code) with no window. -1
    // quietly when no camera is selected. region is relative to screen's
    // top-left. End before then drops the start.
    int Start(bool bCenter, bool bOnTop, bool bTip, const QRect& region, int screen);
    // The webcam-only recording: the engine records the camera alone into
    // outputName (without suffix) and the window, centred on screen and not
    // kept on top and without its hover toolbar (the recording toolbar
    // carries the webcam tools), shows what is recorded. 0, or the engine's
    // code (logged) with no recording and no window. The owner stops the
    // recording before End.
    int StartRecordWebcam(const QString& outputName, int screen);
    void End();
    // The running preview on the camera selected now, its window kept
    // where it is and sized to the new frames (at most 600 x 600) once the
    // camera is open; a camera that fails (logged) leaves the window open
    // without a picture. 0, or -1 when no preview runs.
    int Restart();
    WebcamPanel* Panel() const { return m_holder.Panel(); }
    // Builds, hidden, the kept-on-top window the next Start shows: creating
    // its native window waits on several X server replies, which held a
    // start's turn 30-70 ms on a busy machine. For an idle turn; nothing
    // when one is built already.
    void PrepareSpare();
    bool HasSpare() const { return m_pSparePanel != nullptr; }
    // The option map a preview or a webcam-only recording starts with.
    QMap<QString, QVariant> PreviewOptions() const;

    static const char* const kSampleFailedText;

Q_SIGNALS:
    void SignalAddImageItem(QString path);
    // A start's outcome: 0 once its window shows the first picture, else
    // the engine's code (no window).
    void SignalStarted(int code);
    // The window asked to end the preview, or the camera failed; the
    // preview has ended.
    void SignalEnded();
    // The window was moved or resized by the user.
    void SignalWindowMoved();
    // The window was activated (clicked).
    void SignalActivateWindow();
    // A background choice switched recognition on with this method: the
    // controls showing the switch follow.
    void SignalRecognizeSwitchedOn(int code);

public Q_SLOTS:
    void SlotShapeChanged(int code);
    void SlotFlipChanged(int code);
    void SlotRecognizeChanged(int code);
    void SlotSelectBk(QString path);

private Q_SLOTS:
    void SlotSampleWebcamError(int code);
    void SlotSampleStarted(int code, QSize frame);

private:
    // What a start waits for the camera with.
    struct Pending
    {
        bool restart = false;
        bool bCenter = false;
        bool bOnTop = true;
        bool bTip = true;
        QRect region;
        int screen = 0;
        QMap<QString, QVariant> options;
    };

    void InitWebCam(bool bOnTop);
    // Sizes, places and readies the window for frames of that size; shown
    // with the first of them when showAtFirstPicture, else at once.
    void ShowWindow(const QMap<QString, QVariant>& options, const QSize& frame, bool bCenter, const QRect& region,
                    int screen, bool showAtFirstPicture);
    void Report(const QMap<QString, QVariant>& options);

    RecordManager* m_pRecordManager = nullptr;
    QPointer<QWidget> m_pTipParent;
    WebcamPanelHolder m_holder;
    // Owned; handed to the holder by the next kept-on-top start.
    WebcamPanel* m_pSparePanel = nullptr;
    QMetaObject::Connection m_frames;
    // A start whose camera is opening; none while nothing waits.
    bool m_bPending = false;
    Pending m_pending;
};
