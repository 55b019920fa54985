/*
 * Runs one audio stream through a filter that changes rate, sample format and channels, with
 * optional volume and noise reduction. describe() makes the input and output records for init(),
 * feed() pushes a tone through add_frame(), and an AudioFrameCollector takes what cb_data
 * delivers. The expected order is init, start, add_frame, stop; stop() drains what is still in the
 * graph, so sample counts are read after it. The tests also cover calls out of order, restarts,
 * refused formats and the number of threads in the process.
 */
#include "filter/filter_aresample.h"

#include "common/error_define.h"

#include "AudioFrameCollector.h"
#include "SineFrames.h"

#include <QDir>
#include <QTest>

using am::FILTER_CTX;

namespace {

// The time base counts microseconds unless a test gives another one. The layout is derived from
// the channel count, so the two agree.
FILTER_CTX describe(int rate, AVSampleFormat fmt, int channels, AVRational tb = AVRational{1, 1000000})
{
    FILTER_CTX c{};
    c.time_base = tb;
    c.sample_rate = rate;
    c.sample_fmt = fmt;
    c.nb_channel = channels;
    AVChannelLayout l;
    av_channel_layout_default(&l, channels);
    c.channel_layout = int64_t(l.u.mask);
    return c;
}

// Feeds seconds of a tone through a filter and stops it.
void feed(am::filter_aresample& f, SineFrames& tone, double seconds, int rate)
{
    const int total = int(seconds * rate);
    for (int done = 0; done < total; done += 1024) {
        AVFrame* frame = tone.next(std::min(1024, total - done));
        QCOMPARE(f.add_frame(frame), 0);
        av_frame_free(&frame);
    }
}

// Linux keeps one folder for each thread of the process here. The entries "." and ".." are left
// out, as they would make the count two too high.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

// Test data columns are stored through Qt's meta-type system, so the enum must be declared to it
// before the first addColumn with that type.
Q_DECLARE_METATYPE(AVSampleFormat)

class TestFilterAresample : public QObject
{
    Q_OBJECT

private slots:
    void graphText_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("text");
        const QString base = QStringLiteral("aresample=48000,aformat=sample_fmts=fltp:channel_layouts=stereo");
        QTest::newRow("0") << 0 << base;
        QTest::newRow("1") << 1 << base + ",volume=2.0";
        QTest::newRow("2") << 2 << base + ",afftdn=nr=30";
        // The flags are bits: 3 is 1 and 2 together, with the volume always ahead of the noise
        // reduction. 4 sets neither bit and leaves the plain conversion.
        QTest::newRow("3") << 3 << base + ",volume=2.0,afftdn=nr=30";
        QTest::newRow("4 is no flag") << 4 << base;
    }

    void graphText()
    {
        QFETCH(int, flags);
        QFETCH(QString, text);
        am::filter_aresample f;
        // The input rate of 44100 does not show up in the text; the rate, format and layout named
        // there are the output's.
        QCOMPARE(f.init(describe(44100, AV_SAMPLE_FMT_FLT, 2), flags, describe(48000, AV_SAMPLE_FMT_FLTP, 2), 0), 0);
        QCOMPARE(QString::fromStdString(f.graph_text()), text);
    }

    void padArguments()
    {
        char buf[512] = {0};
        FILTER_CTX mono = describe(44100, AV_SAMPLE_FMT_FLT, 1, AVRational{1, 44100});
        mono.channel_layout = 0x3; // the record's own layout is not what counts
        const int n = am::format_pad_arg(buf, sizeof(buf), mono);
        // One channel gives 0x4, the centre speaker, although the record says 0x3, which would be
        // stereo.
        QCOMPARE(QString::fromLatin1(buf), QStringLiteral("time_base=1/44100:sample_rate=44100:sample_fmt=flt:channel_layout=0x4"));
        // The return value is the length of the text without its closing zero.
        QCOMPARE(n, int(strlen(buf)));
    }

