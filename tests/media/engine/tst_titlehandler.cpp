// The window handler: the overlay's size, the camera file's name, and a
// window of this test recorded with the test camera laid over a corner.
#include "engine/TitleHandler.h"

#include "PxTestEnv.h"

#include "capture_input/capture_input.h"

#include <QColor>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QRasterWindow>
#include <QtTest>

namespace {

// A plain window of this process to record, filled with one colour; its
// title ends in the process id, so no other window answers to it.
class PlainWindow : public QRasterWindow
{
public:
    PlainWindow(const QString& name, const QSize& size)
    {
        setTitle(QStringLiteral("%1 %2").arg(name).arg(QCoreApplication::applicationPid()));
        resize(size);
    }

protected:
    // The temporary painter ends with the statement, which finishes the painting. The pixel checks
    // compare against this same colour, so both have to change together.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), QColor(32, 128, 192)); }
};

// The options of a window recording with the test camera over its
// bottom-right corner.
QMap<QString, QVariant> windowOptions(const QString& title, const QSize& size, const QString& name,
                                      const QString& suffix)
{
    QMap<QString, QVariant> o;
    o["window_title"] = title;
    o["rec_rect"] = QRect(QPoint(), size);
    o["frame_rate"] = 15;
    o["v_bit_rate"] = 1000000;
    o["qb"] = 60;
    o["sample_rate"] = 44100;
    o["a_bit_rate"] = 128000;
    o["input_name"] = QString::fromLatin1(am::capture_input::kTestCameraName);
    o["location_webcam"] = 3;
    // The name carries no suffix: the tests derive the final, camera and merged file names from
    // it.
    o["output_name"] = name;
    o["output_suffix"] = suffix;
    return o;
}

// Records a shown window of this title for two seconds; the file the
// handler finished with, or empty.
QString recordTwoSeconds(const QMap<QString, QVariant>& options)
{
    TitleHandler handler;
    QSignalSpy duration(&handler, &TitleHandler::SignalVideoRecordDuration);
    QSignalSpy done(&handler, &TitleHandler::SignalOperateFinished);
    if (handler.InitRecord(options) != 0 || handler.StartRecord() != 0)
        return QString();
    QElapsedTimer waited;
    waited.start();
    // Waits for two seconds of reported recording rather than of clock time, since the start may
    // take a while. qWait runs the event loop, so queued duration signals get through. After 60
    // seconds it stops the recording anyway.
    while ((duration.isEmpty() || duration.last().first().toInt() < 2) && waited.elapsed() < 60000)
        QTest::qWait(50);
    if (handler.StopRecord(0, QString(), false) != 0)
        return QString();
    done.wait(120000);
    // Read from the spy and not from wait's result, so an announcement made during the stop counts
    // too.
    return done.isEmpty() ? QString() : done.first().first().toString();
}

} // namespace

// The tests share one folder that is not emptied between them, so each recording needs a name of
// its own. Qt Test runs the slots in the order declared, and nothing_to_record expects a folder
// without files, so it has to stay ahead of the tests that record.
class TestTitleHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void overlay_size_data();
    void overlay_size();
    void camera_file_name_data();
    void camera_file_name();
    void nothing_to_record();
    void records_a_window_with_the_camera_over_it();
    void a_cancelled_camera_part_leaves_the_window_alone();
    void a_merge_that_fails_keeps_both_inputs_data();
    void a_merge_that_fails_keeps_both_inputs();

private:
    QTemporaryDir m_dir;
};

void TestTitleHandler::overlay_size_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("camera");
    QTest::addColumn<QSize>("overlay");
    QTest::newRow("1280x720 camera over full HD") << QSize(1920, 1080) << QSize(640, 360) << QSize(640, 360);
    // A third of this window is 960x600, more than the camera delivers, so the camera's own size
    // stays.
    QTest::newRow("never enlarged") << QSize(2880, 1800) << QSize(640, 360) << QSize(640, 360);
    QTest::newRow("shrunk into a third") << QSize(960, 540) << QSize(640, 360) << QSize(320, 180);
    // A third is 300x300. The width limits the camera to 300, and 360 * 300 / 640 = 168.75 gives a
    // height of 168.
    QTest::newRow("aspect kept") << QSize(900, 900) << QSize(640, 360) << QSize(300, 168);
}

