#include "muxer/muxer_audio_ffmpeg.h"

#include "common/error_define.h"
#include "capture/record_audio.h"

#include "MuxerProbe.h"
#include "PxTestAudio.h"
#include "PxFileSizeLimit.h"
#include "PxTestEnv.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace am;

namespace {

struct AudioDeleter
{
    void operator()(record_audio* p) const { record_audio_destroy(&p); }
};
typedef std::unique_ptr<record_audio, AudioDeleter> AudioPtr;

AudioPtr openSource(RECORD_AUDIO_TYPES kind)
{
    record_audio* p = nullptr;
    if (record_audio_new(kind, &p) != 0)
        return AudioPtr();
    AudioPtr source(p);
    const int err = kind == AT_AUDIO_COREAUDIO ? source->init("Default Audio Device", "BlackHole 2ch", false)
                                               : source->init("Microphone", "microphone", true);
    return err == 0 ? std::move(source) : AudioPtr();
}

// A source whose frames the test hands over, stamped as the test says.
class ScriptedSource : public record_audio
{
public:
    ScriptedSource()
    {
        inited = true;
        sample_rate = 48000;
        channel_num = 2;
        sample_fmt = AV_SAMPLE_FMT_FLT;
    }
    int init(const std::string&, const std::string&, bool) override { return 0; }
    int start() override
    {
        running = true;
        return 0;
    }
    int pause() override { return 0; }
    int resume() override { return 0; }
    int stop() override
    {
        running = false;
        return 0;
    }
    AVRational get_time_base() override { return AVRational{1, 1000000}; }
    int64_t get_start_time() override { return 0; }
    void push(AVFrame* frame) { deliver_frame(frame); }
};

// A 1024-sample frame whose first sample is at us on the source's clock:
// a 1 kHz tone where [toneFrom, toneTo) covers it, silence elsewhere.
AVFrame* scriptedFrame(int64_t us, int64_t toneFrom, int64_t toneTo)
{
    const int n = 1024;
    AVFrame* f = av_frame_alloc();
    f->format = AV_SAMPLE_FMT_FLT;
    f->sample_rate = 48000;
    av_channel_layout_default(&f->ch_layout, 2);
    f->nb_samples = n;
    av_frame_get_buffer(f, 0);
    f->pts = us;
    float* s = reinterpret_cast<float*>(f->data[0]);
    for (int i = 0; i < n; ++i) {
        const int64_t at = us + av_rescale(i, 1000000, 48000);
        const float v = at >= toneFrom && at < toneTo ? float(0.5 * std::sin(2 * M_PI * 1000.0 * i / 48000.0)) : 0.0f;
        s[2 * i] = s[2 * i + 1] = v;
    }
    return f;
}

// Where the sound starts after each stretch of silence in a file, in s.
QList<double> soundOnsets(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", "-nostats", "-i", path, "-af", "silencedetect=n=-30dB:d=0.1", "-f", "null", "-"});
    ffmpeg.waitForFinished(30000);
    QList<double> onsets;
    const QRegularExpression end("silence_end: ([0-9.]+)");
    auto it = end.globalMatch(QString::fromUtf8(ffmpeg.readAllStandardError()));
    while (it.hasNext())
        onsets << it.next().captured(1).toDouble();
    return onsets;
}

MUX_SETTING_T soundSetting()
{
    MUX_SETTING_T s;
    s.a_nb_channel = 2;
    s.a_sample_rate = 44100;
    s.a_sample_fmt = AV_SAMPLE_FMT_FLTP;
    s.a_bit_rate = 128000;
    return s;
}

} // namespace

class TestMuxerAudioFfmpeg : public QObject
{
    Q_OBJECT

private slots:
    void recordsBothSourcesIntoAdts();
    void silentSystemSoundDoesNotHoldBackTheMicrophone();
    void mixedSourcesStayInStep_data();
    void mixedSourcesStayInStep();
    void pauseLeavesOutThePausedTime();
    void fullDiskStopsAtOnce();
    void badSuffixKeepsTheFileThere();
    void noSourceFailsAtTheHeader();
    void sourcesNotOwnedStayAttachedUntilCleanup();
};

