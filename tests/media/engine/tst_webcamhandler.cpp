// The camera handler on the test camera: device names, the sizes it hands
// out, and what a stop leaves on disk for each output format.
#include "engine/WebcamHandler.h"

#include "PxTestEnv.h"

#include "capture/record_audio.h"
#include "capture_input/capture_input.h"
#include "engine/AudioHandler.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

typedef QMap<QString, QVariant> Options;

// The recording and preview tests share this option map and change only path, container and size.
// A width of zero or less leaves rec_rect out altogether, which is how a test lets the camera
// choose its size; the height is not looked at on its own.
Options cameraOptions(const QString& outputName, const QString& suffix, int width, int height)
{
    Options o;
    o["input_name"] = QString::fromLatin1(am::capture_input::kTestCameraName);
    if (width > 0)
        o["rec_rect"] = QRect(0, 0, width, height);
    o["frame_rate"] = 15;
    o["shape_code"] = 0;
    o["flip_code"] = 2;
    o["recognize_code"] = 0;
    o["v_bit_rate"] = 1000000;
    o["qb"] = 60;
    o["sample_rate"] = 44100;
    o["a_bit_rate"] = 128000;
    // The name goes in without a suffix. The finished file is name, dot and suffix, so "fmt_ts"
    // with "ts" is announced as fmt_ts.ts.
    o["output_name"] = outputName;
    o["output_suffix"] = suffix;
    return o;
}

} // namespace

class TestWebcamHandler : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs no test function once initTestCase has failed, so the tests below can rely on
    // the directory.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void input_name_data();
    void input_name();
    void sound_file_suffix_data();
    void sound_file_suffix();
    void nothing_open_has_no_size();
    void odd_camera_sizes_come_out_even();
    void unknown_camera_fails_and_builds_nothing();
    void async_start_reports_once_opened();
    void stop_before_the_camera_opened_drops_the_start();
    void formats_after_the_stop_data();
    void formats_after_the_stop();
    void discard_deletes_and_announces_nothing();
    void a_cancel_takes_the_sound_file_too();
    void rerecord_takes_new_effects_only();

private:
    // Returns the announced path, the word "discarded" after a discard, or an empty string if the
    // start failed or no announcement came in time.
    QString recordAndStop(WebcamHandler& handler, const Options& options, int seconds, bool discard,
                          QSignalSpy& done);
    // Shared by the tests, so each one needs a base name of its own. The folder and the recordings
    // in it go when the test object is destroyed.
    QTemporaryDir m_dir;
};

// Only the first colon counts: "a:b:c" gives "a", and a leading colon leaves an empty name.
void TestWebcamHandler::input_name_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("input");
    QTest::newRow("no colon") << "FaceTime HD Camera" << "FaceTime HD Camera";
    QTest::newRow("one colon") << "USB Camera: front" << "USB Camera";
    QTest::newRow("two colons") << "a:b:c" << "a";
    QTest::newRow("leading colon") << ":x" << "";
    QTest::newRow("empty") << "" << "";
}

void TestWebcamHandler::input_name()
{
    QFETCH(QString, name);
    QFETCH(QString, input);
    QCOMPARE(operateInputName(name), input);
}

void TestWebcamHandler::sound_file_suffix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("sound");
    QTest::newRow("suffix replaced") << "/tmp/x_video.mp4" << "/tmp/x_video.aac";
    QTest::newRow("no suffix") << "/tmp/x_video" << "/tmp/x_video.aac";
    // The only dot sits in .cache, before the last slash. Cutting there would give /home/u/.aac,
    // so the suffix has to be appended instead.
    QTest::newRow("dot only in a folder") << "/home/u/.cache/video/x_video" << "/home/u/.cache/video/x_video.aac";
    QTest::newRow("last dot counts") << "a.b.mkv" << "a.b.aac";
}

void TestWebcamHandler::sound_file_suffix()
{
    QFETCH(QString, path);
    QFETCH(QString, sound);
    QCOMPARE(QString::fromStdString(changesuffix(path.toUtf8().constData())), sound);
}

