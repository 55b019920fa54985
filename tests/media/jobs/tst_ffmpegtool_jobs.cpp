// The jobs' argument lists and outcomes, run against a stand-in ffmpeg
// shipped beside the executable. The test copies itself into a folder of its
// own with the stand-in beside it and runs the job table there, so other
// tests in the tree never meet the stand-in.
#include "jobs/FFmpegExecutable.h"
#include "jobs/FFmpegTool.h"

#include "PxTestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <future>

namespace {

const char* const kChildFlag = "PX_FAKE_FFMPEG_CHILD";

// Appends its arguments (one a line, then "<end>") to $FAKE_FFMPEG_LOG,
// leaves in its last argument what $FAKE_FFMPEG_OUTPUT asks for ("data",
// "empty", "none", "trailer": data and the message of a trailer the disk
// refused, as the real program prints it before exiting with 0, or "copy":
// a copy of $FAKE_FFMPEG_SOURCE; "copy-trailer" and "copy-close": the copy
// and the message of a trailer or a close that failed; "copy-echo": the
// copy, with the program's echo of names and titles that read like
// failures) and exits with $FAKE_FFMPEG_EXIT. Like the real program
// without "-y", it sits waiting for an answer when its output exists. Its
// messages carry their levels, as the jobs ask the program for.
const char* const kFakeScript = R"(#!/bin/sh
for a in "$@"; do printf '%s\n' "$a" >> "$FAKE_FFMPEG_LOG"; done
printf '<end>\n' >> "$FAKE_FFMPEG_LOG"
out=""; yes=0
for a in "$@"; do out="$a"; [ "$a" = "-y" ] && yes=1; done
if [ -e "$out" ] && [ $yes = 0 ]; then sleep 60; exit 1; fi
case "${FAKE_FFMPEG_OUTPUT:-data}" in
  data) printf 'written' > "$out" ;;
  empty) : > "$out" ;;
  trailer) printf 'written' > "$out"
           printf '[error] Error writing trailer of %s: No space left on device\n' "$out" >&2 ;;
  copy) cat "$FAKE_FFMPEG_SOURCE" > "$out" ;;
  copy-trailer) cat "$FAKE_FFMPEG_SOURCE" > "$out"
                printf '[error] Error writing trailer of %s: No space left on device\n' "$out" >&2 ;;
  copy-close) cat "$FAKE_FFMPEG_SOURCE" > "$out"
              printf '[error] Error closing file %s: Input/output error\n' "$out" >&2 ;;
  copy-echo) cat "$FAKE_FFMPEG_SOURCE" > "$out"
             printf "[info] Output #0, ipod, to '%s':\n" "$out" >&2
             printf '[info]   Metadata:\n[info]     title           : Error writing trailer, No space left on device\n' >&2 ;;
esac
exit "${FAKE_FFMPEG_EXIT:-0}"
)";

QList<QStringList> readCalls(const QString& log)
{
    QFile f(log);
    QList<QStringList> calls;
    if (!f.open(QIODevice::ReadOnly))
        return calls;
    QStringList current;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line == "<end>") {
            calls << current;
            current.clear();
        } else if (!line.isEmpty()) {
            current << QString::fromUtf8(line);
        }
    }
    return calls;
}

// Runs a job on another thread and gives up waiting after a generous bound,
// so that a job stuck on a prompt fails the test instead of hanging it.
bool runBounded(const std::function<bool()>& job, bool* finished)
{
    auto future = std::async(std::launch::async, job);
    *finished = future.wait_for(std::chrono::seconds(40)) == std::future_status::ready;
    return *finished ? future.get() : false;
}

} // namespace

