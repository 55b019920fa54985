// A whole recording through the program, as a user makes it: the recorder
// started from its tree, the start hot key, the countdown, a few seconds of
// the screen with a tone in the system sound, the hot key again; then the
// one new file in the output folder, read back with ffprobe.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "PxTestAudio.h"
#include "PxTestEnv.h"

namespace {
// The default hot keys (Meta is the Super key here).
const char kStartStop[] = "super+ctrl+z";
const char kPause[] = "super+ctrl+space";
// The countdown runs about 3.1 s; the start then waits for the capture.
constexpr int kCountdownMs = 4000;

QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

double tonePeakDb(const QString& path, double frequency)
{
    const QString filter =
        QStringLiteral("bandpass=f=%1:width_type=q:w=8,astats=measure_perchannel=none").arg(frequency);
    const PxTest::ProgramResult r = PxTest::runProgram(
        QStringLiteral("ffmpeg"), {"-nostdin", "-hide_banner", "-i", path, "-vn", "-af", filter, "-f", "null", "-"});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Peak level dB: (-?[0-9.]+|-inf)")).match(QString::fromUtf8(r.err));
    return m.hasMatch() && m.captured(1) != QLatin1String("-inf") ? m.captured(1).toDouble() : -200.0;
}

double streamDuration(const QJsonObject& probe, const QString& type)
{
    for (const QJsonValue& s : probe.value("streams").toArray()) {
        const QJsonObject stream = s.toObject();
        if (stream.value("codec_type").toString() == type)
            return stream.value("duration").toString().toDouble();
    }
    return -1;
}

void key(const char* combination)
{
    PxTest::runProgram(QStringLiteral("xdotool"), {"key", "--clearmodifiers", QLatin1String(combination)});
}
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

private:
    QString outputFolder() const { return m_home->path() + "/Videos/Vorn Screen Recorder/Recording"; }
    QString cacheFolder() const { return m_home->path() + "/.local/share/VornCapture/VornCapture/temp"; }
    bool startRecorder();

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QProcess> m_recorder;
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
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    QVERIFY(startRecorder());
}

void tst_Acceptance::cleanup()
{
    if (m_recorder && m_recorder->state() != QProcess::NotRunning) {
        m_recorder->terminate();
        if (!m_recorder->waitForFinished(5000))
            m_recorder->kill();
        m_recorder->waitForFinished(5000);
    }
    m_recorder.reset();
}

bool tst_Acceptance::startRecorder()
{
    // A user of its own: a fresh home, settings and runtime folder.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = m_home->path();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/.config");
    env.insert("XDG_DATA_HOME", home + "/.local/share");
    env.insert("XDG_CACHE_HOME", home + "/.cache");
    env.insert("XDG_RUNTIME_DIR", home);
    QDir().mkpath(home + "/Videos");
    // The first-run guide has been seen.
    QDir().mkpath(home + "/.local/share/VornCapture/VornCapture/record");
    QFile game(home + "/.local/share/VornCapture/VornCapture/record/game.ini");
    if (game.open(QIODevice::WriteOnly))
        game.write("[General]\nShowGuid=true\n");
    game.close();
    m_recorder = std::make_unique<QProcess>();
    m_recorder->setProcessEnvironment(env);
    m_recorder->setProcessChannelMode(QProcess::ForwardedChannels);
    m_recorder->start(PxTest::treeDir() + "/bin/recorder", QStringList());
    if (!m_recorder->waitForStarted())
        return false;
    // The main view is up and its hot keys are registered (1.5 s after).
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 30000) {
        const PxTest::ProgramResult r = PxTest::runProgram(
            "xdotool", {"search", "--onlyvisible", "--pid", QString::number(m_recorder->processId())}, 5000);
        if (!r.out.trimmed().isEmpty()) {
            QTest::qWait(2500);
            return true;
        }
        QTest::qWait(200);
    }
    return false;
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

QTEST_GUILESS_MAIN(tst_Acceptance)

#include "tst_acceptance.moc"
