// A whole recording through the program, as a user makes it: the recorder
// started from its tree, the start hot key, the countdown, a few seconds of
// the screen with a tone in the system sound, the hot key again; then the
// one new file in the output folder, read back with ffprobe. Then a
// recording discarded from its toolbar, and a quit while a stopped
// recording is still being converted.
#include "AcceptanceSupport.h"
#include "PxChildProcess.h"

using namespace Acceptance;

namespace {
// Its exit button is the last of the row: its centre this far from the
// toolbar's right edge.
constexpr int kExitButtonFromRight = 20;
// The question's Yes button, its centre from the box's bottom right.
const QPoint kYesFromBottomRight(68, 41);
// The main view's close button, its centre from the view's top left.
const QPoint kCloseFromTopLeft(18, 13);
// The conversion the quit has to wait for is made this long by a stand-in
// ffmpeg: longer than a quit would otherwise take, within the engine's
// bound.
constexpr int kSlowConversionSeconds = 4;
}

class tst_Acceptance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void recordTheScreen_data();
    void recordTheScreen();
    void discardFromTheToolbar();
    void quitWhileARecordingIsConverted();

private:
    QString outputFolder() const { return m_run->outputFolder(); }
    QString cacheFolder() const { return m_run->cacheFolder(); }
    bool startRecorder();
    // Records through the hot key for about seconds, countdown apart.
    void recordFor(int seconds);

    std::unique_ptr<RecorderRun> m_run;
    QProcess* m_recorder = nullptr;
    QString m_tone;
    QTemporaryDir m_data;
};

void tst_Acceptance::initTestCase()
{
    if (!PxTest::hasDisplay() || !PxTest::hasPulse())
        QSKIP("needs the test session's display and PulseAudio");
    m_tone = m_data.filePath("tone.wav");
    QVERIFY(PxTest::makeTone(m_tone, 440, 0.5, 30));
}

void tst_Acceptance::init()
{
    m_run = std::make_unique<RecorderRun>();
    QVERIFY(m_run->isValid());
    // What a conversion of a run that crashed left unfinished in the cache
    // goes when the program starts.
    const QString unfinished = "temp/video/.unfinished-" + QString::number(PxTest::endedProcessId()) + "-a1.mp4";
    QVERIFY(m_run->writeDataFile(unfinished, "cut off"));
    QVERIFY(startRecorder());
    m_recorder = m_run->process();
    QVERIFY(!QFileInfo::exists(m_run->dataFolder() + "/" + unfinished));
}

void tst_Acceptance::cleanup()
{
    m_run.reset();
    m_recorder = nullptr;
}

bool tst_Acceptance::startRecorder()
{
    if (QLatin1String(QTest::currentTestFunction()) == QLatin1String("quitWhileARecordingIsConverted")) {
        // AVI is converted from the MP4 the engine writes, by the ffmpeg
        // program the recorder finds first on its path: a slow one here.
        // This version has been reviewed: no request for a review at quit.
        if (!m_run->writeDataFile("cache/setting/setting.ini",
                                  "[General]\nExit_program=true\n\n[Video]\nOutput_Format=AVI\n")
            || !m_run->writeDataFile("cache/review/version.data", "9999"))
            return false;
        const QString bin = m_run->home() + "/slowbin";
        QDir().mkpath(bin);
        QFile slow(bin + "/ffmpeg");
        if (!slow.open(QIODevice::WriteOnly))
            return false;
        const QString real = QStandardPaths::findExecutable("ffmpeg");
        slow.write(QStringLiteral("#!/bin/sh\nsleep %1\nexec \"%2\" \"$@\"\n")
                       .arg(kSlowConversionSeconds)
                       .arg(real)
                       .toUtf8());
        slow.close();
        slow.setPermissions(slow.permissions() | QFileDevice::ExeOwner);
        m_run->prependPath(bin);
    }
    return m_run->start();
}

void tst_Acceptance::recordTheScreen_data()
{
    QTest::addColumn<bool>("pause");
    QTest::newRow("plain") << false;
    QTest::newRow("pause and resume") << true;
}

