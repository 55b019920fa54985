// The converter's libyuv path against the path it had before (own RGB32
// loop, swscale, OpenCV flips) on the same frames: a gradient, noise and a
// real grab of the test display, unscaled, scaled, cut and mirrored.
#include "convert/sws_helper.h"

#include "ConvertedPicture.h"
#include "TestFrames.h"
#include "common/error_define.h"
#include "common/headers_ffmpeg.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

using PxTest::FramePtr;
using PxTest::makeFrame;

// A window full of what a desktop shows: text of several sizes, gradients,
// flat panels and thin lines.
class DesktopWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient sky(0, 0, width(), height());
        sky.setColorAt(0, QColor(30, 60, 140));
        sky.setColorAt(1, QColor(240, 180, 60));
        p.fillRect(QRect(0, 0, width(), height()), sky);
        p.fillRect(QRect(100, 100, 700, 500), QColor(245, 245, 245));
        p.fillRect(QRect(1000, 200, 600, 300), QColor(20, 160, 70));
        p.setPen(Qt::black);
        // Font sizes run from 10 to 29 pixels and baselines from 130 to 567, so all the text lies
        // on the light panel.
        for (int i = 0; i < 20; ++i) {
            QFont font;
            font.setPixelSize(10 + i);
            p.setFont(font);
            p.drawText(120, 130 + i * 23, QStringLiteral("The quick brown fox %1 jumps over the lazy dog").arg(i));
        }
        p.setPen(QColor(200, 30, 30));
        for (int x = 0; x < width(); x += 7)
            p.drawLine(x, 700, x + 50, 1000);
    }
};

FramePtr gradient(int w, int h)
{
    FramePtr f = makeFrame(AV_PIX_FMT_BGRA, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = f->data[0] + y * f->linesize[0] + 4 * x;
            // Bytes are blue, green, red and alpha. Blue grows to the right, green downwards and
            // red along the diagonal, so that swapped channels or axes change the picture.
            px[0] = uint8_t(x * 255 / w);
            px[1] = uint8_t(y * 255 / h);
            px[2] = uint8_t((x + y) * 255 / (w + h));
            px[3] = 255;
        }
    return f;
}

// The seed is fixed, so each run compares the same picture and a failure can be repeated.
FramePtr noise(int w, int h)
{
    FramePtr f = makeFrame(AV_PIX_FMT_BGRA, w, h);
    uint32_t seed = 2024;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 4; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top byte is taken because the low bits of such a generator repeat after a few
            // steps. The multiplication wraps by design, which is well defined for unsigned
            // numbers.
            f->data[0][y * f->linesize[0] + x] = uint8_t(seed >> 24);
        }
    return f;
}

// What the recorder grabs: the display as 32-bit pixels, blue first.
FramePtr screenGrab()
{
    // Each failure in here returns null, which initTestCase() turns into a failed check.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return nullptr;
    DesktopWindow window;
    window.setGeometry(screen->geometry());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 10000))
        return nullptr;
    // An exposed window need not have its content on the display yet, so the grab waits a little
    // longer.
    QTest::qWait(300);
    // Format_RGB32 keeps a pixel as one 32-bit number. On a little-endian machine its bytes lie in
    // memory as blue, green, red and filler, which is BGR0.
    const QImage image = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return nullptr;
    FramePtr f = makeFrame(AV_PIX_FMT_BGR0, image.width(), image.height());
    // Copied row by row, as the image and the frame may pad their rows differently.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(f->data[0] + y * f->linesize[0], image.constScanLine(y), image.width() * 4);
    return f;
}

// The frame as a camera delivers it: planar 4:2:0.
FramePtr toI420(const AVFrame* src)
{
    FramePtr f = makeFrame(AV_PIX_FMT_YUV420P, src->width, src->height);
    // The size stays the same and just the format changes. Both paths later receive this same
    // frame, so rounding in this step does not count as a difference between them.
    SwsContext* ctx = sws_getContext(src->width, src->height, AVPixelFormat(src->format), src->width, src->height,
                                     AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!ctx)
        return nullptr;
    sws_scale(ctx, src->data, src->linesize, 0, src->height, f->data, f->linesize);
    sws_freeContext(ctx);
    return f;
}

