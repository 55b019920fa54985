/*
 * Runs remuxes through the shared remuxer_ffmpeg instance and checks both what its callbacks
 * report and the file that comes out. create_remux answers at once whether a request is accepted;
 * the work then goes on in the background, and its outcome arrives through onState. The callbacks
 * store what they see in g_seen under its lock, and the tests wait there for a remux to end.
 * g_seen is shared by the tests and reset before each one, so a test has to wait for its remuxes
 * before it returns.
 */
#include "muxer/remuxer_ffmpeg.h"

#include "common/error_define.h"

#include "MuxerProbe.h"
#include "PxTestEnv.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

using namespace am;

namespace {

// What the callbacks saw; they are plain functions, so the record is global.
struct Seen
{
    // Guards the lists and holdStart. The callbacks run outside the test's thread, so tests take
    // it as well before they read.
    std::mutex lock;
    std::condition_variable changed;
    std::vector<int> progress;
    std::vector<int> states;
    // One entry for each remux that ended, 0 for success; a start adds nothing here.
    std::vector<int> errors;
    bool holdStart = false; // the start callback waits while this is set

    void reset()
    {
        std::lock_guard<std::mutex> g(lock);
        progress.clear();
        states.clear();
        errors.clear();
        holdStart = false;
    }
    // Counts the ends seen since the last reset, not since this call: a test that waits for its
    // second remux asks for 2. Returns false if they have not come within 30 s.
    bool waitEnded(int count)
    {
        std::unique_lock<std::mutex> g(lock);
        return changed.wait_for(g, std::chrono::seconds(30), [&] {
            int ended = 0;
            // State 0 means ended, so the comparison adds 1 for each end: the states 1, 0, 1, 0
            // give 2.
            for (int s : states)
                ended += s == 0;
            return ended >= count;
        });
    }
    // Lets a start callback held in onState go on. The flag changes under the lock, so the waiting
    // side cannot miss it between its check and its sleep.
    void release()
    {
        std::lock_guard<std::mutex> g(lock);
        holdStart = false;
        changed.notify_all();
    }
} g_seen;

void onProgress(const char*, int percent, int total)
{
    std::lock_guard<std::mutex> g(g_seen.lock);
    g_seen.progress.push_back(percent);
    QCOMPARE(total, 100);
}

void onState(const char*, int state, int error)
{
    std::unique_lock<std::mutex> g(g_seen.lock);
    g_seen.states.push_back(state);
    if (state == 0)
        g_seen.errors.push_back(error);
    g_seen.changed.notify_all();
    // Waiting gives up the lock, so the test can go on using g_seen while the remux is held at its
    // start. With holdStart false this returns at once, and after 30 s it goes on regardless, so a
    // failed test does not block the remux for good.
    if (state == 1)
        g_seen.changed.wait_for(g, std::chrono::seconds(30), [] { return !g_seen.holdStart; });
}

// A path longer than its field is cut to the field's size minus one byte.
REMUXER_PARAM request(const QString& src, const QString& dst)
{
    REMUXER_PARAM p;
    strncpy(p.src, src.toUtf8().constData(), sizeof(p.src) - 1);
    strncpy(p.dst, dst.toUtf8().constData(), sizeof(p.dst) - 1);
    p.cb_progress = onProgress;
    p.cb_state = onState;
    return p;
}

// A video-only file of exactly 100 packets.
bool makeSource(const QString& path)
{
    // Generates 100 pictures at 25 a second, so 4 s, without needing an input file. The known
    // count lets the tests compare progress reports and decoded pictures exactly.
    const PxTest::ProgramResult r = PxTest::runProgram(QStringLiteral("ffmpeg"),
        {"-nostdin", "-y", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-frames:v", "100",
         "-c:v", "mpeg4", "-q:v", "5", path});
    return r.finished && r.exitCode == 0;
}

} // namespace

// Qt Test calls init before each test and each data row, and cleanupTestCase once after the last
// test.
class TestRemuxerFfmpeg : public QObject
{
    Q_OBJECT

private slots:
    void init() { g_seen.reset(); }
    void cleanupTestCase() { remuxer_ffmpeg::release(); }

