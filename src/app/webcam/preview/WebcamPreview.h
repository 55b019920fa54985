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
    // outputName (without suffix) and the window, centred and not kept on
    // top, shows what is recorded. 0, or the engine's code (logged) with no
    // recording and no window. The owner stops the recording before End.
    int StartRecordWebcam(const QString& outputName);
    void End();
    WebcamPanel* Panel() const { return m_holder.Panel(); }
    // The option map a preview or a webcam-only recording starts with.
    QMap<QString, QVariant> PreviewOptions() const;

    static const char* const kSampleFailedText;

Q_SIGNALS:
    void SignalAddImageItem(QString path);
    // The window asked to end the preview, or the camera failed; the
    // preview has ended.
    void SignalEnded();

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