using Picture = PxTest::ConvertedPicture;

bool convert(const AVFrame* frame, int ow, int oh, bool region, int flip, bool libyuv, Picture& out)
{
    // Each call has a helper of its own, so nothing carries over from one path to the other. The
    // two runs differ in the libyuv flag alone.
    am::sws_helper sws;
    sws.set_libyuv(libyuv);
    if (sws.init(AVPixelFormat(frame->format), frame->width, frame->height, AV_PIX_FMT_YUV420P, ow, oh, 200, 100,
                 region, 0, flip, 0, "")
        != am::AE_NO)
        return false;
    return PxTest::convertOnce(sws, frame, out);
}

// The largest difference of one sample, and of the means of 16 x 16 blocks
// (8 x 8 in chroma).
void differences(const Picture& a, const Picture& b, int& perSample, int& perBlock)
{
    // Both pictures must have the same size, as the loops take their bounds from a and index b
    // with them. The caller compares the sizes first.
    perSample = perBlock = 0;
    for (int i = 0; i < a.yuv.size(); ++i)
        perSample = std::max(perSample, std::abs(uint8_t(a.yuv[i]) - uint8_t(b.yuv[i])));
    // Offset, width and height of the three planes, packed one after the other. At 1920 x 1080
    // chroma is 960 x 540, and the planes start at 0, 2073600 and 2592000.
    const int planes[3][3] = {{0, a.w, a.h}, {a.w * a.h, a.w / 2, a.h / 2}, {a.w * a.h * 5 / 4, a.w / 2, a.h / 2}};
    for (int p = 0; p < 3; ++p) {
        const int block = p ? 8 : 16;
        const int base = planes[p][0], pw = planes[p][1], ph = planes[p][2];
        // Blocks that don't fit whole are left out: of 1080 rows 67 blocks cover 1072, and the
        // last 8 rows count in the sample comparison alone.
        for (int by = 0; by + block <= ph; by += block)
            for (int bx = 0; bx + block <= pw; bx += block) {
                int sa = 0, sb = 0;
                for (int y = by; y < by + block; ++y)
                    for (int x = bx; x < bx + block; ++x) {
                        sa += uint8_t(a.yuv[base + y * pw + x]);
                        sb += uint8_t(b.yuv[base + y * pw + x]);
                    }
                // The difference of the sums is divided by the number of samples and rounded to
                // the nearest: in a 16 x 16 block 383 gives 1 and 384 gives 2. Deviations of
                // opposite sign cancel out inside a block, so a differently drawn edge passes
                // while a shift in brightness does not.
                perBlock = std::max(perBlock, (std::abs(sa - sb) + block * block / 2) / (block * block));
            }
    }
}

} // namespace

class TestFrameScaler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void libyuv_matches_earlier_path_data();
    void libyuv_matches_earlier_path();

private:
    // Made once and shared by all rows, which just read them.
    FramePtr m_gradient, m_noise, m_screen;
};

// Qt Test runs this before the other tests and skips them if a check in here fails.
void TestFrameScaler::initTestCase()
{
    m_gradient = gradient(1920, 1080);
    m_noise = noise(1920, 1080);
    m_screen = screenGrab();
    QVERIFY(m_gradient && m_noise);
    QVERIFY2(m_screen, "no grab of the display");
    // The rows named unscaled ask for 1920 x 1080, so a display of another width would make them
    // scale.
    QCOMPARE(m_screen->width, 1920);
}