void TestMuxerAudioFfmpeg::recordsBothSourcesIntoAdts()
{
    if (!PxTest::hasPulse())
        QSKIP("needs the test session's PulseAudio");
    QTemporaryDir dir;
    const QString systemTone = dir.filePath("system.wav");
    const QString micTone = dir.filePath("mic.wav");
    QVERIFY(PxTest::makeTone(systemTone, 1000, 0.5, 3.0));
    QVERIFY(PxTest::makeTone(micTone, 300, 0.5, 3.0));
    AudioPtr system = openSource(AT_AUDIO_COREAUDIO);
    AudioPtr mic = openSource(AT_AUDIO_DSHOW);
    QVERIFY(system && mic);
    record_audio* sounds[] = {system.get(), mic.get()};
    const QString path = dir.filePath("sound.aac");
    QElapsedTimer wall;
    std::atomic<qint64> firstPacketMs{-1};
    std::atomic<int> durations{0};
    std::atomic<int> errors{0};
    {
        muxer_audio_ffmpeg muxer;
        QCOMPARE(muxer.init(path.toUtf8().constData(), nullptr, sounds, 2, soundSetting()), 0);
        QCOMPARE(muxer.get_out_width(), 0);
        QCOMPARE(muxer.get_out_height(), 0);
        wall.start();
        muxer.cb_duration = [&](long long) {
            if (durations++ == 0)
                firstPacketMs = wall.elapsed();
        };
        muxer.cb_error = [&](bool is_video, int) {
            if (!is_video)
                ++errors;
        };
        QCOMPARE(muxer.start(), 0);
        PxTest::TonePlayer a;
        PxTest::TonePlayer b;
        QVERIFY(a.play("system_sound", systemTone));
        QVERIFY(b.play("mic_feed", micTone));
        QVERIFY(a.wait());
        QVERIFY(b.wait());
        QTest::qWait(300);
        QCOMPARE(muxer.stop(), 0);
        QCOMPARE(muxer.stop(), 0);
        QVERIFY(muxer.cleanup());
        QVERIFY(!muxer.cleanup());
    }
    const double recorded = wall.elapsed() / 1000.0;
    // From the first sound on: fresh sources take a loaded machine more
    // than a second to deliver their first block.
    const double sounding = recorded - firstPacketMs.load() / 1000.0;
    QCOMPARE(errors.load(), 0);
    const QJsonObject probe = PxTest::probe(path);
    QCOMPARE(probe.value("format").toObject().value("format_name").toString(), QStringLiteral("aac"));
    QCOMPARE(PxTest::probeCodecs(probe), QStringList{"aac"});
    const QJsonObject stream = probe.value("streams").toArray().first().toObject();
    QCOMPARE(stream.value("sample_rate").toString(), QStringLiteral("44100"));
    QCOMPARE(stream.value("channels").toInt(), 2);
    // One duration report per packet (ADTS stores no packet times of its
    // own to compare with, so the packet count stands for the length). The
    // file holds everything from the first packet on, and no more than the
    // writer ran for.
    const double seconds = durations.load() * 1024.0 / 44100.0;
    QVERIFY2(firstPacketMs.load() >= 0 && seconds > sounding - 0.5 && seconds < recorded + 0.5,
             qPrintable(QStringLiteral("%1 of %2 (%3 from the first packet)").arg(seconds).arg(recorded).arg(sounding)));
    const double systemPeak = PxTest::tonePeakDb(path, 1000);
    const double micPeak = PxTest::tonePeakDb(path, 300);
    QVERIFY2(systemPeak > -17 && systemPeak < -4, qPrintable(QString::number(systemPeak)));
    QVERIFY2(micPeak > -17 && micPeak < -4, qPrintable(QString::number(micPeak)));
}