    void convertsAndKeepsTheLevel_data()
    {
        QTest::addColumn<int>("outRate");
        QTest::addColumn<AVSampleFormat>("outFmt");
        QTest::addColumn<int>("inChannels");
        QTest::addColumn<int>("outChannels");
        QTest::addColumn<int>("flags");
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<double>("peak");
        QTest::newRow("to the encoder's format") << 44100 << AV_SAMPLE_FMT_FLTP << 2 << 2 << 0 << 0.5 << 0.5;
        QTest::newRow("to 16-bit for the meters") << 44100 << AV_SAMPLE_FMT_S16 << 2 << 2 << 0 << 0.5 << 0.5;
        // A mono centre is spread over both sides at -3 dB each.
        QTest::newRow("mono becomes stereo") << 48000 << AV_SAMPLE_FMT_FLTP << 1 << 2 << 0 << 0.5 << 0.5 / std::sqrt(2.0);
        QTest::newRow("volume doubles") << 48000 << AV_SAMPLE_FMT_FLTP << 2 << 2 << 1 << 0.3 << 0.6;
        // 0.75 doubled would be 1.5, beyond full scale. The highest 16-bit sample is 32767, which
        // on a scale of 32768 comes to just under 1.
        QTest::newRow("volume clips 16-bit") << 44100 << AV_SAMPLE_FMT_S16 << 2 << 2 << 1 << 0.75 << 32767.0 / 32768.0;
        QTest::newRow("volume and denoise") << 48000 << AV_SAMPLE_FMT_FLTP << 2 << 2 << 3 << 0.3 << 0.6;
        QTest::newRow("unknown flag") << 48000 << AV_SAMPLE_FMT_FLTP << 2 << 2 << 4 << 0.4 << 0.4;
    }

    void convertsAndKeepsTheLevel()
    {
        QFETCH(int, outRate);
        QFETCH(AVSampleFormat, outFmt);
        QFETCH(int, inChannels);
        QFETCH(int, outChannels);
        QFETCH(int, flags);
        QFETCH(double, amplitude);
        QFETCH(double, peak);
        const int inRate = 48000;
        am::filter_aresample f;
        AudioFrameCollector out;
        f.cb_data = [&](AVFrame* frame, int i) { out.add(frame, i); };
        // The 7 has no effect on the sound. It is handed back with every frame, which is how a
        // callback can tell its source.
        QCOMPARE(f.init(describe(inRate, AV_SAMPLE_FMT_FLT, inChannels), flags, describe(outRate, outFmt, outChannels), 7), 0);
        QCOMPARE(f.start(), 0);
        SineFrames tone(AV_SAMPLE_FMT_FLT, inRate, inChannels, 1000, amplitude);
        // One second is 48000 samples: 46 blocks of 1024 and a last one of 896.
        feed(f, tone, 1.0, inRate);
        QCOMPARE(f.stop(), 0);

        const auto frames = out.snapshot();
        QVERIFY(!frames.empty());
        for (const auto& fr : frames) {
            QCOMPARE(fr.format, int(outFmt));
            QCOMPARE(fr.rate, outRate);
            QCOMPARE(fr.channels, outChannels);
            QCOMPARE(fr.index, 7);
        }
        // The noise reduction takes a moment to settle and shaves a little.
        const double tolerance = (flags & 2) ? 0.1 : 0.02;
        QVERIFY2(std::fabs(out.peak() - peak) <= tolerance * peak, qPrintable(QString::number(out.peak())));
        // Stopping drains the graph: one second in, one second out.
        QVERIFY2(std::llabs(int64_t(out.samples()) - outRate) <= 2, qPrintable(QString::number(out.samples())));
    }

