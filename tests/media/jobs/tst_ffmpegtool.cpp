// The jobs with the real ffmpeg program, and the thumbnail and duration
// readers on clips made for the test.
#include "jobs/FFmpegTool.h"
#include "jobs/MediaProbe.h"

#include "PxChildProcess.h"
#include "PxCraftedMedia.h"
#include "PxTestEnv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>

namespace {

// Makes a clip from FFmpeg's test sources: video (size, rate, seconds or a
// frame count) with an optional tone, or a tone alone.
bool makeClip(const QString& path, const QString& video, double seconds, bool sound, const QStringList& extra = {})
{
    // Options apply to the file named after them, so the order counts: the inputs come first, then
    // the output's options, then the output itself. "-nostdin" keeps the program from reading the
    // test's input, and "-y" lets it replace a clip without asking.
    QStringList args{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-y")};
    if (!video.isEmpty())
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i") << video;
    if (sound)
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=frequency=440:sample_rate=48000");
    // The test sources and the tone have no end of their own, so this limit is what stops the
    // program. A caller that passes 0 has to bound the clip through extra, for example with a
    // frame count.
    if (seconds > 0)
        args << QStringLiteral("-t") << QString::number(seconds);
    args << extra << path;
    const PxTest::ProgramResult r = PxTest::runProgram(QStringLiteral("ffmpeg"), args, 120000);
    if (r.exitCode != 0)
        qWarning() << r.err;
    // Both are needed: a program stopped by the time limit has no exit code worth reading.
    return r.finished && r.exitCode == 0;
}

// The test source delivers RGB, for which x264 would pick 4:4:4, so the common 4:2:0 layout is
// asked for by name. Without B-frames the packets lie in the order they are shown.
const QStringList kH264{QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                        QStringLiteral("ultrafast"), QStringLiteral("-bf"), QStringLiteral("0"),
                        QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")};

template <typename F>
bool bounded(F job)
{
    // The launch policy must be given. With the default one the job may be deferred until get(),
    // and wait_for would then report "deferred" and not "ready", however quick the job is.
    auto future = std::async(std::launch::async, job);
    if (future.wait_for(std::chrono::seconds(150)) != std::future_status::ready)
        return false;
    return future.get();
}

} // namespace

// Qt Test runs the slots in the order they are declared, on one object. initTestCase makes the two
// recordings that many tests read, and outputs land in the same folder, so a test must replace or
// remove a file that an earlier one left under its name.
class TestFFmpegTool : public QObject
{
    Q_OBJECT

private:
    // Removed with everything in it when the test object goes.
    QTemporaryDir m_dir;
    // 320x240 at 25 frames a second, 3 s, H.264 with AAC. The space in its name shows up a job
    // that would split its arguments at spaces. Jobs only read it.
    QString m_clip;
    // A bare AAC stream without a video, the input of the conversion to MP3.
    QString m_aac;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_clip = path(QStringLiteral("three seconds.mp4"));
        // A failure here ends the run before the other tests, which would otherwise all fail for
        // want of the clip.
        QVERIFY(makeClip(m_clip, QStringLiteral("testsrc=size=320x240:rate=25"), 3, true,
                         kH264 + QStringList{QStringLiteral("-c:a"), QStringLiteral("aac")}));
        // What the audio recorder writes before its conversion.
        m_aac = path(QStringLiteral("three seconds.aac"));
        QVERIFY(makeClip(m_aac, QString(), 3, true));
    }

    void cutKeepsTheFirstSecondsAndOverwrites()
    {
        const QString out = path(QStringLiteral("cut.mp4"));
        QFile stale(out);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("an older file of the same name");
        stale.close();
        QVERIFY(bounded([&] { return FFmpegTool::CutMediaFile(m_clip, out, 1); }));
        const QJsonObject probe = PxTest::probe(out);
        const double d = PxTest::probeDuration(probe);
        // The bounds are wide because a cut of copied streams ends at whole packets, not at an
        // exact time. They still tell 1 s from the 3 s of an uncut copy.
        QVERIFY2(d > 0.5 && d < 2.0, qPrintable(QString::number(d)));
        QCOMPARE(PxTest::probeCodecs(probe), QStringList({"h264", "aac"}));
        QVERIFY(QFileInfo::exists(m_clip));
    }

    void conversions_data()
    {
        // The number picks the job in the switch of conversions(), where 4 is the default branch.
        // A new row needs its case there, or it runs the audio conversion.
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("codecs");
        // The copied streams keep the codecs of the clip. The other rows name what the job encodes
        // to, video first and sound second, which is the order the comparison expects.
        QTest::newRow("ts, streams copied") << 0 << "out.ts" << QStringList{"h264", "aac"};
        QTest::newRow("asf") << 1 << "out.wmv" << QStringList{"h264", "aac"};
        QTest::newRow("avi") << 2 << "out.avi" << QStringList{"mpeg4", "aac"};
        QTest::newRow("mpeg") << 3 << "out.mpeg" << QStringList{"mpeg2video", "mp2"};
        QTest::newRow("audio to mp3") << 4 << "out.mp3" << QStringList{"mp3"};
    }

    void conversions()
    {
        QFETCH(int, job);
        QFETCH(QString, name);
        QFETCH(QStringList, codecs);
        const QString out = path(name);
        // A file already there is replaced.
        QFile stale(out);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("old");
        stale.close();
        QVERIFY(bounded([&] {
            switch (job) {
            case 0: return FFmpegTool::VideoChangeFormat(m_clip, out);
            case 1: return FFmpegTool::VideoToASF(m_clip, out);
            case 2: return FFmpegTool::VideoToAVI(m_clip, out);
            case 3: return FFmpegTool::VideoToMPEG(m_clip, out);
            default: return FFmpegTool::AudioChangeFormat(m_aac, out);
            }
        }));
        const QJsonObject probe = PxTest::probe(out);
        QStringList got = PxTest::probeCodecs(probe);
        got.removeAll(QStringLiteral("png")); // cover art some muxers add
        QCOMPARE(got, codecs);
        const double d = PxTest::probeDuration(probe);
        // Encoders work in whole frames and may pad the ends, so the length is only near 3 s. An
        // MP3 frame, for instance, is 1152 samples, 24 ms at 48 kHz.
        QVERIFY2(d > 2.0 && d < 4.0, qPrintable(QString::number(d)));
    }

    // The program echoes the names of the files and their titles; a folder,
    // a file or a title that reads like a failed write is no failure.
    void namesThatReadLikeFailuresConvert()
    {
        const QString folder = path(QStringLiteral("No space left on device"));
        QVERIFY(QDir().mkpath(folder));
        const QString in = folder + QStringLiteral("/Error writing trailer.mp4");
        QVERIFY(makeClip(in, QStringLiteral("testsrc=size=320x240:rate=25"), 3, true,
                         kH264 + QStringList{QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-metadata"),
                                             QStringLiteral("title=No space left on device")}));
        const QString out = folder + QStringLiteral("/File too large.ts");
        QVERIFY(bounded([&] { return FFmpegTool::VideoChangeFormat(in, out); }));
        const double d = PxTest::probeDuration(PxTest::probe(out));
        QVERIFY2(d > 2.0 && d < 4.0, qPrintable(QString::number(d)));
        // Hidden files are listed too, so a work file left behind under a dotted name would make
        // the lists differ.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({"Error writing trailer.mp4", "File too large.ts"}));
    }

    // A recording a bad disk damaged, or cut off in the middle of a
    // fragment, converts to what it holds: the program skips what it
    // cannot read, and the output is measured against the recording's last
    // packet where its container claims more.
    void damagedRecordingsConvert_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("name");
        // Two kinds of damage by three jobs make six rows. 0 and 3 mean the same jobs as in
        // conversions(), and 5 is the cut to 7 s. Both kinds write to the same output names, so
        // the second has to replace the first's files.
        for (const char* damage : {"flipped", "cut"}) {
            QTest::addRow("%s, streams copied", damage) << damage << 0 << "damaged.mkv";
            QTest::addRow("%s, to MPEG", damage) << damage << 3 << "damaged.mpeg";
            QTest::addRow("%s, cut to a length", damage) << damage << 5 << "damaged_.mp4";
        }
    }

