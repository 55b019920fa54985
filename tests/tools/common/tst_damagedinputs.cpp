// What the three tools' jobs report for inputs a crash or a bad disk leaves
// behind, with the real ffmpeg program: a few damaged bytes and a
// fragmented file cut in the middle of a fragment are worked on to what they
// hold (the program skips what it cannot decode); sound alone is no video to
// compress; a range past the streams' end holds nothing to export. The
// files written are read with ffprobe.
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "PxTestDisk.h"
#include "PxTestEnv.h"
#include "ffmpeg/JobFailure.h"
#include "job/VideoCompressor.h"
#include "job/VideoDenoiser.h"
#include "job/VideoEditor.h"

namespace {

enum class Job { Compress, Denoise, Export };

// Seconds of the clips the damaged inputs are made of.
constexpr double kClipSeconds = 6.1;
// How far an output may be from what its input holds: the program drops a
// frame or two around a damaged packet.
constexpr double kLengthTolerance = 0.5;

bool ffmpeg(const QStringList& args)
{
    return PxTest::runProgram("ffmpeg", QStringList{"-nostdin", "-y", "-v", "error"} + args).exitCode == 0;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Where the last packet of the file ends, as ffprobe reads its packets: what
// the file really holds, whatever its container says.
double lastPacketEnd(const QString& path)
{
    const PxTest::ProgramResult r = PxTest::runProgram(
        "ffprobe", {"-v", "error", "-show_entries", "packet=pts_time,duration_time", "-of", "csv=p=0", path});
    double end = 0;
    for (const QByteArray& line : r.out.split('\n')) {
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() >= 2)
            end = qMax(end, fields.at(0).toDouble() + fields.at(1).toDouble());
    }
    return end;
}

QStringList codecTypes(const QJsonObject& probe)
{
    QStringList types;
    for (const QJsonValue& s : probe.value("streams").toArray())
        types << s.toObject().value("codec_type").toString();
    return types;
}

} // namespace

