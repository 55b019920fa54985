// The player's building blocks: gain, display rotation, hand-overs to the UI
// thread and the picture's image file.
#include "EditorTestClips.h"
#include "common/FFmpegHeaders.h"
#include "common/FunctionTransfer.h"
#include "common/PcmVolumeControl.h"
#include "common/StreamRotation.h"
#include "common/VideoFrame.h"

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <vector>

class TestPlayerSupport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void raise_volume_data();
    void raise_volume();
    void rotation_of_a_display_matrix_data();
    void rotation_of_a_display_matrix();
    void rotation_of_rotated_clips_data();
    void rotation_of_rotated_clips();
    void run_in_main_thread_from_the_ui_thread_runs_at_once();
    void run_in_main_thread_from_a_worker_keeps_order();
    void blocking_hand_over_returns_after_the_run();
    void run_once_keeps_only_the_last_callable();
    void frame_without_buffer_saves_nothing();
    void odd_frame_keeps_its_last_chroma_column();

private:
    QTemporaryDir m_dir;
};

void TestPlayerSupport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    FunctionTransfer::init();
}

void TestPlayerSupport::raise_volume_data()
{
    QTest::addColumn<QVector<int>>("in");
    QTest::addColumn<double>("volume");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QVector<int>>("out");
    const QVector<int> in{20000, -20000, 100, -1, 0};
    QTest::newRow("unity") << in << 1.0 << 1 << 10 << in;
    QTest::newRow("silence") << in << 0.0 << 1 << 10 << QVector<int>{0, 0, 0, 0, 0};
    QTest::newRow("clamped") << in << 2.0 << 1 << 10 << QVector<int>{32767, -32768, 200, -2, 0};
    QTest::newRow("half truncates toward zero") << QVector<int>{3, -3} << 0.5 << 1 << 4 << QVector<int>{1, -1};
    QTest::newRow("repeated twice") << QVector<int>{1000, -1000} << 2.0 << 2 << 4 << QVector<int>{4000, -4000};
    QTest::newRow("only the given bytes") << in << 0.0 << 1 << 4 << QVector<int>{0, 0, 100, -1, 0};
    QTest::newRow("no bytes") << in << 0.0 << 1 << 0 << in;
    QTest::newRow("no repeat") << in << 0.0 << 0 << 10 << in;
}

void TestPlayerSupport::raise_volume()
{
    QFETCH(QVector<int>, in);
    QFETCH(double, volume);
    QFETCH(int, repeat);
    QFETCH(int, bytes);
    QFETCH(QVector<int>, out);
    std::vector<int16_t> samples(in.begin(), in.end());
    PcmVolumeControl::RaiseVolume(reinterpret_cast<char*>(samples.data()), bytes, repeat, volume);
    QCOMPARE(QVector<int>(samples.begin(), samples.end()), out);
}

void TestPlayerSupport::rotation_of_a_display_matrix_data()
{
    QTest::addColumn<bool>("withMatrix");
    QTest::addColumn<double>("clockwise"); // the turn the matrix is made for
    QTest::addColumn<double>("expected");
    QTest::newRow("no matrix") << false << 0.0 << 0.0;
    QTest::newRow("90") << true << 90.0 << 90.0;
    QTest::newRow("180") << true << 180.0 << 180.0;
    QTest::newRow("-90 is 270") << true << -90.0 << 270.0;
    QTest::newRow("359.5 snaps near 0") << true << 359.5 << -0.5;
    QTest::newRow("odd angle") << true << 30.0 << 30.0;
}

void TestPlayerSupport::rotation_of_a_display_matrix()
{
    QFETCH(bool, withMatrix);
    QFETCH(double, clockwise);
    QFETCH(double, expected);
    AVFormatContext* ctx = avformat_alloc_context();
    AVStream* st = avformat_new_stream(ctx, nullptr);
    QVERIFY(st);
    if (withMatrix) {
        auto* matrix = reinterpret_cast<int32_t*>(av_malloc(9 * sizeof(int32_t)));
        // A matrix for a clockwise turn, as FFmpeg makes it.
        av_display_rotation_set(matrix, clockwise);
        QCOMPARE(av_stream_add_side_data(st, AV_PKT_DATA_DISPLAYMATRIX, reinterpret_cast<uint8_t*>(matrix),
                                         9 * sizeof(int32_t)), 0);
    }
    const double theta = get_rotation(st);
    avformat_free_context(ctx);
    QVERIFY2(qAbs(theta - expected) < 0.01, qPrintable(QString::number(theta)));
}

void TestPlayerSupport::rotation_of_rotated_clips_data()
{
    QTest::addColumn<int>("degrees");
    QTest::newRow("90") << 90;
    QTest::newRow("180") << 180;
}

