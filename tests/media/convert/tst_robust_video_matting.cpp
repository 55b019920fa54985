// Person matting through the dnn module, on a small model whose matte is a
// known weighting of the colours (tests/media/support/make_matting_model.py),
// so every mask byte can be computed here from the YUV values by hand.
#include "convert/RobustVideoMatting.h"

#include "MattingTestModel.h"

#include <QtTest>

#include <cmath>

using am::RobustVideoMatting;

namespace {

// BT.601 limited-range YUV to RGB, 0..255, the conversion a camera frame
// goes through before the model sees it.
void yuvToRgb(int y, int u, int v, double& r, double& g, double& b)
{
    auto clamp = [](double x) { return std::min(255.0, std::max(0.0, x)); };
    const double c = 1.164 * (y - 16);
    r = clamp(c + 1.596 * (v - 128));
    g = clamp(c - 0.813 * (v - 128) - 0.391 * (u - 128));
    b = clamp(c + 2.018 * (u - 128));
}

// The test model's "gray": 0.5 R + 0.25 G + 0.25 B, in 0..1.
double modelGray(int y, int u, int v)
{
    double r, g, b;
    yuvToRgb(y, u, v, r, g, b);
    return (0.5 * r + 0.25 * g + 0.25 * b) / 255.0;
}

// A planar YUV 4:2:0 frame of one colour, as one (h + h/2) x w image.
cv::Mat uniformFrame(int w, int h, int y, int u, int v)
{
    cv::Mat m(h + h / 2, w, CV_8UC1);
    uint8_t* p = m.data;
    std::fill(p, p + w * h, uint8_t(y));
    std::fill(p + w * h, p + w * h * 5 / 4, uint8_t(u));
    std::fill(p + w * h * 5 / 4, p + w * h * 3 / 2, uint8_t(v));
    return m;
}

} // namespace

class TestRobustVideoMatting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mask_follows_colour_and_state_data();
    void mask_follows_colour_and_state();
    void state_shapes_are_fed_back();
    void mask_has_the_frame_size_and_orientation();
    void empty_or_malformed_frame_changes_nothing();
    void detect_composites_over_green();
    void unloadable_model_throws_data();
    void unloadable_model_throws();

private:
    QTemporaryDir m_dir;
    QString m_model;
};

void TestRobustVideoMatting::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    m_model = PxTest::buildMattingTestModel(m_dir.path(), &error);
    QVERIFY2(!m_model.isEmpty(), qPrintable(error));
}

void TestRobustVideoMatting::mask_follows_colour_and_state_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("v");
    QTest::newRow("black") << 16 << 128 << 128;
    QTest::newRow("white") << 235 << 128 << 128;
    QTest::newRow("mid gray") << 126 << 128 << 128;
    // Red and blue weigh differently: a swapped channel order shows here.
    QTest::newRow("reddish") << 110 << 100 << 200;
    QTest::newRow("bluish") << 90 << 200 << 110;
}

void TestRobustVideoMatting::mask_follows_colour_and_state()
{
    QFETCH(int, y);
    QFETCH(int, u);
    QFETCH(int, v);
    RobustVideoMatting rvm(m_model.toStdString());
    const double gray = modelGray(y, u, v);

    cv::Mat frame = uniformFrame(16, 12, y, u, v);
    cv::Mat mask;
    rvm.detect_yuv(frame, mask, 0.25f);
    QCOMPARE(mask.type(), CV_8UC1);
    const int first = int(std::lround(255 * gray));
    QVERIFY2(std::abs(mask.at<uint8_t>(5, 7) - first) <= 2,
             qPrintable(QString("first %1 expected %2").arg(mask.at<uint8_t>(5, 7)).arg(first)));

    // The second run sees the first run's state: the matte is damped by half
    // the mean of the previous gray.
    rvm.detect_yuv(frame, mask, 0.25f);
    const int second = int(std::lround(255 * gray * (1 - 0.5 * gray)));
    QVERIFY2(std::abs(mask.at<uint8_t>(5, 7) - second) <= 2,
             qPrintable(QString("second %1 expected %2").arg(mask.at<uint8_t>(5, 7)).arg(second)));
}

