// A whole recording through the program, as a user makes it: the recorder
// started from its tree, the start hot key, the countdown, a few seconds of
// the screen with a tone in the system sound, the hot key again; then the
// one new file in the output folder, read back with ffprobe. Then a
// recording discarded from its toolbar, and a quit while a stopped
// recording is still being converted.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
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
// The recording toolbar is a single row of 24-pixel buttons.
constexpr int kToolbarMinHeight = 30;
constexpr int kToolbarMaxHeight = 80;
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

// The visible windows of a process with their places on the screen.
QMap<QString, QRect> windowsOf(qint64 pid)
{
    QMap<QString, QRect> windows;
    const PxTest::ProgramResult found =
        PxTest::runProgram("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)}, 5000);
    for (const QString& id : QString::fromUtf8(found.out).split('\n', Qt::SkipEmptyParts)) {
        const PxTest::ProgramResult g = PxTest::runProgram("xdotool", {"getwindowgeometry", "--shell", id}, 5000);
        QMap<QString, int> v;
        for (const QString& line : QString::fromUtf8(g.out).split('\n', Qt::SkipEmptyParts)) {
            const QStringList pair = line.split('=');
            if (pair.size() == 2)
                v.insert(pair[0], pair[1].toInt());
        }
        if (v.contains("WIDTH"))
            windows.insert(id, QRect(v.value("X"), v.value("Y"), v.value("WIDTH"), v.value("HEIGHT")));
    }
    return windows;
}

void click(const QPoint& at)
{
    PxTest::runProgram("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    QTest::qWait(300);
    PxTest::runProgram("xdotool", {"click", "1"});
}

// The recording toolbar: one row of buttons, the widest such window.
QRect toolbarOf(const QMap<QString, QRect>& windows)
{
    QRect best;
    for (const QRect& r : windows)
        if (r.height() >= kToolbarMinHeight && r.height() <= kToolbarMaxHeight && r.width() > best.width()
            && r.width() < 1200)
            best = r;
    return best;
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
    void discardFromTheToolbar();
    void quitWhileARecordingIsConverted();

private:
    QString outputFolder() const { return m_home->path() + "/Videos/Vorn Screen Recorder/Recording"; }
    QString cacheFolder() const { return m_home->path() + "/.local/share/VornCapture/VornCapture/temp"; }
    QString dataFolder() const { return m_home->path() + "/.local/share/VornCapture/VornCapture"; }
    bool startRecorder();
    // Records through the hot key for about seconds, countdown apart.
    void recordFor(int seconds);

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
    if (QLatin1String(QTest::currentTestFunction()) == QLatin1String("quitWhileARecordingIsConverted")) {
        // AVI is converted from the MP4 the engine writes, by the ffmpeg
        // program the recorder finds first on its path: a slow one here.
        QDir().mkpath(dataFolder() + "/cache/setting");
        QFile settings(dataFolder() + "/cache/setting/setting.ini");
        if (!settings.open(QIODevice::WriteOnly))
            return false;
        settings.write("[General]\nExit_program=true\n\n[Video]\nOutput_Format=AVI\n");
        settings.close();
        // This version has been reviewed: no request for a review at quit.
        QDir().mkpath(dataFolder() + "/cache/review");
        QFile review(dataFolder() + "/cache/review/version.data");
        if (!review.open(QIODevice::WriteOnly))
            return false;
        review.write("9999");
        review.close();
        const QString bin = home + "/slowbin";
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
        env.insert("PATH", bin + ":" + env.value("PATH"));
    }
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
