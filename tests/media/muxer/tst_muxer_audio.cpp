/*
 * Runs an audio muxer end to end and judges it by the file it leaves behind and the codes it
 * returns. The recording tests start the muxer first, play a generated tone into the system sound,
 * stop, and then measure the result with ffmpeg and the probe helpers; they skip when no
 * PulseAudio server answers. The two failure tests need no server: they make init fail and check
 * that nothing is left on disk and that start still refuses.
 */
#include "muxer/muxer_audio.h"

#include "common/error_define.h"

#include "PxTestAudio.h"
#include "PxTestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The loudest sample of a file in dBFS, as ffmpeg's astats measures it.
double peakDb(const QString& path)
{
    // The null output decodes the whole file without writing anything. With per-channel figures
    // off, the first peak in the log is the one over all channels.
    const PxTest::ProgramResult r = PxTest::runProgram(QStringLiteral("ffmpeg"),
        {"-nostdin", "-hide_banner", "-i", path, "-af", "astats=measure_perchannel=none", "-f", "null", "-"});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Peak level dB: (-?[0-9.]+|-inf)"))
                                          .match(QString::fromUtf8(r.err));
    // Digital silence (-inf) and a log without a peak both become -200, which lands far outside
    // the range a caller expects and so fails its check.
    return m.hasMatch() && m.captured(1) != "-inf" ? m.captured(1).toDouble() : -200.0;
}

} // namespace

class TestMuxerAudio : public QObject
{
    Q_OBJECT

private slots:
    void recordsTheSystemSound()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
        QTemporaryDir dir;
        const QString tone = dir.filePath("tone.wav");
        QVERIFY(PxTest::makeTone(tone, 1000, 0.5, 2.0));
        const QString path = dir.filePath("system.aac");
        {
            am::muxer_audio muxer;
            QCOMPARE(muxer.start(), int(am::AE_NEED_INIT));
            QCOMPARE(muxer.init(path.toUtf8().constData(), nullptr, am::MUX_SETTING_T()), 0);
            QCOMPARE(muxer.start(), 0);
            // A repeated start, like the repeated stop below, must report success.
            QCOMPARE(muxer.start(), 0);
            PxTest::TonePlayer player;
            QVERIFY(player.play("system_sound", tone));
            QVERIFY(player.wait());
            // The last of the tone can still be on its way when the player exits, so the muxer
            // runs a little longer to take it in.
            QTest::qWait(300);
            QCOMPARE(muxer.stop(), 0);
            QCOMPARE(muxer.stop(), 0);
        }
        const QJsonObject probe = PxTest::probe(path);
        QCOMPARE(PxTest::probeCodecs(probe), QStringList{"aac"});
        const QJsonObject stream = probe.value("streams").toArray().first().toObject();
        QCOMPARE(stream.value("sample_rate").toString(), QStringLiteral("44100"));
        QCOMPARE(stream.value("channels").toInt(), 2);
        const double duration = PxTest::probeDuration(probe);
        // Pulse hands the sound late and short; the file holds most of it.
        QVERIFY2(duration > 1.2 && duration < 3.0, qPrintable(QString::number(duration)));
        // A tone at half scale peaks near -6 dB.
        const double peak = peakDb(path);
        // Accepts -7.5 to -4.5 dB: half scale is 20*log10(0.5) = -6.02, while a tone mixed down to
        // half its level again would show about -12 and fail.
        QVERIFY2(std::fabs(peak + 6.0) < 1.5, qPrintable(QString::number(peak)));
    }

    void pauseLeavesNoGap()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
        QTemporaryDir dir;
        const QString tone = dir.filePath("tone.wav");
        QVERIFY(PxTest::makeTone(tone, 800, 0.4, 3.0));
        const QString path = dir.filePath("paused.m4a");
        QElapsedTimer wall;
        {
            am::muxer_audio muxer;
            QCOMPARE(muxer.init(path.toUtf8().constData(), nullptr, am::MUX_SETTING_T()), 0);
            QCOMPARE(muxer.start(), 0);
            wall.start();
            PxTest::TonePlayer player;
            QVERIFY(player.play("system_sound", tone));
            QTest::qWait(1000);
            // The tone keeps playing through the pause, so about 1.2 s of its 3 s must never reach
            // the file.
            QCOMPARE(muxer.pause(), 0);
            QTest::qWait(1200);
            QCOMPARE(muxer.resume(), 0);
            QVERIFY(player.wait());
            QTest::qWait(300);
            QCOMPARE(muxer.stop(), 0);
        }
        const double duration = PxTest::probeDuration(PxTest::probe(path));
        // For example, with 3.5 s on the clock the file must stay under 2.6 s; taking out the full
        // pause gives about 2.3 s.
        const double recorded = wall.elapsed() / 1000.0;
        // The 1.2 s pause is missing from the file rather than filled.
        QVERIFY2(duration > 0.8 && duration < recorded - 0.9,
                 qPrintable(QStringLiteral("%1 of %2").arg(duration).arg(recorded)));
    }

    void missingFolderIs38()
    {
        QTemporaryDir dir;
        am::muxer_audio muxer;
        const QString path = dir.filePath("no/such/folder/x.aac");
        QCOMPARE(muxer.init(path.toUtf8().constData(), nullptr, am::MUX_SETTING_T()), int(am::AE_FFMPEG_OPEN_IO_FAILED));
        // Checks the topmost missing folder, so creating even part of the path would be noticed.
        QVERIFY(!QFileInfo::exists(dir.filePath("no")));
        QCOMPARE(muxer.start(), int(am::AE_NEED_INIT));
    }

    void failsWhenThereIsNoSystemSound()
    {
        QTemporaryDir dir;
        const QByteArray server = qgetenv("PULSE_SERVER");
        // A socket path inside a fresh temporary folder, where no server can be listening.
        qputenv("PULSE_SERVER", "unix:" + dir.filePath("no-server").toUtf8());
        const QString path = dir.filePath("x.aac");
        am::muxer_audio muxer;
        const int err = muxer.init(path.toUtf8().constData(), nullptr, am::MUX_SETTING_T());
        // The variable belongs to the whole process and a failing QCOMPARE returns at once, so it
        // is put back before any check. A null value means it was unset, which differs from set
        // but empty.
        if (server.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", server);
        QCOMPARE(err, int(am::AE_FFMPEG_OPEN_INPUT_FAILED));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(muxer.start(), int(am::AE_NEED_INIT));
    }
};

QTEST_GUILESS_MAIN(TestMuxerAudio)
#include "tst_muxer_audio.moc"