void TestMuxerAudioFfmpeg::mixedSourcesStayInStep_data()
{
    QTest::addColumn<int>("firstMs");
    QTest::addColumn<int>("otherFirstMs");
    // When each source's first frame starts, in recording time.
    QTest::newRow("together") << 0 << 0;
    QTest::newRow("one hands over sound from before the start") << -200 << 0;
    QTest::newRow("one starts late") << 0 << 120;
    QTest::newRow("both from before the start, apart") << -150 << -30;
}

void TestMuxerAudioFfmpeg::mixedSourcesStayInStep()
{
    // The first source beeps at 0.5 s of the recording, the other at 1 s:
    // the file must hold them half a second apart, the first where it
    // was, whatever each source held when the recording started.
    QFETCH(int, firstMs);
    QFETCH(int, otherFirstMs);
    QTemporaryDir dir;
    ScriptedSource first;
    ScriptedSource other;
    record_audio* sounds[] = {&first, &other};
    const QString path = dir.filePath("mix.aac");
    {
        muxer_audio_ffmpeg muxer;
        QCOMPARE(muxer.init(path.toUtf8().constData(), nullptr, sounds, 2, soundSetting()), 0);
        QCOMPARE(muxer.start(), 0);
        const int64_t start = av_gettime_relative();
        const int64_t block = av_rescale(1024, 1000000, 48000);
        int64_t a = firstMs * 1000;
        int64_t b = otherFirstMs * 1000;
        // In the order of their stamps, as two live sources would come.
        while (a < 1800000 || b < 1800000) {
            const bool takeFirst = a <= b;
            const int64_t at = takeFirst ? a : b;
            const int64_t toneFrom = takeFirst ? 500000 : 1000000;
            AVFrame* f = scriptedFrame(start + at, start + toneFrom, start + toneFrom + 200000);
            (takeFirst ? first : other).push(f);
            av_frame_free(&f);
            (takeFirst ? a : b) += block;
        }
        QCOMPARE(muxer.stop(), 0);
        QVERIFY(muxer.cleanup());
    }
    const QList<double> onsets = soundOnsets(path);
    QVERIFY2(onsets.size() >= 2, qPrintable(QString::number(onsets.size())));
    // The encoder's priming delays both alike, by about 23 ms.
    QVERIFY2(onsets[0] > 0.48 && onsets[0] < 0.56, qPrintable(QString::number(onsets[0])));
    QVERIFY2(std::fabs(onsets[1] - onsets[0] - 0.5) < 0.025, qPrintable(QString::number(onsets[1] - onsets[0])));
}

void TestMuxerAudioFfmpeg::silentSystemSoundDoesNotHoldBackTheMicrophone()
{
    if (!PxTest::hasPulse())
        QSKIP("needs the test session's PulseAudio");
    // Nothing plays into the system sound, which then delivers nothing at
    // all; the mix still carries the microphone for the whole recording.
    QTemporaryDir dir;
    const QString micTone = dir.filePath("mic.wav");
    const double toneSeconds = 3.0;
    QVERIFY(PxTest::makeTone(micTone, 450, 0.5, toneSeconds));
    AudioPtr system = openSource(AT_AUDIO_COREAUDIO);
    AudioPtr mic = openSource(AT_AUDIO_DSHOW);
    QVERIFY(system && mic);
    record_audio* sounds[] = {system.get(), mic.get()};
    const QString path = dir.filePath("mic.aac");
    std::atomic<int> packets{0};
    {
        muxer_audio_ffmpeg muxer;
        QCOMPARE(muxer.init(path.toUtf8().constData(), nullptr, sounds, 2, soundSetting()), 0);
        muxer.cb_duration = [&](long long) { ++packets; };
        QCOMPARE(muxer.start(), 0);
        PxTest::TonePlayer player;
        QVERIFY(player.play("mic_feed", micTone));
        QVERIFY(player.wait());
        QTest::qWait(300);
        QCOMPARE(muxer.stop(), 0);
    }
    // The whole tone was played while the file was written, so the file
    // holds at least its length, however late the test's own thread ran. A
    // mix waiting for the silent source would hold little or nothing.
    const double seconds = packets.load() * 1024.0 / 44100.0;
    QVERIFY2(seconds > toneSeconds - 0.5, qPrintable(QStringLiteral("%1 s of a %2 s tone").arg(seconds).arg(toneSeconds)));
    const double micPeak = PxTest::tonePeakDb(path, 450);
    QVERIFY2(micPeak > -17 && micPeak < -4, qPrintable(QString::number(micPeak)));
}