// With nothing open, pausing, resuming, stopping and cancelling count as done and return 0, while
// starting a record or preparing a sound file is an error and returns -1.
void TestWebcamHandler::nothing_open_has_no_size()
{
    WebcamHandler handler;
    QCOMPARE(handler.GetWebcamSize(), QSize(-1, -1));
    QCOMPARE(handler.PauseSample(), 0);
    QCOMPARE(handler.ResumeSample(), 0);
    QCOMPARE(handler.StopSample(), 0);
    QCOMPARE(handler.StartRecord(), -1);
    QCOMPARE(handler.StopRecord(0, QString(), false), 0);
    QCOMPARE(handler.CancelRecord(), 0);
    QCOMPARE(handler.init_record_audio("/tmp/none.mp4"), -1); // nothing samples
    QCOMPARE(handler.GetWebcamSize(), QSize(-1, -1));
}

void TestWebcamHandler::odd_camera_sizes_come_out_even()
{
    WebcamHandler handler;
    // Atomic because the direct connection runs the lambda on whichever thread emits the picture,
    // while the test function reads the values from its own.
    std::atomic<int> frames{0};
    std::atomic<int> width{0}, height{0}, size{0};
    connect(&handler, &WebcamHandler::SignalYUVData, &handler,
            [&](const uint8_t*, const uint8_t*, int s, int w, int h, int) {
                width = w;
                height = h;
                size = s;
                // Counted last, so a reader that sees the new count also finds width, height and
                // size filled in.
                ++frames;
            },
            Qt::DirectConnection);
    // The test camera itself delivers even sizes near the one asked.
    QCOMPARE(handler.StartSample(cameraOptions(m_dir.filePath("odd"), "mp4", 1279, 719)), 0);
    const QSize out = handler.GetWebcamSize();
    QVERIFY2(out.width() % 2 == 0 && out.height() % 2 == 0, qPrintable(QStringLiteral("%1x%2").arg(out.width()).arg(out.height())));
    // Either even neighbour will do: 1279 may become 1278 or 1280, and 719 may become 718 or 720.
    QVERIFY(qAbs(out.width() - 1279) <= 1 && qAbs(out.height() - 719) <= 1);
    QTRY_VERIFY_WITH_TIMEOUT(frames.load() >= 2, 30000);
    QCOMPARE(width.load(), out.width());
    QCOMPARE(height.load(), out.height());
    // One full luma plane and two chroma planes of a quarter each: 1280 by 720 gives 921600 * 3 /
    // 2 = 1382400 bytes.
    QCOMPARE(size.load(), out.width() * out.height() * 3 / 2);
    // A new preview replaces the running one; without a size the camera
    // picks its own.
    QCOMPARE(handler.StartSample(cameraOptions(m_dir.filePath("odd"), "mp4", 0, 0)), 0);
    QCOMPARE(handler.GetWebcamSize(), QSize(640, 480));
    QCOMPARE(handler.StopSample(), 0);
    QCOMPARE(handler.GetWebcamSize(), QSize(-1, -1));
}

