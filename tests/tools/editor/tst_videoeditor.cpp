// The trim export job: its command line and progress against the stand-in
// ffmpeg (in a relocated copy of this test), and real exports by the ffmpeg
// program.
#include "EditorTestClips.h"
#include "PxChildProcess.h"
#include "PxFakeFFmpeg.h"
#include "PxTestDisk.h"
#include "PxTestEnv.h"
#include "job/VideoEditor.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Runs beside the stand-in, which logs its arguments.
class FakeVideoEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void arguments_data();
    void arguments();
    void progress_against_the_range();

private:
    QTemporaryDir m_dir;
    QString m_log;
};

void FakeVideoEditor::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_log = m_dir.filePath("calls.log");
    qputenv("FAKE_FFMPEG_LOG", QFile::encodeName(m_log));
}

void FakeVideoEditor::arguments_data()
{
    QTest::addColumn<QVariantList>("rects");
    QTest::addColumn<QStringList>("filter");
    QTest::newRow("no area") << QVariantList() << QStringList();
    QTest::newRow("one area") << QVariantList{QRect(10, 20, 100, 50)}
                              << QStringList{"-vf", "delogo=x=11:y=21:w=97:h=47:show=0"};
    QTest::newRow("two areas") << QVariantList{QRect(10, 20, 100, 50), QRect(0, 0, 4, 4)}
                               << QStringList{"-vf", "delogo=x=11:y=21:w=97:h=47:show=0,delogo=x=1:y=1:w=1:h=1:show=0"};
    QTest::newRow("a 2 px area is left out") << QVariantList{QRect(5, 5, 2, 50), QRect(10, 20, 100, 50)}
                                             << QStringList{"-vf", "delogo=x=11:y=21:w=97:h=47:show=0"};
    QTest::newRow("only unusable areas") << QVariantList{QRect(5, 5, 2, 50), QRect(5, 5, 50, 1)} << QStringList();
}

void FakeVideoEditor::arguments()
{
    QFETCH(QVariantList, rects);
    QFETCH(QStringList, filter);
    QFile::remove(m_log);
    qputenv("FAKE_FFMPEG_MODE", "ok");
    const QString in = m_dir.filePath("in put.mp4");
    QFile f(in);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    VideoEditor job;
    QSignalSpy finished(&job, SIGNAL(SignalEditFinished(bool, bool)));
    // A relative output is made absolute, so a name starting with "-" is never an option.
    const QString before = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    QVERIFY(job.StartEdit(in, "-b.mp4", {{"start_time", "00:00:02"}, {"end_time", "00:00:05"}, {"mark_rects", rects}}));
    QDir::setCurrent(before);
    QCOMPARE(job.LengthMs(), qint64(3000));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QStringList expected{"-y", "-nostdin", "-loglevel", "level+info", "-protocol_whitelist", "file",
                         "-i", in, "-ss", "00:00:02", "-to", "00:00:05"};
    expected << filter;
    const QList<QStringList> calls = PxTest::fakeFFmpegCalls(m_log);
    QCOMPARE(calls.size(), 1);
    QStringList arguments = calls.first();
    // The program writes a work file beside the output, of its suffix, which
    // then takes the output's name.
    const QString work = arguments.takeLast();
    QCOMPARE(arguments, expected);
    QCOMPARE(QFileInfo(work).absolutePath(), m_dir.path());
    QVERIFY2(QFileInfo(work).fileName().startsWith(".") && work.endsWith(".mp4"), qPrintable(work));
    QVERIFY(!QFile::exists(work));
    QVERIFY(QFile::exists(m_dir.filePath("-b.mp4")));
}

// The stand-in reports 50 s and 100 s: against a range of 200 s that is 25
// and 50 percent, not the input's own length.
void FakeVideoEditor::progress_against_the_range()
{
    qputenv("FAKE_FFMPEG_MODE", "ok");
    VideoEditor job;
    QSignalSpy finished(&job, SIGNAL(SignalEditFinished(bool, bool)));
    QSignalSpy progress(&job, SIGNAL(SignalEditProgress(int)));
    QVERIFY(job.StartEdit(m_dir.filePath("in put.mp4"), m_dir.filePath("p.mp4"),
                          {{"start_time", "00:00:00"}, {"end_time", "00:03:20"}}));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QCOMPARE(finished.first().at(0).toBool(), true);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.first().at(0).toInt(), 25);
    QCOMPARE(progress.last().at(0).toInt(), 50);
}

class TestVideoEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void trims_and_blanks_out_an_area();
    void cancel_reports_the_end_with_delete();
    void held_export_writes_nothing_until_it_goes_on();
    void failing_program_reports_failure();
    void stop_without_a_run_does_nothing();
    void untagged_outputs_take_the_matrix_players_read();
    void against_the_stand_in();

