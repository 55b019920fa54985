#include "webcam/YuvWidgetMac.h"

#include <QImage>
#include <QMetaObject>
#include <QPainter>
#include <QThread>

#include <libyuv/convert_argb.h>
#include <libyuv/planar_functions.h>
#include <libyuv/scale.h>

#include <cstring>
#include <vector>

#include "LoggerObject.h"

namespace {

// JPEG pictures are written at the quality they always had.
constexpr int kJpegQuality = 95;

void logSaveFailure(const QString& file, const char* reason)
{
    const QByteArray line = "Webcam picture not written: " + file.toUtf8() + " (" + reason + ") ##:YuvWidgetMac::SaveAs:" +
                            QByteArray::number(__LINE__) + "##";
    PXBase::LoggerObject::error(line.constData());
}

} // namespace

YuvWidgetMac::YuvWidgetMac(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(false);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

YuvWidgetMac::~YuvWidgetMac() = default;

void YuvWidgetMac::slotShowYuv(uchar* ptr, uchar* mask, uint width, uint height)
{
    if (!ptr || width == 0 || height == 0)
        return;
    // I420 needs even sides. The chroma planes of an odd frame, (width / 2)
    // x (height / 2), already belong to the even frame one column and one
    // row smaller, so dropping the last column and row of Y (and of the
    // mask) keeps the picture consistent.
    const uint evenWidth = width & ~1u;
    const uint evenHeight = height & ~1u;
    if (evenWidth == 0 || evenHeight == 0)
        return;
    const uint luma = evenWidth * evenHeight;
    const uint chroma = (evenWidth / 2) * (evenHeight / 2);
    {
        QMutexLocker lock(&m_mutex);
        m_frame.resize(int(luma + 2 * chroma));
        char* out = m_frame.data();
        if (evenWidth == width) {
            std::memcpy(out, ptr, luma);
        } else {
            for (uint y = 0; y < evenHeight; ++y)
                std::memcpy(out + y * evenWidth, ptr + size_t(y) * width, evenWidth);
        }
        std::memcpy(out + luma, ptr + size_t(width) * height, 2 * chroma);
        if (mask) {
            m_mask.resize(int(luma));
            for (uint y = 0; y < evenHeight; ++y)
                std::memcpy(m_mask.data() + y * evenWidth, mask + size_t(y) * width, evenWidth);
        } else {
            m_mask.clear();
        }
        m_nWidth = int(evenWidth);
        m_nHeight = int(evenHeight);
        m_cached = QImage();
    }
    if (QThread::currentThread() == thread())
        update();
    else
        QMetaObject::invokeMethod(this, "scheduleRepaint", Qt::QueuedConnection);
}

void YuvWidgetMac::scheduleRepaint()
{
    update();
}

QImage YuvWidgetMac::buildRgbImageLocked(const QSize& pixels) const
{
    if (m_frame.isEmpty() || m_nWidth <= 0 || m_nHeight <= 0)
        return QImage();
    const int fw = m_nWidth;
    const int fh = m_nHeight;
    const uint8_t* frame = reinterpret_cast<const uint8_t*>(m_frame.constData());
    const uint8_t* mask = m_nMaskMode == 1 && !m_mask.isEmpty() ? reinterpret_cast<const uint8_t*>(m_mask.constData())
                                                                 : nullptr;
    const bool smaller = pixels.width() > 0 && pixels.height() > 0 && pixels.width() < fw && pixels.height() < fh;
    // I420 wants even sides: an odd size is converted one pixel larger and
    // cut, so that the picture is painted without any further scaling.
    const int tw = smaller ? qMin(fw, (pixels.width() + 1) & ~1) : fw;
    const int th = smaller ? qMin(fh, (pixels.height() + 1) & ~1) : fh;
    const uint8_t* y = frame;
    const uint8_t* u = frame + size_t(fw) * fh;
    const uint8_t* v = u + size_t(fw / 2) * (fh / 2);
    if (tw != fw || th != fh) {
        // libyuv scales each plane on the GUI thread itself: no worker pool
        // is woken (and left spinning) for a picture of a few hundred rows.
        const size_t luma = size_t(tw) * th;
        m_scaled.resize(luma + 2 * (luma / 4) + (mask ? luma : 0));
        uint8_t* sy = m_scaled.data();
        uint8_t* su = sy + luma;
        uint8_t* sv = su + luma / 4;
        libyuv::I420Scale(y, fw, u, fw / 2, v, fw / 2, fw, fh, sy, tw, su, tw / 2, sv, tw / 2, tw, th,
                          libyuv::kFilterBilinear);
        if (mask) {
            uint8_t* sm = sv + luma / 4;
            libyuv::ScalePlane(mask, fw, fw, fh, sm, tw, tw, th, libyuv::kFilterBilinear);
            mask = sm;
        }
        y = sy;
        u = su;
        v = sv;
    }
    // Converted straight into the image's own pixels, in the 32-bit layout
    // the window's backing store has (B, G, R, A in memory); with a mask the
    // alpha is premultiplied, the form the painter blends without converting.
    QImage image(tw, th, mask ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    uint8_t* argb = image.bits();
    const int stride = image.bytesPerLine();
    libyuv::I420ToARGB(y, tw, u, tw / 2, v, tw / 2, argb, stride, tw, th);
    if (mask) {
        libyuv::ARGBCopyYToAlpha(mask, tw, argb, stride, tw, th);
        libyuv::ARGBAttenuate(argb, stride, argb, stride, tw, th);
    }
    if (smaller && (tw != pixels.width() || th != pixels.height()))
        image = image.copy(0, 0, qMin(tw, pixels.width()), qMin(th, pixels.height()));
    return image;
}

void YuvWidgetMac::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    QImage picture;
    QSize target;
    {
        QMutexLocker lock(&m_mutex);
        if (m_nWidth <= 0 || m_nHeight <= 0)
            return;
        target = PaintedSize(QSize(m_nWidth, m_nHeight), size());
        const QSize pixels = (QSizeF(target) * devicePixelRatioF()).toSize();
        if (m_cached.isNull() || m_cachedFor != pixels) {
            m_cached = buildRgbImageLocked(pixels);
            m_cachedFor = pixels;
        }
        picture = m_cached;
    }
    if (picture.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Centred; a picture a pixel larger than the view loses half of it on
    // each side.
    const qreal left = (width() - target.width()) / 2;
    const qreal top = (height() - target.height()) / 2;
    painter.drawImage(QRectF(left, top, target.width(), target.height()), picture,
                      QRectF(0, 0, picture.width(), picture.height()));
}

QSize YuvWidgetMac::PaintedSize(const QSize& frame, const QSize& view)
{
    const QSize fitted = frame.scaled(view, Qt::KeepAspectRatio);
    const QSize covering = frame.scaled(view, Qt::KeepAspectRatioByExpanding);
    // A view of the picture's shape but for its whole pixels (the webcam
    // window's sizes are rounded) is covered: the picture fitted into it
    // would leave a column or a row of black at its edges, recorded with
    // the screen. A view of another shape shows the whole picture.
    if (covering.width() - view.width() <= kCoverSlack && covering.height() - view.height() <= kCoverSlack)
        return covering;
    return fitted;
}

bool YuvWidgetMac::SaveAs(const QString& strFileName)
{
    QMutexLocker lock(&m_mutex);
    if (m_frame.isEmpty() || m_nWidth <= 0 || m_nHeight <= 0) {
        logSaveFailure(strFileName, "no frame");
        return false;
    }
    const int w = m_nWidth;
    const int h = m_nHeight;
    const uint8_t* y = reinterpret_cast<const uint8_t*>(m_frame.constData());
    const uint8_t* u = y + size_t(w) * h;
    const uint8_t* v = u + size_t(w / 2) * (h / 2);
    // B, G, R (and the mask as alpha) in memory: the byte order of libyuv's
    // RGB24 and ARGB, which Qt names BGR888 and ARGB32.
    QImage picture;
    if (m_mask.isEmpty()) {
        picture = QImage(w, h, QImage::Format_BGR888);
        libyuv::I420ToRGB24(y, w, u, w / 2, v, w / 2, picture.bits(), int(picture.bytesPerLine()), w, h);
    } else {
        picture = QImage(w, h, QImage::Format_ARGB32);
        libyuv::I420ToARGB(y, w, u, w / 2, v, w / 2, picture.bits(), int(picture.bytesPerLine()), w, h);
        libyuv::ARGBCopyYToAlpha(reinterpret_cast<const uint8_t*>(m_mask.constData()), w, picture.bits(),
                                 int(picture.bytesPerLine()), w, h);
    }
    // The writer follows the name's extension; one Qt has none for fails.
    const bool written = !picture.isNull() && picture.save(strFileName, nullptr, kJpegQuality);
    if (!written)
        logSaveFailure(strFileName, "write failed");
    return written;
}
