// The small video file encoder and its frame conversion, checked on the
// files it writes with ffprobe.
#include "encode/VideoCodec.h"

#include "PxTestEnv.h"
#include "TestFrames.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <future>
#include <memory>
#include <thread>

namespace {

using PxTest::FramePtr;

// A packed 32-bit frame as the screen grabber delivers, with a moving bar.
FramePtr makeBgr0(int w, int h, int n)
{
    FramePtr f = PxTest::makeFrame(AV_PIX_FMT_BGR0, w, h);
    if (!f)
        return nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = f->data[0] + y * f->linesize[0] + x * 4;
            const bool bar = ((x + n * 4) % w) < 16;
            p[0] = bar ? 255 : uint8_t(x);
            p[1] = bar ? 255 : uint8_t(y);
            p[2] = bar ? 255 : 40;
            p[3] = 0;
        }
    return f;
}

QJsonObject firstStream(const QJsonObject& probe)
{
    const QJsonArray streams = probe.value("streams").toArray();
    return streams.isEmpty() ? QJsonObject() : streams.first().toObject();
}

} // namespace

class TestVideoCodec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void nothing_to_open_returns_zero_data();
    void nothing_to_open_returns_zero();
    void writes_frames_at_the_given_rate();
    void stop_without_start_is_harmless();
    void refuses_frames_before_start_and_of_another_size();
    void frames_from_another_thread_while_stopping();
    void sws_format_allocates_once();
    void sws_format_refuses_an_empty_source();
    void show_error_logs_the_text();

private:
    QTemporaryDir m_dir;
};

void TestVideoCodec::nothing_to_open_returns_zero_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("rate");
    QTest::addColumn<bool>("withPath");
    QTest::newRow("empty path") << QSize(64, 48) << QPoint(25, 1) << false;
    QTest::newRow("zero width") << QSize(0, 48) << QPoint(25, 1) << true;
    QTest::newRow("zero height") << QSize(64, 0) << QPoint(25, 1) << true;
    QTest::newRow("rate 0/0") << QSize(64, 48) << QPoint(0, 0) << true;
}

void TestVideoCodec::nothing_to_open_returns_zero()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, rate);
    QFETCH(bool, withPath);
    const QString path = m_dir.filePath(QStringLiteral("none_%1.mp4").arg(QTest::currentDataTag()));
    VideoCodec codec;
    codec.SetCodecParameter(size, rate, withPath ? path : QString());
    QCOMPARE(codec.StartCodec(), 0);
    QVERIFY(!QFileInfo::exists(path));
    FramePtr frame = makeBgr0(64, 48, 0);
    QVERIFY(!codec.WriteVideoFrame(frame.get()));
    QVERIFY(codec.StopCodec());
    QVERIFY(!QFileInfo::exists(path));
}

void TestVideoCodec::writes_frames_at_the_given_rate()
{
    const QString path = m_dir.filePath("rate.mp4");
    VideoCodec codec;
    codec.SetCodecParameter(QSize(160, 120), QPoint(25, 1), path);
    QCOMPARE(codec.StartCodec(), 0);
    const int frames = 50;
    for (int i = 0; i < frames; ++i) {
        FramePtr frame = makeBgr0(160, 120, i);
        QVERIFY(codec.WriteVideoFrame(frame.get()));
    }
    QVERIFY(codec.StopCodec());

    const QJsonObject probe = PxTest::probe(path);
    QCOMPARE(PxTest::probeCodecs(probe), QStringList{"h264"});
    const QJsonObject video = firstStream(probe);
    QCOMPARE(video.value("width").toInt(), 160);
    QCOMPARE(video.value("height").toInt(), 120);
    QCOMPARE(video.value("pix_fmt").toString(), QStringLiteral("yuv420p"));
    QCOMPARE(video.value("avg_frame_rate").toString(), QStringLiteral("25/1"));
    QCOMPARE(video.value("nb_frames").toString().toInt(), frames);
    // Frames stamped 0, 1, 2... at 1/25 s: two seconds.
    QVERIFY(qAbs(PxTest::probeDuration(probe) - 2.0) < 0.1);
}

void TestVideoCodec::stop_without_start_is_harmless()
{
    VideoCodec codec;
    QVERIFY(codec.StopCodec());
    codec.ClearBuffer();
    codec.ReleaseResources();
    QVERIFY(codec.StopCodec());
}

void TestVideoCodec::refuses_frames_before_start_and_of_another_size()
{
    const QString path = m_dir.filePath("size.mp4");
    VideoCodec codec;
    codec.SetCodecParameter(QSize(160, 120), QPoint(30, 1), path);
    FramePtr right = makeBgr0(160, 120, 0);
    QVERIFY(!codec.WriteVideoFrame(right.get()));
    QCOMPARE(codec.StartCodec(), 0);
    FramePtr wrong = makeBgr0(320, 240, 0);
    QVERIFY(!codec.WriteVideoFrame(wrong.get()));
    QVERIFY(codec.WriteVideoFrame(right.get()));
    QVERIFY(codec.StopCodec());
    QVERIFY(!codec.WriteVideoFrame(right.get()));
    QCOMPARE(firstStream(PxTest::probe(path)).value("nb_frames").toString().toInt(), 1);
}