private:
    QTemporaryDir m_dir;
    QString m_clip;
};

void TestVideoEditor::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_clip = m_dir.filePath("clip.mp4");
    QVERIFY(EditorTest::makeClip(m_clip, 320, 240, 8.0, true));
}

void TestVideoEditor::trims_and_blanks_out_an_area()
{
    // A red box on grey: blanked out, the area takes the grey of its border.
    const QString boxed = m_dir.filePath("boxed.mp4");
    QVERIFY(EditorTest::ffmpeg({"-f", "lavfi", "-i",
                                "color=c=gray:size=320x240:rate=25,drawbox=x=70:y=50:w=60:h=30:color=red:t=fill",
                                "-t", "8", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", boxed}));
    const QString out = m_dir.filePath("trimmed.mp4");
    VideoEditor job;
    QSignalSpy finished(&job, SIGNAL(SignalEditFinished(bool, bool)));
    QSignalSpy progress(&job, SIGNAL(SignalEditProgress(int)));
    const QRect area(40, 30, 120, 60);
    QMap<QString, QVariant> options{{"start_time", "00:00:02"}, {"end_time", "00:00:05"},
                                    {"mark_rects", QVariantList{area}}};
    QVERIFY(job.StartEdit(boxed, out, options));
    QCOMPARE(job.LengthMs(), qint64(3000));
    QVERIFY(!job.IsEditFinished());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QCOMPARE(finished.first().at(0).toBool(), true);
    QCOMPARE(finished.first().at(1).toBool(), false);
    QVERIFY(job.IsEditFinished());
    QVERIFY(!progress.isEmpty());

    const QJsonObject probe = PxTest::probe(out);
    QVERIFY(qAbs(PxTest::probeDuration(probe) - 3.0) < 0.3);

    // Inside the blanked area the box is gone: the pixels are nearly
    // uniform, where the same area of the input is not.
    const QString frameOut = m_dir.filePath("trimmed.png");
    const QString frameIn = m_dir.filePath("input.png");
    QVERIFY(EditorTest::ffmpeg({"-ss", "1", "-i", out, "-frames:v", "1", frameOut}));
    QVERIFY(EditorTest::ffmpeg({"-ss", "3", "-i", boxed, "-frames:v", "1", frameIn}));
    auto spread = [&](const QString& path) {
        const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
        const QRect inner = area.adjusted(6, 6, -6, -6);
        int lo = 255, hi = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x) {
                const int g = qGray(image.pixel(x, y));
                lo = qMin(lo, g);
                hi = qMax(hi, g);
            }
        return hi - lo;
    };
    const int blanked = spread(frameOut);
    const int original = spread(frameIn);
    QVERIFY2(original > 30, qPrintable(QString::number(original)));
    QVERIFY2(blanked < 12, qPrintable(QString("blanked %1, original %2").arg(blanked).arg(original)));
}

void TestVideoEditor::cancel_reports_the_end_with_delete()
{
    // A large slow export: a 1080p re-encode of a long input.
    const QString big = m_dir.filePath("big.mkv");
    QVERIFY(EditorTest::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30", "-t", "20", "-c:v", "ffv1",
                                big}));
    // Over an older file of the name, which the stop leaves as it was.
    const QString out = m_dir.filePath("cancelled.mp4");
    QFile older(out);
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();
    VideoEditor job;
    QSignalSpy finished(&job, SIGNAL(SignalEditFinished(bool, bool)));
    QVERIFY(job.StartEdit(big, out, {{"start_time", "00:00:00"}, {"end_time", "00:00:20"}}));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(PxTest::workFileBeside(out)).size() > 0, 30000);
    QCOMPARE(QFileInfo(out).size(), qint64(5));
    // The stop is traced once.
    QTest::ignoreMessage(QtDebugMsg, "Compress Stoped.");
    job.StopEdit();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QCOMPARE(finished.first().at(0).toBool(), false);
    QCOMPARE(finished.first().at(1).toBool(), true);
    QVERIFY(job.IsEditFinished());
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("older"));
    QCOMPARE(PxTest::workFileBeside(out), QString());
}