    void damagedRecordingsConvert()
    {
        QFETCH(QString, damage);
        QFETCH(int, job);
        QFETCH(QString, name);
        // Fragmented at key frames, as the recorder writes (four seconds
        // apart).
        const QString recording = path(QStringLiteral("fragmented.mp4"));
        // Made by the first row and reused by the others, which damage a copy. A key frame every
        // 100 frames at 25 a second gives fragments of 4 s, two in 8 s. "empty_moov" puts the
        // header at the front, so a file cut short can still be opened.
        if (!QFileInfo::exists(recording))
            QVERIFY(makeClip(recording, QStringLiteral("testsrc2=size=320x240:rate=25"), 8, true,
                             kH264 + QStringList{"-g", "100", "-c:a", "aac", "-movflags", "frag_keyframe+empty_moov"}));
        QFile file(recording);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        if (damage == QLatin1String("cut")) {
            // Of 100000 bytes 60000 stay, which ends the file inside the second fragment.
            bytes.truncate(bytes.size() * 60 / 100);
        } else {
            // Eight bytes are inverted at a third, at half and at two thirds: in 90000 bytes at
            // 30000, 45000 and 60000. Inverting changes a byte whatever it held, and the file
            // keeps its length, so the offsets in it still point to the same places.
            for (const int at : {bytes.size() / 3, bytes.size() / 2, 2 * bytes.size() / 3})
                for (int i = 0; i < 8; ++i)
                    bytes[at + i] = char(~bytes.at(at + i));
        }
        const QString in = path(damage + QStringLiteral(".mp4"));
        QFile damaged(in);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(bytes);
        damaged.close();
        // Taken from the damaged input, in microseconds, and made seconds here. Only the "flipped"
        // rows use it, as the cut file's container claims more than it holds.
        const double held = FFmpegTool::MediaDurationUs(in) / 1e6;
        const QString out = path(name);
        QVERIFY(bounded([&] {
            switch (job) {
            case 0: return FFmpegTool::VideoChangeFormat(in, out);
            case 3: return FFmpegTool::VideoToMPEG(in, out);
            default: return FFmpegTool::CutMediaFile(in, out, 7);
            }
        }));
        const QJsonObject probe = PxTest::probe(out);
        // Only the number of streams is compared, as the codecs differ from job to job. Damage
        // must not cost the recording its picture or its sound.
        QCOMPARE(PxTest::probeCodecs(probe).size(), 2);
        const double d = PxTest::probeDuration(probe);
        // The cut file holds about 4.8 s of the 8 s its container claims.
        const double want = damage == QLatin1String("cut") ? 4.8 : qMin(held, job == 5 ? 7.0 : 8.0);
        QVERIFY2(qAbs(d - want) < 0.6, qPrintable(QString("%1 s of %2 s").arg(d).arg(want)));
    }