// Runs in the relocated copy, with the stand-in beside it.
class FakeFFmpegJobs : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_log;
    QString m_in;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_log = path(QStringLiteral("calls.log"));
        qputenv("FAKE_FFMPEG_LOG", QFile::encodeName(m_log));
        m_in = path(QStringLiteral("in put.mp4"));
        QFile in(m_in);
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write(QByteArray(3000000, 'x'));
    }

    void init()
    {
        QFile::remove(m_log);
        qunsetenv("FAKE_FFMPEG_EXIT");
        qunsetenv("FAKE_FFMPEG_OUTPUT");
        qunsetenv("FAKE_FFMPEG_SOURCE");
        QFile::remove(path(QStringLiteral("out.mkv")));
    }

    // A clip of the given length made by the real program on the search
    // path (the stand-in is only beside the executable).
    QString clip(const QString& name, double seconds)
    {
        const QString file = path(name);
        const PxTest::ProgramResult r = PxTest::runProgram(QStringLiteral("ffmpeg"),
            {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i", QStringLiteral("sine=f=440:d=%1").arg(seconds),
             "-c:a", "aac", file});
        return r.exitCode == 0 ? file : QString();
    }

    // An exit with 0 and a non-empty output is not enough: the output must
    // hold the recording.
    void outputsThatDoNotHoldTheRecording_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("ok");
        for (const int job : {0, 1, 2, 9, 15}) {
            const QByteArray name = "job " + QByteArray::number(job);
            QTest::newRow(name + ", the trailer refused") << job << "trailer" << "" << false;
            QTest::newRow(name + ", a third of the recording") << job << "copy" << "short.m4a" << false;
            QTest::newRow(name + ", not a media file") << job << "data" << "" << false;
            QTest::newRow(name + ", the whole recording") << job << "copy" << "long.m4a" << true;
            // A whole copy and an exit with 0 are not enough when the
            // program says a write failed.
            QTest::newRow(name + ", the whole recording, the trailer refused")
                << job << "copy-trailer" << "long.m4a" << false;
            QTest::newRow(name + ", the whole recording, the close failed")
                << job << "copy-close" << "long.m4a" << false;
            // Names and titles are no messages of the program's.
            QTest::newRow(name + ", the whole recording, failures in its names")
                << job << "copy-echo" << "long.m4a" << true;
        }
    }

    void outputsThatDoNotHoldTheRecording()
    {
        QFETCH(int, job);
        QFETCH(QString, output);
        QFETCH(QString, source);
        QFETCH(bool, ok);
        const QString in = clip(QStringLiteral("long.m4a"), 6);
        QVERIFY(!in.isEmpty());
        QVERIFY(!clip(QStringLiteral("short.m4a"), 2).isEmpty());
        qputenv("FAKE_FFMPEG_OUTPUT", output.toUtf8());
        qputenv("FAKE_FFMPEG_SOURCE", QFile::encodeName(path(source)));
        const QString out = path(QStringLiteral("No space left on device.m4a"));
        QFile older(out);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older");
        older.close();
        const auto run = [&]() -> bool {
            switch (job) {
            case 0: return FFmpegTool::CutMediaFile(in, out, 30);
            case 1: return FFmpegTool::AudioChangeFormat(in, out);
            case 2: return FFmpegTool::VideoChangeFormat(in, out);
            case 9: return FFmpegTool::MergeTwoVideoFiles(in, QSize(64, 64), in, QSize(16, 16), out, 3);
            case 15: return FFmpegTool::CompressAudioFile(in, out, 4);
            }
            return false;
        };
        bool finished = false;
        QCOMPARE(runBounded(run, &finished), ok);
        QVERIFY(finished);
        // The program wrote beside the output: a failed job leaves the older
        // file as it was, and no work file stays.
        if (!ok) {
            QVERIFY(older.open(QIODevice::ReadOnly));
            QCOMPARE(older.readAll(), QByteArray("older"));
            older.close();
        } else {
            QCOMPARE(QFileInfo(out).size(), QFileInfo(path(source)).size());
        }
        QCOMPARE(QDir(m_dir.path()).entryList({".unfinished-*"}, QDir::Files | QDir::Hidden), QStringList());
        // The cut asks for no more than it was given.
        if (job == 0 && source == QLatin1String("short.m4a")) {
            const auto cutShort = [&] { return FFmpegTool::CutMediaFile(in, out, 2); };
            QVERIFY(runBounded(cutShort, &finished));
        }
    }

    // Of a short recording a second is much: half of a clip of 1.8 s is
    // not the recording.
    void aShortRecordingMayLoseLittle()
    {
        const QString in = clip(QStringLiteral("brief.m4a"), 1.8);
        const QString half = clip(QStringLiteral("half.m4a"), 0.9);
        QVERIFY(!in.isEmpty() && !half.isEmpty());
        const QString out = path(QStringLiteral("brief-out.m4a"));
        qputenv("FAKE_FFMPEG_OUTPUT", "copy");
        bool finished = false;
        qputenv("FAKE_FFMPEG_SOURCE", QFile::encodeName(half));
        QVERIFY(!runBounded([&] { return FFmpegTool::AudioChangeFormat(in, out); }, &finished));
        QVERIFY(finished);
        qputenv("FAKE_FFMPEG_SOURCE", QFile::encodeName(in));
        QVERIFY(runBounded([&] { return FFmpegTool::AudioChangeFormat(in, out); }, &finished));
    }

    void theProgramBesideTheExecutableIsUsed()
    {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg");
        QCOMPARE(GetFFmpegExecutable(), beside);
        QCOMPARE(ResolveFFmpegProgram(), beside);
    }

    void jobTable_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<QStringList>("arguments");
        const QString in = m_in;
        const QString out = path(QStringLiteral("out.mkv"));
        const QString second = path(QStringLiteral("second.mp4"));
        const QStringList head{QStringLiteral("-nostdin"), QStringLiteral("-y"),
                               QStringLiteral("-loglevel"), QStringLiteral("level+info")};
        QTest::newRow("cut") << 0 << head + QStringList{"-i", in, "-c", "copy", "-t", "30", "-copyts", out};
        QTest::newRow("audio format") << 1 << head + QStringList{"-i", in, out};
        QTest::newRow("video format") << 2 << head + QStringList{"-i", in, "-c:v", "copy", "-c:a", "copy", out};
        QTest::newRow("asf") << 3 << head + QStringList{"-i", in, "-c:v", "h264", "-c:a", "aac", out};
        QTest::newRow("avi") << 4 << head + QStringList{"-i", in, "-c:v", "mpeg4", "-q:v", "0", "-c:a", "copy", out};
        QTest::newRow("mpeg") << 5
                              << head + QStringList{"-i", in, "-c:v", "mpeg2video", "-q:v", "0", "-c:a", "mp2", out};
        QTest::newRow("merge side by side")
            << 6
            << head + QStringList{"-i", in, "-i", second, "-filter_complex",
                                  "pad=3840:1080[x0];[x0][0:v]overlay=0[x1];[x1][1:v]overlay=w", out};
        QTest::newRow("merge video audio") << 7 << head + QStringList{"-i", in, "-i", second, "-c", "copy", out};
        QTest::newRow("merge two")
            << 8
            << head + QStringList{"-i", in, "-i", second, "-filter_complex",
                                  "pad=1920:1080[x0];[0:v]scale=w=1920:h=1080[scale0];[x0][scale0]overlay=0[x1];"
                                  "[1:v]scale=w=640:h=360[scale1];[x1][scale1]overlay=1280:0",
                                  out};
        QTest::newRow("merge two sized, bottom right")
            << 9
            << head + QStringList{"-i", in, "-i", second, "-filter_complex",
                                  "pad=1920:1080[x0];[0:v]scale=w=1920:h=1080[scale0];[x0][scale0]overlay=0[x1];"
                                  "[1:v]scale=w=640:h=360[scale1];[x1][scale1]overlay=1280:720",
                                  out};
        QTest::newRow("watermark")
            << 10 << head + QStringList{"-i", in, "-i", second, "-filter_complex", "overlay=0:0", out};
        QTest::newRow("delogo")
            << 11 << head + QStringList{"-i", in, "-vf", "delogo=x=10:y=10:w=100:h=50:show=0", out};
        QTest::newRow("crop") << 12 << head + QStringList{"-i", in, "-vf", "crop=100:50:10:20", out};
        QTest::newRow("compress crf") << 13 << head + QStringList{"-i", in, "-preset", "veryfast", "-crf", "23", out};
        QTest::newRow("compress by size") << 14 << head + QStringList{"-i", in, "-b:v", "8000", out};
        QTest::newRow("compress audio") << 15 << head + QStringList{"-i", in, "-q:a", "4", out};
    }

    void jobTable()
    {
        QFETCH(int, job);
        QFETCH(QStringList, arguments);
        const QString in = m_in;
        const QString out = path(QStringLiteral("out.mkv"));
        const QString second = path(QStringLiteral("second.mp4"));
        const auto run = [&]() -> bool {
            switch (job) {
            case 0: return FFmpegTool::CutMediaFile(in, out, 30);
            case 1: return FFmpegTool::AudioChangeFormat(in, out);
            case 2: return FFmpegTool::VideoChangeFormat(in, out);
            case 3: return FFmpegTool::VideoToASF(in, out);
            case 4: return FFmpegTool::VideoToAVI(in, out);
            case 5: return FFmpegTool::VideoToMPEG(in, out);
            case 6: return FFmpegTool::MergeVideoFiles(in, second, out);
            case 7: return FFmpegTool::MergeVideoAudio(in, second, out);
            case 8: return FFmpegTool::MergeTwoVideoFiles(in, second, out);
            case 9: return FFmpegTool::MergeTwoVideoFiles(in, QSize(1920, 1080), second, QSize(640, 360), out, 3);
            case 10: return FFmpegTool::AddImageWaterMark(in, out, second);
            case 11: return FFmpegTool::RemoveWaterMark(in, out);
            case 12: return FFmpegTool::CropVideo(in, out, QRect(10, 20, 100, 50));
            case 13: return FFmpegTool::CompressVideoFile(in, out, 23);
            case 14: return FFmpegTool::CompressMediaFileBySize(in, out, 8);
            case 15: return FFmpegTool::CompressAudioFile(in, out, 4);
            }
            return false;
        };

        bool finished = false;
        QVERIFY(runBounded(run, &finished));
        QList<QStringList> calls = readCalls(m_log);
        QCOMPARE(calls.size(), 1);
        // The program writes a work file of the output's suffix beside it,
        // which then takes the output's name.
        const QString work = calls.first().takeLast();
        QCOMPARE(calls.first() << out, arguments);
        QCOMPARE(QFileInfo(work).absolutePath(), QFileInfo(out).absolutePath());
        QVERIFY2(QFileInfo(work).fileName().startsWith(".") && work.endsWith(".mkv"), qPrintable(work));
        QVERIFY(!QFileInfo::exists(work));

        // An existing output is overwritten, not asked about.
        QVERIFY(QFileInfo::exists(out));
        QVERIFY(runBounded(run, &finished));
        QVERIFY(finished);

        // A non-zero exit, an empty output or none at all is a failure, and
        // the input stays.
        qputenv("FAKE_FFMPEG_EXIT", "1");
        QVERIFY(!runBounded(run, &finished));
        qputenv("FAKE_FFMPEG_EXIT", "0");
        QFile::remove(out);
        qputenv("FAKE_FFMPEG_OUTPUT", "empty");
        QVERIFY(!runBounded(run, &finished));
        QFile::remove(out);
        qputenv("FAKE_FFMPEG_OUTPUT", "none");
        QVERIFY(!runBounded(run, &finished));
        QCOMPARE(QFileInfo(in).size(), qint64(3000000));
    }

    void jobsWithoutProgram()
    {
        FFmpegTool::MergeAudioFiles(m_in, m_in, path(QStringLiteral("out.mkv")));
        FFmpegTool::CaptureWindowImage(path(QStringLiteral("out.mkv")));
        QVERIFY(!FFmpegTool::CompressMediaFileBySize(path(QStringLiteral("missing.mp4")),
                                                     path(QStringLiteral("out.mkv")), 8));
        QVERIFY(readCalls(m_log).isEmpty());
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.mkv"))));
    }
};

