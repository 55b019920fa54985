// The compression job: output names, the argument list and what it makes of
// the program's output (against the stand-in ffmpeg, in a relocated copy of
// this test), and one real compression.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include "PxChildProcess.h"
#include "PxFakeFFmpeg.h"
#include "PxTestDisk.h"
#include "PxTestEnv.h"
#include "job/CompressLevel.h"
#include "job/OutputFile.h"
#include "job/VideoCompressor.h"

namespace {

void touch(const QString& path, const QByteArray& data = "x")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// The program's end, with a generous bound.
bool waitForEnd(QSignalSpy& finished)
{
    return finished.count() > 0 || finished.wait(30000);
}

} // namespace

// Runs beside the stand-in.
class FakeCompressJob : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_log;
    QString m_in;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_log = m_dir.filePath("calls.log");
        qputenv("FAKE_FFMPEG_LOG", QFile::encodeName(m_log));
        m_in = m_dir.filePath("in put.mp4");
        touch(m_in);
    }

    void init()
    {
        QFile::remove(m_log);
        QFile::remove(m_dir.filePath("out.mp4"));
    }

    void argumentsAreAbsoluteAndFileOnly()
    {
        qputenv("FAKE_FFMPEG_MODE", "ok");
        VideoCompressor job;
        QSignalSpy finished(&job, &VideoCompressor::SignalCompressFinished);
        // A relative output is made absolute.
        const QString before = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        QVERIFY(job.StartCompress(m_in, "out.mp4", 31));
        QDir::setCurrent(before);
        QVERIFY(waitForEnd(finished));
        QList<QStringList> calls = PxTest::fakeFFmpegCalls(m_log);
        QCOMPARE(calls.size(), 1);
        // The program writes a work file beside the output, which then takes
        // the output's name.
        const QString work = calls.first().takeLast();
        QCOMPARE(calls.first(), QStringList({"-y", "-nostdin", "-loglevel", "level+info",
                                             "-protocol_whitelist", "file", "-i", m_in, "-preset", "veryfast", "-crf",
                                             "31"}));
        QCOMPARE(QFileInfo(work).absolutePath(), m_dir.path());
        QVERIFY2(QFileInfo(work).fileName().startsWith(".") && work.endsWith(".mp4"), qPrintable(work));
        QVERIFY(!QFile::exists(work));
        QVERIFY(QFile::exists(m_dir.filePath("out.mp4")));
    }

    void outcomes_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("deleteOutput");
        QTest::addColumn<QString>("answer");
        // Whether the output was there before the start, and is after the end:
        // a job removes what it left unfinished, never a file it did not make.
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("left");
        QTest::newRow("runs to its end") << QByteArray("ok") << false << true << false << QString() << false << true;
        QTest::newRow("overwrite question answered") << QByteArray("ask") << false << true << false << "y" << true << true;
        QTest::newRow("program fails") << QByteArray("fail") << false << false << false << QString() << false << false;
        QTest::newRow("program fails over an older file")
            << QByteArray("fail") << false << false << false << QString() << true << true;
        QTest::newRow("stopped by the user") << QByteArray("slow") << true << false << true << QString() << false << false;
        QTest::newRow("stopped over an older file")
            << QByteArray("slow") << true << false << true << QString() << true << true;
    }

    void outcomes()
    {
        QFETCH(QByteArray, mode);
        QFETCH(bool, stop);
        QFETCH(bool, success);
        QFETCH(bool, deleteOutput);
        QFETCH(QString, answer);
        QFETCH(bool, existing);
        QFETCH(bool, left);
        qputenv("FAKE_FFMPEG_MODE", mode);
        const QString out = m_dir.filePath("out.mp4");
        if (existing)
            touch(out, "older");
        VideoCompressor job;
        QSignalSpy finished(&job, &VideoCompressor::SignalCompressFinished);
        QSignalSpy progress(&job, &VideoCompressor::SignalCompressProcess);
        QVERIFY(job.IsCompressFinished());
        QVERIFY(job.StartCompress(m_in, out, 26));
        QVERIFY(!job.IsCompressFinished());
        if (stop) {
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(PxTest::workFileBeside(out)).size() > 0, 20000);
            job.StopCompress();
        }
        QVERIFY(waitForEnd(finished));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toBool(), success);
        QCOMPARE(finished.first().at(1).toBool(), deleteOutput);
        QVERIFY(job.IsCompressFinished());
        QCOMPARE(QFileInfo::exists(out), left);
        // An older file is left as it was unless the job succeeded; no work
        // file stays.
        if (existing && !success) {
            QFile older(out);
            QVERIFY(older.open(QIODevice::ReadOnly));
            QCOMPARE(older.readAll(), QByteArray("older"));
        }
        QCOMPARE(PxTest::allFilesIn(m_dir.path()).filter(".unfinished-"), QStringList());
        QCOMPARE(PxTest::fakeFFmpegAnswer(m_log), answer);
        if (mode == "ok") {
            // 50 s of 100 s, then the end; chunks the pipe joins report their
            // first position only.
            QVERIFY(!progress.isEmpty());
            QCOMPARE(progress.first().first().toInt(), 50);
            for (const QList<QVariant>& p : progress)
                QVERIFY(p.first().toInt() == 50 || p.first().toInt() == 100);
        } else {
            QVERIFY(progress.isEmpty());
        }
        // The job is ready for another start.
        qputenv("FAKE_FFMPEG_MODE", "ok");
        QVERIFY(job.StartCompress(m_in, out, 26));
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.last().at(0).toBool(), true);
    }

    // What a job of a program that crashed or was killed left in the
    // output's folder goes when the next job starts there.
    void staleWorkFilesGoWhenAJobStarts()
    {
        qputenv("FAKE_FFMPEG_MODE", "ok");
        const QString stale = m_dir.filePath(".unfinished-" + QString::number(PxTest::endedProcessId()) + "-z9.mp4");
        touch(stale, "cut off");
        VideoCompressor job;
        QSignalSpy finished(&job, &VideoCompressor::SignalCompressFinished);
        QVERIFY(job.StartCompress(m_in, m_dir.filePath("out.mp4"), 31));
        QVERIFY(!QFileInfo::exists(stale));
        QVERIFY(waitForEnd(finished));
        QCOMPARE(PxTest::allFilesIn(m_dir.path()).filter(".unfinished-"), QStringList());
    }

    void stopWithoutJobDoesNothing()
    {
        VideoCompressor job;
        QSignalSpy finished(&job, &VideoCompressor::SignalCompressFinished);
        job.StopCompress();
        QVERIFY(job.IsCompressFinished());
        QTest::qWait(100);
        QCOMPARE(finished.count(), 0);
    }
};

