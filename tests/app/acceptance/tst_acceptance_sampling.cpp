// The sound sources a recording takes at its start stay its own: the pages
// restart their sampling on timers (the first device listing after launch,
// the refresh after a stop), and a recording started just then keeps its
// sound to the end. Without the countdown, a recording starts right after
// launch and the next one right after a stop, as the hot key allows.
#include "AcceptanceSupport.h"
#include "PxTestDisk.h"

using namespace Acceptance;

class tst_AcceptanceSampling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordingsStartedWhileSamplingRestartsKeepTheirSound();

private:
    QTemporaryDir m_data;
    QString m_tone;
};

void tst_AcceptanceSampling::initTestCase()
{
    if (!PxTest::hasDisplay() || !PxTest::hasPulse())
        QSKIP("needs the test session's display and PulseAudio");
    m_tone = m_data.filePath("tone.wav");
    QVERIFY(PxTest::makeTone(m_tone, 440, 0.5, 60));
}

void tst_AcceptanceSampling::recordingsStartedWhileSamplingRestartsKeepTheirSound()
{
    RecorderRun run;
    QVERIFY(run.isValid());
    QVERIFY(run.writeDataFile("cache/setting/setting.ini", "[General]\nDisable_Countdown=true\n"));
    PxTest::TonePlayer player;
    QVERIFY(player.play("system_sound", m_tone));
    QVERIFY(run.start());
    const QString videos = run.outputFolder() + "/video";
    key(kStartStop);
    QTRY_VERIFY_WITH_TIMEOUT(toolbarOf(windowsOf(run.pid())).isValid(), 15000);
    // Past the first listing's restarts (3.5 s after launch).
    QTest::qWait(4500);
    // The stop, and at once the next recording: the refresh after the stop
    // (within 1 s) falls into it.
    key(kStartStop);
    QTRY_VERIFY_WITH_TIMEOUT(!toolbarOf(windowsOf(run.pid())).isValid(), 5000);
    key(kStartStop);
    QTRY_COMPARE_WITH_TIMEOUT(filesBelow(videos).size(), 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(toolbarOf(windowsOf(run.pid())).isValid(), 15000);
    QTest::qWait(4500);
    key(kStartStop);
    QTRY_COMPARE_WITH_TIMEOUT(filesBelow(videos).size(), 2, 30000);
    for (const QString& file : filesBelow(videos)) {
        const double length = PxTest::probeDuration(PxTest::probe(file));
        QVERIFY2(length > 3.5, qPrintable(QString("%1: %2 s").arg(file).arg(length)));
        const double peak = PxTest::peakDb(file, 440, length - 1.5);
        QVERIFY2(peak > -30.0, qPrintable(QString("%1: the tone ends before the recording (%2 dB)").arg(file).arg(peak)));
    }
}

QTEST_GUILESS_MAIN(tst_AcceptanceSampling)
#include "tst_acceptance_sampling.moc"
