// What the recording handlers share: the steps after a stop, the tracking of
// their threads, the loans of the sound sources, the one-time set-up.
#include "engine/BaseHandler.h"
#include "jobs/FFmpegBase.h"
#include "engine/PostProcessTracker.h"
#include "capture/record_audio.h"

#include "PxTestDisk.h"
#include "PxTestEnv.h"
#include "jobs/FFmpegTool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

// Exposes the shared steps; the operations themselves do nothing.
class StepsHandler : public BaseHandler
{
public:
    using BaseHandler::convertVideo;
    using BaseHandler::FinishRecordedFile;
    using BaseHandler::holdRunningSources;
    using BaseHandler::runOffGuiThread;
    using BaseHandler::SourceHold;
    int InitRecord(const QMap<QString, QVariant>&) override { return 0; }
    int CancelRecord() override { return 0; }
    int StartRecord() override { return 0; }
    int StopRecord(int, const QString&, bool) override { return 0; }
    int PauseRecord() override { return 0; }
    int ResumeRecord() override { return 0; }
    int ReRecord() override { return 0; }
};

// A source that only tells when it is deleted.
class CountedSource : public am::record_audio
{
public:
    explicit CountedSource(std::atomic<int>* deleted) : m_deleted(deleted) {}
    ~CountedSource() override { ++*m_deleted; }
    int init(const std::string&, const std::string&, bool) override { return 0; }
    int start() override { return 0; }
    int pause() override { return 0; }
    int resume() override { return 0; }
    int stop() override { return 0; }
    AVRational get_time_base() override { return AVRational{1, 1000000}; }
    int64_t get_start_time() override { return 0; }

private:
    std::atomic<int>* m_deleted;
};

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestBaseHandler : public QObject
{
    Q_OBJECT

private:
    QString makeClip(const QString& path, int seconds)
    {
        const PxTest::ProgramResult r = PxTest::runProgram(QStringLiteral("ffmpeg"),
            {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25", "-t",
             QString::number(seconds), "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", path});
        return r.exitCode == 0 ? path : QString();
    }

private slots:
    void initTwiceIsHarmless()
    {
        FFmpegBase::InitFFmpeg();
        FFmpegBase::InitFFmpeg();
        QVERIFY(av_find_input_format("x11grab") || av_find_input_format("lavfi"));
    }

    void sleepWaits()
    {
        StepsHandler h;
        QElapsedTimer t;
        t.start();
        h.sleepMsec(0);
        h.sleepMsec(-5);
        QVERIFY(t.elapsed() < 100);
        h.sleepMsec(150);
        QVERIFY(t.elapsed() >= 140);
    }

    void cutFileName()
    {
        QCOMPARE(BaseHandler::CutFileName("/c/video/20240101_120000_video.mp4", "mp4"),
                 QStringLiteral("/c/video/20240101_120000_video_.mp4"));
        QCOMPARE(BaseHandler::CutFileName("/c/a.b/rec.aac", "aac"), QStringLiteral("/c/a.b/rec_.aac"));
    }

    void stepsAfterAStop()
    {
        QTemporaryDir dir;
        const QString rec = dir.filePath("rec.mp4");
        QVERIFY(!makeClip(rec, 3).isEmpty());
        int converted = 0;
        const auto convert = [&](const QString& in, const QString& out) {
            ++converted;
            return QFile::copy(in, out);
        };

        // Cut, then the suffix already matches: a rename.
        QString result = StepsHandler::FinishRecordedFile(rec, dir.filePath("final.mp4"), "mp4", "mp4", 1, convert);
        QCOMPARE(result, dir.filePath("final.mp4"));
        QCOMPARE(filesIn(dir.path()), QStringList{"final.mp4"});
        const double d = PxTest::probeDuration(PxTest::probe(result));
        QVERIFY2(d > 0.3 && d < 2.0, qPrintable(QString::number(d)));
        QCOMPARE(converted, 0);

        // Another suffix: converted, the recording removed.
        result = StepsHandler::FinishRecordedFile(result, dir.filePath("final.ts"), "mp4", "ts", 0, convert);
        QCOMPARE(result, dir.filePath("final.ts"));
        QCOMPARE(filesIn(dir.path()), QStringList{"final.ts"});
        QCOMPARE(converted, 1);
    }

    void failedStepsKeepTheRecording()
    {
        QTemporaryDir dir;
        const QString rec = dir.filePath("rec.mp4");
        QVERIFY(writeFile(rec, "not a video"));

        // A cut that fails leaves no cut file and the whole recording.
        const auto failing = [](const QString&, const QString& out) {
            writeFile(out, "partial");
            return false;
        };
        QString result = StepsHandler::FinishRecordedFile(rec, dir.filePath("final.avi"), "mp4", "avi", 5, failing);
        QCOMPARE(result, rec);
        // A failed conversion announces the recording, not its partial output.
        QCOMPARE(filesIn(dir.path()), QStringList{"rec.mp4"});

        // A rename that cannot happen announces the file that exists.
        result = StepsHandler::FinishRecordedFile(rec, dir.filePath("no/such/folder/final.mp4"), "mp4", "mp4", 0,
                                                  failing);
        QCOMPARE(result, rec);
        QVERIFY(QFileInfo::exists(rec));

        // The same name: nothing to rename.
        QCOMPARE(StepsHandler::FinishRecordedFile(rec, rec, "mp4", "mp4", 0, failing), rec);
    }

    // The program reports success for an output whose end it could not
    // write (a full disk): the recording must outlive such a step.
    void stepsOntoAFullDiskKeepTheRecording_data()
    {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<int>("cut");
        QTest::addColumn<QStringList>("make");
        // The file that then holds the whole recording.
        QTest::addColumn<QString>("kept");
        const QStringList sound{"-f", "lavfi", "-i", "sine=f=440:d=30", "-c:a", "aac", "-b:a", "64k"};
        const QStringList video{"-f", "lavfi", "-i", "testsrc=size=640x480:rate=25:d=8", "-f", "lavfi", "-i",
                                "sine=f=440:d=8", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                                "-c:a", "aac"};
        QTest::newRow("sound into mp3") << "aac" << "mp3" << 0 << sound << "rec.aac";
        QTest::newRow("video into ts") << "mp4" << "ts" << 0 << video << "rec.mp4";
        QTest::newRow("video into avi") << "mp4" << "avi" << 0 << video << "rec.mp4";
        // A cut that fails leaves the whole recording under the final name.
        QTest::newRow("video cut") << "mp4" << "mp4" << 4 << video << "final.mp4";
    }

    void stepsOntoAFullDiskKeepTheRecording()
    {
        QFETCH(QString, recorded);
        QFETCH(QString, wanted);
        QFETCH(int, cut);
        QFETCH(QStringList, make);
        QFETCH(QString, kept);
        QTemporaryDir room;
        const QString source = room.filePath("source." + recorded);
        const PxTest::ProgramResult made =
            PxTest::runProgram(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-nostdin", "-y"} + make + QStringList{source});
        QVERIFY2(made.exitCode == 0, made.err.constData());
        const qint64 size = QFileInfo(source).size();
        const double length = PxTest::probeDuration(PxTest::probe(source));
        const auto convert = [&](const QString& in, const QString& out) {
            return recorded == QLatin1String("aac") ? FFmpegTool::AudioChangeFormat(in, out)
                                                    : StepsHandler::convertVideo(wanted, in, out, true, 0);
        };

        // With room enough, the step goes through.
        QString result =
            StepsHandler::FinishRecordedFile(source, room.filePath("final." + wanted), recorded, wanted, cut, convert);
        QCOMPARE(result, room.filePath("final." + wanted));

        // The recording on a disk with a few pages left after it.
        const qint64 page = 4096;
        PxTest::ScopedTmpfs disk((size + page - 1) / page * page + 2 * page);
        if (!disk.ok())
            QSKIP(qPrintable("no tmpfs: " + disk.error()));
        const QString rec = disk.filePath("rec." + recorded);
        const PxTest::ProgramResult again =
            PxTest::runProgram(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-nostdin", "-y"} + make + QStringList{rec});
        QVERIFY2(again.exitCode == 0 && QFileInfo(rec).size() == size, again.err.constData());
        QVERIFY(disk.freeBytes() < 4 * page);

        result = StepsHandler::FinishRecordedFile(rec, disk.filePath("final." + wanted), recorded, wanted, cut, convert);
        QCOMPARE(result, disk.filePath(kept));
        QCOMPARE(filesIn(disk.path()), QStringList{kept});
        QCOMPARE(QFileInfo(result).size(), size);
        QCOMPARE(PxTest::probeDuration(PxTest::probe(result)), length);
    }

    void trackerAnnouncesWhileItsOwnerLives()
    {
        std::atomic<int> announced{0};
        std::atomic<bool> go{false};
        {
            PostProcessTracker tracker;
            tracker.Run([] { return QStringLiteral("a"); }, [&](const QString& s) { announced += s == "a"; });
            QVERIFY(tracker.WaitForAll(30000));
            QCOMPARE(announced.load(), 1);

            // A job still running when the owner goes announces nothing.
            tracker.Run(
                [&] {
                    while (!go)
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    return QStringLiteral("late");
                },
                [&](const QString&) { ++announced; });
            QVERIFY(!tracker.WaitForAll(50));
            QCOMPARE(tracker.Running(), 1);
        }
        go = true;
        QTest::qWait(300);
        QCOMPARE(announced.load(), 1);
    }

    void sourcesHeldOutliveTheirOwner()
    {
        std::atomic<int> deleted{0};
        StepsHandler handler;
        auto shared = std::make_shared<CountedSource>(&deleted);
        CountedSource kept(&deleted);
        shared->running = true;
        kept.running = true;
        handler.SetAudioHandle(shared.get(), &kept);

        am::record_audio* sources[2] = {nullptr, nullptr};
        StepsHandler::SourceHold hold;
        QCOMPARE(handler.holdRunningSources(sources, hold), 2);
        QCOMPARE(sources[0], static_cast<am::record_audio*>(shared.get()));
        QCOMPARE(sources[1], static_cast<am::record_audio*>(&kept));
        // Only the shared one is held: the other belongs to its caller alone.
        QCOMPARE(int(hold.size()), 1);

        // The owner stops sampling while a writer still has the source.
        shared.reset();
        QCOMPARE(deleted.load(), 0);
        hold.clear();
        QCOMPARE(deleted.load(), 1);

        // A source that does not run is neither handed out nor held.
        kept.running = false;
        handler.SetAudioHandle(nullptr, &kept);
        QCOMPARE(handler.holdRunningSources(sources, hold), 0);
        QVERIFY(hold.empty());
    }

    // A stop's wait keeps the GUI thread serving its events: the work here
    // can only end once a timer of the GUI thread has fired.
    void workOffTheGuiThreadLetsEventsRun()
    {
        std::atomic<bool> served{false};
        std::atomic<bool> sawIt{false};
        QTimer::singleShot(0, [&] { served.exchange(true); });
        const std::thread::id gui = std::this_thread::get_id();
        std::thread::id ranOn;
        StepsHandler::runOffGuiThread([&] {
            ranOn = std::this_thread::get_id();
            QElapsedTimer clock;
            clock.start();
            while (!served.load() && clock.elapsed() < 30000)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            sawIt.exchange(served.load());
        });
        QVERIFY(ranOn != gui);
        QVERIFY(sawIt.load());

        // Off the GUI thread the work runs in place.
        std::thread other([&] {
            StepsHandler::runOffGuiThread([&] { ranOn = std::this_thread::get_id(); });
            sawIt.exchange(ranOn == std::this_thread::get_id());
        });
        other.join();
        QVERIFY(sawIt.load());
    }
};

QTEST_GUILESS_MAIN(TestBaseHandler)
#include "tst_basehandler.moc"