// The camera opens off the caller's thread: the outcome comes later on the
// caller's thread, with the size, and a shape asked for meanwhile is on
// the first pictures.
void TestWebcamHandler::async_start_reports_once_opened()
{
    WebcamHandler handler;
    std::atomic<int> frames{0};
    // -1 means no picture yet. A picture without a mask is stored as 255, so a missing mask cannot
    // pass for the clear corner, 0, expected below.
    std::atomic<int> cornerMask{-1};
    connect(&handler, &WebcamHandler::SignalYUVData, &handler,
            [&](const uint8_t*, const uint8_t* mask, int, int, int, int) {
                // Only the first picture's corner is kept; a later one would not show whether the
                // shape arrived in time.
                if (frames++ == 0)
                    cornerMask = mask ? mask[0] : 255;
            },
            Qt::DirectConnection);
    QSignalSpy started(&handler, &WebcamHandler::SignalSampleStarted);
    QThread* reportedOn = nullptr;
    // The connection has to be direct. A queued one would run the lambda on the handler's thread
    // whichever thread had emitted, and the comparison below would prove nothing.
    connect(&handler, &WebcamHandler::SignalSampleStarted, &handler,
            [&]() { reportedOn = QThread::currentThread(); }, Qt::DirectConnection);
    handler.StartSampleAsync(cameraOptions(m_dir.filePath("async"), "mp4", 320, 240));
    // Nothing may be reported inside the call itself. It matters for the wait below too, which
    // ends only on a signal that arrives while it is waiting.
    QCOMPARE(started.count(), 0);
    handler.SetShape(1);
    QVERIFY(started.wait(20000));
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(0).toInt(), 0);
    QCOMPARE(started.first().at(1).toSize(), QSize(320, 240));
    QCOMPARE(reportedOn, QThread::currentThread());
    QCOMPARE(handler.GetWebcamSize(), QSize(320, 240));
    // The count goes up before cornerMask is written, so one counted picture does not yet prove
    // the value is there. With pictures coming one after another, the second means the first
    // callback is through.
    QTRY_VERIFY_WITH_TIMEOUT(frames.load() >= 2, 30000);
    // Outside the circle the mask is clear.
    QCOMPARE(cornerMask.load(), 0);
    QCOMPARE(handler.StopSample(), 0);
    QCOMPARE(handler.GetWebcamSize(), QSize(-1, -1));
}

void TestWebcamHandler::stop_before_the_camera_opened_drops_the_start()
{
    WebcamHandler handler;
    std::atomic<int> frames{0};
    connect(&handler, &WebcamHandler::SignalYUVData, &handler,
            [&](const uint8_t*, const uint8_t*, int, int, int, int) { ++frames; }, Qt::DirectConnection);
    QSignalSpy started(&handler, &WebcamHandler::SignalSampleStarted);
    handler.StartSampleAsync(cameraOptions(m_dir.filePath("dropped"), "mp4", 320, 240));
    // Stopped before the event loop has run again, so this start must end without any report, not
    // even a failure.
    QCOMPARE(handler.StopSample(), 0);
    // A second start replaces a first still opening: only the second is told.
    handler.StartSampleAsync(cameraOptions(m_dir.filePath("dropped"), "mp4", 320, 240));
    handler.StartSampleAsync(cameraOptions(m_dir.filePath("dropped"), "mp4", 640, 360));
    QVERIFY(started.wait(20000));
    // The wait above ends at the first signal. A late report from one of the dropped starts would
    // turn up in this half second.
    QTest::qWait(500);
    QCOMPARE(started.count(), 1);
    // Three starts, one report: the size tells them apart, as only the last one asked for 640 by
    // 360.
    QCOMPARE(started.first().at(1).toSize(), QSize(640, 360));
    QTRY_VERIFY_WITH_TIMEOUT(frames.load() >= 1, 30000);
    QCOMPARE(handler.StopSample(), 0);
    const int seen = frames.load();
    // At 15 pictures a second, 300 ms is more than four picture times, enough for a camera still
    // running to move the count.
    QTest::qWait(300);
    QCOMPARE(frames.load(), seen);
    QCOMPARE(handler.GetWebcamSize(), QSize(-1, -1));
}

void TestWebcamHandler::unknown_camera_fails_and_builds_nothing()
{
    WebcamHandler handler;
    Options o = cameraOptions(m_dir.filePath("none"), "mp4", 320, 240);
    o["input_name"] = QStringLiteral("No Such Camera 4711");
    // Preview and recording must both refuse the name. Afterwards the handler answers like a fresh
    // one: no size, and -1 from StartRecord.
    QVERIFY(handler.StartSample(o) != 0);
    QVERIFY(handler.InitRecord(o) != 0);
    QCOMPARE(handler.GetWebcamSize(), QSize(-1, -1));
    QCOMPARE(handler.StartRecord(), -1);
    // A name longer than the device field is refused, never cut short.
    o["input_name"] = QString(300, QChar('c'));
    QVERIFY(handler.InitRecord(o) != 0);
}

