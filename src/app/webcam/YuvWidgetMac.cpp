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

QImage YuvWidgetMac::buildRgbImageLocked() const
{
    if (m_frame.isEmpty() || m_nWidth <= 0 || m_nHeight <= 0)
        return QImage();
    const cv::Mat yuv(m_nHeight + m_nHeight / 2, m_nWidth, CV_8UC1, const_cast<char*>(m_frame.constData()));
    cv::Mat bgr;
    cv::Mat rgb;
    cv::cvtColor(yuv, bgr, cv::COLOR_YUV2BGR_I420);
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    QImage image = QImage(rgb.data, rgb.cols, rgb.rows, int(rgb.step), QImage::Format_RGB888).copy();
    if (m_nMaskMode != 1 || m_mask.isEmpty())
        return image;
    image = image.convertToFormat(QImage::Format_ARGB32);
    const uchar* alpha = reinterpret_cast<const uchar*>(m_mask.constData());
    for (int y = 0; y < m_nHeight; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < m_nWidth; ++x)
            line[x] = (line[x] & 0x00FFFFFFu) | (QRgb(alpha[y * m_nWidth + x]) << 24);
    }
    return image;
}

void YuvWidgetMac::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    QImage picture;
    {
        QMutexLocker lock(&m_mutex);
        if (m_cached.isNull())
            m_cached = buildRgbImageLocked();
        picture = m_cached;
    }
    if (picture.isNull())
        return;
    const QSize target = picture.size().scaled(size(), Qt::KeepAspectRatio);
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