    // The chosen bit rate of the sound reaches a conversion that encodes it
    // again, brought within what the format's encoder takes (which refuses
    // a rate outside and fails the conversion); a lossless format keeps
    // its own.
    void soundTakesTheChosenBitRate_data()
    {
        // The last two columns are in bits per second: what the caller asks for and what the probe
        // must report for the written sound.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("probed");
        QTest::newRow("MP3 at 192 kbps") << "out.mp3" << 48000 << 2 << 192000 << 192000;
        QTest::newRow("MP3 at 320 kbps") << "out.mp3" << 44100 << 2 << 320000 << 320000;
        QTest::newRow("OGG below what Vorbis takes") << "out.ogg" << 48000 << 2 << 8000 << 45000;
        QTest::newRow("OGG above what Vorbis takes") << "out.ogg" << 8000 << 1 << 320000 << 42000;
        QTest::newRow("OGG at 192 kbps") << "out.ogg" << 48000 << 2 << 192000 << 192000;
        // Layer II knows a fixed set of rates. 144000 lies between 128000 and 160000, and the
        // lower one is expected.
        QTest::newRow("MP2 between its rates") << "out.mp2" << 48000 << 2 << 144000 << 128000;
        // At the halved sample rates Layer II ends at 160 kbps, so 320000 comes down to that.
        QTest::newRow("MP2 at half rate") << "out.mp2" << 22050 << 2 << 320000 << 160000;
        QTest::newRow("WMA below its least") << "out.wma" << 48000 << 2 << 8000 << 24000;
        QTest::newRow("AC3 at 256 kbps") << "out.ac3" << 48000 << 2 << 256000 << 256000;
        // Uncompressed sound has the rate its samples make: 48000 x 2 channels x 16 bits =
        // 1536000, whatever was chosen.
        QTest::newRow("WAV, lossless") << "out.wav" << 48000 << 2 << 64000 << 48000 * 2 * 16;
        QTest::newRow("MPEG video, its MP2 sound") << "out.mpeg" << 48000 << 2 << 224000 << 224000;
    }

