// A logout, a shut-down, kill, Ctrl+C or a closed terminal during a
// recording: the recorder started from its tree records the screen with a
// tone in the system sound, gets the signal, and ends as a stop would, the
// file in the output folder, then quits by itself.
#include "AcceptanceSupport.h"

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

private:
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
    QVERIFY(run.isValid());
    QVERIFY(run.start());
    PxTest::TonePlayer player;
    QVERIFY(player.play("system_sound", m_tone));
    key(kStartStop);
    QTRY_VERIFY_WITH_TIMEOUT(toolbarOf(windowsOf(run.pid())).isValid(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!filesBelow(run.cacheFolder()).isEmpty(), 10000);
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

QTEST_MAIN(tst_AcceptanceSignals)
#include "tst_acceptance_signals.moc"