void TestTitleHandler::overlay_size()
{
    QFETCH(QSize, window);
    QFETCH(QSize, camera);
    QFETCH(QSize, overlay);
    QCOMPARE(TitleHandler::overlaySize(window, camera), overlay);
}

void TestTitleHandler::camera_file_name_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("camera");
    QTest::newRow("no suffix") << "/tmp/x_video" << "/tmp/x_video.mkv";
    QTest::newRow("suffix replaced") << "/tmp/x_video.mp4" << "/tmp/x_video.mkv";
    // The last dot belongs to .cache and not to the file name. Cutting there would give
    // /home/u/.mkv.
    QTest::newRow("dot only in a folder") << "/home/u/.cache/video/x_video" << "/home/u/.cache/video/x_video.mkv";
}

void TestTitleHandler::camera_file_name()
{
    QFETCH(QString, path);
    QFETCH(QString, camera);
    QCOMPARE(changesuffix(path), camera);
}

void TestTitleHandler::nothing_to_record()
{
    TitleHandler handler;
    QSignalSpy done(&handler, &TitleHandler::SignalOperateFinished);
    QCOMPARE(handler.ReRecord(), 0);
    // Each failure is logged where it leaves the handler, by its code's name.
    QTest::ignoreMessage(QtWarningMsg, "TitleHandler StartRecord failed: AE_INVALID_CONTEXT -1");
    // No InitRecord came before, so there is nothing to start. The expected message is announced
    // ahead of the call, and the test fails if it does not appear.
    QCOMPARE(handler.StartRecord(), -1);
    QCOMPARE(handler.StopRecord(0, QString(), false), 0);
    QMap<QString, QVariant> o;
    o["window_title"] = QStringLiteral("no window has this title 5c1e");
    o["rec_rect"] = QRect(0, 0, 320, 240);
    o["frame_rate"] = 15;
    o["output_name"] = m_dir.filePath("none");
    o["output_suffix"] = QStringLiteral("mp4");
    // The pattern allows no minus sign, so unlike the start above this failure must carry a code
    // that is not negative.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^TitleHandler InitRecord failed: AE_[A-Z_]+ [0-9]+$"));
    QVERIFY(handler.InitRecord(o) != 0);
    QCOMPARE(handler.CancelRecord(), 0);
    // Gives a late announcement time to arrive before the spy is checked for none.
    QTest::qWait(200);
    QVERIFY(done.isEmpty());
    QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

void TestTitleHandler::records_a_window_with_the_camera_over_it()
{
    if (!PxTest::hasDisplay())
        QSKIP("no X display");
    PlainWindow window("Window recording test", QSize(480, 360));
    const QString title = window.title();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300);

    // With mkv as the output suffix, changesuffix(name) would give window_video.mkv, the very name
    // of the result. That is why the camera file is looked for under _camera.mkv below.
    const QString name = m_dir.filePath("window_video");
    const QString result = recordTwoSeconds(windowOptions(title, QSize(480, 360), name, "mkv"));
    QCOMPARE(result, name + ".mkv");

    const QJsonObject probe = PxTest::probe(result);
    QCOMPARE(PxTest::probeCodecs(probe), QStringList{"h264"});
    const QJsonObject video = probe.value("streams").toArray().first().toObject();
    QCOMPARE(video.value("width").toInt(), 480);
    QCOMPARE(video.value("height").toInt(), 360);
    // The merge replaced both inputs (the camera file kept clear of the
    // final name, which has its suffix).
    QVERIFY(!QFileInfo::exists(name + ".mp4"));
    QVERIFY(!QFileInfo::exists(name + "_.mp4"));
    QVERIFY(!QFileInfo::exists(name + "_camera.mkv"));

    // The camera sits in the bottom-right corner, the window's colour
    // everywhere else.
    const PxTest::ProgramResult frame = PxTest::runProgram(
        "ffmpeg", {"-nostdin", "-v", "error", "-i", result, "-vf", "select=gte(n\\,5)", "-frames:v", "1", "-f",
                   "rawvideo", "-pix_fmt", "rgb24", "-"});
    QVERIFY(frame.finished && frame.exitCode == 0);
    // 480 * 360 * 3 = 518400 bytes. The exact size keeps pixel() in range without a check of its
    // own: the last pixel, (479, 359), ends at byte 518399.
    QCOMPARE(frame.out.size(), 480 * 360 * 3);
    auto pixel = [&](int x, int y) {
        const int at = (y * 480 + x) * 3;
        // char may be signed, and a negative value is no valid colour component, hence the casts.
        return QColor(uint8_t(frame.out[at]), uint8_t(frame.out[at + 1]), uint8_t(frame.out[at + 2]));
    };
    auto near = [](const QColor& a, const QColor& b) {
        // Encoding and the conversion back to RGB shift colours a little, so each component may be
        // off by up to 23.
        return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
    };
    const QColor blue(32, 128, 192);
    QVERIFY2(near(pixel(60, 60), blue), qPrintable(pixel(60, 60).name()));
    QVERIFY2(near(pixel(420, 60), blue), qPrintable(pixel(420, 60).name()));
    // The grid takes 18 rows of 25 points, 450 in all, inside the bottom-right 160x120, a third of
    // the window each way. Over 100 must differ from the window's colour, which leaves room for
    // camera pixels that happen to resemble it.
    int cameraPixels = 0;
    for (int y = 250; y < 358; y += 6)
        for (int x = 330; x < 478; x += 6)
            if (!near(pixel(x, y), blue))
                ++cameraPixels;
    QVERIFY2(cameraPixels > 100, qPrintable(QString::number(cameraPixels)));
}