    void soundTakesTheChosenBitRate()
    {
        QFETCH(QString, name);
        QFETCH(int, sampleRate);
        QFETCH(int, channels);
        QFETCH(int, chosen);
        QFETCH(int, probed);
        // The suffix decides both the input, a clip with a picture or sound alone, and the job
        // that converts it.
        const bool video = name.endsWith(QLatin1String(".mpeg"));
        // Noise, which no encoder writes below the rate asked of it.
        const QString in = path(QStringLiteral("noise %1 %2.%3").arg(sampleRate).arg(channels).arg(video ? "mp4" : "aac"));
        // The name carries the sample rate and the channels, so rows that agree in both share one
        // input and it is made once.
        if (!QFileInfo::exists(in)) {
            const QString noise = QStringLiteral("anoisesrc=c=pink:r=%1,aformat=channel_layouts=%2")
                                      .arg(sampleRate)
                                      .arg(channels == 1 ? "mono" : "stereo");
            QStringList args{"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i", noise};
            if (video)
                args << "-f" << "lavfi" << "-i" << "testsrc=size=320x240:rate=25" << kH264;
            args << "-t" << "3" << "-c:a" << "aac" << "-b:a" << "320k" << in;
            QCOMPARE(PxTest::runProgram("ffmpeg", args).exitCode, 0);
        }
        const QString out = path(name);
        // Several rows write to the same name. Without this a job that wrote nothing could be
        // judged by the file of the row before.
        QFile::remove(out);
        QVERIFY(bounded([&] {
            return video ? FFmpegTool::VideoToMPEG(in, out, chosen) : FFmpegTool::AudioChangeFormat(in, out, chosen);
        }));
        const QJsonObject probe = PxTest::probe(out);
        int got = 0;
        // The probe gives the bit rate as a string, hence toString() before toInt(). Without a
        // sound stream or a reported rate the result stays 0, which no row expects.
        for (const QJsonValue& stream : probe.value("streams").toArray()) {
            if (stream.toObject().value("codec_type").toString() == QLatin1String("audio"))
                got = stream.toObject().value("bit_rate").toString().toInt();
        }
        QCOMPARE(got, probed);
    }