void TestMuxerAudioFfmpeg::pauseLeavesOutThePausedTime()
{
    if (!PxTest::hasPulse())
        QSKIP("needs the test session's PulseAudio");
    QTemporaryDir dir;
    const QString tone = dir.filePath("tone.wav");
    QVERIFY(PxTest::makeTone(tone, 600, 0.5, 7.0));
    AudioPtr system = openSource(AT_AUDIO_COREAUDIO);
    QVERIFY(system);
    record_audio* sounds[] = {system.get()};
    // An MP4 audio file carries packet times, so the paused length shows.
    const QString path = dir.filePath("paused.m4a");
    QElapsedTimer wall;
    {
        muxer_audio_ffmpeg muxer;
        QCOMPARE(muxer.init(path.toUtf8().constData(), nullptr, sounds, 1, soundSetting()), 0);
        PxTest::TonePlayer player;
        QVERIFY(player.play("system_sound", tone));
        QCOMPARE(muxer.start(), 0);
        wall.start();
        QTest::qWait(2000);
        QCOMPARE(muxer.pause(), 0);
        QTest::qWait(3000);
        QCOMPARE(muxer.resume(), 0);
        QTest::qWait(1500);
        QCOMPARE(muxer.stop(), 0);
        QVERIFY2(muxer.get_record_duration() <= wall.elapsed() / 1000 - 2,
                 qPrintable(QString::number(muxer.get_record_duration())));
    }
    const double recorded = wall.elapsed() / 1000.0;
    const double duration = PxTest::probeDuration(PxTest::probe(path));
    QVERIFY2(duration > recorded - 3.0 - 1.2 && duration < recorded - 3.0 + 0.6,
             qPrintable(QStringLiteral("%1 of %2").arg(duration).arg(recorded)));
    QVERIFY(PxTest::increasing(PxTest::packetTimes(path, "a")));
}

void TestMuxerAudioFfmpeg::fullDiskStopsAtOnce()
{
    if (!PxTest::hasPulse())
        QSKIP("needs the test session's PulseAudio");
    // A disk that fills during the recording (a file-size limit on this
    // process, which refuses writes past it as a full disk would): the first
    // refused write is reported once as a failed write, nothing more is
    // taken, and what was written stays readable.
    QTemporaryDir dir;
    const QString micTone = dir.filePath("mic.wav");
    QVERIFY(PxTest::makeTone(micTone, 450, 0.5, 8.0));
    AudioPtr mic = openSource(AT_AUDIO_DSHOW);
    QVERIFY(mic);
    record_audio* sounds[] = {mic.get()};
    const QString path = dir.filePath("full.aac");
    // About two seconds of sound at 128 kbit/s.
    const qint64 room = 32 * 1024;
    PxTest::FileSizeLimit disk(room);
    QVERIFY(disk.active());
    QList<QPair<bool, int>> errors;
    QMutex lock;
    {
        muxer_audio_ffmpeg muxer;
        QCOMPARE(muxer.init(path.toUtf8().constData(), nullptr, sounds, 1, soundSetting()), 0);
        muxer.registe_cb_error([&](bool video, int error) {
            QMutexLocker guard(&lock);
            errors << qMakePair(video, error);
        });
        QCOMPARE(muxer.start(), 0);
        PxTest::TonePlayer player;
        QVERIFY(player.play("mic_feed", micTone));
        QTRY_VERIFY_WITH_TIMEOUT((QMutexLocker(&lock), !errors.isEmpty()), 20000);
        QVERIFY(player.wait());
        QCOMPARE(muxer.stop(), 0);
    }
    QMutexLocker guard(&lock);
    QCOMPARE(errors, (QList<QPair<bool, int>>{qMakePair(false, int(AE_FFMPEG_WRITE_FRAME_FAILED))}));
    guard.unlock();
    disk.lift();
    QVERIFY(QFileInfo(path).size() <= room);
    const double duration = PxTest::probeDuration(PxTest::probe(path));
    QVERIFY2(duration > 0.5, qPrintable(QString::number(duration)));
}

