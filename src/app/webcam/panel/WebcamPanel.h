#pragma once

#include <QAtomicInt>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QRect>
#include <QString>
#include <QVariant>

#include "widgets/RatioWidget.h"

class PopupWidget;
class WebcamToolbar;
class YuvWidgetMac;

// The floating webcam window: the camera picture, movable and resizable at
// the picture's ratio. During a screen recording it lies over the recorded
// region and is captured with it, so it is the recording's webcam overlay.
// Frames come on the capture thread (DrawYUVData); everything else runs on
// the GUI thread.
class WebcamPanel : public RatioWidget
{
    Q_OBJECT

public:
    explicit WebcamPanel(bool onTop, QWidget* parent = nullptr);
    ~WebcamPanel() override;

    void StartDrawYUVData();
    void StopDrawYUVData();
    bool HasFrameView();
    void SetRecognizeCode(int code) { m_nRecCode = code; }
    void SetShapeCode(int code) { m_nShapeCode = code; }
    void SetBkImage(const QString& path) { m_strBkPath = path; }
    int RecognizeCode() const { return m_nRecCode; }
    int ShapeCode() const { return m_nShapeCode; }
    QString BkImage() const { return m_strBkPath; }

    void InitSetting(const QMap<QString, QVariant>& webcamSettings);
    void InitSelectBox(const QString& background);
    PopupWidget* SelectBox() const { return m_pSelectBox; }
    WebcamToolbar* Toolbar() const { return m_pToolbar; }
    // Shows the background picker centred under the toolbar, which stays
    // up while the picker is open.
    void PopupSelectBox();
    // Whether hovering the window shows its toolbar.
    void EnableToolbar(bool enable);
    void SetRecognize(int code);
    // Below the window, centred, one pixel apart; only while it shows.
    void AdjustToolBar();
    // Saves the picture shown now; SignalScreenShotFinished only once the
    // file is written. False when there is no picture or the write failed.
    bool TakeScreenShot(const QString& path);

    // Whether the capture thread may hand frames over: set while the window
    // is shown, cleared as it hides. Any thread.
    bool IsVisibleForFrames() const { return m_bVisible.loadAcquire() != 0; }

    // One I420 frame of width x height (even sides) as RGB, with BT.601
    // integer arithmetic, saved to path when path is not empty. A null image
    // and no file for empty sides, a missing buffer, or a size given (bytes
    // of data) too small for the sides; any thread (no QPixmap is made).
    static QImage yuv420pToImage(const uchar* data, int width, int height, QString path, qint64 size = -1);
    // The bytes an I420 frame of those sides needs; 0 for an empty side.
    static qint64 I420Size(int width, int height);

    // Where the recording panel puts the preview for frames of that size:
    // centred on screen (at most 600 x 600; the primary screen for an index
    // past the last), or in corner location (0 top-left .. 3 bottom-right)
    // of region, a rectangle relative to screen's top-left (an index past
    // the last screen means screen 0), a quarter of the region at most and
    // at least 120 wide and high. Logical pixels, global. The corner stays
    // clear of the desktop's panels and trays (FreeArea).
    static QRect PlacePreview(bool bCenter, const QSize& frame, const QRect& region, int screen, int location);
    // The part of a screen's available area (both global) that none of the
    // docks (global frames) lies over: a dock touching an edge of the screen
    // takes the band along it, whether or not it asked the window manager
    // to keep that band free.
    static QRect FreeArea(const QRect& screen, const QRect& available, const QList<QRect>& docks);
    // The part of region (relative to the screen's top-left) whose corners
    // take a preview of that size: region without the bands along the
    // screen's edges that lie outside available (both global), or region
    // itself where the rest would not hold the preview.
    static QRect CornerArea(const QRect& region, const QSize& preview, const QRect& screen, const QRect& available);

    // The centred window's largest side: big enough to see a face, small
    // enough to leave the screen around it readable.
    static constexpr int kCentredMaxSide = 600;
    // How long the window stays hidden around a screenshot of it.
    static constexpr int kScreenShotHideMs = 500;

Q_SIGNALS:
    void SignalClickedClose();
    void SignalScreenShotFinished(QString path);
    void SignalShapeChanged(int code);
    void SignalFlipChanged(int code);
    void SignalRecognizeChanged(int code);
    void SignalClickedBk();
    void SignalSelectBk(QString path);
    void SignalActivateWindow();

public Q_SLOTS:
    // Capture thread.
    void DrawYUVData(const uint8_t* data, const uint8_t* mask, int size, int width, int height, int type);
    void SlotClickedClose();
    void SlotSelectBoxClose();
    void SlotWindowMoved(bool bCenter);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QMutex m_mutex;
    YuvWidgetMac* m_pYuvWidget = nullptr;
    PopupWidget* m_pSelectBox = nullptr;
    WebcamToolbar* m_pToolbar = nullptr;
    bool m_bToolbarEnabled = true;
    QAtomicInt m_bVisible = 0;
    int m_nRecCode = 0;
    int m_nShapeCode = 0;
    QString m_strBkPath;
};
