/*
 * Checks record_audio_coreaudio, which queues the sound a capture brings and hands it to callbacks
 * in blocks of 1024 sample frames on another thread. Most tests put a FakeLoopbackCapture behind
 * the source: render() plays the device's part through a shared Log, and an AudioFrameCollector on
 * cb_data keeps what arrives. The Log also records what the source asked of its capture. A source
 * needs init before start. The tests near the end use a PulseAudio server instead, two of them
 * playing a tone into an output and recording its monitor.
 */
#include "capture/record_audio_coreaudio.h"

#include "common/error_define.h"

#include "AudioFrameCollector.h"
#include "FakeLoopbackCapture.h"
#include "PxTestAudio.h"
#include "PxTestEnv.h"

#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdlib>

using am::record_audio_coreaudio;

namespace {

// The name that stands for the system sound. A source that is not a microphone falls back to it
// when its own device cannot be opened.
const char kLoopback[] = "BlackHole 2ch";

// Interleaved float of the given sample frames, every sample set to value.
std::vector<float> block(int frames, int channels, float value)
{
    return std::vector<float>(size_t(frames) * size_t(channels), value);
}

void render(FakeLoopbackCapture::Log& log, const std::vector<float>& samples)
{
    // The size is in bytes: 1024 stereo frames are 2048 floats, or 8192 bytes.
    log.render(reinterpret_cast<const uint8_t*>(samples.data()), samples.size() * sizeof(float));
}

void attach(am::record_audio& src, AudioFrameCollector& c)
{
    // The collector is captured by reference, so stop the source before the collector goes out of
    // scope.
    src.cb_data = [&c](AVFrame* f, int i) { c.add(f, i); };
}

} // namespace