// While the user is asked whether to stop, the program is held: it writes
// nothing until it goes on, and a held program still takes a stop.
void TestVideoEditor::held_export_writes_nothing_until_it_goes_on()
{
    const QString big = m_dir.filePath("big.mkv");
    if (!QFile::exists(big))
        QVERIFY(EditorTest::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30", "-t", "20", "-c:v",
                                    "ffv1", big}));
    const QString out = m_dir.filePath("held.mp4");
    VideoEditor job;
    QSignalSpy finished(&job, SIGNAL(SignalEditFinished(bool, bool)));
    QVERIFY(!job.HoldJob());
    QVERIFY(job.StartEdit(big, out, {{"start_time", "00:00:00"}, {"end_time", "00:00:20"},
                                     {"mark_rects", QVariantList{QRect(100, 100, 400, 200)}}}));
    const QString work = PxTest::workFileBeside(out);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(work).size() > 0, 30000);
    QVERIFY(job.HoldJob());
    QVERIFY(job.IsJobHeld());
    QVERIFY(!job.HoldJob());
    QTRY_COMPARE_WITH_TIMEOUT(PxTest::childProcessState("ffmpeg"), 'T', 10000);
    // Stopped: what it wrote stays as it is while it is held.
    const qint64 size = QFileInfo(work).size();
    QTest::qWait(1500);
    QCOMPARE(QFileInfo(work).size(), size);
    QVERIFY(finished.isEmpty());

    job.ContinueJob();
    QVERIFY(!job.IsJobHeld());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(work).size() > size, 30000);

    // Held again, then stopped: the stop reaches it.
    QVERIFY(job.HoldJob());
    QTRY_COMPARE_WITH_TIMEOUT(PxTest::childProcessState("ffmpeg"), 'T', 10000);
    job.StopEdit();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QCOMPARE(finished.first().at(1).toBool(), true);
    QVERIFY(!job.IsJobHeld());
    QVERIFY(!QFile::exists(work));
    QVERIFY(!QFile::exists(out));
    QCOMPARE(PxTest::childProcessState("ffmpeg"), char(0));
}

void TestVideoEditor::failing_program_reports_failure()
{
    VideoEditor job;
    QSignalSpy finished(&job, SIGNAL(SignalEditFinished(bool, bool)));
    // The end is before the start: ffmpeg refuses the range.
    QVERIFY(job.StartEdit(m_clip, m_dir.filePath("refused.mp4"), {{"start_time", "00:00:02"}, {"end_time", "00:00:01"}}));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QCOMPARE(finished.first().at(0).toBool(), false);
    QCOMPARE(finished.first().at(1).toBool(), false);
    // A later start runs again.
    QVERIFY(job.StartEdit(m_clip, m_dir.filePath("again.mp4"), {{"start_time", "00:00:00"}, {"end_time", "00:00:01"}}));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 30000);
    QCOMPARE(finished.last().at(0).toBool(), true);
}

void TestVideoEditor::stop_without_a_run_does_nothing()
{
    VideoEditor job;
    QSignalSpy finished(&job, SIGNAL(SignalEditFinished(bool, bool)));
    static QStringList traced;
    traced.clear();
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { traced << text; });
    job.StopEdit();
    qInstallMessageHandler(before);
    QCOMPARE(traced, QStringList());
    QVERIFY(job.IsEditFinished());
    QTest::qWait(50);
    QCOMPARE(finished.count(), 0);
}

// An HD BT.601 video exported into a container whose encoder writes no
// colour tags gets BT.709's matrix after the blanking, as players read it
// there; one that carries tags keeps its own.
void TestVideoEditor::untagged_outputs_take_the_matrix_players_read()
{
    const QString hd = m_dir.filePath("hd601.mp4");
    QVERIFY(EditorTest::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25", "-t", "1", "-c:v", "libx264",
                                "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-colorspace", "smpte170m", hd}));
    const QVariantList area{QRect(10, 20, 100, 50)};
    const QStringList wmv =
        VideoEditor::EditArguments(hd, m_dir.filePath("out.wmv"), "00:00:00", "00:00:01", area);
    const int vf = wmv.indexOf("-vf");
    QVERIFY(vf > 0);
    QVERIFY2(wmv.at(vf + 1).startsWith("delogo=x=11:y=21:w=97:h=47:show=0,colorspace=space=bt709:ispace=smpte170m:"),
             qPrintable(wmv.at(vf + 1)));
    const QStringList mp4 =
        VideoEditor::EditArguments(hd, m_dir.filePath("out.mp4"), "00:00:00", "00:00:01", area);
    QCOMPARE(mp4.at(mp4.indexOf("-vf") + 1), QString("delogo=x=11:y=21:w=97:h=47:show=0"));
}

void TestVideoEditor::against_the_stand_in()
{
    const QByteArray failures = PxTest::failuresBesideFakeFFmpeg();
    QVERIFY2(failures.isEmpty(), failures.constData());
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return PxTest::execBesideOrInTree<FakeVideoEditor, TestVideoEditor>(argc, argv);
}
#include "tst_videoeditor.moc"