    void lifeCycle()
    {
        am::filter_aresample f;
        SineFrames tone(AV_SAMPLE_FMT_FLT, 48000, 2, 440, 0.5);
        AVFrame* frame = tone.next(1024);
        // Before init, adding and starting are refused, while stopping counts as done.
        QCOMPARE(f.add_frame(frame), int(am::AE_NEED_INIT));
        QCOMPARE(f.start(), int(am::AE_NEED_INIT));
        QCOMPARE(f.stop(), 0);

        AudioFrameCollector out;
        f.cb_data = [&](AVFrame* fr, int i) { out.add(fr, i); };
        const FILTER_CTX in = describe(48000, AV_SAMPLE_FMT_FLT, 2);
        QCOMPARE(f.init(in, 0, describe(48000, AV_SAMPLE_FMT_FLTP, 2), 0), 0);
        // Returns 0 but keeps the first setup: no volume appears in the text, and the frames
        // checked below are still float planes and not 16-bit.
        QCOMPARE(f.init(in, 1, describe(44100, AV_SAMPLE_FMT_S16, 1), 5), 0);
        QVERIFY(!f.graph_text().empty());
        QCOMPARE(QString::fromStdString(f.graph_text()).contains("volume"), false);
        QCOMPARE(f.stop(), 0); // never started

        // Frames added before start wait in the graph.
        QCOMPARE(f.add_frame(frame), 0);
        // Time enough for a stray frame to arrive, as the filter must deliver nothing until it is
        // started.
        QTest::qWait(100);
        QCOMPARE(out.count(), size_t(0));
        QCOMPARE(f.start(), 0);
        // Starting a running filter again is accepted and returns 0.
        QCOMPARE(f.start(), 0);
        QVERIFY(out.waitFrames(1));
        QCOMPARE(out.snapshot().front().format, int(AV_SAMPLE_FMT_FLTP));

        // A frame unlike the input's description is refused.
        SineFrames other(AV_SAMPLE_FMT_S16, 22050, 1, 440, 0.5);
        AVFrame* wrong = other.next(512);
        // Rate, format and channels all differ from the init record. The frame is turned down with
        // an error and not converted, and the filter can still be stopped and restarted.
        QCOMPARE(f.add_frame(wrong), int(am::AE_FILTER_ADD_FRAME_FAILED));
        av_frame_free(&wrong);
        QCOMPARE(f.stop(), 0);

        // It runs again after a stop.
        out.clear();
        QCOMPARE(f.start(), 0);
        QCOMPARE(f.add_frame(frame), 0);
        QVERIFY(out.waitFrames(1));
        QCOMPARE(f.stop(), 0);
        // Still answered after the stop, because stopping leaves a graph ready for the next start.
        QCOMPARE(f.get_time_base().den > 0, true);
        av_frame_free(&frame);
    }

    // Every start of the meters builds a graph, and every stop the next one:
    // a graph that started threads of its own held the GUI thread while
    // each came up.
    void buildingAGraphStartsNoThread()
    {
        // Counted before the filter exists, so threads started by its constructor or by init would
        // show as well.
        const int before = threadCount();
        am::filter_aresample f;
        QCOMPARE(f.init(describe(44100, AV_SAMPLE_FMT_S16, 2), 0, describe(48000, AV_SAMPLE_FMT_FLTP, 2), 3), 0);
        QCOMPARE(threadCount(), before);
        QCOMPARE(f.start(), 0);
        QCOMPARE(f.stop(), 0);
        f.cleanup();
        // Counted again after the cleanup, so a thread left over from the run between start and
        // stop would be noticed.
        QCOMPARE(threadCount(), before);
    }

    void badGraphIsRefused()
    {
        am::filter_aresample f;
        FILTER_CTX out = describe(48000, AV_SAMPLE_FMT_NONE, 2);
        QVERIFY(f.init(describe(48000, AV_SAMPLE_FMT_FLT, 2), 0, out, 0) != 0);
        SineFrames tone(AV_SAMPLE_FMT_FLT, 48000, 2, 440, 0.5);
        AVFrame* frame = tone.next(64);
        // The frame fits the input record, so it is refused only because the failed init left no
        // graph behind.
        QCOMPARE(f.add_frame(frame), int(am::AE_NEED_INIT));
        av_frame_free(&frame);
    }
};

QTEST_GUILESS_MAIN(TestFilterAresample)
#include "tst_filter_aresample.moc"
