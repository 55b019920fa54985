/*
 * Runs two audio inputs through a filter that converts them to one format and mixes them, and
 * checks the graph text, the mixed sound and the error codes. describe() builds the format records
 * for init(), feed() pushes tone frames in by input index, and the mix comes back through cb_data
 * into an AudioFrameCollector. The order is init, start, add_frame, stop; after a stop the filter
 * can be started again without another init.
 */
#include "filter/filter_amix.h"

#include "common/error_define.h"

#include "AudioFrameCollector.h"
#include "SineFrames.h"

#include <QTest>

using am::FILTER_CTX;

namespace {

// Fields not set here stay zero. The layout is the default mask for the channel count: 0x4 for one
// channel, 0x3 for two.
FILTER_CTX describe(int rate, AVSampleFormat fmt, int channels)
{
    FILTER_CTX c{};
    c.time_base = AVRational{1, 1000000};
    c.sample_rate = rate;
    c.sample_fmt = fmt;
    c.nb_channel = channels;
    AVChannelLayout l;
    av_channel_layout_default(&l, channels);
    c.channel_layout = int64_t(l.u.mask);
    return c;
}

// Feeds exactly the given number of samples in blocks of at most 1024. The frame stays the
// caller's after add_frame, which is why it is freed here.
void feed(am::filter_amix& f, int index, SineFrames& tone, int samples)
{
    for (int done = 0; done < samples; done += 1024) {
        AVFrame* frame = tone.next(std::min(1024, samples - done));
        QCOMPARE(f.add_frame(frame, index), 0);
        av_frame_free(&frame);
    }
}

} // namespace

class TestFilterAmix : public QObject
{
    Q_OBJECT

private slots:
    void eachInputCarriesItsOwnFlags()
    {
        // Flag 1 doubles the volume and flag 2 reduces noise. Each input is first brought to the
        // output's rate, format and layout, then gets its own effect, and only then reaches the
        // mixer.
        am::filter_amix f;
        QCOMPARE(f.init(describe(48000, AV_SAMPLE_FMT_FLT, 2), 1, describe(44100, AV_SAMPLE_FMT_FLT, 1), 2,
                        describe(48000, AV_SAMPLE_FMT_FLTP, 2)), 0);
        const QString conv = QStringLiteral("aresample=48000,aformat=sample_fmts=fltp:channel_layouts=stereo");
        QCOMPARE(QString::fromStdString(f.graph_text()),
                 "[in0]" + conv + ",volume=2.0[a0];[in1]" + conv + ",afftdn=nr=30[a1];"
                 "[a0][a1]amix=inputs=2:duration=first:dropout_transition=0[out]");
    }

    void mixesTwoSourcesForAsLongAsTheFirst()
    {
        am::filter_amix f;
        AudioFrameCollector out;
        f.cb_data = [&](AVFrame* frame, int i) { out.add(frame, i); };
        // The system sound at 48000 Hz and a microphone at 44100 Hz.
        QCOMPARE(f.init(describe(48000, AV_SAMPLE_FMT_FLT, 2), 0, describe(44100, AV_SAMPLE_FMT_FLT, 2), 0,
                        describe(44100, AV_SAMPLE_FMT_FLTP, 2)), 0);
        QCOMPARE(f.start(), 0);
        // Same pitch and level on both inputs. amix scales its inputs down by their number, so two
        // tones of 0.4 give about 0.4 and not 0.8.
        SineFrames first(AV_SAMPLE_FMT_FLT, 48000, 2, 1000, 0.4);
        SineFrames second(AV_SAMPLE_FMT_FLT, 44100, 2, 1000, 0.4);
        // Interleave the two producers: a second of the first, half a second
        // of the second.
        for (int i = 0; i < 47; ++i) {
            feed(f, 0, first, 1024);
            // 22 blocks of 1002 samples are 22044, half a second at 44100 Hz, against 47 * 1024 =
            // 48128 samples, just over a second at 48000 Hz, on the first input.
            if (i < 22)
                feed(f, 1, second, 1002);
        }
        QCOMPARE(f.stop(), 0);
        const auto frames = out.snapshot();
        QVERIFY(!frames.empty());
        for (const auto& fr : frames) {
            QCOMPARE(fr.format, int(AV_SAMPLE_FMT_FLTP));
            QCOMPARE(fr.rate, 44100);
            QCOMPARE(fr.channels, 2);
            // The mixed frames belong to neither input, so the callback gets -1 as their index.
            QCOMPARE(fr.index, -1);
        }
        // The mix lasts as long as the first input, its tail included.
        const double seconds = double(out.samples()) / 44100.0;
        // 48128 / 48000 is about 1.003 seconds, and the tolerance of 0.01 is 441 samples at the
        // output rate.
        QVERIFY2(std::fabs(seconds - 47 * 1024 / 48000.0) < 0.01, qPrintable(QString::number(seconds)));
        // Two equal tones in step mix to the same level.
        QVERIFY2(out.peak() > 0.3f && out.peak() < 0.45f, qPrintable(QString::number(out.peak())));
    }