// Goes by the duration the handler reports and not by the clock alone, so a slow camera start does
// not lead to an empty recording. The caller must have its spy on SignalOperateFinished before the
// call and use a fresh one each time, because the first entry is taken as the result.
QString TestWebcamHandler::recordAndStop(WebcamHandler& handler, const Options& options, int seconds, bool discard,
                                         QSignalSpy& done)
{
    QSignalSpy duration(&handler, &WebcamHandler::SignalVideoRecordDuration);
    if (handler.InitRecord(options) != 0 || handler.StartRecord() != 0)
        return QString();
    QElapsedTimer t;
    t.start();
    // qWait keeps the event loop turning, so queued duration signals can reach the spy. After 60
    // seconds without a duration of 2 the loop gives up and the recording is stopped all the same.
    while ((duration.isEmpty() || duration.last().first().toInt() < 2) && t.elapsed() < 60000)
        QTest::qWait(50);
    handler.StopRecord(seconds, QString(), discard);
    // The announcement may already have come during StopRecord, and wait() would then sit out its
    // two minutes for a second one. A discard is not waited for, since it announces nothing.
    if (!discard && done.isEmpty() && !done.wait(120000))
        return QString();
    return discard ? QString("discarded") : done.first().first().toString();
}

void TestWebcamHandler::formats_after_the_stop_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("format"); // ffprobe's format_name contains this
    QTest::newRow("mp4 written directly") << "mp4" << "mp4";
    QTest::newRow("mkv written directly") << "mkv" << "matroska";
    QTest::newRow("ts recorded as mp4, converted") << "ts" << "mpegts";
    QTest::newRow("avi recorded as mp4, converted") << "avi" << "avi";
}

void TestWebcamHandler::formats_after_the_stop()
{
    QFETCH(QString, suffix);
    QFETCH(QString, format);
    WebcamHandler handler;
    QSignalSpy done(&handler, &WebcamHandler::SignalOperateFinished);
    const QString name = m_dir.filePath("fmt_" + suffix);
    const QString result = recordAndStop(handler, cameraOptions(name, suffix, 320, 240), 0, false, done);
    QCOMPARE(result, name + "." + suffix);
    const QJsonObject probe = PxTest::probe(result);
    // ffprobe gives a list of names for some containers, such as "matroska,webm", so the expected
    // name is looked for inside the string and not compared with it.
    QVERIFY2(probe.value("format").toObject().value("format_name").toString().contains(format),
             qPrintable(probe.value("format").toObject().value("format_name").toString()));
    // A loose lower bound that still catches a file with a header and next to no content.
    QVERIFY(PxTest::probeDuration(probe) > 0.5);
    // No intermediate file stays behind.
    if (suffix != QLatin1String("mp4"))
        QVERIFY(!QFileInfo::exists(name + ".mp4"));
}

void TestWebcamHandler::discard_deletes_and_announces_nothing()
{
    WebcamHandler handler;
    QSignalSpy done(&handler, &WebcamHandler::SignalOperateFinished);
    const QString name = m_dir.filePath("discarded");
    QCOMPARE(recordAndStop(handler, cameraOptions(name, "mp4", 320, 240), 0, true, done), QString("discarded"));
    // Deleted once the writer has stopped, off the caller's thread.
    QVERIFY(handler.WaitPostProcessing(10000));
    QVERIFY(!QFileInfo::exists(name + ".mp4"));
    // An announcement could still be on its way through the event loop, so the loop runs for a
    // while before the spy is checked.
    QTest::qWait(500);
    QVERIFY(done.isEmpty());
}