void TestVideoCodec::frames_from_another_thread_while_stopping()
{
    const QString path = m_dir.filePath("threads.mp4");
    VideoCodec codec;
    codec.SetCodecParameter(QSize(96, 64), QPoint(30, 1), path);
    QCOMPARE(codec.StartCodec(), 0);
    std::atomic<int> written{0};
    std::atomic<bool> go{true};
    std::thread capture([&] {
        FramePtr frame = makeBgr0(96, 64, 0);
        while (go.load()) {
            if (codec.WriteVideoFrame(frame.get()))
                ++written;
            else
                break;
        }
    });
    QElapsedTimer t;
    t.start();
    while (written.load() < 20 && t.elapsed() < 30000)
        QThread::msleep(5);
    // A stop that waits on the writing thread while that thread waits on
    // the stop never returns: say so at once rather than at the suite's
    // time-out. The stop runs on a thread of its own, left behind (the
    // process ends) when it hangs.
    auto stopped = std::make_shared<std::promise<bool>>();
    std::future<bool> result = stopped->get_future();
    std::thread([&codec, stopped] { stopped->set_value(codec.StopCodec()); }).detach();
    if (result.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
        qFatal("StopCodec did not return within 30 s while another thread writes frames: the two wait on each other");
    QVERIFY(result.get());
    go = false;
    capture.join();
    QVERIFY(written.load() >= 20);
    const int frames = firstStream(PxTest::probe(path)).value("nb_frames").toString().toInt();
    QVERIFY(frames >= 20 && frames <= written.load());
}

void TestVideoCodec::sws_format_allocates_once()
{
    SwsContext* ctx = nullptr;
    FramePtr target(av_frame_alloc());
    target->format = AV_PIX_FMT_YUV420P;
    FramePtr a = makeBgr0(64, 48, 0);
    QVERIFY(swsFormat(ctx, a.get(), target.get()));
    QVERIFY(ctx != nullptr);
    SwsContext* const firstCtx = ctx;
    uint8_t* const firstPlane = target->data[0];
    // A context freed and made again can come back at the same address, so
    // the first one carries a mark a new one would not have: a dither mode,
    // which only a conversion that drops bit depth reads, and which
    // sws_getCachedContext does not carry over to a context it makes again.
    QVERIFY(av_opt_set(ctx, "sws_dither", "bayer", 0) >= 0);
    int64_t mark = 0;
    QVERIFY(av_opt_get_int(ctx, "sws_dither", 0, &mark) >= 0);
    auto marked = [&ctx, mark] {
        int64_t value = -1;
        return av_opt_get_int(ctx, "sws_dither", 0, &value) >= 0 && value == mark;
    };
    QCOMPARE(target->width, 64);
    QCOMPARE(target->height, 48);
    // White bar columns come out bright in the luma plane.
    QVERIFY(target->data[0][1] > 200);
    for (int i = 1; i < 5; ++i) {
        FramePtr next = makeBgr0(64, 48, i);
        QVERIFY(swsFormat(ctx, next.get(), target.get()));
        QVERIFY2(marked(), "the context was made again for a frame of the same size and format");
        QCOMPARE(ctx, firstCtx);
        QCOMPARE(target->data[0], firstPlane);
        // Each frame is converted, not the first one kept.
        QCOMPARE(target->data[0][1] > 200, (1 + i * 4) % 64 < 16);
    }
    // Another source size renews both.
    FramePtr big = makeBgr0(128, 96, 0);
    QVERIFY(swsFormat(ctx, big.get(), target.get()));
    QCOMPARE(target->width, 128);
    QCOMPARE(target->height, 96);
    QVERIFY(!marked());
    QVERIFY(target->data[0][1] > 200);
    QVERIFY(a->data[0] != nullptr); // sources are left as they are
    sws_freeContext(ctx);
}

void TestVideoCodec::sws_format_refuses_an_empty_source()
{
    SwsContext* ctx = nullptr;
    FramePtr target(av_frame_alloc());
    target->format = AV_PIX_FMT_YUV420P;
    FramePtr empty(av_frame_alloc());
    QVERIFY(!swsFormat(ctx, nullptr, target.get()));
    QVERIFY(!swsFormat(ctx, empty.get(), target.get()));
    QVERIFY(ctx == nullptr);
}

void TestVideoCodec::show_error_logs_the_text()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^VideoSave Error：Cannot allocate memory")));
    showError(AVERROR(ENOMEM));
}

QTEST_GUILESS_MAIN(TestVideoCodec)
#include "tst_videocodec.moc"