    void copiesIntoAnotherContainer()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath("source.mkv");
        QVERIFY(makeSource(src));
        const QString dst = dir.filePath("copy.mp4");
        // A result of 0 only says that the request was accepted; success is known from the error
        // stored with the end state.
        QCOMPARE(remuxer_ffmpeg::instance()->create_remux(request(src, dst)), 0);
        QVERIFY(g_seen.waitEnded(1));
        remuxer_ffmpeg::instance()->destroy_remux();
        {
            std::lock_guard<std::mutex> g(g_seen.lock);
            QCOMPARE(g_seen.states, (std::vector<int>{1, 0}));
            QCOMPARE(g_seen.errors, std::vector<int>{0});
            // Every twelfth of the 100 packets.
            QCOMPARE(int(g_seen.progress.size()), 8);
            for (size_t i = 1; i < g_seen.progress.size(); ++i)
                QVERIFY(g_seen.progress[i] >= g_seen.progress[i - 1]);
            QVERIFY(g_seen.progress.back() <= 100);
        }
        const QJsonObject probe = PxTest::probe(dst);
        QCOMPARE(probe.value("format").toObject().value("format_name").toString().contains("mp4"), true);
        // The codec is still mpeg4 in the new container: the packets were copied, not encoded
        // again.
        QCOMPARE(PxTest::probeCodecs(probe), QStringList{"mpeg4"});
        QCOMPARE(PxTest::decodedPictures(dst), 100);
    }

    void refusedRequests_data()
    {
        QTest::addColumn<QString>("src");
        QTest::addColumn<QString>("dst");
        QTest::addColumn<int>("expected");
        QTest::newRow("same name") << "same.mkv" << "same.mkv" << int(AE_REMUX_INVALID_INOUT);
        QTest::newRow("empty source name") << "" << "out.mp4" << int(AE_REMUX_INVALID_INOUT);
        QTest::newRow("empty destination name") << "empty.mkv" << "" << int(AE_REMUX_INVALID_INOUT);
        QTest::newRow("missing source") << "missing.mkv" << "out.mp4" << int(AE_REMUX_NOT_EXIST);
        QTest::newRow("empty source") << "empty.mkv" << "out.mp4" << int(AE_REMUX_NOT_EXIST);
    }

    void refusedRequests()
    {
        QFETCH(QString, src);
        QFETCH(QString, dst);
        QFETCH(int, expected);
        QTemporaryDir dir;
        QFile empty(dir.filePath("empty.mkv"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        // An empty name must reach the remuxer empty; joined with the directory it would become
        // the directory's own path and test something else.
        const QString s = src.isEmpty() ? src : dir.filePath(src);
        const QString d = dst.isEmpty() ? dst : dir.filePath(dst);
        QCOMPARE(remuxer_ffmpeg::instance()->create_remux(request(s, d)), expected);
        std::lock_guard<std::mutex> g(g_seen.lock);
        // A refused request is answered by the return value alone; no state callback follows.
        QVERIFY(g_seen.states.empty());
    }

    void oneRemuxPerSourceAtATime()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath("source.mkv");
        QVERIFY(makeSource(src));
        {
            // Set before the first request, so that remux stays in its start callback and the
            // second request is certain to find it running.
            std::lock_guard<std::mutex> g(g_seen.lock);
            g_seen.holdStart = true;
        }
        QCOMPARE(remuxer_ffmpeg::instance()->create_remux(request(src, dir.filePath("a.mp4"))), 0);
        // The destination differs, yet the request is refused: what counts is the source.
        QCOMPARE(remuxer_ffmpeg::instance()->create_remux(request(src, dir.filePath("b.mp4"))),
                 int(AE_REMUX_RUNNING));
        g_seen.release();
        QVERIFY(g_seen.waitEnded(1));
        // Once the first has ended, the source may be remuxed again.
        int result = AE_REMUX_RUNNING;
        for (int i = 0; i < 100 && result == AE_REMUX_RUNNING; ++i) {
            // The end is reported a little before the source is free again, so a refusal here is
            // expected for a moment. The loop tries up to 100 times, 20 ms apart, about 2 s in
            // all.
            result = remuxer_ffmpeg::instance()->create_remux(request(src, dir.filePath("c.mp4")));
            if (result == AE_REMUX_RUNNING)
                QTest::qWait(20);
        }
        QCOMPARE(result, 0);
        // Asks for 2 because the end of the first remux is still in the list.
        QVERIFY(g_seen.waitEnded(2));
        // release waits for what still runs and leaves a fresh registry.
        remuxer_ffmpeg::release();
        QCOMPARE(PxTest::decodedPictures(dir.filePath("c.mp4")), 100);
        std::lock_guard<std::mutex> g(g_seen.lock);
        QCOMPARE(g_seen.errors, (std::vector<int>{0, 0}));
    }

    // The file exists and is not empty, so the request is accepted. That its content is no
    // container shows only when the remux opens it, and must then arrive as an end with an error.
    void unreadableSourceEndsWithAnError()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath("noise.mkv");
        QFile f(src);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        QCOMPARE(remuxer_ffmpeg::instance()->create_remux(request(src, dir.filePath("out.mp4"))), 0);
        QVERIFY(g_seen.waitEnded(1));
        std::lock_guard<std::mutex> g(g_seen.lock);
        QCOMPARE(g_seen.errors, std::vector<int>{int(AE_FFMPEG_OPEN_INPUT_FAILED)});
    }
};

QTEST_GUILESS_MAIN(TestRemuxerFfmpeg)
#include "tst_remuxer_ffmpeg.moc"