class tst_DamagedInputs : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString clip = path("clip.mp4");
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", QString("testsrc2=size=640x360:rate=25:duration=%1").arg(kClipSeconds),
                        "-f", "lavfi", "-i", QString("sine=frequency=440:duration=%1").arg(kClipSeconds), "-c:v",
                        "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", clip}));
        // A few bytes flipped in three places of the pictures (the index
        // is at the end, and stays whole).
        QByteArray bytes = readAll(clip);
        QVERIFY(bytes.size() > 100000);
        for (const int at : {bytes.size() / 3, bytes.size() / 2, 2 * bytes.size() / 3})
            for (int i = 0; i < 8; ++i)
                bytes[at + i] = char(~bytes.at(at + i));
        QVERIFY(writeAll(path("flipped.mp4"), bytes));
        // Fragmented at key frames as the recorder writes (four seconds
        // apart), then cut in the middle of the second fragment, as a crash
        // leaves it: its container claims the whole fragment, about 3 s
        // more than the file holds.
        const QString fragmented = path("fragmented.mp4");
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=8", "-f", "lavfi", "-i",
                        "sine=frequency=440:duration=8", "-c:v", "libx264", "-preset", "ultrafast", "-g", "100",
                        "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", "-movflags", "frag_keyframe+empty_moov",
                        fragmented}));
        const QByteArray whole = readAll(fragmented);
        QVERIFY(writeAll(path("cut.mp4"), whole.left(whole.size() * 60 / 100)));
        QVERIFY2(PxTest::probeDuration(PxTest::probe(path("cut.mp4"))) > lastPacketEnd(path("cut.mp4")) + 2,
                 "the cut file's container claims no more than it holds");
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=4", "-c:a", "aac", path("sound.mp4")}));
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=4", "-c:v", "libx264",
                        "-preset", "ultrafast", path("short.mp4")}));
    }

    void jobsReportWhatTheyWrote_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("job");
        // For the export: the range, "hh:mm:ss".
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("failure");
        // What the output holds, in stream order.
        QTest::addColumn<QStringList>("streams");

        const QStringList both{"video", "audio"};
        const int none = int(JobFailure::None);
        for (const char* input : {"flipped.mp4", "cut.mp4"}) {
            QTest::addRow("%s, compressed", input)
                << input << int(Job::Compress) << "" << "" << true << none << both;
            QTest::addRow("%s, denoised", input) << input << int(Job::Denoise) << "" << "" << true << none << both;
            QTest::addRow("%s, exported", input)
                << input << int(Job::Export) << "00:00:00" << "00:00:05" << true << none << both;
        }
        // Sound alone: the compressor's program would copy it and call that
        // a success; the denoiser and the editor work on sound.
        QTest::newRow("sound alone, compressed")
            << "sound.mp4" << int(Job::Compress) << "" << "" << false << int(JobFailure::NoPictureWritten)
            << QStringList();
        QTest::newRow("sound alone, denoised")
            << "sound.mp4" << int(Job::Denoise) << "" << "" << true << none << QStringList{"audio"};
        QTest::newRow("sound alone, exported")
            << "sound.mp4" << int(Job::Export) << "00:00:01" << "00:00:03" << true << none << QStringList{"audio"};
        // The program writes a header and nothing else, and exits with 0.
        QTest::newRow("a range past the end, exported")
            << "short.mp4" << int(Job::Export) << "00:00:05" << "00:00:07" << false
            << int(JobFailure::NothingInRange) << QStringList();
    }

    void jobsReportWhatTheyWrote()
    {
        QFETCH(QString, input);
        QFETCH(int, job);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, success);
        QFETCH(int, failure);
        QFETCH(QStringList, streams);
        const QString in = path(input);
        const QString out = path(QString("out %1 %2").arg(job).arg(input));
        QFile::remove(out);

        // Each tool library has its own copy of the job's base: only the
        // tool's own class is spoken to.
        VideoCompressor compressor;
        VideoDenoiser denoiser;
        VideoEditor editor;
        QSignalSpy compressed(&compressor, &VideoCompressor::SignalCompressFinished);
        QSignalSpy denoised(&denoiser, &VideoDenoiser::SignalDenoiseFinished);
        QSignalSpy exported(&editor, &VideoEditor::SignalEditFinished);
        QSignalSpy* finished = nullptr;
        bool started = false;
        switch (Job(job)) {
        case Job::Compress:
            finished = &compressed;
            started = compressor.StartCompress(in, out, 31);
            break;
        case Job::Denoise:
            finished = &denoised;
            started = denoiser.StartDenoise(in, out);
            break;
        case Job::Export:
            finished = &exported;
            started = editor.StartEdit(in, out, {{"start_time", from}, {"end_time", to}, {"mark_rects", QVariantList()}});
            break;
        }
        QVERIFY(started);
        QVERIFY(finished->wait(90000));
        QCOMPARE(finished->first(), QList<QVariant>({success, false}));
        const JobFailure cause = Job(job) == Job::Compress ? compressor.Failure()
            : Job(job) == Job::Denoise                     ? denoiser.Failure()
                                                           : editor.Failure();
        QCOMPARE(int(cause), failure);
        QVERIFY(compressor.IsCompressFinished() && denoiser.IsDenoiseFinished() && editor.IsEditFinished());
        // A failed job leaves nothing behind, not even its work file.
        QCOMPARE(PxTest::allFilesIn(m_dir.path()).filter(".unfinished-"), QStringList());
        if (!success) {
            QVERIFY(!QFileInfo::exists(out));
            return;
        }
        const QJsonObject probe = PxTest::probe(out);
        QCOMPARE(codecTypes(probe), streams);
        // As long as what the input holds (its last packet: a cut file's
        // container claims more), or the range.
        const double held = lastPacketEnd(in);
        const double want = Job(job) == Job::Export
            ? qMin(held - QTime(0, 0).secsTo(QTime::fromString(from, "hh:mm:ss")),
                   double(QTime::fromString(from, "hh:mm:ss").secsTo(QTime::fromString(to, "hh:mm:ss"))))
            : held;
        const double got = PxTest::probeDuration(probe);
        QVERIFY2(qAbs(got - want) <= kLengthTolerance, qPrintable(QString("%1 s of %2 s").arg(got).arg(want)));
        // Decodable to its end.
        const PxTest::ProgramResult decoded =
            PxTest::runProgram("ffmpeg", {"-nostdin", "-v", "error", "-i", out, "-f", "null", "-"});
        QVERIFY2(decoded.exitCode == 0 && decoded.err.isEmpty(), decoded.err.constData());
    }
};

QTEST_GUILESS_MAIN(tst_DamagedInputs)
#include "tst_damagedinputs.moc"