void tst_Acceptance::recordTheScreen()
{
    QFETCH(bool, pause);
    PxTest::TonePlayer player;
    QVERIFY(player.play("system_sound", m_tone));
    QElapsedTimer clock;
    key(kStartStop);
    QTest::qWait(kCountdownMs);
    clock.start();
    QTest::qWait(2500);
    if (pause) {
        key(kPause);
        QTest::qWait(2000);
        key(kPause);
    }
    QTest::qWait(2500);
    key(kStartStop);
    const double recorded = clock.elapsed() / 1000.0 - (pause ? 2.0 : 0.0);

    QStringList files;
    QTRY_VERIFY_WITH_TIMEOUT(!(files = filesBelow(outputFolder() + "/video")).isEmpty(), 30000);
    QTest::qWait(500);
    files = filesBelow(outputFolder() + "/video");
    QCOMPARE(files.size(), 1);
    const QJsonObject probe = PxTest::probe(files.first());
    QCOMPARE(PxTest::probeCodecs(probe), (QStringList{"h264", "aac"}));
    const double video = streamDuration(probe, "video");
    const double audio = streamDuration(probe, "audio");
    QVERIFY2(video > recorded - 1.5 && video < recorded + 1.0, qPrintable(QString("%1 of %2").arg(video).arg(recorded)));
    QVERIFY2(audio > recorded - 2.0 && audio < recorded + 1.0, qPrintable(QString("%1 of %2").arg(audio).arg(recorded)));
    QVERIFY2(tonePeakDb(files.first(), 440) > -30.0, "the tone is not in the recording");
    QTRY_COMPARE_WITH_TIMEOUT(filesBelow(cacheFolder()), QStringList(), 10000);
}

void tst_Acceptance::recordFor(int seconds)
{
    key(kStartStop);
    QTest::qWait(kCountdownMs + seconds * 1000);
}

void tst_Acceptance::discardFromTheToolbar()
{
    PxTest::TonePlayer player;
    QVERIFY(player.play("system_sound", m_tone));
    const qint64 pid = m_recorder->processId();
    key(kStartStop);
    QRect toolbar;
    QTRY_VERIFY_WITH_TIMEOUT((toolbar = toolbarOf(windowsOf(pid))).isValid(), 15000);
    QTest::qWait(3000);
    QVERIFY2(!filesBelow(cacheFolder()).isEmpty(), "nothing is being recorded");

    // Exit, then Yes in the question that follows, as a user clicks them.
    const QMap<QString, QRect> before = windowsOf(pid);
    click(QPoint(toolbar.right() - kExitButtonFromRight, toolbar.center().y()));
    QRect question;
    const auto questionShown = [&] {
        const QMap<QString, QRect> now = windowsOf(pid);
        for (auto it = now.begin(); it != now.end(); ++it)
            if (!before.contains(it.key()) && it.value().width() > 200) {
                question = it.value();
                return true;
            }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(questionShown(), 10000);
    click(question.bottomRight() - kYesFromBottomRight);

    // The toolbar goes, the recorder stays, and nothing of the recording is
    // left anywhere.
    QTRY_VERIFY_WITH_TIMEOUT(!toolbarOf(windowsOf(pid)).isValid(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(filesBelow(cacheFolder()), QStringList(), 10000);
    QTest::qWait(3000);
    QCOMPARE(filesBelow(outputFolder() + "/video"), QStringList());
    QCOMPARE(filesBelow(cacheFolder()), QStringList());
    QCOMPARE(m_recorder->state(), QProcess::Running);
}

void tst_Acceptance::quitWhileARecordingIsConverted()
{
    PxTest::TonePlayer player;
    QVERIFY(player.play("system_sound", m_tone));
    const qint64 pid = m_recorder->processId();
    recordFor(3);
    key(kStartStop);
    // The stop brings the main view back: it is the one large window.
    QRect view;
    const auto viewShown = [&] {
        for (const QRect& r : windowsOf(pid))
            if (r.width() >= 600 && r.width() < 1900 && r.height() >= 200)
                view = r;
        return view.isValid();
    };
    QTRY_VERIFY_WITH_TIMEOUT(viewShown(), 15000);
    QVERIFY2(filesBelow(outputFolder() + "/video").isEmpty(),
             qPrintable("the conversion was not slowed down: " + filesBelow(outputFolder()).join(' ')));

    // Closing the main view quits the program (the setting says so).
    click(view.topLeft() + kCloseFromTopLeft);
    const PxTest::ProgramResult notice = PxTest::runProgram(
        "xdotool", {"search", "--sync", "--onlyvisible", "--name", "Finishing the recording"}, 10000);
    QVERIFY2(!notice.out.trimmed().isEmpty(), "no notice that a recording is being finished");
    QVERIFY(m_recorder->waitForFinished(30000));
    QCOMPARE(m_recorder->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_recorder->exitCode(), 0);

    const QStringList files = filesBelow(outputFolder() + "/video");
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.first().endsWith(".avi"), qPrintable(files.first()));
    const QJsonObject probe = PxTest::probe(files.first());
    QCOMPARE(PxTest::probeCodecs(probe), (QStringList{"mpeg4", "aac"}));
    QVERIFY(streamDuration(probe, "video") > 1.5);
    QCOMPARE(filesBelow(cacheFolder()), QStringList());
}

QTEST_GUILESS_MAIN(tst_Acceptance)

#include "tst_acceptance.moc"