void TestWebcamHandler::a_cancel_takes_the_sound_file_too()
{
    if (!PxTest::hasPulse())
        QSKIP("no PulseAudio server in this session");
    AudioHandler sound;
    QCOMPARE(sound.StartSampleSpeaker(QString(), QString()), 0);
    QVERIFY(sound.GetSpeakerHandle());
    // StartSampleSpeaker can return before the sampling runs, and init_record_audio returns -1
    // when nothing samples.
    QTRY_VERIFY_WITH_TIMEOUT(sound.GetSpeakerHandle()->running, 10000);
    WebcamHandler handler;
    // The handles come from sound, which is declared before handler and so is destroyed after it.
    handler.SetAudioHandle(sound.GetMicroHandle(), sound.GetSpeakerHandle());
    const QString name = m_dir.filePath("with_sound");
    QCOMPARE(handler.InitRecord(cameraOptions(name, "mp4", 320, 240)), 0);
    // The sound file is written next to the video under the same name: with_sound.mp4 leads to
    // with_sound.aac.
    QCOMPARE(handler.init_record_audio(QString(name + ".mp4").toUtf8().constData()), 0);
    QCOMPARE(handler.StartRecord(), 0);
    // Both files have to be there before the cancel, or the checks after it would pass with
    // nothing deleted.
    QVERIFY(QFileInfo::exists(name + ".mp4"));
    QVERIFY(QFileInfo::exists(name + ".aac"));
    // The files are gone when CancelRecord returns, so no wait is needed here, unlike after a
    // discard.
    QCOMPARE(handler.CancelRecord(), 0);
    QVERIFY(!QFileInfo::exists(name + ".mp4"));
    QVERIFY(!QFileInfo::exists(name + ".aac"));
    // The sound file's writer went with it.
    QTest::ignoreMessage(QtWarningMsg, "WebcamHandler start_record_audio failed: AE_INVALID_CONTEXT -1");
    // QtTest also fails the test if the expected warning does not appear, so both the message and
    // the return value are checked.
    QCOMPARE(handler.start_record_audio(), -1);
}

void TestWebcamHandler::rerecord_takes_new_effects_only()
{
    WebcamHandler handler;
    const QString name = m_dir.filePath("again");
    Options o = cameraOptions(name, "mp4", 320, 240);
    QCOMPARE(handler.InitRecord(o), 0);
    QCOMPARE(handler.StartRecord(), 0);
    QTest::qWait(500);
    std::atomic<int> frames{0};
    std::atomic<bool> roundMask{false};
    connect(&handler, &WebcamHandler::SignalYUVData, &handler,
            [&](const uint8_t*, const uint8_t* mask, int, int w, int h, int) {
                // A round mask is clear in the corner and opaque in the middle. At 320 by 240 the
                // middle is entry 120 * 320 + 160 = 38560.
                if (mask && mask[0] == 0 && mask[(h / 2) * w + w / 2] == 255)
                    roundMask = true;
                ++frames;
            },
            Qt::DirectConnection);
    // Neither size, name, suffix nor camera is given. ReRecord has to take them from the options
    // of the running recording, which the size and the announced path below confirm.
    Options effects;
    effects["shape_code"] = 1;
    effects["flip_code"] = 1;
    effects["recognize_code"] = 0;
    effects["background_path"] = QString();
    QCOMPARE(handler.ReRecord(effects), 0);
    QCOMPARE(handler.GetWebcamSize(), QSize(320, 240)); // the other keys kept
    QTRY_VERIFY_WITH_TIMEOUT(roundMask.load(), 30000);
    // Set up after ReRecord, so the first entry is expected to be the path of the second take.
    QSignalSpy done(&handler, &WebcamHandler::SignalOperateFinished);
    QCOMPARE(handler.StopRecord(0, QString(), false), 0);
    QVERIFY(!done.isEmpty() || done.wait(120000));
    QCOMPARE(done.first().first().toString(), name + ".mp4");
}

// The moc include below is needed because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestWebcamHandler)
#include "tst_webcamhandler.moc"