void TestMuxerAudioFfmpeg::badSuffixKeepsTheFileThere()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.nosuchformat");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    record_audio* sounds[] = {nullptr};
    muxer_audio_ffmpeg muxer;
    QCOMPARE(muxer.init(path.toUtf8().constData(), nullptr, sounds, 0, soundSetting()),
             int(AE_FFMPEG_ALLOC_CONTEXT_FAILED));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("precious"));
    QCOMPARE(muxer.start(), int(AE_NEED_INIT));

    muxer_audio_ffmpeg missing;
    QCOMPARE(missing.init(dir.filePath("no/folder/x.aac").toUtf8().constData(), nullptr, sounds, 0, soundSetting()),
             int(AE_FFMPEG_OPEN_IO_FAILED));
}

void TestMuxerAudioFfmpeg::noSourceFailsAtTheHeader()
{
    QTemporaryDir dir;
    record_audio* sounds[] = {nullptr};
    muxer_audio_ffmpeg muxer;
    QCOMPARE(muxer.init(dir.filePath("empty.aac").toUtf8().constData(), nullptr, sounds, 0, soundSetting()),
             int(AE_FFMPEG_WRITE_HEADER_FAILED));
    muxer_audio_ffmpeg noArray;
    QCOMPARE(noArray.init(dir.filePath("x.aac").toUtf8().constData(), nullptr, nullptr, 1, soundSetting()),
             int(AE_INVALID_CONTEXT));
}

void TestMuxerAudioFfmpeg::sourcesNotOwnedStayAttachedUntilCleanup()
{
    if (!PxTest::hasPulse())
        QSKIP("needs the test session's PulseAudio");
    QTemporaryDir dir;
    AudioPtr system = openSource(AT_AUDIO_COREAUDIO);
    QVERIFY(system);
    QCOMPARE(system->start(), 0);
    record_audio* sounds[] = {system.get()};
    const QString tone = dir.filePath("tone.wav");
    QVERIFY(PxTest::makeTone(tone, 500, 0.5, 3.0));
    const QString path = dir.filePath("shared.aac");
    muxer_audio_ffmpeg muxer;
    QCOMPARE(muxer.init(path.toUtf8().constData(), nullptr, sounds, 1, soundSetting()), 0);
    muxer.own_sources = false;
    QCOMPARE(muxer.start(), 0);
    PxTest::TonePlayer player;
    QVERIFY(player.play("system_sound", tone));
    // paplay starts late; the system sound only flows while it plays.
    QTest::qWait(3500);
    QCOMPARE(muxer.stop(), 0);
    const qint64 size = QFileInfo(path).size();
    QVERIFY(size > 0);
    // Attached but silent: nothing more reaches the finished file.
    QVERIFY(system->cb_data);
    QCOMPARE(system->index.load(), 0);
    QTest::qWait(500);
    QCOMPARE(QFileInfo(path).size(), size);
    QVERIFY(system->running.load());
    QVERIFY(muxer.cleanup());
    QVERIFY(!system->cb_data);
    QCOMPARE(system->index.load(), -1);
    system->stop();
}

QTEST_GUILESS_MAIN(TestMuxerAudioFfmpeg)
#include "tst_muxer_audio_ffmpeg.moc"