    void badIndexAndLifeCycle()
    {
        am::filter_amix f;
        SineFrames tone(AV_SAMPLE_FMT_FLT, 48000, 2, 440, 0.5);
        AVFrame* frame = tone.next(1024);
        QCOMPARE(f.add_frame(frame, 0), int(am::AE_FILTER_INVALID_CTX_INDEX));
        QCOMPARE(f.start(), int(am::AE_NEED_INIT));
        // A format without a name cannot be written into the graph text, so init must fail, and a
        // valid init must still work afterwards.
        FILTER_CTX nameless = describe(48000, AV_SAMPLE_FMT_NONE, 2);
        QCOMPARE(f.init(describe(48000, AV_SAMPLE_FMT_FLT, 2), 0, describe(48000, AV_SAMPLE_FMT_FLT, 2), 0, nameless),
                 int(am::AE_FILTER_CREATE_FILTER_FAILED));

        const FILTER_CTX in = describe(48000, AV_SAMPLE_FMT_FLT, 2);
        QCOMPARE(f.init(in, 0, in, 0, describe(48000, AV_SAMPLE_FMT_FLTP, 2)), 0);
        // A second init returns 0 but changes nothing. Had its flags been taken, "volume" would
        // show in the graph text.
        QCOMPARE(f.init(in, 1, in, 1, describe(48000, AV_SAMPLE_FMT_S16, 1)), 0);
        QCOMPARE(QString::fromStdString(f.graph_text()).contains("volume"), false);
        // Stopping a filter that was never started is no error and keeps the graph, so the start
        // below needs no new init.
        QCOMPARE(f.stop(), 0);
        QCOMPARE(f.start(), 0);
        QCOMPARE(f.add_frame(frame, 2), int(am::AE_FILTER_INVALID_CTX_INDEX));
        QCOMPARE(f.add_frame(frame, -1), int(am::AE_FILTER_INVALID_CTX_INDEX));
        QCOMPARE(f.add_frame(frame, 0), 0);
        QCOMPARE(f.add_frame(frame, 1), 0);
        QCOMPARE(f.stop(), 0);
        // Restarts with a fresh graph.
        AudioFrameCollector out;
        f.cb_data = [&](AVFrame* fr, int i) { out.add(fr, i); };
        QCOMPARE(f.start(), 0);
        QCOMPARE(f.add_frame(frame, 0), 0);
        QCOMPARE(f.add_frame(frame, 1), 0);
        QVERIFY(out.waitFrames(1));
        QCOMPARE(f.stop(), 0);
        av_frame_free(&frame);
    }
};

QTEST_GUILESS_MAIN(TestFilterAmix)
#include "tst_filter_amix.moc"
