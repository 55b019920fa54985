// The spectrum handler's level points and the empty speaker handler.
#include "engine/MicroHandler.h"
#include "engine/SpeakerHandler.h"

#include "common/headers_ffmpeg.h"

#include "PxTestAudio.h"
#include "PxTestEnv.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <memory>

namespace {

struct FrameDeleter
{
    // av_frame_free nulls the pointer it is given the address of, which here is only this
    // parameter's copy.
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

// Interleaved float stereo, as the sources deliver it.
FramePtr block(const std::function<float(int)>& sample, int samples = 1024, int channels = 2)
{
    FramePtr f(av_frame_alloc());
    // av_frame_get_buffer sizes the buffer from the format, sample count and channel layout, so
    // these have to be set before it.
    f->format = AV_SAMPLE_FMT_FLT;
    f->nb_samples = samples;
    f->sample_rate = 48000;
    av_channel_layout_default(&f->ch_layout, channels);
    if (av_frame_get_buffer(f.get(), 0) < 0)
        return nullptr;
    float* data = reinterpret_cast<float*>(f->data[0]);
    for (int i = 0; i < samples; ++i)
        for (int c = 0; c < channels; ++c)
            data[i * channels + c] = sample(i);
    return f;
}

// Both handlers leave the base's recording operations to a subclass.
template <typename Handler>
struct Concrete : Handler
{
    using Handler::StartRecord;
    using Handler::StopRecord;
    int InitRecord(const QMap<QString, QVariant>&) override { return 0; }
    int CancelRecord() override { return 0; }
    // Overriding this name hides the handler's other StartRecord overloads, which the using
    // declarations bring back. The speaker test's call with a map therefore reaches the handler's
    // own code, not this stub.
    int StartRecord() override { return 0; }
    int StopRecord(int, const QString&, bool) override { return 0; }
    int ReRecord() override { return 0; }
};

} // namespace

// Most tests call on_audio_data themselves, so a report arrives while the call runs and can be
// checked right after it. The system sound test has the handler sample PulseAudio and must wait
// for reports.
class TestMicroHandler : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy keeps arguments as QVariant, which needs this pointer type registered before the
    // first spy is made.
    void initTestCase() { qRegisterMetaType<const float*>("const float*"); }
    void one_block_in_ten_is_measured();
    void levels_data();
    void levels();
    void speaker_handler_does_nothing();
    void samples_the_system_sound();
};

void TestMicroHandler::one_block_in_ten_is_measured()
{
    Concrete<MicroHandler> handler;
    QSignalSpy spy(&handler, &MicroHandler::SignalAudioData);
    FramePtr f = block([](int) { return 0.5f; });
    // Nine blocks stay silent and the tenth reports; ten more give the second report.
    for (int i = 0; i < 9; ++i)
        handler.on_audio_data(f.get(), 0);
    QCOMPARE(spy.count(), 0);
    handler.on_audio_data(f.get(), 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(1).toInt(), 240);
    for (int i = 0; i < 10; ++i)
        handler.on_audio_data(f.get(), 0);
    QCOMPARE(spy.count(), 2);
}

void TestMicroHandler::levels_data()
{
    // kind is the index into the shapes array in levels(), so rows and shapes have to change
    // together. The scale maps -60..0 dB to 0..1: a sample of 10^-1.5 is -30 dB, and (-30 + 60) /
    // 60 = 0.5.
    QTest::addColumn<int>("kind");
    QTest::addColumn<float>("level");
    QTest::newRow("full scale") << 0 << 1.0f;
    QTest::newRow("-60 dB") << 1 << 0.0f;
    QTest::newRow("silence") << 2 << 0.0f;
    QTest::newRow("-30 dB") << 3 << 0.5f;
    QTest::newRow("sine swinging below zero") << 4 << -1.0f; // only: finite, within 0..1
}

void TestMicroHandler::levels()
{
    QFETCH(int, kind);
    QFETCH(float, level);
    Concrete<MicroHandler> handler;
    float points[MicroHandler::kPoints];
    // Lies outside 0..1 and differs from the -1 marker, so it shows that no report came.
    float got = -2.0f;
    connect(&handler, &MicroHandler::SignalAudioData, this, [&](const float* data, int size, float db) {
        // points holds kPoints values, so size must not exceed that.
        std::copy(data, data + size, points);
        got = db;
    });
    const std::function<float(int)> shapes[] = {
        [](int) { return 1.0f; },
        [](int) { return 0.001f; },
        [](int) { return 0.0f; },
        [](int) { return std::pow(10.0f, -1.5f); },
        [](int i) { return 0.5f * std::sin(float(i) * 0.37f); },
    };
    FramePtr f = block(shapes[kind]);
    for (int i = 0; i < MicroHandler::kMeasureEvery; ++i)
        handler.on_audio_data(f.get(), 0);
    QVERIFY(got > -2.0f);
    if (level >= 0.0f) {
        QVERIFY2(std::fabs(got - level) < 1e-3f, qPrintable(QString::number(got)));
    } else {
        // The logarithm of a negative sample would be NaN, which the finite checks catch.
        QVERIFY(std::isfinite(got) && got >= 0.0f && got <= 1.0f);
        for (float p : points)
            QVERIFY(std::isfinite(p));
    }
}

void TestMicroHandler::speaker_handler_does_nothing()
{
    Concrete<SpeakerHandler> handler;
    QCOMPARE(handler.StartRecord(QMap<QString, QVariant>()), 0);
    QCOMPARE(handler.PauseRecord(), 0);
    QCOMPARE(handler.ResumeRecord(), 0);
    QCOMPARE(handler.StopRecord(), 0);
}

void TestMicroHandler::samples_the_system_sound()
{
    if (!PxTest::hasPulse())
        QSKIP("no PulseAudio server in this session");
    QTemporaryDir dir;
    const QString tone = dir.filePath("tone.wav");
    QVERIFY(PxTest::makeTone(tone, 660, 0.5, 3.0));
    Concrete<MicroHandler> handler;
    // With the direct connection the lambda runs on whichever thread emits, while the test's
    // thread reads these.
    std::atomic<int> reports{0};
    std::atomic<float> loudest{0.0f};
    connect(&handler, &MicroHandler::SignalAudioData, &handler,
            [&](const float*, int size, float db) {
                if (size == MicroHandler::kPoints)
                    ++reports;
                if (db > loudest.load())
                    loudest = db;
            },
            Qt::DirectConnection);
    handler.SetAudioDevice(QString());
    PxTest::TonePlayer player;
    QVERIFY(player.play("system_sound", tone));
    // Above 0.5 means louder than -30 dB on the level scale, so reports of silence alone do not
    // pass.
    QTRY_VERIFY_WITH_TIMEOUT(reports.load() >= 2 && loudest.load() > 0.5f, 30000);
    player.wait();
}

QTEST_GUILESS_MAIN(TestMicroHandler)
#include "tst_microhandler.moc"
