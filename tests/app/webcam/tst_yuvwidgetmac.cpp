/*
 * Feeds made-up I420 frames to YuvWidgetMac through slotShowYuv(), grabs the widget as an image
 * and looks at single pixels to tell picture from background. The frames are a uniform light gray,
 * so isGray() means the picture was painted there and isBlack() means it was not. Files written by
 * SaveAs() are read back with OpenCV, which shows their size and whether they have an alpha
 * channel. The widget keeps its last accepted frame, so the order of calls within a test matters.
 */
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
    // Luma takes one byte a pixel and the two chroma planes a quarter each: 64 x 48 gives 3072 +
    // 1536 = 4608 bytes. All bytes start as the neutral 128, then the luma part is overwritten.
    std::vector<uchar> frame(size_t(width) * height * 3 / 2, 128);
    std::fill(frame.begin(), frame.begin() + size_t(width) * height, y);
    return frame;
}

// Paints the widget into an image, which works without showing it. RGB32 drops alpha, so the tests
// compare plain colours.
QImage grab(YuvWidgetMac& view)
{
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 8 && qGreen(pixel) < 8 && qBlue(pixel) < 8;
}

// Luma 200 comes out as 200 in full range or about 214 in video range, both well over 150. Red and
// blue close together rule out a colour cast from wrong chroma.
bool isGray(QRgb pixel)
{
    return qRed(pixel) > 150 && qAbs(qRed(pixel) - qBlue(pixel)) < 8;
}

int channelsOf(const QString& file)
{
    // IMREAD_UNCHANGED keeps an alpha channel; the default mode would turn every picture into
    // three channels. An unreadable file counts as 0.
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
    void fillsAViewOfItsShape_data();
    void fillsAViewOfItsShape();
    void maskIsAlphaInModeOne();
    void oddFrameIsCropped();
    void frameFromAnotherThreadRepaints();
    void saveAs();

private:
    // Holds the saved pictures and is deleted with its contents when the test object goes.
    QTemporaryDir m_dir;
};

// A null buffer, a zero width and a zero height are each ignored: before the first good frame the
// view stays black, afterwards it keeps its picture.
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

void TestYuvWidgetMac::fillsAViewOfItsShape_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("view");
    // The webcam window's sizes: the centred one, the smallest corner one,
    // a quarter of full HD, and one the user resized.
    QTest::newRow("centred 600 x 337") << QSize(1920, 1080) << QSize(600, 337);
    QTest::newRow("smallest 120 x 67") << QSize(1920, 1080) << QSize(120, 67);
    QTest::newRow("quarter 480 x 270") << QSize(1280, 720) << QSize(480, 270);
    QTest::newRow("resized 333 x 187") << QSize(1280, 720) << QSize(333, 187);
    // At height 120 a 4:3 picture is exactly 160 wide, so one column would be left over; it has to
    // be filled too.
    QTest::newRow("4:3 at 161 x 120") << QSize(640, 480) << QSize(161, 120);
}

// A view of the picture's shape but for rounding shows the picture to its
// edges: no black column or row, which a recording would keep.
void TestYuvWidgetMac::fillsAViewOfItsShape()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, view);
    YuvWidgetMac widget;
    widget.resize(view);
    std::vector<uchar> data = grayFrame(uint(frame.width()), uint(frame.height()), 200);
    widget.slotShowYuv(data.data(), nullptr, uint(frame.width()), uint(frame.height()));
    const QImage out = grab(widget);
    // Also makes sure that image pixels and view coordinates are the same, which the checks below
    // rely on.
    QCOMPARE(out.size(), view);
    for (int y : {0, view.height() / 2, view.height() - 1}) {
        QVERIFY2(isGray(out.pixel(0, y)), qPrintable(QString::number(y)));
        QVERIFY2(isGray(out.pixel(view.width() - 1, y)), qPrintable(QString::number(y)));
    }
    for (int x : {0, view.width() / 2, view.width() - 1}) {
        QVERIFY2(isGray(out.pixel(x, 0)), qPrintable(QString::number(x)));
        QVERIFY2(isGray(out.pixel(x, view.height() - 1)), qPrintable(QString::number(x)));
    }
}

// The view is much wider than the picture, so bars remain. The width is 256 * 640 / 480 = 341.3,
// cut to 341, and the left edge is (496 - 341) / 2 = 77.5, cut to 77. The picture covers columns
// 77 to 417, and the columns on either side are black.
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
    // In the mode a new view starts with, mask 0 is fully transparent and the black background
    // shows.
    QVERIFY(isBlack(grab(view).pixel(32, 24)));
    // Mode 0 shows the whole picture whatever the mask says.
    view.m_nMaskMode = 0;
    view.slotShowYuv(frame.data(), clear.data(), 64, 48);
    QVERIFY(isGray(grab(view).pixel(32, 24)));
    // A half mask: the left half shows, the right half stays black.
    view.m_nMaskMode = 1;
    std::vector<uchar> half(64 * 48, 0);
    // Sets columns 0 to 31 of each row. The pixels checked, 10 and 54, lie well away from the
    // border at 32.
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
    // The far corner of the 640 x 480 view must be covered as well.
    QVERIFY(isGray(out.pixel(639, 479)));
    const QString file = m_dir.filePath(QStringLiteral("odd.png"));
    QVERIFY(view.SaveAs(file));
    const cv::Mat saved = cv::imread(file.toStdString(), cv::IMREAD_UNCHANGED);
    QCOMPARE(saved.cols, 640);
    QCOMPARE(saved.rows, 480);
    // A frame with a side of one pixel has no even part: dropped.
    std::vector<uchar> thin = grayFrame(1, 480, 30);
    view.slotShowYuv(thin.data(), nullptr, 1, 480);
    // The thin frame has luma 30, which isGray() would refuse, so a gray pixel proves that the
    // earlier picture stayed.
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
    // The main thread is blocked here and handles no events, so slotShowYuv() must not wait for
    // it, or both would hang. The repaint can follow only once events run again, hence the polling
    // below.
    capture.join();
    QTRY_VERIFY(isGray(grab(view).pixel(32, 24)));
}

void TestYuvWidgetMac::saveAs()
{
    YuvWidgetMac view;
    const QString none = m_dir.filePath(QStringLiteral("none.png"));
    // Before any frame there is nothing to save: the call fails and leaves no file behind.
    QVERIFY(!view.SaveAs(none));
    QVERIFY(!QFile::exists(none));

    std::vector<uchar> frame = grayFrame(64, 48, 200);
    std::vector<uchar> mask(64 * 48, 255);
    view.m_nMaskMode = 0;
    view.slotShowYuv(frame.data(), mask.data(), 64, 48);
    const QString masked = m_dir.filePath(QStringLiteral("masked.png"));
    QVERIFY(view.SaveAs(masked));
    // The mask becomes the alpha channel even in mode 0, where the view itself ignores it.
    QCOMPARE(channelsOf(masked), 4);

    view.slotShowYuv(frame.data(), nullptr, 64, 48);
    const QString plain = m_dir.filePath(QStringLiteral("plain.png"));
    QVERIFY(view.SaveAs(plain));
    // The mask of the earlier frame is not kept: this one came without, so the file has no alpha.
    QCOMPARE(channelsOf(plain), 3);

    // A folder that does not exist, and a name without a known format.
    QVERIFY(!view.SaveAs(m_dir.filePath(QStringLiteral("missing/shot.png"))));
    QVERIFY(!view.SaveAs(m_dir.filePath(QStringLiteral("shot.unknown"))));
}

QTEST_MAIN(TestYuvWidgetMac)
#include "tst_yuvwidgetmac.moc"