void TestPlayerSupport::rotation_of_rotated_clips()
{
    QFETCH(int, degrees);
    const QString source = m_dir.filePath("plain.mp4");
    if (!QFile::exists(source))
        QVERIFY(EditorTest::makeClip(source, 160, 120, 0.2, false));
    const QString rotated = m_dir.filePath(QString("rot%1.mp4").arg(degrees));
    QVERIFY(EditorTest::makeRotated(source, rotated, degrees));
    // ffmpeg's own reading of the file: the turn it applies to make it upright.
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream_side_data=rotation",
                            "-of", "default=nw=1:nk=1", rotated});
    QVERIFY(probe.waitForFinished(30000));
    const double ffprobeRotation = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toDouble();

    AVFormatContext* ctx = nullptr;
    QCOMPARE(avformat_open_input(&ctx, rotated.toUtf8().constData(), nullptr, nullptr), 0);
    QVERIFY(avformat_find_stream_info(ctx, nullptr) >= 0);
    const double theta = get_rotation(ctx->streams[0]);
    avformat_close_input(&ctx);
    double expected = -ffprobeRotation;
    if (expected < -0.9)
        expected += 360;
    QVERIFY2(qAbs(theta - expected) < 0.01, qPrintable(QString("%1 vs %2").arg(theta).arg(expected)));
    QVERIFY(qAbs(theta - 90) < 0.01 || qAbs(theta - 180) < 0.01 || qAbs(theta - 270) < 0.01);
}

void TestPlayerSupport::run_in_main_thread_from_the_ui_thread_runs_at_once()
{
    QVERIFY(FunctionTransfer::isMainThread());
    bool ran = false;
    FunctionTransfer::runInMainThread([&ran]() { ran = true; }, false);
    QVERIFY(ran);
}

void TestPlayerSupport::run_in_main_thread_from_a_worker_keeps_order()
{
    std::vector<int> order;
    std::atomic<bool> returned{false};
    std::atomic<bool> ranBeforeReturn{false};
    QThread* worker = QThread::create([&]() {
        for (int i = 0; i < 5; ++i)
            FunctionTransfer::runInMainThread([&order, i]() {
                QVERIFY(FunctionTransfer::isMainThread());
                order.push_back(i);
            }, false);
        ranBeforeReturn = !order.empty();
        returned = true;
    });
    worker->start();
    QTRY_VERIFY(returned);
    worker->wait();
    delete worker;
    QVERIFY(!ranBeforeReturn);
    QTRY_COMPARE(order.size(), size_t(5));
    QCOMPARE(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

void TestPlayerSupport::blocking_hand_over_returns_after_the_run()
{
    std::atomic<bool> ran{false};
    std::atomic<bool> ranWhenReturned{false};
    QThread* worker = QThread::create([&]() {
        FunctionTransfer::runInMainThread([&ran]() { ran = true; }, true);
        ranWhenReturned = ran.load();
    });
    worker->start();
    QTRY_VERIFY(worker->isFinished());
    delete worker;
    QVERIFY(ranWhenReturned);
}

void TestPlayerSupport::run_once_keeps_only_the_last_callable()
{
    int first = 0;
    int second = 0;
    FunctionTransfer::runOnece([&first]() { ++first; }, 200);
    FunctionTransfer::runOnece([&second]() { ++second; }, 200);
    FunctionTransfer::runOnece([&first]() { ++first; }, -1);
    QTRY_COMPARE(second, 1);
    QTest::qWait(400);
    QCOMPARE(second, 1);
    QCOMPARE(first, 0);
}

void TestPlayerSupport::frame_without_buffer_saves_nothing()
{
    VideoFrame empty;
    const QString path = m_dir.filePath("empty.png");
    empty.SaveAs(path);
    QVERIFY(!QFile::exists(path));

    VideoFrame frame;
    frame.initBuffer(16, 16);
    std::vector<unsigned char> grey(size_t(VideoFrame::bufferSize(16, 16)), 128);
    frame.setYUVbuf(grey.data());
    const QString unknown = m_dir.filePath("frame.nosuchformat");
    frame.SaveAs(unknown);
    QVERIFY(!QFile::exists(unknown));
    const QString jpg = m_dir.filePath("frame.jpg");
    frame.SaveAs(jpg);
    QCOMPARE(QImage(jpg).size(), QSize(16, 16));
}

// The last column and row of an odd picture have chroma of their own: a red
// right edge on a grey picture stays red.
void TestPlayerSupport::odd_frame_keeps_its_last_chroma_column()
{
    const int w = 5;
    const int h = 3;
    VideoFrame frame;
    frame.initBuffer(w, h);
    QCOMPARE(VideoFrame::bufferSize(w, h), w * h + 2 * 3 * 2);
    std::vector<unsigned char> y(size_t(w * h), 81);
    std::vector<unsigned char> u(6, 128);
    std::vector<unsigned char> v(6, 128);
    for (int row = 0; row < 2; ++row) {
        u[size_t(row * 3 + 2)] = 90;  // BT.601 red
        v[size_t(row * 3 + 2)] = 240;
    }
    frame.setYbuf(y.data());
    frame.setUbuf(u.data());
    frame.setVbuf(v.data());
    const QString path = m_dir.filePath("odd.png");
    frame.SaveAs(path);
    const QImage image(path);
    QCOMPARE(image.size(), QSize(w, h));
    const QColor edge = image.pixelColor(w - 1, 1);
    const QColor inside = image.pixelColor(0, 1);
    QVERIFY2(edge.red() > 200 && edge.green() < 60, qPrintable(edge.name()));
    QVERIFY2(qAbs(inside.red() - inside.green()) < 10, qPrintable(inside.name()));
}

QTEST_GUILESS_MAIN(TestPlayerSupport)
#include "tst_playersupport.moc"
