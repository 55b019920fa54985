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
#include <QTemporaryDir>
#include <QtTest>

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
    std::atomic<int> durations{0};
    std::atomic<int> errors{0};
    {
        muxer_audio_ffmpeg muxer;
        QCOMPARE(muxer.init(path.toUtf8().constData(), nullptr, sounds, 2, soundSetting()), 0);
        QCOMPARE(muxer.get_out_width(), 0);
        QCOMPARE(muxer.get_out_height(), 0);
        muxer.cb_duration = [&](long long) { ++durations; };
        muxer.cb_error = [&](bool is_video, int) {
            if (!is_video)
                ++errors;
        };
        QCOMPARE(muxer.start(), 0);
        wall.start();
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
    QCOMPARE(errors.load(), 0);
    const QJsonObject probe = PxTest::probe(path);
    QCOMPARE(probe.value("format").toObject().value("format_name").toString(), QStringLiteral("aac"));
    QCOMPARE(PxTest::probeCodecs(probe), QStringList{"aac"});
    const QJsonObject stream = probe.value("streams").toArray().first().toObject();
    QCOMPARE(stream.value("sample_rate").toString(), QStringLiteral("44100"));
    QCOMPARE(stream.value("channels").toInt(), 2);
    // One duration report per packet (ADTS stores no packet times of its
    // own to compare with, so the packet count stands for the length).
    const double seconds = durations.load() * 1024.0 / 44100.0;
    QVERIFY2(seconds > recorded - 1.5 && seconds < recorded + 0.5,
             qPrintable(QStringLiteral("%1 of %2").arg(seconds).arg(recorded)));
    const double systemPeak = PxTest::tonePeakDb(path, 1000);
    const double micPeak = PxTest::tonePeakDb(path, 300);
    QVERIFY2(systemPeak > -17 && systemPeak < -4, qPrintable(QString::number(systemPeak)));
    QVERIFY2(micPeak > -17 && micPeak < -4, qPrintable(QString::number(micPeak)));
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
