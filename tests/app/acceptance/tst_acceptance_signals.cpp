// A logout, a shut-down, kill, Ctrl+C or a closed terminal during a
// recording: the recorder started from its tree records the screen with a
// tone in the system sound, gets the signal, and ends as a stop would, the
// file in the output folder, then quits by itself. A recorder killed
// outright (SIGKILL, a crash) leaves what it recorded in its cache: the
// next start saves it into the output folder.
#include "AcceptanceSupport.h"

#include <QFileInfo>

#include <csignal>
#include <sys/types.h>

using namespace Acceptance;

class tst_AcceptanceSignals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aSignalEndsTheRecordingIntoTheOutputFolder_data();
    void aSignalEndsTheRecordingIntoTheOutputFolder();
    void aKilledRecordingIsSavedAtTheNextStart();

private:
    // Starts the program and a recording of the screen with the tone in the
    // system sound; returns once the recording's file is in the cache.
    void startRecording(RecorderRun& run, PxTest::TonePlayer& player);

    QTemporaryDir m_data;
    QString m_tone;
};

void tst_AcceptanceSignals::initTestCase()
{
    if (!PxTest::hasDisplay() || !PxTest::hasPulse())
        QSKIP("needs the test session's display and PulseAudio");
    m_tone = m_data.filePath("tone.wav");
    QVERIFY(PxTest::makeTone(m_tone, 440, 0.5, 30));
}

void tst_AcceptanceSignals::startRecording(RecorderRun& run, PxTest::TonePlayer& player)
{
    QVERIFY(run.isValid());
    QVERIFY(run.start());
    QVERIFY(player.play("system_sound", m_tone));
    key(kStartStop);
    QTRY_VERIFY_WITH_TIMEOUT(toolbarOf(windowsOf(run.pid())).isValid(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!filesBelow(run.cacheFolder() + "/video").isEmpty(), 10000);
}

void tst_AcceptanceSignals::aSignalEndsTheRecordingIntoTheOutputFolder_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void tst_AcceptanceSignals::aSignalEndsTheRecordingIntoTheOutputFolder()
{
    QFETCH(int, signalNumber);
    RecorderRun run;
    PxTest::TonePlayer player;
    startRecording(run, player);
    if (QTest::currentTestFailed())
        return;
    QTest::qWait(3000);

    QCOMPARE(::kill(pid_t(run.pid()), signalNumber), 0);
    QVERIFY(run.process()->waitForFinished(60000));
    QCOMPARE(run.process()->exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process()->exitCode(), 0);

    const QStringList files = filesBelow(run.outputFolder() + "/video");
    QCOMPARE(files.size(), 1);
    const QJsonObject probe = PxTest::probe(files.first());
    QCOMPARE(PxTest::probeCodecs(probe), (QStringList{"h264", "aac"}));
    const double video = streamDuration(probe, "video");
    QVERIFY2(video > 2.0, qPrintable(QString::number(video)));
    QVERIFY2(tonePeakDb(files.first(), 440) > -30.0, "the tone is not in the recording");
    QCOMPARE(filesBelow(run.cacheFolder()), QStringList());
}

void tst_AcceptanceSignals::aKilledRecordingIsSavedAtTheNextStart()
{
    RecorderRun run;
    PxTest::TonePlayer player;
    startRecording(run, player);
    if (QTest::currentTestFailed())
        return;
    QElapsedTimer recording;
    recording.start();

    // A second start during the recording hands over and ends: it takes
    // nothing out of the running one's cache.
    QProcess second;
    second.setProcessEnvironment(run.environment());
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(PxTest::treeDir() + "/bin/recorder", QStringList());
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitCode(), 0);
    const QStringList cached = filesBelow(run.cacheFolder() + "/video");
    QCOMPARE(cached.size(), 1);
    QVERIFY(filesBelow(run.outputFolder() + "/video").isEmpty());

    // One that does not see the first (another runtime folder, as a second
    // login's) runs, but leaves the live recording in the cache, however
    // long ago that run took the cache.
    QFile lock(run.dataFolder() + "/record-cache.lock");
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    lock.close();
    QTemporaryDir otherRuntime;
    QProcessEnvironment otherEnvironment = run.environment();
    otherEnvironment.insert("XDG_RUNTIME_DIR", otherRuntime.path());
    QProcess other;
    other.setProcessEnvironment(otherEnvironment);
    other.setProcessChannelMode(QProcess::ForwardedChannels);
    other.start(PxTest::treeDir() + "/bin/recorder", QStringList());
    QVERIFY(other.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!windowsOf(other.processId()).isEmpty(), 30000);
    QCOMPARE(filesBelow(run.cacheFolder() + "/video"), cached);
    QVERIFY(filesBelow(run.outputFolder() + "/video").isEmpty());
    other.terminate();
    if (!other.waitForFinished(10000))
        other.kill();
    other.waitForFinished(10000);

    // Killed 9 s into the recording: it loses at most about a second.
    QTest::qWait(int(qMax<qint64>(0, 9000 - recording.elapsed())));
    const qint64 killedAt = recording.elapsed();
    QCOMPARE(::kill(pid_t(run.pid()), SIGKILL), 0);
    QVERIFY(run.process()->waitForFinished(30000));
    QCOMPARE(run.process()->exitStatus(), QProcess::CrashExit);
    QCOMPARE(filesBelow(run.cacheFolder() + "/video"), cached);
    QVERIFY(filesBelow(run.outputFolder() + "/video").isEmpty());

    // The next start moves it into the output folder under its own name.
    QVERIFY(run.start());
    const QString saved = run.outputFolder() + "/video/" + QFileInfo(cached.first()).fileName();
    QTRY_COMPARE_WITH_TIMEOUT(filesBelow(run.outputFolder() + "/video"), QStringList { saved }, 15000);
    QCOMPARE(filesBelow(run.cacheFolder()), QStringList());
    const QJsonObject probe = PxTest::probe(saved);
    QVERIFY(PxTest::probeCodecs(probe).contains("h264"));
    const double video = streamDuration(probe, "video");
    QVERIFY2(video >= 8.0, qPrintable(QStringLiteral("%1 s kept of %2 s").arg(video).arg(killedAt / 1000.0)));
    // Decodes to its end.
    const PxTest::ProgramResult decoded =
        PxTest::runProgram("ffmpeg", {"-nostdin", "-v", "error", "-i", saved, "-f", "null", "-"}, 60000);
    QVERIFY2(decoded.finished && decoded.exitCode == 0, decoded.err.constData());
}

QTEST_MAIN(tst_AcceptanceSignals)
#include "tst_acceptance_signals.moc"