class TestRecordAudioCoreaudio : public QObject
{
    Q_OBJECT

private slots:
    void findsTheDeviceOrFallsBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("lookups");
        QTest::addColumn<bool>("input");
        // The id alone is looked up; the name is not tried, and neither is the loopback, though it
        // is there.
        QTest::newRow("id wins over name") << "Default Audio Device" << "speakers" << QStringList{"speakers", kLoopback}
                                           << 0 << QStringList{"speakers"} << false;
        QTest::newRow("name when no id") << "speakers" << "" << QStringList{"speakers"} << 0 << QStringList{"speakers"}
                                         << false;
        QTest::newRow("unknown falls back to the loopback") << "" << "gone" << QStringList{kLoopback} << 0
                                                            << QStringList{"gone", kLoopback} << false;
        // Both lookups are made before init gives up, first the id and then the loopback.
        QTest::newRow("nothing at all") << "" << "gone" << QStringList{} << int(am::AE_FFMPEG_OPEN_INPUT_FAILED)
                                        << QStringList{"gone", kLoopback} << false;
        // The device that failed already was the loopback, so there is no second attempt and the
        // list has one entry.
        QTest::newRow("missing loopback asked once") << "" << kLoopback << QStringList{}
                                                     << int(am::AE_FFMPEG_OPEN_INPUT_FAILED) << QStringList{kLoopback}
                                                     << false;
        QTest::newRow("microphone found") << "Microphone" << "microphone" << QStringList{"microphone", kLoopback} << 0
                                          << QStringList{"microphone"} << true;
        // With input set there is no fallback. Otherwise a missing microphone would quietly be
        // replaced by the system sound.
        QTest::newRow("gone microphone is not the system sound")
            << "" << "gone" << QStringList{kLoopback} << int(am::AE_FFMPEG_OPEN_INPUT_FAILED) << QStringList{"gone"}
            << true;
    }

    void findsTheDeviceOrFallsBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(QStringList, devices);
        QFETCH(int, result);
        QFETCH(QStringList, lookups);
        QFETCH(bool, input);
        std::set<std::string> known;
        for (const QString& d : devices)
            known.insert(d.toStdString());
        // Declared before the source, and so destroyed after it, because the fake inside the
        // source writes to this log.
        FakeLoopbackCapture::Log log;
        record_audio_coreaudio src(std::make_unique<FakeLoopbackCapture>(log, known));
        QCOMPARE(src.init(name.toStdString(), id.toStdString(), input), result);
        QStringList asked;
        for (const std::string& s : log.opened)
            asked << QString::fromStdString(s);
        // Compares the order and number of attempts, not just which device was opened in the end.
        QCOMPARE(asked, lookups);
        QCOMPARE(src.inited.load(), result == 0);
        if (result != 0)
            QCOMPARE(src.start(), int(am::AE_NEED_INIT));
    }

    void formatFollowsTheDevice_data()
    {
        QTest::addColumn<int>("deviceRate");
        QTest::addColumn<int>("deviceChannels");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bytesPerFrame");
        // A frame has one four-byte float for each channel, so stereo takes 8 bytes and mono 4.
        QTest::newRow("stereo") << 44100 << 2 << 0 << 44100 << 2 << 8;
        QTest::newRow("six channels become stereo") << 48000 << 6 << 0 << 48000 << 2 << 8;
        QTest::newRow("mono stays mono") << 16000 << 1 << 0 << 16000 << 1 << 4;
        // A missing rate is replaced by 48000, but a missing channel count, in the next row, makes
        // init fail.
        QTest::newRow("no rate: 48000") << 0 << 2 << 0 << 48000 << 2 << 8;
        // The last three values are not read, as the test returns once init has failed as
        // expected.
        QTest::newRow("no channels") << 48000 << 0 << int(am::AE_FFMPEG_FIND_INFO_FAILED) << 0 << 0 << 0;
    }

    void formatFollowsTheDevice()
    {
        QFETCH(int, deviceRate);
        QFETCH(int, deviceChannels);
        QFETCH(int, result);
        FakeLoopbackCapture::Log log;
        record_audio_coreaudio src(std::make_unique<FakeLoopbackCapture>(log, std::set<std::string>{kLoopback},
                                                                         deviceRate, deviceChannels));
        QCOMPARE(src.init("Default Audio Device", kLoopback, false), result);
        if (result != 0)
            return;
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, bytesPerFrame);
        QCOMPARE(src.sample_rate, rate);
        QCOMPARE(src.channel_num, channels);
        QCOMPARE(src.bytes_per_frame(), bytesPerFrame);
        QCOMPARE(src.sample_fmt, int(AV_SAMPLE_FMT_FLT));
        // The capture is prepared with the source's format and not the device's: a device with six
        // channels is asked for two, which leaves the downmix to the capture.
        QCOMPARE(log.preparedRate, rate);
        QCOMPARE(log.preparedChannels, channels);
    }

    // Long blocks while only the meters read the source, a recording's
    // short ones while a writer takes its frames, told to the capture
    // whether the writer comes before or after the start.
    void blocksFollowTheWriter()
    {
        using Source = record_audio_coreaudio;
        FakeLoopbackCapture::Log log;
        record_audio_coreaudio src(std::make_unique<FakeLoopbackCapture>(log, std::set<std::string>{kLoopback}));
        // Set before init, so init has to remember it and ask for the short blocks from the
        // beginning.
        src.set_writer_attached(true);
        QCOMPARE(src.init("", kLoopback, false), 0);
        QCOMPARE(log.fragments.back(), Source::kRecordFragmentMs);
        // The capture is told at once, although the source has not been started yet.
        src.set_writer_attached(false);
        QCOMPARE(log.fragments.back(), Source::kMeterFragmentMs);
        QCOMPARE(src.start(), 0);
        src.set_writer_attached(true);
        QCOMPARE(log.fragments.back(), Source::kRecordFragmentMs);
        // The change of block length must not have stopped the running capture.
        QVERIFY(log.started);
        src.set_writer_attached(false);
        QCOMPARE(log.fragments.back(), Source::kMeterFragmentMs);
        QVERIFY(Source::kMeterFragmentMs > Source::kRecordFragmentMs);
        // A live listener wants short blocks too; the writer's going keeps
        // them while it listens.
        src.set_live_listener(true);
        QCOMPARE(log.fragments.back(), Source::kRecordFragmentMs);
        // The writer comes and goes while the listener stays. Going back to long blocks here would
        // delay the listener's sound.
        src.set_writer_attached(true);
        src.set_writer_attached(false);
        QCOMPARE(log.fragments.back(), Source::kRecordFragmentMs);
        src.set_live_listener(false);
        QCOMPARE(log.fragments.back(), Source::kMeterFragmentMs);

        FakeLoopbackCapture::Log fresh;
        record_audio_coreaudio meters(std::make_unique<FakeLoopbackCapture>(fresh, std::set<std::string>{kLoopback}));
        QCOMPARE(meters.init("", kLoopback, false), 0);
        // Compares the whole list: init without a writer or listener tells the capture its block
        // length exactly once.
        QCOMPARE(fresh.fragments, std::vector<int>{Source::kMeterFragmentMs});
        QCOMPARE(src.stop(), 0);
    }

    void lifeCycle()
    {
        FakeLoopbackCapture::Log log;
        auto fake = std::make_unique<FakeLoopbackCapture>(log, std::set<std::string>{kLoopback, "other"});
        // The source takes ownership of the fake, so this pointer is kept to switch startOk later.
        // It is valid as long as src is.
        FakeLoopbackCapture* capture = fake.get();
        record_audio_coreaudio src(std::move(fake));
        QCOMPARE(src.start(), int(am::AE_NEED_INIT));
        QCOMPARE(src.init("", kLoopback, false), 0);
        // A second init reports success without doing anything: the first device stays and "other"
        // is not opened.
        QCOMPARE(src.init("", "other", false), 0);
        QCOMPARE(QString::fromStdString(src.device_id), QString(kLoopback));
        QCOMPARE(log.opened.size(), size_t(1));

        capture->startOk = false;
        // A start that fails leaves the source initialised but not running, so the next start can
        // succeed without another init.
        QCOMPARE(src.start(), int(am::AE_FFMPEG_READ_FRAME_FAILED));
        QVERIFY(!src.running.load());
        capture->startOk = true;
        QCOMPARE(src.start(), 0);
        QVERIFY(src.running.load());
        // Starting a source that already runs is accepted and returns 0.
        QCOMPARE(src.start(), 0);
        QCOMPARE(src.stop(), 0);
        QVERIFY(!log.started);
        // Stopping does not undo init, so the source can be started again straight away.
        QCOMPARE(src.start(), 0);
        QCOMPARE(src.stop(), 0);
    }

    void setUpFailureIs29()
    {
        FakeLoopbackCapture::Log log;
        auto fake = std::make_unique<FakeLoopbackCapture>(log, std::set<std::string>{kLoopback});
        fake->prepareOk = false;
        record_audio_coreaudio src(std::move(fake));
        // The device is found here and the failure comes from preparing it, which has an error
        // code of its own, apart from that of a missing device.
        QCOMPARE(src.init("", "", false), int(am::AE_FFMPEG_OPEN_CODEC_FAILED));
        QVERIFY(!src.inited.load());
    }

    void cutsBlocksOf1024()
    {
        FakeLoopbackCapture::Log log;
        record_audio_coreaudio src(std::make_unique<FakeLoopbackCapture>(log, std::set<std::string>{kLoopback}));
        AudioFrameCollector sampled, written;
        src.cb_sample_data = [&](AVFrame* f, int i) { sampled.add(f, i); };
        attach(src, written);
        // The source passes its index along as the callback's second argument.
        src.index = 3;
        QCOMPARE(src.init("", "", false), 0);
        QCOMPARE(src.start(), 0);

        // 512 frames are half a block, so nothing may be delivered until the next 512 complete it.
        render(log, block(512, 2, 0.25f));
        QVERIFY(!written.waitFrames(1, 400));
        // Taken between the two halves, so that the block's time stamp can be bounded from below.
        const int64_t before = av_gettime_relative();
        render(log, block(512, 2, 0.25f));
        QVERIFY(written.waitFrames(1));
        QVERIFY(sampled.waitFrames(1));
        // Leaves time for a surplus block to show up before the counts are compared.
        QTest::qWait(100);
        src.stop();

        const auto frames = written.snapshot();
        QCOMPARE(frames.size(), size_t(1));
        QCOMPARE(frames[0].nb_samples, 1024);
        QCOMPARE(frames[0].format, int(AV_SAMPLE_FMT_FLT));
        QCOMPARE(frames[0].channels, 2);
        QCOMPARE(frames[0].rate, 48000);
        QCOMPARE(frames[0].index, 3);
        QCOMPARE(frames[0].first, 0.25f);
        // Its first sample came a block before its last, which just came.
        const int64_t block_us = av_rescale(1024, 1000000, 48000);
        // A block lasts 1024 / 48000 s, about 21333 microseconds. The stamp is the time of the
        // first sample, so it lies that far before the arrival of the last one.
        QVERIFY(frames[0].pts >= before - block_us && frames[0].pts <= av_gettime_relative() - block_us);
        QVERIFY(frames[0].thread != std::this_thread::get_id());
        QCOMPARE(sampled.count(), size_t(1));

        // Blocks that come in one piece are stamped a block apart, the last
        // one ending as the piece came.
        written.clear();
        QCOMPARE(src.start(), 0);
        const int64_t sent = av_gettime_relative();
        // Three blocks in one request: their stamps should lie about 63999, 42666 and 21333
        // microseconds before the arrival.
        render(log, block(3 * 1024, 2, 0.5f));
        const int64_t returned = av_gettime_relative();
        QVERIFY(written.waitFrames(3));
        src.stop();
        const auto together = written.snapshot();
        QCOMPARE(together.size(), size_t(3));
        // Adding three blocks to the first stamp gives back the arrival time, which has to fall
        // within the render call. One microsecond either way allows for rounding.
        const int64_t came = together[0].pts + 3 * block_us;
        QVERIFY2(came >= sent - 1 && came <= returned + 1, qPrintable(QString::number(came - sent)));
        for (size_t i = 1; i < together.size(); ++i)
            QVERIFY(std::llabs(together[i].pts - together[i - 1].pts - block_us) <= 1);

        // Requests larger than the render buffer are not taken.
        written.clear();
        QCOMPARE(src.start(), 0);
        // One frame over the limit, and the request is dropped whole; a part of it would have been
        // enough to fill a block.
        render(log, block(am::LoopbackCapture::kMaxRenderFrames + 1, 2, 0.5f));
        QVERIFY(!written.waitFrames(1, 300));
        src.stop();
    }

    void aFullQueueLosesTheOldestSound()
    {
        FakeLoopbackCapture::Log log;
        record_audio_coreaudio src(std::make_unique<FakeLoopbackCapture>(log, std::set<std::string>{kLoopback}));
        AudioFrameCollector written;
        std::mutex gate;
        std::unique_lock<std::mutex> held(gate);
        // The first delivery stalls until the test lets it go, so the queue
        // fills behind it.
        src.cb_data = [&](AVFrame* f, int i) {
            std::lock_guard<std::mutex> g(gate);
            written.add(f, i);
        };
        QCOMPARE(src.init("", "", false), 0);
        QCOMPARE(src.start(), 0);
        render(log, block(1024, 2, 0.1f));
        // Gives the delivery thread time to take the first block off the queue and wait at the
        // gate, so that it does not count towards the second of sound queued next.
        QTest::qWait(100);
        // 0.96 s of old sound, then a request that would pass one second.
        for (int i = 0; i < 11; ++i)
            render(log, block(4096, 2, 0.2f));
        // Brings the old sound to 11 * 4096 + 944 = 46000 frames, just below the 48000 that make
        // one second.
        render(log, block(944, 2, 0.2f));
        // 46000 + 4096 = 50096 frames would pass the limit. All of the old sound gives way, not
        // just the 2096 frames too many, so what follows the stalled block is purely 0.3.
        render(log, block(4096, 2, 0.3f));
        held.unlock();
        QVERIFY(written.waitFrames(5));
        // Waits on after the fifth block, so that old sound still in the queue would show as a
        // sixth.
        QTest::qWait(200);
        src.stop();
        const auto frames = written.snapshot();
        QCOMPARE(frames.size(), size_t(5)); // the stalled block and 4096 / 1024
        QCOMPARE(frames[0].first, 0.1f);
        for (size_t i = 1; i < frames.size(); ++i)
            QCOMPARE(frames[i].first, 0.3f);
    }

    void pauseStopsQueueing()
    {
        FakeLoopbackCapture::Log log;
        record_audio_coreaudio src(std::make_unique<FakeLoopbackCapture>(log, std::set<std::string>{kLoopback}));
        AudioFrameCollector written;
        attach(src, written);
        QCOMPARE(src.init("", "", false), 0);
        QCOMPARE(src.start(), 0);
        // Exactly two blocks, so no remainder is left to be mixed into the sound that comes after
        // the pause.
        render(log, block(2048, 2, 0.1f));
        QVERIFY(written.waitFrames(2));
        QCOMPARE(src.pause(), 0);
        // Sound that comes during a pause is dropped, not kept for later: the third block, after
        // resume, has to begin with 0.3 and not 0.2.
        render(log, block(2048, 2, 0.2f));
        QTest::qWait(300);
        QCOMPARE(written.count(), size_t(2));
        QCOMPARE(src.resume(), 0);
        render(log, block(1024, 2, 0.3f));
        QVERIFY(written.waitFrames(3));
        src.stop();
        QCOMPARE(written.snapshot().back().first, 0.3f);
    }

    void oldSoundNeverReachesANewRun()
    {
        FakeLoopbackCapture::Log log;
        record_audio_coreaudio src(std::make_unique<FakeLoopbackCapture>(log, std::set<std::string>{kLoopback}));
        AudioFrameCollector written;
        attach(src, written);
        QCOMPARE(src.init("", "", false), 0);
        QCOMPARE(src.start(), 0);
        // Less than a block, so these 700 frames are still waiting when the source stops.
        render(log, block(700, 2, 0.1f));
        QTest::qWait(100);
        src.stop();
        QCOMPARE(src.start(), 0);
        // Had the old 700 frames survived the restart, these would make 1400 and complete a block.
        // No delivery shows that stop or start threw them away.
        render(log, block(700, 2, 0.2f));
        QVERIFY(!written.waitFrames(1, 300));
        // Now 1100 frames of the new run are there, enough for one block that holds nothing but
        // 0.2.
        render(log, block(400, 2, 0.2f));
        QVERIFY(written.waitFrames(1));
        src.stop();
        QCOMPARE(written.snapshot().front().first, 0.2f);
        // Nothing is taken while stopped.
        written.clear();
        render(log, block(2048, 2, 0.4f));
        QTest::qWait(200);
        QCOMPARE(written.count(), size_t(0));
    }

    void callbacksChangeSafelyWhileRunning()
    {
        FakeLoopbackCapture::Log log;
        record_audio_coreaudio src(std::make_unique<FakeLoopbackCapture>(log, std::set<std::string>{kLoopback}));
        QCOMPARE(src.init("", "", false), 0);
        QCOMPARE(src.start(), 0);
        std::atomic<bool> feeding{true};
        // Feeds a block about every 2 ms, far faster than the 21 ms it would last, so that calls
        // are frequent while the callback is being swapped.
        std::thread feeder([&] {
            while (feeding.load()) {
                render(log, block(1024, 2, 0.1f));
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        std::atomic<int> calls{0};
        for (int round = 0; round < 20; ++round) {
            // Each round has its own counter on the heap, freed right after the callback is
            // cleared. A call that came too late would touch freed memory instead of going
            // unnoticed.
            auto counter = std::make_unique<std::atomic<int>>(0);
            std::atomic<int>* c = counter.get();
            src.cb_data = [c, &calls](AVFrame*, int) {
                // Makes each call last a while, so that the clearing below often meets one that is
                // still running.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                c->fetch_add(1);
                calls.fetch_add(1);
            };
            QTest::qWait(15);
            src.cb_data = nullptr;
            // The callable is gone once the assignment returned: no call may
            // still be running or come later with the freed counter.
            const int seen = c->load();
            counter.reset();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Q_UNUSED(seen);
        }
        // The slot is empty now but the feeder still runs, so a count that stands still for 50 ms
        // shows that the sound is going nowhere.
        const int total = calls.load();
        QTest::qWait(50);
        QCOMPARE(calls.load(), total);
        QVERIFY(total > 0);
        // The feeder ends before the source is stopped, so the stop does not race with a render.
        feeding = false;
        feeder.join();
        src.stop();
    }

    // The real system sound of the test session.
    void hearsTheDefaultOutputAtItsLevel()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
        QTemporaryDir dir;
        const QString tone = dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY(PxTest::makeTone(tone, 1000, 0.5, 1.5));

        am::record_audio_coreaudio src;
        AudioFrameCollector written;
        attach(src, written);
        QCOMPARE(src.init("Default Audio Device", kLoopback, false), 0);
        // The loopback name is not looked for literally: the Pulse capture resolves it to the
        // monitor of the session's default output.
        QCOMPARE(QString::fromStdString(src.device_name), QStringLiteral("pulse:system_sound.monitor"));
        QCOMPARE(src.sample_rate, 48000);
        QCOMPARE(src.channel_num, 2);
        QCOMPARE(src.start(), 0);
        PxTest::TonePlayer player;
        // Played after the source has started, so the beginning of the tone can be recorded too.
        QVERIFY(player.play(QStringLiteral("system_sound"), tone));
        QVERIFY(player.wait());
        // The last of the tone may still be on its way when the player ends, and stopping at once
        // would lose it.
        QTest::qWait(300);
        src.stop();
        // Pulse delivers late and short: most of the tone, never all of it.
        QVERIFY2(written.samples() > 48000 / 2, qPrintable(QString::number(written.samples())));
        // A peak close to the tone's own 0.5 shows that the sound is recorded without a change of
        // level.
        QVERIFY2(std::fabs(written.peak() - 0.5f) < 0.05f, qPrintable(QString::number(written.peak())));
        for (const auto& f : written.snapshot())
            QCOMPARE(f.nb_samples, 1024);
    }

    void unknownDeviceFallsBackToTheDefaultOutput()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
        am::record_audio_coreaudio src;
        // The real capture follows the same rule as the fake: an unknown id that is not a
        // microphone ends at the system sound.
        QCOMPARE(src.init("", "no such output", false), 0);
        QCOMPARE(QString::fromStdString(src.device_name), QStringLiteral("pulse:system_sound.monitor"));
    }

    void sixChannelOutputIsRecordedAsStereo()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
        PxTest::ScopedNullSink six(QStringLiteral("px_six_channels"), 6);
        QVERIFY(six.ok());
        QTemporaryDir dir;
        const QString tone = dir.filePath(QStringLiteral("tone6.wav"));
        QVERIFY(PxTest::makeTone(tone, 500, 0.4, 1.0, 48000, 6));

        am::record_audio_coreaudio src;
        AudioFrameCollector written;
        attach(src, written);
        // PulseAudio names the source that carries an output's sound after the output, with
        // ".monitor" added.
        QCOMPARE(src.init("", "px_six_channels.monitor", false), 0);
        QCOMPARE(src.channel_num, 2);
        QCOMPARE(src.bytes_per_frame(), 8);
        QCOMPARE(src.start(), 0);
        PxTest::TonePlayer player;
        QVERIFY(player.play(QStringLiteral("px_six_channels"), tone));
        QVERIFY(player.wait());
        QTest::qWait(300);
        src.stop();
        QVERIFY(written.samples() > 48000 / 3);
        for (const auto& f : written.snapshot())
            QCOMPARE(f.channels, 2);
        // The downmix keeps the sound audible; its exact gain is the sound
        // server's business.
        QVERIFY2(written.peak() > 0.1f && written.peak() <= 1.0f, qPrintable(QString::number(written.peak())));
    }

    void monoOutputIsRecordedAsMono()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
        PxTest::ScopedNullSink mono(QStringLiteral("px_mono"), 1, 44100);
        QVERIFY(mono.ok());
        am::record_audio_coreaudio src;
        // The format is settled by init, so the source need not be started. The rate of 44100
        // differs from the 48000 default, which shows that it was read from the device.
        QCOMPARE(src.init("", "px_mono.monitor", false), 0);
        QCOMPARE(src.channel_num, 1);
        QCOMPARE(src.sample_rate, 44100);
        QCOMPARE(src.bytes_per_frame(), 4);
    }
};

QTEST_GUILESS_MAIN(TestRecordAudioCoreaudio)
#include "tst_record_audio_coreaudio.moc"
