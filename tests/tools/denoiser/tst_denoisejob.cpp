// The denoise job: its argument list (against the stand-in ffmpeg, in a
// relocated copy of this test) and one real run that must take the noise
// out of a tone.
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "PxFakeFFmpeg.h"
#include "PxTestEnv.h"
#include "job/VideoDenoiser.h"

namespace {

// The overall RMS level in dB of the file's sound after the filter.
double rmsLevel(const QString& path, const QString& filter)
{
    const PxTest::ProgramResult r = PxTest::runProgram(
        "ffmpeg", {"-nostdin", "-hide_banner", "-i", path, "-af",
                   filter + ",astats=measure_perchannel=none:measure_overall=RMS_level", "-f", "null", "-"});
    const QRegularExpression level("RMS level dB: (-?[0-9.]+|-inf)");
    QRegularExpressionMatchIterator it = level.globalMatch(QString::fromUtf8(r.err));
    QString last;
    while (it.hasNext())
        last = it.next().captured(1);
    if (last == "-inf")
        return -200;
    bool ok = false;
    const double db = last.toDouble(&ok);
    return ok ? db : 1000;
}

} // namespace

// Runs beside the stand-in.
class FakeDenoiseJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arguments()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath("calls.log");
        qputenv("FAKE_FFMPEG_LOG", QFile::encodeName(log));
        qputenv("FAKE_FFMPEG_MODE", "ok");
        const QString in = dir.filePath("talk.mp3");
        const QString out = dir.filePath("talk_Denoised.mp3");
        VideoDenoiser job;
        QSignalSpy finished(&job, &VideoDenoiser::SignalDenoiseFinished);
        QSignalSpy progress(&job, &VideoDenoiser::SignalDenoiseProcess);
        QVERIFY(job.IsDenoiseFinished());
        QVERIFY(job.StartDenoise(in, out));
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.first(), QList<QVariant>({true, false}));
        QVERIFY(job.IsDenoiseFinished());
        QVERIFY(!progress.isEmpty() && progress.first().first().toInt() == 50);
        // The filter chain reaches the program as one argument; the program
        // writes a work file of the output's suffix beside it, which then
        // takes the output's name.
        QList<QStringList> calls = PxTest::fakeFFmpegCalls(log);
        QCOMPARE(calls.size(), 1);
        const QString work = calls.first().takeLast();
        QCOMPARE(calls.first(),
                 QStringList({"-y", "-nostdin", "-loglevel", "level+info", "-protocol_whitelist", "file",
                              "-i", in, "-af", "highpass=f=200, lowpass=f=3000, afftdn=nr=60:nf=-60:nt=w"}));
        QCOMPARE(QFileInfo(work).absolutePath(), dir.path());
        QVERIFY2(QFileInfo(work).fileName().startsWith(".") && work.endsWith(".mp3"), qPrintable(work));
        QVERIFY(!QFile::exists(work));
        QVERIFY(QFile::exists(out));
    }

    void stopWithoutJobDoesNothing()
    {
        VideoDenoiser job;
        QSignalSpy finished(&job, &VideoDenoiser::SignalDenoiseFinished);
        job.StopDenoise();
        QTest::qWait(100);
        QVERIFY(finished.isEmpty());
        QVERIFY(job.IsDenoiseFinished());
    }
};

// Runs in the tree, with the real program on the search path.
class tst_DenoiseJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void realDenoising()
    {
        QTemporaryDir dir;
        // Two seconds of a 1 kHz tone, then a pause, under quiet white noise
        // near the floor the denoiser expects.
        const QString in = dir.filePath("talk.wav");
        const PxTest::ProgramResult made = PxTest::runProgram(
            "ffmpeg",
            {"-nostdin", "-v", "error", "-filter_complex",
             "sine=frequency=1000:duration=2:sample_rate=44100,volume=0.5,apad=whole_dur=4[tone];"
             "anoisesrc=duration=4:color=white:amplitude=0.003:sample_rate=44100:seed=7[noise];"
             "[tone][noise]amix=inputs=2:duration=shortest:normalize=0[mix]",
             "-map", "[mix]", "-c:a", "pcm_s16le", in});
        QVERIFY2(made.finished && made.exitCode == 0, made.err.constData());

        const QString out = dir.filePath("talk_Denoised.wav");
        VideoDenoiser job;
        QSignalSpy finished(&job, &VideoDenoiser::SignalDenoiseFinished);
        QVERIFY(job.StartDenoise(in, out));
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first(), QList<QVariant>({true, false}));
        QCOMPARE(PxTest::probeCodecs(PxTest::probe(out)), QStringList({"pcm_s16le"}));

        // Above the voice band the noise is gone; within it, the pause is
        // quieter; the tone stays.
        const QString above = "highpass=f=6000,highpass=f=6000";
        const QString pause = "atrim=start=2.5:end=4,bandpass=f=2000:width_type=h:width=1000";
        const QString tone = "atrim=start=0.5:end=1.5,bandpass=f=1000:width_type=h:width=50";
        const double aboveIn = rmsLevel(in, above), aboveOut = rmsLevel(out, above);
        const double pauseIn = rmsLevel(in, pause), pauseOut = rmsLevel(out, pause);
        const double toneIn = rmsLevel(in, tone), toneOut = rmsLevel(out, tone);
        const QByteArray levels = QString("dB above the band %1 -> %2, in the pause %3 -> %4, tone %5 -> %6")
                                      .arg(aboveIn).arg(aboveOut).arg(pauseIn).arg(pauseOut).arg(toneIn).arg(toneOut)
                                      .toUtf8();
        qDebug("%s", levels.constData());
        QVERIFY2(aboveIn < 0 && pauseIn < 0 && toneIn < 0, levels.constData());
        QVERIFY2(aboveOut < aboveIn - 20, levels.constData());
        QVERIFY2(pauseOut < pauseIn - 5, levels.constData());
        QVERIFY2(qAbs(toneOut - toneIn) < 3, levels.constData());
    }

    // A video's picture is encoded again: into a container whose encoder
    // writes no colour tags, an HD BT.601 picture gets the matrix players
    // read it with there.
    void untaggedOutputsTakeTheMatrixPlayersRead()
    {
        QTemporaryDir dir;
        const QString hd = dir.filePath("hd601.mp4");
        QCOMPARE(PxTest::runProgram("ffmpeg", {"-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                               "testsrc2=size=1280x720:rate=25", "-f", "lavfi", "-i", "sine", "-t",
                                               "1", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                                               "-colorspace", "smpte170m", hd})
                     .exitCode,
                 0);
        const QStringList avi = VideoDenoiser::DenoiseArguments(hd, dir.filePath("hd601_Denoised.avi"));
        QVERIFY(avi.indexOf("-vf") > 0);
        QVERIFY2(avi.at(avi.indexOf("-vf") + 1).startsWith("colorspace=space=bt709:ispace=smpte170m:"),
                 qPrintable(avi.join(' ')));
        QVERIFY(!VideoDenoiser::DenoiseArguments(hd, dir.filePath("hd601_Denoised.mkv")).contains("-vf"));
    }

    void againstTheStandIn()
    {
        const QByteArray failures = PxTest::failuresBesideFakeFFmpeg();
        QVERIFY2(failures.isEmpty(), failures.constData());
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return PxTest::execBesideOrInTree<FakeDenoiseJob, tst_DenoiseJob>(argc, argv);
}

#include "tst_denoisejob.moc"