void TestTitleHandler::a_cancelled_camera_part_leaves_the_window_alone()
{
    if (!PxTest::hasDisplay())
        QSKIP("no X display");
    PlainWindow window("Window alone test", QSize(320, 240));
    const QString title = window.title();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString name = m_dir.filePath("window_alone");
    TitleHandler handler;
    QSignalSpy duration(&handler, &TitleHandler::SignalVideoRecordDuration);
    QSignalSpy done(&handler, &TitleHandler::SignalOperateFinished);
    QCOMPARE(handler.InitRecord(windowOptions(title, QSize(320, 240), name, "mp4")), 0);
    QCOMPARE(handler.StartRecord(), 0);
    // The final file is an mp4 here, so the camera file can take the plain name window_alone.mkv.
    const QString camera = changesuffix(name);
    QVERIFY(QFileInfo::exists(camera));
    QCOMPARE(handler.cancel_record_webcam(), 0);
    // Checked with no wait in between: the file has to be gone when the cancel returns.
    QVERIFY(!QFileInfo::exists(camera));
    QTest::ignoreMessage(QtWarningMsg, "TitleHandler start_record_webcam failed: AE_INVALID_CONTEXT -1");
    // The cancel also ended the camera's setup, so it cannot be started again within this
    // recording.
    QCOMPARE(handler.start_record_webcam(), -1);

    QTRY_VERIFY_WITH_TIMEOUT(!duration.isEmpty() && duration.last().first().toInt() >= 1, 60000);
    QCOMPARE(handler.StopRecord(0, QString(), false), 0);
    // QSignalSpy::wait only notices signals emitted after it is called, so an announcement that
    // came during the stop is looked for first.
    QVERIFY(!done.isEmpty() || done.wait(120000));
    QCOMPARE(done.first().first().toString(), name + ".mp4");
    const QJsonObject probe = PxTest::probe(name + ".mp4");
    QCOMPARE(PxTest::probeCodecs(probe), QStringList{"h264"});
    const QJsonObject video = probe.value("streams").toArray().first().toObject();
    QCOMPARE(video.value("width").toInt(), 320);
    QCOMPARE(video.value("height").toInt(), 240);
    QVERIFY(!QFileInfo::exists(name + "_.mp4"));
}

