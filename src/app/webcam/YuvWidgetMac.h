#pragma once

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QWidget>

#include <cstdint>
#include <vector>

// The video surface of the webcam previews: holds the latest frame (planar
// YUV 4:2:0 in I420 order, with an optional 8-bit mask of the same size) and
// paints it scaled to fit on black (filling a view of its shape). Frames come from the capture thread and
// are only copied there; the colour conversion happens when a paint is due,
// on the GUI thread, at most once per frame, and at the size painted: the
// planes are scaled down before the conversion, so a small window neither
// converts nor scales the camera's full picture.
//
// The owner guards the view's lifetime: it holds its own mutex around every
// call of slotShowYuv and around deleting the view (owner's mutex first,
// then the view's).
class YuvWidgetMac : public QWidget
{
    Q_OBJECT

public:
    explicit YuvWidgetMac(QWidget* parent = nullptr);
    ~YuvWidgetMac() override;

    // The size a frame is painted at in a view: fitted into it, or, where
    // the view has the frame's shape but for rounding (within kCoverSlack
    // pixels), covering it.
    static QSize PaintedSize(const QSize& frame, const QSize& view);
    // The most pixels a covering picture may pass the view by, on each side
    // together: the rounding of a view sized to the picture's ratio, never a
    // cut anyone sees.
    static constexpr int kCoverSlack = 2;

    // 1: a held mask is the painted picture's alpha; other values paint the
    // frame without its mask. Saving always keeps the mask.
    int m_nMaskMode = 1;

public Q_SLOTS:
    // Any thread. ptr holds width x height x 3 / 2 bytes: the Y plane, then
    // the U and V planes of (width / 2) x (height / 2) bytes each; mask
    // width x height bytes or null. Both are copied before the call returns.
    // A frame with an odd side loses its last column or row, which the I420
    // conversion cannot take; a null frame or an empty side is dropped.
    void slotShowYuv(uchar* ptr, uchar* mask, uint width, uint height);
    // GUI thread. Writes the held frame (BGRA where a mask is held, else
    // BGR) in the format the name's extension gives; false, with an error
    // logged, when there is no frame or the file could not be written.
    bool SaveAs(const QString& strFileName);

protected:
    void paintEvent(QPaintEvent* event) override;

private Q_SLOTS:
    void scheduleRepaint();

private:
    // The held frame as RGB (ARGB with the mask as alpha) of pixels, or of
    // the frame's own size when pixels is not smaller.
    QImage buildRgbImageLocked(const QSize& pixels) const;

    int m_nWidth = 0;
    int m_nHeight = 0;
    mutable QMutex m_mutex;
    QByteArray m_frame;
    QByteArray m_mask;
    QImage m_cached;
    QSize m_cachedFor;
    // The planes (and mask) scaled to the painted size; GUI thread only.
    mutable std::vector<uint8_t> m_scaled;
};