void TestRobustVideoMatting::state_shapes_are_fed_back()
{
    RobustVideoMatting rvm(m_model.toStdString());
    for (size_t i = 1; i <= 4; ++i) {
        QCOMPARE(rvm.input_shape(i), (std::vector<int64_t>{1, 1, 1, 1}));
        QCOMPARE(rvm.state_values(i), std::vector<float>{0.0f});
    }
    cv::Mat frame = uniformFrame(16, 12, 120, 128, 128);
    cv::Mat mask;
    rvm.detect_yuv(frame, mask, 0.25f);
    QCOMPARE(rvm.input_shape(0), (std::vector<int64_t>{1, 3, 12, 16}));
    QCOMPARE(rvm.input_shape(1), (std::vector<int64_t>{1, 1, 3, 4}));
    QCOMPARE(rvm.input_shape(2), (std::vector<int64_t>{1, 1, 6, 8}));
    QCOMPARE(rvm.input_shape(3), (std::vector<int64_t>{1, 1, 1, 1}));
    QCOMPARE(rvm.state_values(1).size(), size_t(12));
    QCOMPARE(rvm.state_values(3), std::vector<float>{1.0f});
    // The ratio reaches the model: its last state echoes it.
    QCOMPARE(rvm.state_values(4), std::vector<float>{0.25f});

    rvm.detect_yuv(frame, mask, 0.5f);
    QCOMPARE(rvm.state_values(3), std::vector<float>{2.0f});
    QCOMPARE(rvm.state_values(4), std::vector<float>{0.5f});
    QCOMPARE(RobustVideoMatting::value_size_of({1, 3, 12, 16}), int64_t(576));
    QCOMPARE(RobustVideoMatting::value_size_of({}), int64_t(0));
}

void TestRobustVideoMatting::mask_has_the_frame_size_and_orientation()
{
    RobustVideoMatting rvm(m_model.toStdString());
    // Left half black, right half white, bottom rows of the luma gray.
    const int w = 24, h = 16;
    cv::Mat frame = uniformFrame(w, h, 16, 128, 128);
    for (int r = 0; r < h; ++r)
        for (int c = w / 2; c < w; ++c)
            frame.at<uint8_t>(r, c) = 235;
    cv::Mat mask;
    rvm.detect_yuv(frame, mask, 0.25f);
    QCOMPARE(mask.cols, w);
    QCOMPARE(mask.rows, h);
    QVERIFY(mask.at<uint8_t>(3, 2) <= 2);
    QVERIFY(mask.at<uint8_t>(3, w - 3) >= 253);
    QVERIFY(mask.at<uint8_t>(h - 1, w - 1) >= 253);
}

void TestRobustVideoMatting::empty_or_malformed_frame_changes_nothing()
{
    RobustVideoMatting rvm(m_model.toStdString());
    cv::Mat mask(4, 4, CV_8UC1, cv::Scalar(77));
    cv::Mat empty;
    rvm.detect_yuv(empty, mask, 0.25f);
    QCOMPARE(mask.at<uint8_t>(0, 0), uint8_t(77));
    QCOMPARE(rvm.input_shape(1), (std::vector<int64_t>{1, 1, 1, 1}));

    // 13 rows cannot be a 4:2:0 frame: the conversion fails, is logged, and
    // neither the mask nor the state moves.
    cv::Mat odd(13, 16, CV_8UC1, cv::Scalar(100));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^OpenCV error: "));
    rvm.detect_yuv(odd, mask, 0.25f);
    QCOMPARE(mask.at<uint8_t>(0, 0), uint8_t(77));
    QCOMPARE(rvm.state_values(3), std::vector<float>{0.0f});
}

void TestRobustVideoMatting::detect_composites_over_green()
{
    RobustVideoMatting rvm(m_model.toStdString());
    am::MattingContentType content;
    cv::Mat black(6, 8, CV_8UC3, cv::Scalar(0, 0, 0));
    rvm.detect(black, content, 0.25f);
    QVERIFY(content.valid);
    QCOMPARE(content.alpha.type(), CV_32FC1);
    QCOMPARE(cv::countNonZero(content.alpha), 0);
    QCOMPARE(content.merged.type(), CV_8UC3);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 8; ++c)
            QCOMPARE(content.merged.at<cv::Vec3b>(r, c), cv::Vec3b(153, 255, 120));

    // Pure red: alpha is exactly 0.5 (half the weight is red's); the blend's
    // halves round to the even neighbour.
    RobustVideoMatting fresh(m_model.toStdString());
    cv::Mat red(6, 8, CV_8UC3, cv::Scalar(0, 0, 255));
    am::MattingContentType half;
    fresh.detect(red, half, 0.25f);
    QCOMPARE(half.alpha.at<float>(2, 3), 0.5f);
    QCOMPARE(half.foreground.at<cv::Vec3b>(2, 3), cv::Vec3b(0, 0, 255));
    // blue 153 / 2 = 76.5, green 255 / 2 = 127.5, red 255 / 2 + 60 = 187.5
    QCOMPARE(half.merged.at<cv::Vec3b>(2, 3), cv::Vec3b(76, 128, 188));
}

void TestRobustVideoMatting::unloadable_model_throws_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("create");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not a model") << QByteArray("this is not an ONNX file") << true;
    QTest::newRow("empty file") << QByteArray() << true;
}

void TestRobustVideoMatting::unloadable_model_throws()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, create);
    const QString path = m_dir.filePath("bad.onnx");
    QFile::remove(path);
    if (create) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    bool thrown = false;
    try {
        RobustVideoMatting rvm(path.toStdString());
    } catch (const cv::Exception&) {
        thrown = true;
    }
    QVERIFY(thrown);
}

QTEST_GUILESS_MAIN(TestRobustVideoMatting)
#include "tst_robust_video_matting.moc"