void TestFrameScaler::libyuv_matches_earlier_path_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("camera");   // planar 4:2:0 instead of BGRA
    QTest::addColumn<int>("ow");
    QTest::addColumn<int>("oh");
    QTest::addColumn<bool>("region");
    // The values follow OpenCV: 1 mirrors left to right, 0 turns upside down and -1 does both. The
    // rows use 2 for no flip.
    QTest::addColumn<int>("flip");
    // Scaled, libyuv's area mean and swscale's bicubic differ at every sharp
    // edge (text, noise) by tens, as swscale's own bilinear and area filters
    // differ from its bicubic; there the local means must agree. Smooth
    // content, cut-outs, conversions and flips stay within 2 per sample.
    QTest::addColumn<bool>("perSampleBound");
    QTest::addColumn<int>("blockBound");
    for (const QString& source : {QStringLiteral("gradient"), QStringLiteral("noise"), QStringLiteral("screen")}) {
        const QByteArray s = source.toLatin1();
        const bool smooth = source == "gradient";
        QTest::newRow(s + ", unscaled") << source << false << 1920 << 1080 << false << 2 << true << 2;
        // Both sides shrink by 1.5. Just the gradient keeps the tight bounds here; text and noise
        // are held to block means within 4.
        QTest::newRow(s + ", scaled to 1280x720") << source << false << 1280 << 720 << false << 2 << smooth
                                                 << (smooth ? 2 : 4);
        // The output size is that of the scaled row, but a cut-out needs no filter, so even noise
        // has to match sample by sample.
        QTest::newRow(s + ", region cut") << source << false << 1280 << 720 << true << 2 << true << 2;
        QTest::newRow(s + ", camera") << source << true << 1920 << 1080 << false << 2 << true << 2;
        QTest::newRow(s + ", camera mirrored") << source << true << 1920 << 1080 << false << 1 << true << 2;
        QTest::newRow(s + ", camera upside down") << source << true << 1920 << 1080 << false << 0 << true << 2;
        QTest::newRow(s + ", camera both") << source << true << 1920 << 1080 << false << -1 << true << 2;
    }
}

void TestFrameScaler::libyuv_matches_earlier_path()
{
    QFETCH(QString, source);
    QFETCH(bool, camera);
    QFETCH(int, ow);
    QFETCH(int, oh);
    QFETCH(bool, region);
    QFETCH(int, flip);
    QFETCH(bool, perSampleBound);
    QFETCH(int, blockBound);
    const AVFrame* rgb = source == "gradient" ? m_gradient.get() : source == "noise" ? m_noise.get() : m_screen.get();
    // Declared outside the branch, because the plain pointer taken from it below is used until the
    // end of the test.
    FramePtr i420;
    if (camera) {
        i420 = toI420(rgb);
        QVERIFY(i420);
    }
    const AVFrame* frame = camera ? i420.get() : rgb;

    Picture fast, earlier;
    QVERIFY(convert(frame, ow, oh, region, flip, true, fast));
    QVERIFY(convert(frame, ow, oh, region, flip, false, earlier));
    QCOMPARE(fast.w, ow);
    QCOMPARE(fast.h, oh);
    QCOMPARE(fast.yuv.size(), earlier.yuv.size());
    int perSample = 0, perBlock = 0;
    differences(fast, earlier, perSample, perBlock);
    // Logged for each row, so the difference per sample is on record also where it is not bounded.
    qInfo("%s: at most %d per sample, %d per block mean", QTest::currentDataTag(), perSample, perBlock);
    if (perSampleBound)
        QVERIFY2(perSample <= 2, qPrintable(QString("differs by %1 in one sample").arg(perSample)));
    QVERIFY2(perBlock <= blockBound, qPrintable(QString("block means differ by %1").arg(perBlock)));
    // If both paths ignored the flip they would still agree with each other, so the result is also
    // compared with an unflipped one.
    if (flip != 2) {
        // Mirrored, not merely copied: the corner comes from the opposite one.
        Picture plain;
        QVERIFY(convert(frame, ow, oh, region, 2, true, plain));
        // For flip 1 the first sample has to be number 1919 of the plain top row. For -1 it is the
        // last luma sample, 1079 * 1920 + 1919 = 2073599.
        const int sx = (flip == 1 || flip == -1) ? ow - 1 : 0, sy = (flip == 0 || flip == -1) ? oh - 1 : 0;
        QCOMPARE(fast.yuv[0], plain.yuv[sy * ow + sx]);
    }
}

// The window and the grab need a GUI application, which this macro creates and the guiless one
// does not.
QTEST_MAIN(TestFrameScaler)
#include "tst_frame_scaler.moc"