void TestTitleHandler::a_merge_that_fails_keeps_both_inputs_data()
{
    // The mode also goes into the folder and file names, which keeps the two rows apart in the
    // shared folder.
    QTest::addColumn<QString>("mode");
    QTest::newRow("merge exits with an error") << "fail";
    // Exits 0 but writes a tenth of a second: a merge cut off at its limit.
    QTest::newRow("merge stops short") << "short";
}

// The merge runs the ffmpeg program the search path finds first: a wrapper
// of this test that spoils only the merge and passes every other job on.
void TestTitleHandler::a_merge_that_fails_keeps_both_inputs()
{
    if (!PxTest::hasDisplay())
        QSKIP("no X display");
    QFETCH(QString, mode);
    // Looked up before PATH changes. Afterwards the search would find the wrapper, which would
    // then run itself without end.
    const QString realFfmpeg = QStandardPaths::findExecutable("ffmpeg");
    QVERIFY(!realFfmpeg.isEmpty());
    const QString bin = m_dir.filePath("bin_" + mode);
    QVERIFY(QDir().mkpath(bin));
    QFile wrapper(bin + "/ffmpeg");
    QVERIFY(wrapper.open(QIODevice::WriteOnly));
    // The loop leaves the last argument, the output file, in last. Only a command line containing
    // overlay= is taken for the merge. In short mode a 0.1 second test picture is written there
    // with exit code 0, so the exit code alone cannot reveal the failure.
    wrapper.write(QStringLiteral("#!/bin/sh\n"
                                 "for a in \"$@\"; do last=\"$a\"; done\n"
                                 "case \"$*\" in *overlay=*)\n"
                                 "  if [ \"%1\" = fail ]; then exit 1; fi\n"
                                 "  exec \"%2\" -nostdin -y -v error -f lavfi -i testsrc2=size=480x360:rate=15 -t 0.1 \"$last\";;\n"
                                 "esac\n"
                                 "exec \"%2\" \"$@\"\n")
                      .arg(mode, realFfmpeg)
                      .toUtf8());
    // Closing writes out the buffered script; Linux also refuses to execute a file that is still
    // open for writing.
    wrapper.close();
    QVERIFY(wrapper.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.toLocal8Bit() + ":" + oldPath);
    // Runs on every way out, including the early return of a failed check. The next row needs the
    // old PATH to find the real program.
    auto restore = qScopeGuard([&] { qputenv("PATH", oldPath); });

    PlainWindow window("Window merge test " + mode, QSize(320, 240));
    const QString title = window.title();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300);

    // The window recording stays whole under the final name, the camera
    // file beside it, and no merged file is left.
    const QString name = m_dir.filePath("merge_" + mode);
    const QString result = recordTwoSeconds(windowOptions(title, QSize(320, 240), name, "mp4"));
    QCOMPARE(result, name + ".mp4");
    // The probe gives the duration as text. A missing value becomes 0 and fails the check below,
    // as would the 0.1 second merge.
    const double seconds = PxTest::probe(result).value("format").toObject().value("duration").toString().toDouble();
    QVERIFY2(seconds >= 1.5, qPrintable(QString::number(seconds)));
    // The size is 0 for a missing file, so this covers existence as well.
    QVERIFY(QFileInfo(name + ".mkv").size() > 0);
    QVERIFY(!QFileInfo::exists(name + "_.mp4"));
}

// The windows need a GUI application object, which the guiless variant of this macro does not
// create.
QTEST_MAIN(TestTitleHandler)
#include "tst_titlehandler.moc"
