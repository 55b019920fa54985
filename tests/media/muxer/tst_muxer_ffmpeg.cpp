/*
 * Records from real picture and sound sources with muxer_ffmpeg, then judges the result from
 * outside by probing streams, decoding pictures and reading packet times. The usual path is open a
 * source, init the muxer with settings taken from that source, start, wait, stop, then inspect the
 * file in a temporary directory. The test keeps the sources in owning pointers declared ahead of
 * the muxer, so they outlive it. The program also has a second role: called with a special
 * argument it becomes the recorder that the crash test kills.
 */
#include "muxer/muxer_ffmpeg.h"

#include "capture_input/capture_input.h"
#include "common/error_define.h"
#include "muxer/muxer_audio_part.h"
#include "capture/record_audio.h"
#include "capture/record_desktop_factory.h"

#include "MuxerProbe.h"
#include "PxTestAudio.h"
#include "PxFileSizeLimit.h"
#include "PxTestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>

#include <csignal>
#include <sys/resource.h>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <memory>
#include <thread>

using namespace am;

namespace {

// Destroys a source through its factory.
struct DesktopDeleter
{
    // The factory wants the address of a pointer, so it gets that of this by-value parameter.
    // unique_ptr calls the deleter for non-null pointers only.
    void operator()(record_desktop* p) const { record_desktop_destroy(&p); }
};
struct AudioDeleter
{
    void operator()(record_audio* p) const { record_audio_destroy(&p); }
};
typedef std::unique_ptr<record_desktop, DesktopDeleter> DesktopPtr;
typedef std::unique_ptr<record_audio, AudioDeleter> AudioPtr;

// Returns an empty pointer when any step fails. The raw pointer goes into the owner before init,
// so a source whose init fails is still destroyed through the factory.
DesktopPtr openPictures(const char* device, int width, int height, int fps)
{
    record_desktop* p = nullptr;
    if (record_desktop_new(DT_DESKTOP_FFMPEG_DSHOW, &p) != 0)
        return DesktopPtr();
    DesktopPtr source(p);
    source->set_device_name(device);
    if (source->init(RECORD_DESKTOP_RECT{0, 0, width, height}, fps) != 0)
        return DesktopPtr();
    return source;
}

// The default of 30 matches the rate that the tests pass to settingFor; the two should agree, as
// the source and the writer are told the rate separately.
DesktopPtr openCamera(int fps = 30)
{
    return openPictures(capture_input::kTestCameraName, 640, 480, fps);
}

AudioPtr openSystemSound()
{
    record_audio* p = nullptr;
    if (record_audio_new(AT_AUDIO_COREAUDIO, &p) != 0)
        return AudioPtr();
    AudioPtr source(p);
    if (source->init("Default Audio Device", "BlackHole 2ch", false) != 0)
        return AudioPtr();
    return source;
}

AudioPtr openMicrophone()
{
    record_audio* p = nullptr;
    if (record_audio_new(AT_AUDIO_DSHOW, &p) != 0)
        return AudioPtr();
    AudioPtr source(p);
    if (source->init("Microphone", "microphone", true) != 0)
        return AudioPtr();
    return source;
}

// Reads the picture size from the source's rectangle, so the source must have been initialised
// first; a null source gives a size of 0 by 0. Output size equals input size: a 640x480 camera is
// written as 640x480. The sound fields are filled even when the caller records no sound.
MUX_SETTING_T settingFor(const record_desktop* source, int fps)
{
    MUX_SETTING_T s;
    s.v_frame_rate = fps;
    s.v_width = source ? record_rect_width(source->rect) : 0;
    s.v_height = source ? record_rect_height(source->rect) : 0;
    s.v_out_width = s.v_width;
    s.v_out_height = s.v_height;
    s.v_bit_rate = 4000000;
    s.v_qb = 80;
    s.v_encoder_id = 0;
    s.a_nb_channel = 2;
    s.a_sample_rate = 48000;
    s.a_sample_fmt = AV_SAMPLE_FMT_FLTP;
    s.a_bit_rate = 128000;
    s.v_flip = 2;
    return s;
}

// The bytes come back by value. Callers take constData() inside the call to init, and the
// temporary lives until that whole expression ends.
QByteArray utf8(const QString& s)
{
    return s.toUtf8();
}

// Records the camera alone into path for ms milliseconds: the first
// failing step's number, 0 when every step went well.
int recordCameraAlone(const QString& path, record_desktop* camera, int ms)
{
    // The muxer is local, so it is gone when this returns, on the early error returns too, while
    // the caller keeps the camera and can use it again.
    muxer_ffmpeg muxer;
    // A count of 0 builds no sound part, whatever the array holds.
    record_audio* none[] = {nullptr};
    if (const int e = muxer.init(path.toUtf8().constData(), camera, none, 0, settingFor(camera, 30)))
        return e;
    if (const int e = muxer.start())
        return e;
    QTest::qWait(ms);
    return muxer.stop();
}

// Shared by both processes: the child records at this rate, and the test divides the decoded
// picture count by it to get the seconds kept.
const int kChildFps = 30;
// A fragment of half a second, and the pictures on their way to the file.
const double kMaxSecondsLostToAKill = 1.25;

// The body of the recorder that the crash test kills: records the test
// camera into path until it is killed.
int recordUntilKilled(const char* path)
{
    // The exit codes 2, 3 and 4 tell which step failed: opening the camera, init or start.
    DesktopPtr camera = openCamera(kChildFps);
    if (!camera)
        return 2;
    muxer_ffmpeg muxer;
    if (muxer.init(path, camera.get(), nullptr, 0, settingFor(camera.get(), kChildFps)) != 0)
        return 3;
    if (muxer.start() != 0)
        return 4;
    // The test waits for this word before it starts its clock, so it may be printed only once
    // start has succeeded. Standard output is a pipe there and therefore buffered; without the
    // flush the word would stay in this process.
    fprintf(stdout, "recording\n");
    fflush(stdout);
    // Never returns, so neither stop nor the muxer's destructor runs: the file is left exactly as
    // the kill finds it.
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

} // namespace

// Qt Test runs the private slots in the order declared. They share no members; each test builds
// its own sources, muxer and directory. volumeScaling_data supplies the rows for volumeScaling and
// is not run as a test itself.
class TestMuxerFfmpeg : public QObject
{
    Q_OBJECT

private slots:
    void screenWithSystemSoundAndMicrophone();
    void pauseLeavesOutThePausedTime();
    void noSoundSourceGivesNoSoundStream();
    void colourTagsInTheStreamAndTheContainer();
    void badSuffixTouchesNoFile();
    void fullDiskStopsAtOnce();
    void repeatedStampIsDropped();
    void stopTwiceAndStopBeforeStart();
    void startReportsAComponentThatCannotStart();
    void soundSourcesNotOwnedAreLetGo();
    void killedRecorderLeavesAPlayableFile();
    void volumeScaling_data();
    void volumeScaling();
};

// Records the screen with two sound sources for about 4.3 s. The tones differ in pitch, 1000 Hz
// for the system and 300 Hz for the microphone, so each source can be found again in the single
// mixed stream.
void TestMuxerFfmpeg::screenWithSystemSoundAndMicrophone()
{
    if (!PxTest::hasDisplay() || !PxTest::hasPulse())
        QSKIP("needs the test session's screen and PulseAudio");
    QTemporaryDir dir;
    const QString systemTone = dir.filePath("system.wav");
    const QString micTone = dir.filePath("mic.wav");
    QVERIFY(PxTest::makeTone(systemTone, 1000, 0.5, 4.0));
    QVERIFY(PxTest::makeTone(micTone, 300, 0.5, 4.0));

    const int fps = 30;
    // Asked for with a size of 0 by 0, the source is expected to fill in the screen's own size,
    // which the next checks read back from its rectangle.
    DesktopPtr screen = openPictures("Capture screen 0", 0, 0, fps);
    QVERIFY(screen);
    QCOMPARE(record_rect_width(screen->rect), 1920);
    QCOMPARE(record_rect_height(screen->rect), 1080);
    AudioPtr system = openSystemSound();
    AudioPtr mic = openMicrophone();
    QVERIFY(system && mic);
    record_audio* sounds[] = {system.get(), mic.get()};

    const QString path = dir.filePath("screen.mp4");
    QElapsedTimer wall;
    std::atomic<long long> lastDuration{-1};
    std::atomic<int> errors{0};
    muxer_ffmpeg::frame_counts counts;
    {
        muxer_ffmpeg muxer;
        // Order matters: a start before init is refused, and the refusal must not spoil the init
        // that follows.
        QCOMPARE(muxer.start(), int(AE_NEED_INIT));
        QCOMPARE(muxer.init(utf8(path).constData(), screen.get(), sounds, 2, settingFor(screen.get(), fps)), 0);
        QCOMPARE(muxer.get_out_width(), 1920);
        QCOMPARE(muxer.get_out_height(), 1080);
        // Both callbacks capture by reference. What they write to is declared outside this block
        // and so outlives the muxer.
        muxer.registe_duration([&](long long s) { lastDuration = s; });
        muxer.registe_cb_error([&](bool, int) { ++errors; });
        QCOMPARE(muxer.start(), 0);
        // Starting a muxer that already runs counts as success, not as an error.
        QCOMPARE(muxer.start(), 0);
        wall.start();
        PxTest::TonePlayer systemPlayer;
        PxTest::TonePlayer micPlayer;
        QVERIFY(systemPlayer.play("system_sound", systemTone));
        QVERIFY(micPlayer.play("mic_feed", micTone));
        QVERIFY(systemPlayer.wait());
        QVERIFY(micPlayer.wait());
        QTest::qWait(300);
        QCOMPARE(muxer.stop(), 0);
        // Taken after stop, when the numbers no longer move, and before the block ends and
        // destroys the muxer.
        counts = muxer.get_frame_counts();
    }
    // Read after stop and the muxer's destruction, so it includes the time both took. That is one
    // reason why the limits on the file's duration are lopsided: for 4.5 s on the clock, a file of
    // more than 3.0 s and less than 5.0 s passes.
    const double recorded = wall.elapsed() / 1000.0;
    QCOMPARE(errors.load(), 0);
    QVERIFY2(lastDuration.load() >= 3, qPrintable(QString::number(lastDuration.load())));

    const QJsonObject probe = PxTest::probe(path);
    QCOMPARE(PxTest::probeCodecs(probe), (QStringList{"h264", "aac"}));
    const QJsonObject video = probe.value("streams").toArray().at(0).toObject();
    QCOMPARE(video.value("width").toInt(), 1920);
    QCOMPARE(video.value("height").toInt(), 1080);
    const double duration = PxTest::probeDuration(probe);
    QVERIFY2(duration > recorded - 1.5 && duration < recorded + 0.5,
             qPrintable(QStringLiteral("%1 of %2").arg(duration).arg(recorded)));

    const QVector<double> v = PxTest::packetTimes(path, "v");
    const QVector<double> a = PxTest::packetTimes(path, "a");
    // Every picture taken is in the file or counted where it was lost, and
    // taken and missed pictures together fill at least the time recorded
    // (a capture that fell behind catches up with pictures in a burst).
    QCOMPARE(counts.captured - counts.converter - counts.encoder_queue, v.size());
    // Example: with 4.5 s on the clock, captured and missed pictures together must exceed (4.5 -
    // 1.5) * 30 = 90.
    const int periods = counts.captured + counts.capture_missed;
    QVERIFY2(periods > (recorded - 1.5) * fps,
             qPrintable(QStringLiteral("%1 + %2 periods in %3 s").arg(counts.captured).arg(counts.capture_missed).arg(recorded)));
    QVERIFY2(v.size() > fps, qPrintable(QString::number(v.size())));
    // An AAC packet usually holds 1024 samples, so 48000 / 1024 = 46 packets are about one second
    // of sound. The picture check above also asks for more than one second.
    QVERIFY2(a.size() > 48000 / 1024, qPrintable(QString::number(a.size())));
    QVERIFY(PxTest::increasing(v));
    QVERIFY(PxTest::increasing(a));

    // Each tone at half scale, mixed with the other at half weight: about
    // -12 dB each; both sources made it into the mix.
    const double systemPeak = PxTest::tonePeakDb(path, 1000);
    const double micPeak = PxTest::tonePeakDb(path, 300);
    // Half scale times half weight is 0.25, and 20 * log10(0.25) is about -12 dB. The limits leave
    // 5 dB below that and 8 dB above; a source missing from the mix would fall under the lower
    // one.
    QVERIFY2(systemPeak > -17 && systemPeak < -4, qPrintable(QString::number(systemPeak)));
    QVERIFY2(micPeak > -17 && micPeak < -4, qPrintable(QString::number(micPeak)));
}

// Records for 2 s, pauses for 2 s and records for 2 s more, so the clock shows about 6 s and the
// file must hold about 4 s. The tone lasts six seconds, so sound goes on playing during the pause.
void TestMuxerFfmpeg::pauseLeavesOutThePausedTime()
{
    if (!PxTest::hasPulse())
        QSKIP("needs the test session's PulseAudio");
    QTemporaryDir dir;
    const QString tone = dir.filePath("tone.wav");
    QVERIFY(PxTest::makeTone(tone, 700, 0.5, 6.0));
    DesktopPtr camera = openCamera();
    AudioPtr system = openSystemSound();
    QVERIFY(camera && system);
    record_audio* sounds[] = {system.get()};
    const QString path = dir.filePath("paused.mkv");
    QElapsedTimer wall;
    {
        muxer_ffmpeg muxer;
        QCOMPARE(muxer.init(utf8(path).constData(), camera.get(), sounds, 1, settingFor(camera.get(), 30)), 0);
        PxTest::TonePlayer player;
        QVERIFY(player.play("system_sound", tone));
        QCOMPARE(muxer.start(), 0);
        wall.start();
        QTest::qWait(2000);
        QCOMPARE(muxer.pause(), 0);
        QTest::qWait(2000);
        // The duration keeps counting while paused and drops back on resume.
        const long long during = muxer.get_record_duration();
        QVERIFY2(during >= 3, qPrintable(QString::number(during)));
        QCOMPARE(muxer.resume(), 0);
        // Example: about 4 s were counted before the resume and about 2 s remain after it. Asking
        // for a drop of only 1 leaves room for the count being in whole seconds.
        QVERIFY(muxer.get_record_duration() <= during - 1);
        QTest::qWait(2000);
        QCOMPARE(muxer.stop(), 0);
    }
    const double recorded = wall.elapsed() / 1000.0;
    const QJsonObject probe = PxTest::probe(path);
    QCOMPARE(PxTest::probeCodecs(probe), (QStringList{"h264", "aac"}));
    const double duration = PxTest::probeDuration(probe);
    // The 2.0 is the pause. With 6.1 s on the clock the file must last more than 3.1 s and less
    // than 4.7 s; a file that kept the pause would be near 6 s and fail.
    QVERIFY2(duration > recorded - 2.0 - 1.0 && duration < recorded - 2.0 + 0.6,
             qPrintable(QStringLiteral("%1 of %2").arg(duration).arg(recorded)));
    const QVector<double> v = PxTest::packetTimes(path, "v");
    const QVector<double> a = PxTest::packetTimes(path, "a");
    // Times must also rise across the join, where the first packets after the resume follow the
    // last ones before the pause.
    QVERIFY(PxTest::increasing(v));
    QVERIFY(PxTest::increasing(a));
    // No hole where the pause was: no step between pictures near its length.
    for (int i = 1; i < v.size(); ++i)
        QVERIFY2(v[i] - v[i - 1] < 0.5, qPrintable(QStringLiteral("%1 -> %2").arg(v[i - 1]).arg(v[i])));
}

// Covers both ways of passing no sound array entries: a count of 0 records pictures alone, while a
// count of 1 with a null array makes init fail before a file appears.
void TestMuxerFfmpeg::noSoundSourceGivesNoSoundStream()
{
    QTemporaryDir dir;
    DesktopPtr camera = openCamera();
    QVERIFY(camera);
    const QString path = dir.filePath("silent.mp4");
    QCOMPARE(recordCameraAlone(path, camera.get(), 1500), 0);
    QCOMPARE(PxTest::probeCodecs(PxTest::probe(path)), QStringList{"h264"});
    // 1.5 s at 30 pictures a second would be 45; the low limit allows for a slow start of the
    // camera or the encoder.
    QVERIFY(PxTest::decodedPictures(path) > 10);

    // A count without an array is refused.
    muxer_ffmpeg muxer;
    QCOMPARE(muxer.init(utf8(dir.filePath("x.mp4")).constData(), camera.get(), nullptr, 1,
                        settingFor(camera.get(), 30)),
             int(AE_INVALID_CONTEXT));
    QVERIFY(!QFileInfo::exists(dir.filePath("x.mp4")));
}

namespace {

// The colour tags of the H.264 stream's VUI, as the bitstream tracer reads
// them from the first parameter set: name -> value.
QMap<QString, int> streamColourTags(const QString& path)
{
    // The stream is copied, not encoded again, so the tags are those the recorder wrote. The
    // trace_headers filter logs the parsed header fields to standard error, which is why r.err is
    // searched below; one picture is enough to reach the first parameter set.
    const PxTest::ProgramResult r = PxTest::runProgram(
        "ffmpeg", {"-nostdin", "-hide_banner", "-i", path, "-map", "0:v", "-c", "copy", "-bsf:v", "trace_headers",
                   "-frames:v", "1", "-f", "null", "-"});
    QMap<QString, int> tags;
    // A trace line carries the field's name, its bits and its decimal value. From
    // "matrix_coefficients 00000110 = 6" the two captures are the name and 6.
    static const QRegularExpression line(
        QStringLiteral("\\b(colour_description_present_flag|colour_primaries|transfer_characteristics|"
                       "matrix_coefficients|video_full_range_flag)\\s+[01]+ = (\\d+)"));
    for (auto it = line.globalMatch(QString::fromUtf8(r.err)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Parameter sets can occur again later in the trace; the first value found for a name is
        // kept.
        if (!tags.contains(m.captured(1)))
            tags.insert(m.captured(1), m.captured(2).toInt());
    }
    return tags;
}

// The MP4 sample entry's colour box ("colr", "nclx"): primaries, transfer,
// matrix and the full-range bit; empty when the file has none. The index
// lies at the front of a fragmented file.
QList<int> containerColourTags(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reads 64 KiB at most. A box lying further back would count as absent.
    const QByteArray head = file.read(1 << 16);
    const int at = head.indexOf("colrnclx");
    // Eight bytes of names, three 16-bit numbers and one flag byte make 15. A box cut off by the
    // end of the buffer is treated as missing, so the reads below stay in range.
    if (at < 0 || at + 15 > head.size())
        return {};
    // MP4 stores numbers with the high byte first. The casts to uchar matter where char is signed:
    // a byte of 0x80 or more would otherwise turn negative and spoil the result.
    const auto u16 = [&head](int i) { return (uchar(head.at(i)) << 8) | uchar(head.at(i + 1)); };
    // The full-range flag is the top bit of the last byte, hence the shift by 7. The bytes 00 01
    // 00 0D 00 06 00 after the names give 1, 13, 6, 0.
    return {u16(at + 8), u16(at + 10), u16(at + 12), uchar(head.at(at + 14)) >> 7};
}

} // namespace

// Players that find no tag guess the matrix from the picture size: the
// stream says what it is, and the container too, each on its own (a player
// may read only one, and a stream copied into another container keeps its
// VUI alone).
void TestMuxerFfmpeg::colourTagsInTheStreamAndTheContainer()
{
    QTemporaryDir dir;
    DesktopPtr camera = openCamera();
    QVERIFY(camera);
    const QString path = dir.filePath("tagged.mp4");
    QCOMPARE(recordCameraAlone(path, camera.get(), 1000), 0);
    // BT.709 primaries (1), the sRGB curve (13), BT.601's matrix (6), limited range.
    const QMap<QString, int> stream = streamColourTags(path);
    // The default of -1 separates a missing tag from a tag of 0. It matters most for the range
    // flag, whose expected value is 0.
    QCOMPARE(stream.value("colour_description_present_flag", -1), 1);
    QCOMPARE(stream.value("colour_primaries", -1), 1);
    QCOMPARE(stream.value("transfer_characteristics", -1), 13);
    QCOMPARE(stream.value("matrix_coefficients", -1), 6);
    QCOMPARE(stream.value("video_full_range_flag", -1), 0);
    QCOMPARE(containerColourTags(path), (QList<int>{1, 13, 6, 0}));
}

void TestMuxerFfmpeg::fullDiskStopsAtOnce()
{
    // A disk that fills during the recording (here: a file-size limit on
    // this process, which refuses writes past it as a full disk would): the
    // first refused write is reported once as a failed write, nothing more
    // is taken, and what was written stays readable.
    QTemporaryDir dir;
    const QString path = dir.filePath("full.mp4");
    // At the requested 4,000,000 bits a second, 300 KiB would be full after about 0.6 s. Test
    // pictures may compress far better than that, so the wait for the error below is much longer.
    PxTest::FileSizeLimit disk(300 * 1024);
    QVERIFY(disk.active());
    DesktopPtr camera = openCamera();
    QVERIFY(camera);
    muxer_ffmpeg muxer;
    QList<QPair<bool, int>> errors;
    QMutex lock;
    muxer.registe_cb_error([&](bool video, int error) {
        QMutexLocker guard(&lock);
        errors << qMakePair(video, error);
    });
    QCOMPARE(muxer.init(utf8(path).constData(), camera.get(), nullptr, 0, settingFor(camera.get(), 30)), 0);
    QCOMPARE(muxer.start(), 0);
    // The comma expression creates a temporary locker that holds the mutex until the whole
    // condition has been evaluated, so the list is not read while the callback appends to it.
    QTRY_VERIFY_WITH_TIMEOUT((QMutexLocker(&lock), !errors.isEmpty()), 20000);
    // Gives a second report time to arrive; the exact comparison of the list below would then
    // fail.
    QTest::qWait(1000);
    QCOMPARE(muxer.stop(), 0);
    QMutexLocker guard(&lock);
    QCOMPARE(errors, (QList<QPair<bool, int>>{qMakePair(true, int(AE_FFMPEG_WRITE_FRAME_FAILED))}));
    guard.unlock();
    // The limit applies to the whole process, so it is lifted before the file is checked.
    disk.lift();
    QVERIFY(PxTest::decodedPictures(path) > 0);
}

void TestMuxerFfmpeg::repeatedStampIsDropped()
{
    // Every other picture carries the stamp of the one before, as a source
    // does that serves one capture twice. Matroska would take both, so the
    // writer itself must drop the second: picture times strictly increase.
    QTemporaryDir dir;
    DesktopPtr camera = openCamera();
    QVERIFY(camera);
    const QString path = dir.filePath("repeated.mkv");
    // Integer division gives 33333 microseconds.
    const int64_t period = 1000000 / 30;
    const int pictures = 40;
    std::atomic<int> delivered{0};
    {
        muxer_ffmpeg muxer;
        QCOMPARE(muxer.init(utf8(path).constData(), camera.get(), nullptr, 0, settingFor(camera.get(), 30)), 0);
        // init has put the muxer's callback on the source, so the wrapper can only be installed
        // after init, and it goes in before start so that the first picture already passes through
        // it.
        const cb_desktop_data deliver = camera->cb_data;
        int64_t base = AV_NOPTS_VALUE;
        camera->cb_data = [&](AVFrame* frame) {
            const int n = delivered.load();
            // Pictures after the fortieth are not passed on, which keeps the number of distinct
            // stamps known.
            if (n >= pictures)
                return;
            if (base == AV_NOPTS_VALUE)
                base = frame->pts;
            // n / 2 is integer division: pictures 0 and 1 get base, 2 and 3 get base + 33333, and
            // so on. Forty pictures carry twenty different stamps.
            frame->pts = base + (n / 2) * period;
            deliver(frame);
            // Raised only after the muxer's callback has returned, so a count of 40 means that the
            // last picture has been handed over.
            ++delivered;
        };
        QCOMPARE(muxer.start(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(delivered.load() >= pictures, 20000);
        QCOMPARE(muxer.stop(), 0);
        // The wrapper refers to base and deliver, which end with this block, so the source is
        // stopped before they go.
        camera->stop();
    }
    const QVector<double> v = PxTest::packetTimes(path, "v");
    QVERIFY2(PxTest::increasing(v), qPrintable(QString::number(v.size())));
    // More than 10 and at most 20 packets. Over 20 would mean that a repeated stamp was written;
    // the lower limit allows for pictures lost on the way.
    QVERIFY2(v.size() > pictures / 4 && v.size() <= pictures / 2, qPrintable(QString::number(v.size())));
}

void TestMuxerFfmpeg::badSuffixTouchesNoFile()
{
    QTemporaryDir dir;
    DesktopPtr camera = openCamera();
    QVERIFY(camera);
    const QString path = dir.filePath("recording.nosuchformat");
    muxer_ffmpeg muxer;
    // The container is chosen by the file name's suffix. After this failure the muxer counts as
    // not initialised: start is refused, while stop still returns 0.
    QCOMPARE(muxer.init(utf8(path).constData(), camera.get(), nullptr, 0, settingFor(camera.get(), 30)),
             int(AE_FFMPEG_ALLOC_CONTEXT_FAILED));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(muxer.start(), int(AE_NEED_INIT));
    QCOMPARE(muxer.stop(), 0);
    // The failed writer left no callback on the source.
    QVERIFY(!camera->cb_data);
}

// Calls stop in three places: before start, after recording and once more. The first must leave
// the muxer able to start, and the last must leave the finished file as it is.
void TestMuxerFfmpeg::stopTwiceAndStopBeforeStart()
{
    QTemporaryDir dir;
    DesktopPtr camera = openCamera();
    QVERIFY(camera);
    const QString path = dir.filePath("twice.mp4");
    {
        muxer_ffmpeg muxer;
        QCOMPARE(muxer.init(utf8(path).constData(), camera.get(), nullptr, 0, settingFor(camera.get(), 30)), 0);
        QCOMPARE(muxer.stop(), 0);
        // The size before any picture was recorded, as the base for showing that the recording
        // added to the file.
        const qint64 headerOnly = QFileInfo(path).size();
        QCOMPARE(muxer.start(), 0);
        QTest::qWait(1000);
        QCOMPARE(muxer.stop(), 0);
        const qint64 finished = QFileInfo(path).size();
        QVERIFY(finished > headerOnly);
        QCOMPARE(muxer.stop(), 0);
        QCOMPARE(QFileInfo(path).size(), finished);
        // own_sources is not changed in this test, and stopping the muxer has stopped the camera
        // too; soundSourcesNotOwnedAreLetGo shows the other case.
        QVERIFY(!camera->running.load());
    }
    QVERIFY(PxTest::decodedPictures(path) > 5);
}

// The camera is intact during init and loses its input afterwards, so the failure can only show in
// start, which must return the error and leave running false.
void TestMuxerFfmpeg::startReportsAComponentThatCannotStart()
{
    QTemporaryDir dir;
    DesktopPtr camera = openCamera();
    QVERIFY(camera);
    const QString path = dir.filePath("broken.mp4");
    muxer_ffmpeg muxer;
    QCOMPARE(muxer.init(utf8(path).constData(), camera.get(), nullptr, 0, settingFor(camera.get(), 30)), 0);
    // A source that lost its input cannot start: the recording does not
    // pretend to run.
    camera->clean_up();
    QCOMPARE(muxer.start(), int(AE_NEED_INIT));
    QVERIFY(!muxer.running.load());
    QCOMPARE(muxer.stop(), 0);
}

// The sound source is started here before the muxer sees it, standing for a source with another
// user. The muxer may attach its callback and an index, but must take both back and leave the
// source running.
void TestMuxerFfmpeg::soundSourcesNotOwnedAreLetGo()
{
    if (!PxTest::hasPulse())
        QSKIP("needs the test session's PulseAudio");
    QTemporaryDir dir;
    DesktopPtr camera = openCamera();
    AudioPtr system = openSystemSound();
    QVERIFY(camera && system);
    QCOMPARE(system->start(), 0);
    record_audio* sounds[] = {system.get()};
    const QString path = dir.filePath("shared.mp4");
    {
        muxer_ffmpeg muxer;
        QCOMPARE(muxer.init(utf8(path).constData(), camera.get(), sounds, 1, settingFor(camera.get(), 30)), 0);
        // Must be cleared before stop or the destructor, as ownership decides whether the source
        // is stopped along with the recording.
        muxer.own_sources = false;
        // The index is the source's place in the array given to init, 0 for the first; it goes
        // back to -1 once the muxer has let go.
        QCOMPARE(system->index.load(), 0);
        QVERIFY(system->cb_data);
        QCOMPARE(muxer.start(), 0);
        QTest::qWait(1500);
        QCOMPARE(muxer.stop(), 0);
        // Still running for its other user, without the writer's callbacks.
        QVERIFY(system->running.load());
        QVERIFY(!system->cb_data);
        QCOMPARE(system->index.load(), -1);
    }
    QCOMPARE(PxTest::probeCodecs(PxTest::probe(path)), (QStringList{"h264", "aac"}));

    // A writer deleted without a start lets go of them too.
    {
        // No start and no stop here: the destructor alone has to detach the source.
        muxer_ffmpeg muxer;
        QCOMPARE(muxer.init(utf8(dir.filePath("unused.mp4")).constData(), camera.get(), sounds, 1,
                            settingFor(camera.get(), 30)),
                 0);
        muxer.own_sources = false;
        QVERIFY(system->cb_data);
    }
    QVERIFY(!system->cb_data);
    QCOMPARE(system->index.load(), -1);
    system->stop();
}

void TestMuxerFfmpeg::killedRecorderLeavesAPlayableFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("killed.mp4");
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    // The child is this same program; main recognises the argument and runs recordUntilKilled in
    // place of the tests.
    child.setArguments({"--record-until-killed", path});
    child.start();
    QVERIFY(child.waitForStarted(10000));
    // Waits for the child's word that it records. If it ends early instead, its standard error
    // becomes the failure message.
    QVERIFY2(child.waitForReadyRead(30000), child.readAllStandardError().constData());
    QVERIFY(child.readAllStandardOutput().contains("recording"));
    // Started only after the child's start succeeded, so opening the camera and the encoder does
    // not count as recorded time.
    QElapsedTimer recording;
    recording.start();
    // Late in a key-frame interval (two seconds): a file written a key-frame
    // fragment at a time lost the last 1.7 s here.
    QTest::qWait(5700);
    const double killedAt = recording.elapsed() / 1000.0;
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10000));
    // Ending by a signal counts as a crash. A child that had returned one of its own error codes
    // would show a normal exit here.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QCOMPARE(PxTest::probeCodecs(PxTest::probe(path)), QStringList{"h264"});
    const int pictures = PxTest::decodedPictures(path);
    // At most about a second is lost: the fragment being written.
    const double kept = double(pictures) / kChildFps;
    // Killed after 5.7 s, the file must keep at least 4.45 s, which is 134 pictures at 30 a
    // second.
    QVERIFY2(kept >= killedAt - kMaxSecondsLostToAKill,
             qPrintable(QStringLiteral("%1 s of %2 s").arg(kept).arg(killedAt)));
}

void TestMuxerFfmpeg::volumeScaling_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<float>("volume");
    QTest::addColumn<double>("sample");
    QTest::addColumn<double>("expected");
    // 20000 * 2 = 40000 does not fit into 16 bits and must stop at 32767, not wrap round to a
    // negative sample.
    QTest::newRow("s16 doubled clamps") << int(AV_SAMPLE_FMT_S16) << 2.0f << 20000.0 << 32767.0;
    QTest::newRow("s16 doubled negative clamps") << int(AV_SAMPLE_FMT_S16) << 2.0f << -20000.0 << -32768.0;
    // 3 * 0.5 = 1.5 must become 2; cutting off the fraction would give 1.
    QTest::newRow("s16 rounded") << int(AV_SAMPLE_FMT_S16) << 0.5f << 3.0 << 2.0;
    // Scaled, 1001 would become 1001.5 and round to 1002. The unchanged value shows that a volume
    // this close to 1 is taken as 1.
    QTest::newRow("near 1 unchanged") << int(AV_SAMPLE_FMT_S16) << 1.0005f << 1001.0 << 1001.0;
    // A negative volume acts as 0; multiplied as it stands it would give -0.5, the sound inverted.
    QTest::newRow("negative silences") << int(AV_SAMPLE_FMT_FLT) << -1.0f << 0.5 << 0.0;
    QTest::newRow("float halved") << int(AV_SAMPLE_FMT_FLT) << 0.5f << 0.8 << 0.4;
    QTest::newRow("planar halved") << int(AV_SAMPLE_FMT_FLTP) << 0.5f << 0.8 << 0.4;
    // Scaled, this would be 500: 32-bit integer samples pass through untouched.
    QTest::newRow("s32 left alone") << int(AV_SAMPLE_FMT_S32) << 0.5f << 1000.0 << 1000.0;
}

