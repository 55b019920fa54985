#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>

#include <thread>
#include <vector>

#include "webcam/YuvWidgetMac.h"

namespace {

// A uniform I420 frame: every pixel of luma y with neutral chroma.
std::vector<uchar> grayFrame(uint width, uint height, uchar y)
{
    std::vector<uchar> frame(size_t(width) * height * 3 / 2, 128);
    std::fill(frame.begin(), frame.begin() + size_t(width) * height, y);
    return frame;
}

QImage grab(YuvWidgetMac& view)
{
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 8 && qGreen(pixel) < 8 && qBlue(pixel) < 8;
}

bool isGray(QRgb pixel)
{
    return qRed(pixel) > 150 && qAbs(qRed(pixel) - qBlue(pixel)) < 8;
}

int channelsOf(const QString& file)
{
    const cv::Mat picture = cv::imread(file.toStdString(), cv::IMREAD_UNCHANGED);
    return picture.empty() ? 0 : picture.channels();
}

} // namespace

class TestYuvWidgetMac : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blackUntilFirstFrame();
    void letterboxedInTheView();
    void maskIsAlphaInModeOne();
    void oddFrameIsCropped();
    void frameFromAnotherThreadRepaints();
    void saveAs();

private:
    QTemporaryDir m_dir;
};

void TestYuvWidgetMac::blackUntilFirstFrame()
{
    YuvWidgetMac view;
    view.resize(64, 48);
    QVERIFY(isBlack(grab(view).pixel(32, 24)));
    std::vector<uchar> frame = grayFrame(64, 48, 200);
    view.slotShowYuv(nullptr, nullptr, 64, 48);
    view.slotShowYuv(frame.data(), nullptr, 0, 48);
    view.slotShowYuv(frame.data(), nullptr, 64, 0);
    QVERIFY(isBlack(grab(view).pixel(32, 24)));
    view.slotShowYuv(frame.data(), nullptr, 64, 48);
    QVERIFY(isGray(grab(view).pixel(32, 24)));
    // A dropped frame keeps the last picture.
    view.slotShowYuv(nullptr, nullptr, 64, 48);
    QVERIFY(isGray(grab(view).pixel(32, 24)));
}

void TestYuvWidgetMac::letterboxedInTheView()
{
    YuvWidgetMac view;
    view.resize(496, 256);
    std::vector<uchar> frame = grayFrame(640, 480, 200);
    view.slotShowYuv(frame.data(), nullptr, 640, 480);
    const QImage out = grab(view);
    // 341 x 256 at left 77, top 0.
    for (int y : {0, 128, 255}) {
        QVERIFY(isBlack(out.pixel(76, y)));
        QVERIFY(isGray(out.pixel(77, y)));
        QVERIFY(isGray(out.pixel(77 + 340, y)));
        QVERIFY(isBlack(out.pixel(77 + 341, y)));
    }
}

void TestYuvWidgetMac::maskIsAlphaInModeOne()
{
    YuvWidgetMac view;
    view.resize(64, 48);
    std::vector<uchar> frame = grayFrame(64, 48, 200);
    std::vector<uchar> clear(64 * 48, 0);
    view.slotShowYuv(frame.data(), clear.data(), 64, 48);
    QVERIFY(isBlack(grab(view).pixel(32, 24)));
    view.m_nMaskMode = 0;
    view.slotShowYuv(frame.data(), clear.data(), 64, 48);
    QVERIFY(isGray(grab(view).pixel(32, 24)));
    // A half mask: the left half shows, the right half stays black.
    view.m_nMaskMode = 1;
    std::vector<uchar> half(64 * 48, 0);
    for (int y = 0; y < 48; ++y)
        std::fill(half.begin() + y * 64, half.begin() + y * 64 + 32, 255);
    view.slotShowYuv(frame.data(), half.data(), 64, 48);
    QImage out = grab(view);
    QVERIFY(isGray(out.pixel(10, 24)));
    QVERIFY(isBlack(out.pixel(54, 24)));
    // The next frame without a mask is opaque.
    view.slotShowYuv(frame.data(), nullptr, 64, 48);
    out = grab(view);
    QVERIFY(isGray(out.pixel(54, 24)));
}

void TestYuvWidgetMac::oddFrameIsCropped()
{
    YuvWidgetMac view;
    view.resize(640, 480);
    std::vector<uchar> frame = grayFrame(641, 481, 200);
    std::vector<uchar> mask(641 * 481, 255);
    view.slotShowYuv(frame.data(), mask.data(), 641, 481);
    const QImage out = grab(view);
    QVERIFY(isGray(out.pixel(0, 0)));
    QVERIFY(isGray(out.pixel(639, 479)));
    const QString file = m_dir.filePath(QStringLiteral("odd.png"));
    QVERIFY(view.SaveAs(file));
    const cv::Mat saved = cv::imread(file.toStdString(), cv::IMREAD_UNCHANGED);
    QCOMPARE(saved.cols, 640);
    QCOMPARE(saved.rows, 480);
    // A frame with a side of one pixel has no even part: dropped.
    std::vector<uchar> thin = grayFrame(1, 480, 30);
    view.slotShowYuv(thin.data(), nullptr, 1, 480);
    QVERIFY(isGray(grab(view).pixel(320, 240)));
}

void TestYuvWidgetMac::frameFromAnotherThreadRepaints()
{
    YuvWidgetMac view;
    view.resize(64, 48);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    std::vector<uchar> frame = grayFrame(64, 48, 200);
    std::thread capture([&] {
        for (int i = 0; i < 50; ++i)
            view.slotShowYuv(frame.data(), nullptr, 64, 48);
    });
    capture.join();
    QTRY_VERIFY(isGray(grab(view).pixel(32, 24)));
}

void TestYuvWidgetMac::saveAs()
{
    YuvWidgetMac view;
    const QString none = m_dir.filePath(QStringLiteral("none.png"));
    QVERIFY(!view.SaveAs(none));
    QVERIFY(!QFile::exists(none));

    std::vector<uchar> frame = grayFrame(64, 48, 200);
    std::vector<uchar> mask(64 * 48, 255);
    view.m_nMaskMode = 0;
    view.slotShowYuv(frame.data(), mask.data(), 64, 48);
    const QString masked = m_dir.filePath(QStringLiteral("masked.png"));
    QVERIFY(view.SaveAs(masked));
    QCOMPARE(channelsOf(masked), 4);

    view.slotShowYuv(frame.data(), nullptr, 64, 48);
    const QString plain = m_dir.filePath(QStringLiteral("plain.png"));
    QVERIFY(view.SaveAs(plain));
    QCOMPARE(channelsOf(plain), 3);

    // A folder that does not exist, and a name without a known format.
    QVERIFY(!view.SaveAs(m_dir.filePath(QStringLiteral("missing/shot.png"))));
    QVERIFY(!view.SaveAs(m_dir.filePath(QStringLiteral("shot.unknown"))));
}

QTEST_MAIN(TestYuvWidgetMac)
#include "tst_yuvwidgetmac.moc"