    // A job's work file names the process whose job writes it: one whose
    // process has ended (a crash or a kill during the job) goes; one of a
    // process still there stays, whoever it is. Names of an earlier version
    // without a process go once nothing wrote them for a day. Nothing else
    // is touched, whatever its name.
    void staleWorkFilesGo()
    {
        const QString folder = path(QStringLiteral("work files"));
        QVERIFY(QDir().mkpath(folder));
        const QString ended = QString::number(PxTest::endedProcessId());
        // A second living process besides the test itself, so that a rule which spares only the
        // caller's own files would fail. It must live until the removal has run.
        QProcess live;
        live.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(live.waitForStarted());
        const auto make = [&](const QString& name) {
            QFile f(folder + QLatin1Char('/') + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("partial");
        };
        // The first goes because its process has ended, the second, which names no process,
        // because of the age it is given below.
        const QStringList gone{".unfinished-" + ended + "-k3j2.mp4", ".unfinished-9q8w.avi"};
        // In order: the test's own process, another living one, a fresh name without a process, a
        // name that merely begins alike, and an ordinary clip.
        const QStringList kept{".unfinished-" + QString::number(QCoreApplication::applicationPid()) + "-a1.mkv",
                               ".unfinished-" + QString::number(live.processId()) + "-b2.mp4", ".unfinished-x7.wmv",
                               ".unfinishedness.mp4", "clip.mp4"};
        for (const QString& name : gone + kept)
            make(name);
        // An earlier version's, untouched for two days; a fresh one is
        // still being written.
        QFile old(folder + QStringLiteral("/.unfinished-9q8w.avi"));
        QVERIFY(old.open(QIODevice::ReadWrite));
        // This has to follow make(), whose write sets the time to now. The file must be open for
        // its time to be set.
        QVERIFY(old.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
        old.close();
        // A link or a folder of such a name is no work file of ours.
        const QString target = path(QStringLiteral("linked.mp4"));
        // make() puts the folder in front, so this lands beside the folder, out of reach of the
        // listing below.
        make(QStringLiteral("../linked.mp4"));
        // Link and folder both carry the ended process's number. By name alone they would go, so
        // only a look at what they are keeps them.
        QVERIFY(QFile::link(target, folder + "/.unfinished-" + ended + "-c3.mp4"));
        QVERIFY(QDir().mkpath(folder + "/.unfinished-" + ended + "-d4.mp4"));

        QCOMPARE(FFmpegTool::RemoveStaleWorkFiles(folder), 2);
        QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QStringList want = kept;
        want << ".unfinished-" + ended + "-c3.mp4" << ".unfinished-" + ended + "-d4.mp4";
        left.sort();
        want.sort();
        QCOMPARE(left, want);
        // The link's target is still there too: nothing was removed through the link.
        QVERIFY(QFileInfo::exists(target));
        live.kill();
        live.waitForFinished();
    }

    void failedJobsLeaveTheInput()
    {
        QVERIFY(!FFmpegTool::CutMediaFile(path(QStringLiteral("missing.mp4")), path(QStringLiteral("x.mp4")), 1));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("x.mp4"))));
        // A container the program does not know.
        QVERIFY(!FFmpegTool::VideoChangeFormat(m_clip, path(QStringLiteral("x.nosuchformat"))));
        QVERIFY(QFileInfo(m_clip).size() > 0);
    }

    void durationRule_data()
    {
        // Whole seconds, rounded down, but at least 1 for anything that has a length: 59.9 s gives
        // 59, while 0.4 s gives 1 and not 0.
        QTest::addColumn<qlonglong>("us");
        QTest::addColumn<qlonglong>("seconds");
        QTest::newRow("0.4 s") << 400000LL << 1LL;
        QTest::newRow("1 s") << 1000000LL << 1LL;
        QTest::newRow("just under 1 s") << 999999LL << 1LL;
        QTest::newRow("59.9 s") << 59900000LL << 59LL;
        QTest::newRow("empty") << 0LL << 0LL;
        // The smallest 64-bit value is FFmpeg's mark for an unknown time. It must come out as 0,
        // not as a huge negative length.
        QTest::newRow("no duration") << qlonglong(INT64_MIN) << 0LL;
    }

    void durationRule()
    {
        QFETCH(qlonglong, us);
        QFETCH(qlonglong, seconds);
        QCOMPARE(FFmpegTool::DurationSeconds(us), seconds);
    }

    void thumbnails_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("made");
        QTest::addColumn<qlonglong>("duration");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("thumb");
        // The expected sizes fit the picture into 64x40 with its shape kept. 1920x1080 is divided
        // by 30, giving 64x36. 1080x1920 is divided by 48, giving 22.5x40, cut to 22x40.
        QTest::newRow("2.5 s landscape") << "testsrc=size=1920x1080:rate=25" << 2.5 << true << 2LL
                                         << QSize(1920, 1080) << QSize(64, 36);
        QTest::newRow("0.5 s portrait") << "testsrc=size=1080x1920:rate=30" << 0.5 << true << 1LL
                                        << QSize(1080, 1920) << QSize(22, 40);
        // 0.2 s at 25 frames a second is 5 frames, too few for a picture here, yet the duration is
        // still reported. The empty sizes are not compared.
        QTest::newRow("5 frames") << "testsrc=size=320x240:rate=25" << 0.2 << false << 1LL << QSize() << QSize();
    }

    void thumbnails()
    {
        QFETCH(QString, source);
        QFETCH(double, seconds);
        QFETCH(bool, made);
        QFETCH(qlonglong, duration);
        QFETCH(QSize, size);
        QFETCH(QSize, thumb);
        const QString clip = path(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + ".mp4");
        QVERIFY(makeClip(clip, source, seconds, false, kH264));

        // The start values are ones no clip here yields, so an output the reader left alone can be
        // told from one it set.
        QImage image(3, 3, QImage::Format_RGB32);
        long long d = -5;
        QSize s(7, 7);
        QCOMPARE(FFmpegTool::getVideoThumbnail(clip, image, d, s), made);
        QCOMPARE(qlonglong(d), duration);
        if (made) {
            QCOMPARE(s, size);
            QCOMPARE(image.size(), thumb);
        } else {
            QCOMPARE(s, QSize(7, 7));
            QCOMPARE(image.size(), QSize(3, 3));
        }
        QPixmap pixmap;
        // Set back because the first call has already stored the right duration, which would hide
        // an overload that stores none.
        d = -5;
        QCOMPARE(FFmpegTool::getVideoThumbnail(clip, pixmap, d, s), made);
        QCOMPARE(qlonglong(d), duration);
        if (made)
            QCOMPARE(pixmap.size(), thumb);
    }

    void oversizedPicturesAreRefused_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("declared");
        QTest::addColumn<bool>("made");
        // The height is only 16 in these two rows, so the width alone decides.
        QTest::newRow("8192 wide, the bound") << "testsrc=size=8192x16:rate=25" << QSize() << true;
        QTest::newRow("8200 wide") << "testsrc=size=8200x16:rate=25" << QSize() << false;
        // The frames are really 160x160. Only the size declared in the file is rewritten, so a
        // refusal must come from that claim.
        QTest::newRow("16000 square in the header") << "testsrc=size=160x160:rate=25" << QSize(16000, 16000)
                                                    << false;
    }

    void oversizedPicturesAreRefused()
    {
        QFETCH(QString, source);
        QFETCH(QSize, declared);
        QFETCH(bool, made);
        const QString clip = path(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + ".mp4");
        // 0.6 s is 15 frames, well over the 5 that give no thumbnail, so a refusal is down to the
        // size and not to the length.
        QVERIFY(makeClip(clip, source, 0.6, false, kH264));
        // A default QSize is invalid, so only the row that declares a size has its header
        // rewritten.
        if (declared.isValid())
            QVERIFY(PxTest::declareMp4PictureSize(clip, declared.width(), declared.height()));
        QImage image(3, 3, QImage::Format_RGB32);
        long long d = -5;
        QSize s(7, 7);
        QCOMPARE(FFmpegTool::getVideoThumbnail(clip, image, d, s), made);
        if (!made) {
            QCOMPARE(s, QSize(7, 7));
            QCOMPARE(image.size(), QSize(3, 3));
        }
    }

    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to a device") << "device";
        QTest::newRow("folder") << "folder";
    }

    // A pipe nobody writes to would hold the reader (the window that asked)
    // for ever; a device never ends. Neither is a recording.
    void onlyRegularFilesAreRead()
    {
        QFETCH(QString, kind);
        const QString file = path(kind + ".mp4");
        if (kind == "pipe")
            QVERIFY(PxTest::makeNamedPipe(file));
        else if (kind == "device")
            QVERIFY(QFile::link("/dev/zero", file));
        else
            QVERIFY(QDir().mkpath(file));
        QVERIFY(!MediaProbe::IsRegularFile(file));
        QImage image;
        long long duration = -5;
        QSize size;
        QVERIFY(!FFmpegTool::getVideoThumbnail(file, image, duration, size));
        QVERIFY(!FFmpegTool::getAudioDuration(file, duration));
        // -1 means that no duration could be read, distinct from the 0 of an empty recording.
        QCOMPARE(FFmpegTool::MediaDurationUs(file), qint64(-1));
        // A regular file through a link is read.
        const QString clip = path(kind + "_clip.mp4");
        QVERIFY(makeClip(clip, QStringLiteral("testsrc=size=64x48:rate=25"), 1, false, kH264));
        // The check looks at what a link leads to, so links as such are not refused.
        const QString link = path(kind + "_link.mp4");
        QVERIFY(QFile::link(clip, link));
        QVERIFY(MediaProbe::IsRegularFile(link));
        QVERIFY(FFmpegTool::MediaDurationUs(link) > 0);
    }

    void smallThumbnailOwnsItsPixels()
    {
        // A picture that already fits is not scaled: its pixels must still
        // outlive the decoder's buffers.
        const QString clip = path(QStringLiteral("red.mp4"));
        QVERIFY(makeClip(clip, QStringLiteral("color=c=red:size=64x40:rate=25"), 1, false, kH264));
        QImage image;
        long long d = 0;
        QSize s;
        QVERIFY(FFmpegTool::getVideoThumbnail(clip, image, d, s));
        QCOMPARE(image.size(), QSize(64, 40));
        const QColor c = image.pixelColor(32, 20);
        // Lossy coding and the way through YUV shift the colour a little, so the test asks for a
        // clear red and not an exact one.
        QVERIFY2(c.red() > 200 && c.green() < 60 && c.blue() < 60, qPrintable(c.name()));
    }

    void soundOnlyAndNoDuration()
    {
        const QString mp3 = path(QStringLiteral("tone.mp3"));
        QVERIFY(makeClip(mp3, QString(), 2.5, true));
        QImage image(3, 3, QImage::Format_RGB32);
        long long d = -5;
        QSize s(7, 7);
        // Without a picture the call fails, but it still stores the duration: 2.5 s, rounded down
        // to 2. The size stays as it was.
        QVERIFY(!FFmpegTool::getVideoThumbnail(mp3, image, d, s));
        QCOMPARE(d, 2LL);
        QCOMPARE(s, QSize(7, 7));
        d = -5;
        QVERIFY(FFmpegTool::getAudioDuration(mp3, d));
        QCOMPARE(d, 2LL);
        d = -5;
        // A clip with a picture is accepted as well, as long as it has sound.
        QVERIFY(FFmpegTool::getAudioDuration(m_clip, d));
        QCOMPARE(d, 3LL);

        // A raw stream has no container duration at all.
        const QString raw = path(QStringLiteral("raw.h264"));
        QVERIFY(makeClip(raw, QStringLiteral("testsrc=size=160x120:rate=25"), 1, false, kH264));
        d = -5;
        // A thumbnail does not depend on a known duration, which is reported as 0.
        QVERIFY(FFmpegTool::getVideoThumbnail(raw, image, d, s));
        QCOMPARE(d, 0LL);
        QCOMPARE(s, QSize(160, 120));
        d = -5;
        // There is no sound in this stream, so the call fails and leaves the caller's value alone.
        QVERIFY(!FFmpegTool::getAudioDuration(raw, d));
        QCOMPARE(d, -5LL);
    }

    void missingFile()
    {
        QImage image(3, 3, QImage::Format_RGB32);
        long long d = -5;
        QSize s(7, 7);
        QVERIFY(!FFmpegTool::getVideoThumbnail(path(QStringLiteral("none.mp4")), image, d, s));
        QVERIFY(!FFmpegTool::getAudioDuration(path(QStringLiteral("none.mp4")), d));
        // Unlike a file that opens but gives no picture, a file that cannot be opened leaves even
        // the duration untouched.
        QCOMPARE(d, -5LL);
        QCOMPARE(s, QSize(7, 7));
        QCOMPARE(image.size(), QSize(3, 3));
    }

    void readsFromAnotherThread()
    {
        QImage image;
        long long d = 0;
        QSize s;
        // The job fills the locals of this thread by reference. That is sound because bounded()
        // fetches the result before they are read. The QImage overload is used, as a QPixmap
        // belongs to the GUI thread.
        QVERIFY(bounded([&] { return FFmpegTool::getVideoThumbnail(m_clip, image, d, s); }));
        QCOMPARE(s, QSize(320, 240));
        // 240 rows come down to 40, a sixth, and 320 / 6 = 53.3 is cut to 53.
        QCOMPARE(image.size(), QSize(53, 40));
    }
};

// Creates the application object before the tests run, which the QPixmap in thumbnails() needs.
QTEST_MAIN(TestFFmpegTool)
#include "tst_ffmpegtool.moc"
