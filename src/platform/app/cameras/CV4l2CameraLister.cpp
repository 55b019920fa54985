#include "cameras/CV4l2CameraLister.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const char kSysClass[] = "/sys/class/video4linux";

// Sizes offered within a stepwise or continuous range: the common capture
// sizes, so the menu lists what a user picks from, not every step.
const QSize kCommonSizes[] = {{320, 240}, {640, 360}, {640, 480}, {800, 600}, {1024, 768},
    {1280, 720}, {1280, 960}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

int xioctl(int fd, unsigned long request, void* arg)
{
    int r;
    do
        r = ioctl(fd, request, arg);
    while (r == -1 && errno == EINTR);
    return r;
}

class Device
{
public:
    explicit Device(const QString& path)
        : m_fd(::open(path.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~Device()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The device's own capabilities where it reports them, else the driver's:
// the metadata node of a camera shares the driver's caps but not the
// video-capture one.
bool CapturesVideo(const v4l2_capability& cap)
{
    const __u32 caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
    return (caps & V4L2_CAP_VIDEO_CAPTURE) != 0;
}

QList<__u32> PixelFormats(int fd)
{
    QList<__u32> formats;
    for (__u32 i = 0;; ++i) {
        v4l2_fmtdesc desc{};
        desc.index = i;
        desc.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (xioctl(fd, VIDIOC_ENUM_FMT, &desc) != 0)
            break;
        formats << desc.pixelformat;
    }
    return formats;
}

QList<QSize> FrameSizes(int fd, __u32 format)
{
    QList<QSize> sizes;
    for (__u32 i = 0;; ++i) {
        v4l2_frmsizeenum size{};
        size.index = i;
        size.pixel_format = format;
        if (xioctl(fd, VIDIOC_ENUM_FRAMESIZES, &size) != 0)
            break;
        if (size.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
            sizes << QSize(int(size.discrete.width), int(size.discrete.height));
            continue;
        }
        const v4l2_frmsize_stepwise& s = size.stepwise;
        for (const QSize& common : kCommonSizes) {
            const __u32 w = __u32(common.width());
            const __u32 h = __u32(common.height());
            if (w >= s.min_width && w <= s.max_width && h >= s.min_height && h <= s.max_height
                && (s.step_width == 0 || (w - s.min_width) % s.step_width == 0)
                && (s.step_height == 0 || (h - s.min_height) % s.step_height == 0))
                sizes << common;
        }
        sizes << QSize(int(s.max_width), int(s.max_height));
        break;
    }
    return sizes;
}

int RateOf(const v4l2_fract& interval)
{
    return interval.numerator ? int(interval.denominator / interval.numerator) : 0;
}

QList<int> FrameRates(int fd, __u32 format, const QSize& frame)
{
    QList<int> rates;
    for (__u32 i = 0;; ++i) {
        v4l2_frmivalenum ival{};
        ival.index = i;
        ival.pixel_format = format;
        ival.width = __u32(frame.width());
        ival.height = __u32(frame.height());
        if (xioctl(fd, VIDIOC_ENUM_FRAMEINTERVALS, &ival) != 0)
            break;
        if (ival.type == V4L2_FRMIVAL_TYPE_DISCRETE) {
            rates << RateOf(ival.discrete);
            continue;
        }
        // A range's highest rate comes from its shortest interval.
        rates << RateOf(ival.stepwise.min);
        break;
    }
    return rates;
}

bool LessBySize(const QSize& a, const QSize& b)
{
    const qint64 areaA = qint64(a.width()) * a.height();
    const qint64 areaB = qint64(b.width()) * b.height();
    return areaA != areaB ? areaA < areaB : a.width() < b.width();
}

} // namespace

bool CV4l2CameraLister::IsAvailable()
{
    return QFileInfo(QString::fromLatin1(kSysClass)).isDir();
}

QList<CameraDevice> CV4l2CameraLister::Devices()
{
    QList<int> numbers;
    const QStringList nodes = QDir(QString::fromLatin1(kSysClass)).entryList(QStringList() << "video*", QDir::AllEntries | QDir::System);
    for (const QString& node : nodes) {
        bool ok = false;
        const int n = node.mid(5).toInt(&ok);
        if (ok)
            numbers << n;
    }
    std::sort(numbers.begin(), numbers.end());
    QList<CameraDevice> devices;
    for (int n : numbers) {
        const QString path = QStringLiteral("/dev/video%1").arg(n);
        Device device(path);
        v4l2_capability cap{};
        if (device.fd() < 0 || xioctl(device.fd(), VIDIOC_QUERYCAP, &cap) != 0 || !CapturesVideo(cap))
            continue;
        const QString card = QString::fromUtf8(reinterpret_cast<const char*>(cap.card),
            int(strnlen(reinterpret_cast<const char*>(cap.card), sizeof(cap.card))));
        devices << CameraDevice{path, card.trimmed()};
    }
    return devices;
}

QList<QSize> CV4l2CameraLister::Resolutions(const QString& id)
{
    Device device(id);
    if (device.fd() < 0)
        return QList<QSize>();
    QList<QSize> sizes;
    for (__u32 format : PixelFormats(device.fd()))
        for (const QSize& size : FrameSizes(device.fd(), format))
            if (!sizes.contains(size))
                sizes << size;
    std::sort(sizes.begin(), sizes.end(), LessBySize);
    return sizes;
}

QList<int> CV4l2CameraLister::FrameRates(const QString& id)
{
    Device device(id);
    if (device.fd() < 0)
        return QList<int>();
    QList<int> rates;
    for (__u32 format : PixelFormats(device.fd()))
        for (const QSize& size : FrameSizes(device.fd(), format))
            for (int rate : ::FrameRates(device.fd(), format, size))
                if (rate > 0 && !rates.contains(rate))
                    rates << rate;
    std::sort(rates.begin(), rates.end());
    return rates;
}
