#include "webcam/YuvWidgetMac.h"

#include <QMetaObject>
#include <QPainter>
#include <QThread>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <vector>

#include "LoggerObject.h"

namespace {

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
    uchar* frame = reinterpret_cast<uchar*>(const_cast<char*>(m_frame.constData()));
    uchar* mask = reinterpret_cast<uchar*>(const_cast<char*>(m_mask.constData()));
    const bool smaller = pixels.width() > 0 && pixels.height() > 0 && pixels.width() < fw && pixels.height() < fh;
    // I420 wants even sides: an odd size is converted one pixel larger and
    // cut, so that the picture is painted without any further scaling.
    const int tw = smaller ? qMin(fw, (pixels.width() + 1) & ~1) : fw;
    const int th = smaller ? qMin(fh, (pixels.height() + 1) & ~1) : fh;
    cv::Mat yuv(fh + fh / 2, fw, CV_8UC1, frame);
    cv::Mat alpha;
    if (m_nMaskMode == 1 && !m_mask.isEmpty())
        alpha = cv::Mat(fh, fw, CV_8UC1, mask);
    if (tw != fw || th != fh) {
        // Each plane scaled on its own: the chroma planes keep half the
        // luma's sides, as I420 lays them out.
        cv::Mat scaled(th + th / 2, tw, CV_8UC1);
        const size_t fLuma = size_t(fw) * fh;
        const size_t tLuma = size_t(tw) * th;
        cv::resize(cv::Mat(fh, fw, CV_8UC1, frame), cv::Mat(th, tw, CV_8UC1, scaled.data), cv::Size(tw, th), 0, 0,
                   cv::INTER_LINEAR);
        for (int plane = 0; plane < 2; ++plane)
            cv::resize(cv::Mat(fh / 2, fw / 2, CV_8UC1, frame + fLuma + plane * fLuma / 4),
                       cv::Mat(th / 2, tw / 2, CV_8UC1, scaled.data + tLuma + plane * tLuma / 4),
                       cv::Size(tw / 2, th / 2), 0, 0, cv::INTER_LINEAR);
        yuv = scaled;
        if (!alpha.empty()) {
            cv::Mat small;
            cv::resize(alpha, small, cv::Size(tw, th), 0, 0, cv::INTER_LINEAR);
            alpha = small;
        }
    }
    // Converted straight into the image's own pixels, in the 32-bit layout
    // the window's backing store has (B, G, R, A in memory), so painting
    // it is a plain copy: one pass, no copy, no format conversion.
    QImage image(tw, th, alpha.empty() ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    cv::Mat bgra(th, tw, CV_8UC4, image.bits(), size_t(image.bytesPerLine()));
    cv::cvtColor(yuv, bgra, cv::COLOR_YUV2BGRA_I420);
    if (!alpha.empty()) {
        for (int y = 0; y < th; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const uchar* a = alpha.ptr<uchar>(y);
            for (int x = 0; x < tw; ++x)
                line[x] = (line[x] & 0x00FFFFFFu) | (QRgb(a[x]) << 24);
        }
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
        target = QSize(m_nWidth, m_nHeight).scaled(size(), Qt::KeepAspectRatio);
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
    const qreal left = (width() - target.width()) / 2;
    const qreal top = (height() - target.height()) / 2;
    painter.drawImage(QRectF(left, top, target.width(), target.height()), picture,
                      QRectF(0, 0, picture.width(), picture.height()));
}

bool YuvWidgetMac::SaveAs(const QString& strFileName)
{
    QMutexLocker lock(&m_mutex);
    if (m_frame.isEmpty() || m_nWidth <= 0 || m_nHeight <= 0) {
        logSaveFailure(strFileName, "no frame");
        return false;
    }
    const cv::Mat yuv(m_nHeight + m_nHeight / 2, m_nWidth, CV_8UC1, m_frame.data());
    cv::Mat bgr;
    cv::cvtColor(yuv, bgr, cv::COLOR_YUV2BGR_I420);
    cv::Mat picture = bgr;
    if (!m_mask.isEmpty()) {
        std::vector<cv::Mat> channels;
        cv::split(bgr, channels);
        channels.push_back(cv::Mat(m_nHeight, m_nWidth, CV_8UC1, m_mask.data()));
        cv::merge(channels, picture);
    }
    bool written = false;
    try {
        written = cv::imwrite(strFileName.toUtf8().toStdString(), picture, std::vector<int>());
    } catch (const cv::Exception& e) {
        // An unknown extension makes the encoder lookup throw.
        logSaveFailure(strFileName, e.what());
        return false;
    }
    if (!written)
        logSaveFailure(strFileName, "write failed");
    return written;
}