// Runs in the tree, with the real program on the search path.
class tst_CompressJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void uniqueNames()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath("clip_Compress_M.mp4");
        QCOMPARE(getUniqueFileName(clip), clip);
        touch(clip);
        QCOMPARE(getUniqueFileName(clip), dir.filePath("clip_Compress_M(1).mp4"));
        touch(dir.filePath("clip_Compress_M(1).mp4"));
        QCOMPARE(getUniqueFileName(clip), dir.filePath("clip_Compress_M(2).mp4"));
        // Only the last suffix is the suffix.
        touch(dir.filePath("a.b.mp4"));
        QCOMPARE(getUniqueFileName(dir.filePath("a.b.mp4")), dir.filePath("a.b(1).mp4"));
    }

    void writableFolders()
    {
        QTemporaryDir dir;
        QVERIFY(isFolderWritable(dir.path()));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(!isFolderWritable(dir.filePath("missing")));
        // Nobody, not even the superuser, creates files there.
        QVERIFY(!isFolderWritable("/proc"));
        const QString locked = dir.filePath("locked");
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        if (geteuid() != 0)
            QVERIFY(!isFolderWritable(locked));
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void levels()
    {
        QCOMPARE(CompressDefaultName("/v/a.b.mp4", CompressLevel::Medium), QString("a.b_Compress_M"));
        QCOMPARE(CompressLevelCrf(CompressLevel::High), 38);
        QCOMPARE(CompressLevelCrf(CompressLevel::Medium), 31);
        QCOMPARE(CompressLevelCrf(CompressLevel::Low), 26);
        for (CompressLevel l : {CompressLevel::High, CompressLevel::Medium, CompressLevel::Low})
            QCOMPARE(CompressLevelTag(l).size(), kCompressTagLength);
    }

    void retag_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("retagged");
        QTest::newRow("tagged") << "clip_Compress_M" << "clip_Compress_H";
        QTest::newRow("any letter case, trimmed") << "  clip_COMPRESS_l " << "clip_Compress_H";
        QTest::newRow("typed by the user") << "my_compress_video" << "my_compress_video";
        QTest::newRow("no more than a tag") << "_Compress_M" << "_Compress_M";
        QTest::newRow("untagged keeps its blanks") << " holiday " << " holiday ";
    }

    void retag()
    {
        QFETCH(QString, name);
        QFETCH(QString, retagged);
        QCOMPARE(CompressRetagName(name, CompressLevel::High), retagged);
    }

    void programMissing()
    {
        QTemporaryDir empty;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(empty.path()));
        VideoCompressor job;
        QSignalSpy finished(&job, &VideoCompressor::SignalCompressFinished);
        const bool started = job.StartCompress(empty.filePath("in.mp4"), empty.filePath("out.mp4"), 31);
        qputenv("PATH", path);
        QVERIFY(!started);
        // Reported before the call returned, once.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first(), QList<QVariant>({false, false}));
        QVERIFY(job.IsCompressFinished());
    }

    void realCompression()
    {
        QTemporaryDir dir;
        const QString in = dir.filePath("clip.mp4");
        const PxTest::ProgramResult made = PxTest::runProgram(
            "ffmpeg", {"-nostdin", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=4",
                       "-f", "lavfi", "-i", "sine=frequency=440:duration=4", "-c:v", "libx264", "-preset",
                       "ultrafast", "-crf", "10", "-c:a", "aac", "-shortest", in});
        QVERIFY2(made.finished && made.exitCode == 0, made.err.constData());
        const QString out = dir.filePath("clip_Compress_H.mp4");
        VideoCompressor job;
        QSignalSpy finished(&job, &VideoCompressor::SignalCompressFinished);
        QSignalSpy progress(&job, &VideoCompressor::SignalCompressProcess);
        QVERIFY(job.StartCompress(in, out, CompressLevelCrf(CompressLevel::High)));
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first(), QList<QVariant>({true, false}));
        QVERIFY2(QFileInfo(out).size() * 2 < QFileInfo(in).size(),
                 qPrintable(QString("%1 -> %2").arg(QFileInfo(in).size()).arg(QFileInfo(out).size())));
        const QJsonObject probe = PxTest::probe(out);
        QCOMPARE(PxTest::probeCodecs(probe), QStringList({"h264", "aac"}));
        QVERIFY(qAbs(PxTest::probeDuration(probe) - 4.0) < 0.5);
        // The last report is the end of the input.
        QVERIFY(!progress.isEmpty());
        QVERIFY(progress.last().first().toInt() >= 90);
        // Decodable to its end.
        const PxTest::ProgramResult decoded =
            PxTest::runProgram("ffmpeg", {"-nostdin", "-v", "error", "-i", out, "-f", "null", "-"});
        QVERIFY(decoded.finished && decoded.exitCode == 0 && decoded.err.isEmpty());
        // Written under a name of its own first, the file still has the
        // mode any new file of the user's gets.
        QFile reference(dir.filePath("reference"));
        QVERIFY(reference.open(QIODevice::WriteOnly));
        reference.close();
        QCOMPARE(QFileInfo(out).permissions(), QFileInfo(reference.fileName()).permissions());
        QCOMPARE(PxTest::allFilesIn(dir.path()), QStringList({"clip.mp4", "clip_Compress_H.mp4", "reference"}));
    }

    // The encoders the program uses for FLV, WMV, ASF, AVI and MPEG write
    // no colour tags, and players read an untagged picture of 720 lines by
    // BT.709: a BT.601 recording comes out converted to that, an untagged
    // HD one (read by BT.709 already) as it was. Each band of red, green
    // and blue reads back as it went in.
    void untaggedOutputsShowTheInputsColours_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("tagged601");
        for (const char* suffix : {"flv", "wmv", "asf", "avi", "mpeg", "mpg"})
            QTest::addRow("%s of a BT.601 recording", suffix) << suffix << true;
        QTest::newRow("mp4, which carries the tag") << "mp4" << true;
        QTest::newRow("wmv of an untagged HD video") << "wmv" << false;
    }

    void untaggedOutputsShowTheInputsColours()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, tagged601);
        QTemporaryDir dir;
        const QList<QColor> bands{Qt::red, Qt::green, Qt::blue};
        const QString in = dir.filePath("bands.mp4");
        QStringList args{"-nostdin", "-v", "error", "-filter_complex",
                         QString("color=c=red:s=1280x240:r=25:d=1[a];color=c=lime:s=1280x240:r=25:d=1[b];"
                                 "color=c=blue:s=1280x240:r=25:d=1[c];[a][b][c]vstack=inputs=3,format=rgb24,"
                                 "scale=out_color_matrix=%1:out_range=tv,format=yuv420p")
                             .arg(tagged601 ? "bt601" : "bt709"),
                         "-c:v", "libx264", "-preset", "ultrafast", "-qp", "10"};
        if (tagged601)
            args << "-colorspace" << "smpte170m" << "-color_primaries" << "bt709" << "-color_trc" << "iec61966-2-1"
                 << "-color_range" << "tv";
        QCOMPARE(PxTest::runProgram("ffmpeg", args << in).exitCode, 0);
        const QString out = dir.filePath("bands_Compress_L." + suffix);
        VideoCompressor job;
        QSignalSpy finished(&job, &VideoCompressor::SignalCompressFinished);
        QVERIFY(job.StartCompress(in, out, CompressLevelCrf(CompressLevel::Low)));
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first(), QList<QVariant>({true, false}));

        // Read as a player does: by the tag, or by the height without one.
        QString space;
        for (const QJsonValue& s : PxTest::probe(out).value("streams").toArray())
            if (s.toObject().value("codec_type").toString() == QLatin1String("video"))
                space = s.toObject().value("color_space").toString();
        const QString matrix = space == QLatin1String("smpte170m") || space == QLatin1String("bt470bg")
            ? QStringLiteral("bt601")
            : QStringLiteral("bt709");
        const QString picture = dir.filePath("picture.png");
        QCOMPARE(PxTest::runProgram("ffmpeg", {"-nostdin", "-v", "error", "-i", out, "-frames:v", "1", "-vf",
                                               QString("scale=in_color_matrix=%1:in_range=tv,format=rgb24").arg(matrix),
                                               "-y", picture})
                     .exitCode,
                 0);
        const QImage frame(picture);
        QCOMPARE(frame.size(), QSize(1280, 720));
        QStringList report;
        int worst = 0;
        for (int i = 0; i < bands.size(); ++i) {
            const QColor got = frame.pixelColor(640, 120 + 240 * i);
            worst = qMax(worst, qMax(qAbs(got.red() - bands[i].red()),
                                     qMax(qAbs(got.green() - bands[i].green()), qAbs(got.blue() - bands[i].blue()))));
            report << QString("%1 as (%2,%3,%4)").arg(bands[i].name()).arg(got.red()).arg(got.green()).arg(got.blue());
        }
        // A wrong matrix moves a saturated band by 20 levels and more.
        QVERIFY2(worst <= 10, qPrintable(report.join(", ")));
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
    return PxTest::execBesideOrInTree<FakeCompressJob, tst_CompressJob>(argc, argv);
}

#include "tst_compressjob.moc"
