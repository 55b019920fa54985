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
// window deleted, sampling stopped. GUI thread, except the frame slot.
class WebcamPreview : public QObject
{
    Q_OBJECT

public:
    WebcamPreview(RecordManager* manager, QWidget* tipParent, QObject* parent = nullptr);
    ~WebcamPreview() override;

    // 0 and the window shown, or the engine's code (logged; with bTip the
    // user is told) and no window; -1 quietly when no camera is selected.
    // region is relative to screen's top-left.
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
    // where it is and sized to the new frames (at most 600 x 600). 0, or
    // the engine's code (logged) with the window left open without a
    // picture; -1 when no preview runs.
    int Restart();
    WebcamPanel* Panel() const { return m_holder.Panel(); }
    // The option map a preview or a webcam-only recording starts with.
    QMap<QString, QVariant> PreviewOptions() const;

    static const char* const kSampleFailedText;

Q_SIGNALS:
    void SignalAddImageItem(QString path);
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

private:
    void InitWebCam(bool bOnTop);
    void ShowWindow(const QMap<QString, QVariant>& options, const QSize& frame, bool bCenter, const QRect& region,
                    int screen);

    RecordManager* m_pRecordManager = nullptr;
    QPointer<QWidget> m_pTipParent;
    WebcamPanelHolder m_holder;
    QMetaObject::Connection m_frames;
};