// Fills a stereo frame with one constant value, scales it in place and checks every value in every
// plane, so a channel or a tail that was skipped would show.
void TestMuxerFfmpeg::volumeScaling()
{
    QFETCH(int, format);
    QFETCH(float, volume);
    QFETCH(double, sample);
    QFETCH(double, expected);
    AVFrame* frame = av_frame_alloc();
    frame->format = format;
    frame->nb_samples = 64;
    av_channel_layout_default(&frame->ch_layout, 2);
    // Sizes the buffers from the format, sample count and channel layout, so all three have to be
    // set before this call.
    QCOMPARE(av_frame_get_buffer(frame, 0), 0);
    const int planes = av_sample_fmt_is_planar(AVSampleFormat(format)) ? 2 : 1;
    // Planar stereo has two planes of 64 values each, packed stereo one plane of 128 interleaved
    // values.
    const int perPlane = frame->nb_samples * (planes == 1 ? 2 : 1);
    for (int p = 0; p < planes; ++p)
        for (int i = 0; i < perPlane; ++i) {
            if (format == AV_SAMPLE_FMT_S16)
                reinterpret_cast<int16_t*>(frame->extended_data[p])[i] = int16_t(sample);
            else if (format == AV_SAMPLE_FMT_S32)
                reinterpret_cast<int32_t*>(frame->extended_data[p])[i] = int32_t(sample);
            else
                reinterpret_cast<float*>(frame->extended_data[p])[i] = float(sample);
        }
    muxer_audio_part::scale_volume(frame, volume);
    for (int p = 0; p < planes; ++p)
        for (int i = 0; i < perPlane; ++i) {
            double got;
            if (format == AV_SAMPLE_FMT_S16)
                got = reinterpret_cast<int16_t*>(frame->extended_data[p])[i];
            else if (format == AV_SAMPLE_FMT_S32)
                got = reinterpret_cast<int32_t*>(frame->extended_data[p])[i];
            else
                got = reinterpret_cast<float*>(frame->extended_data[p])[i];
            // The tolerance is for float samples, since 0.8 and 0.4 have no exact binary form; for
            // integer samples it amounts to equality.
            QVERIFY2(std::fabs(got - expected) < 1e-4,
                     qPrintable(QStringLiteral("plane %1 sample %2: %3").arg(p).arg(i).arg(got)));
        }
    av_frame_free(&frame);
}

int main(int argc, char** argv)
{
    // Checked before Qt Test sees the arguments, which would otherwise try to read them as its own
    // options.
    if (argc == 3 && !strcmp(argv[1], "--record-until-killed"))
        return recordUntilKilled(argv[2]);
    QCoreApplication app(argc, argv);
    TestMuxerFfmpeg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_muxer_ffmpeg.moc"