// Runs in the tree: builds the relocated copy and runs the table there.
class TestFFmpegToolJobs : public QObject
{
    Q_OBJECT

private slots:
    void withNoProgramBesideTheSearchPathIsUsed()
    {
        QCOMPARE(GetFFmpegExecutable(), QStringLiteral("ffmpeg"));
        const QString resolved = ResolveFFmpegProgram();
        QVERIFY2(QFileInfo(resolved).isAbsolute(), qPrintable(resolved));
        QVERIFY(QFileInfo(resolved).isExecutable());

        // A program of that name in the working folder is not what runs.
        QTemporaryDir dir;
        QFile planted(dir.filePath(QStringLiteral("ffmpeg")));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write("#!/bin/sh\nexit 0\n");
        planted.close();
        planted.setPermissions(planted.permissions() | QFileDevice::ExeOwner);
        const QString before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const QString again = ResolveFFmpegProgram();
        QDir::setCurrent(before);
        QCOMPARE(again, resolved);
    }

    void valuesOfTheBuiltArguments()
    {
        int w = 0, h = 0;
        FFmpegTool::get_valid_out_resolution(1365, 767, &w, &h);
        QCOMPARE(QSize(w, h), QSize(1366, 768));
        FFmpegTool::get_valid_out_resolution(1920, 1080, &w, &h);
        QCOMPARE(QSize(w, h), QSize(1920, 1080));
        QCOMPARE(FFmpegTool::CropFilter(QRect(10, 20, 100, 50)), QStringLiteral("crop=100:50:10:20"));
        QCOMPARE(FFmpegTool::CropFilter(QRect(QPoint(10, 10), QPoint(5, 5))), QString());
        const QSize big(1920, 1080), small(640, 360);
        QVERIFY(FFmpegTool::MergeGraph(big, small, 0).endsWith("overlay=0:0"));
        QVERIFY(FFmpegTool::MergeGraph(big, small, 1).endsWith("overlay=1280:0"));
        QVERIFY(FFmpegTool::MergeGraph(big, small, 2).endsWith("overlay=0:720"));
        QVERIFY(FFmpegTool::MergeGraph(big, small, 7).endsWith("overlay=0:0"));
    }

    void jobsInACopyWithTheStandIn()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString bin = dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        const QString copy = bin + QStringLiteral("/") + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QFile fake(bin + QStringLiteral("/ffmpeg"));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write(kFakeScript);
        fake.close();
        QVERIFY(fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildFlag), QStringLiteral("1"));
        // The copy finds the libraries where the tree keeps them.
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), PxTest::treeDir() + QStringLiteral("/bin"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.setStandardInputFile(QProcess::nullDevice());
        child.start(copy, QStringList());
        QVERIFY(child.waitForStarted(30000));
        const bool ended = child.waitForFinished(240000);
        const QByteArray output = child.readAll();
        if (!ended)
            child.kill();
        QVERIFY2(ended, output.constData());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        // Every row of the table ran in the copy.
        QVERIFY2(output.contains("Totals:") && output.count("PASS   : FakeFFmpegJobs::jobTable(") == 16,
                 output.constData());
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildFlag)) {
        FakeFFmpegJobs jobs;
        return QTest::qExec(&jobs, argc, argv);
    }
    TestFFmpegToolJobs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ffmpegtool_jobs.moc"
