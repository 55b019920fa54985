/*
 * Runs an audio source against a live PulseAudio server through init, start and stop, with lambdas
 * on its two callbacks passing the frames to collectors that are read after stop. A generated tone
 * is played into the server while the source runs, and the frames received must match it in
 * format, amount, peak and timing. Further cases cover a source that does not exist, a retry after
 * that failure, and empty names.
 */
#include "capture/record_audio_dshow.h"

#include "common/error_define.h"

#include "AudioFrameCollector.h"
#include "PxTestAudio.h"
#include "PxTestEnv.h"

#include <QTemporaryDir>
#include <QTest>

class TestRecordAudioDshow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others, and a skip here skips the whole class, so no case
    // below needs its own check for the server.
    void initTestCase()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
    }

    void hearsTheMicrophoneAsFloat()
    {
        QTemporaryDir dir;
        const QString tone = dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY(PxTest::makeTone(tone, 700, 0.5, 1.5));

        am::record_audio_dshow src;
        AudioFrameCollector sampled, written;
        src.cb_sample_data = [&](AVFrame* f, int i) { sampled.add(f, i); };
        src.cb_data = [&](AVFrame* f, int i) { written.add(f, i); };
        src.index = 1;
        QCOMPARE(src.start(), int(am::AE_NEED_INIT));
        QCOMPARE(src.init("Microphone", "microphone", true), 0);
        QCOMPARE(QString::fromStdString(src.device_name), QStringLiteral("none:microphone"));
        QCOMPARE(src.sample_fmt, int(AV_SAMPLE_FMT_FLT));
        QCOMPARE(src.sample_rate, 48000);
        QCOMPARE(src.channel_num, 2);
        // A second init answers 0 but changes nothing: device_id stays "microphone" and does not
        // become "other".
        QCOMPARE(src.init("", "other", true), 0);
        QCOMPARE(QString::fromStdString(src.device_id), QStringLiteral("microphone"));

        const int64_t before = av_gettime_relative();
        QCOMPARE(src.start(), 0);
        // Starting a running source is accepted and also answers 0.
        QCOMPARE(src.start(), 0);
        PxTest::TonePlayer player;
        QVERIFY(player.play(QStringLiteral("mic_feed"), tone));
        QVERIFY(player.wait());
        QTest::qWait(300);
        QCOMPARE(src.stop(), 0);
        QVERIFY(!src.running.load());

        const auto frames = written.snapshot();
        QVERIFY(!frames.empty());
        QCOMPARE(sampled.count(), frames.size());
        // Seeded with the clock from before start, so that the first frame too has a lower bound
        // to meet.
        int64_t last = before;
        for (const auto& f : frames) {
            QCOMPARE(f.format, int(AV_SAMPLE_FMT_FLT));
            QCOMPARE(f.rate, 48000);
            QCOMPARE(f.channels, 2);
            QCOMPARE(f.index, 1);
            // Stamped on the monotonic clock with when the first sample
            // came, the frame's length before its delivery.
            const int64_t end = f.pts + av_rescale(f.nb_samples, 1000000, f.rate);
            // The ends of frames are compared, not their starts. A frame of 480 samples at 48000
            // ends 10000 µs after its pts, and that end may not lie before the previous one.
            QVERIFY(end >= last);
            last = end;
        }
        QVERIFY(last <= av_gettime_relative());
        QVERIFY2(written.samples() > 48000 / 2, qPrintable(QString::number(written.samples())));
        QVERIFY2(std::fabs(written.peak() - 0.5f) < 0.05f, qPrintable(QString::number(written.peak())));

        // It runs again after a stop.
        written.clear();
        QCOMPARE(src.start(), 0);
        QVERIFY(written.waitFrames(1));
        src.stop();
    }

    void missingInputIs26()
    {
        am::record_audio_dshow src;
        QCOMPARE(src.init("", "no_such_source", true), int(am::AE_FFMPEG_OPEN_INPUT_FAILED));
        QVERIFY(!src.inited.load());
        // A failed init leaves the source as if init had never been called, so start gives the
        // same answer as on a new object.
        QCOMPARE(src.start(), int(am::AE_NEED_INIT));
        QCOMPARE(src.get_start_time(), int64_t(0));
        QCOMPARE(src.get_time_base().den, 1000000);
        // A failed init may be tried again.
        QCOMPARE(src.init("", "microphone", true), 0);
    }

    void defaultSourceWhenNoneNamed()
    {
        am::record_audio_dshow src;
        QCOMPARE(src.init("", "", true), 0);
        QCOMPARE(src.channel_num, 2);
    }
};

QTEST_GUILESS_MAIN(TestRecordAudioDshow)
#include "tst_record_audio_dshow.moc"
