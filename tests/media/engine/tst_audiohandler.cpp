// Sampling the test session's microphone and system sound, the levels, the
// resampled copy, audio-only recordings and the device lists.
#include "engine/AudioHandler.h"
#include "capture/record_audio.h"

#include "PxTestAudio.h"
#include "PxTestDisk.h"
#include "PxTestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cmath>
#include <vector>

namespace {

// The longest wait for the finished file. The wait ends as soon as the signal arrives, so a
// passing run does not spend it.
const int kFinishWaitMs = 90000;

QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

// What the handler reports, collected on the test's thread from the copies.
class Reports : public QObject
{
public:
    // With this as the context object, a signal emitted on another thread is queued to the thread
    // that owns Reports. The counters need no lock for that reason, but such reports arrive only
    // while the test runs its event loop, as in qWait or qWaitFor.
    explicit Reports(AudioHandler& h)
    {
        connect(&h, &AudioHandler::SignalMicroBlock, this, [this](const QByteArray& d, uint n, int c, float db) {
            add(micro, d, n, c, db);
        });
        connect(&h, &AudioHandler::SignalSpeakerBlock, this, [this](const QByteArray& d, uint n, int c, float db) {
            add(speaker, d, n, c, db);
        });
        connect(&h, &AudioHandler::SignalMicroResampleBlock, this, [this](const QByteArray& d, uint n, int c) {
            // Interleaved stereo at two bytes a value: 1024 samples for each of 2 channels take
            // 4096 bytes.
            if (c == 2 && d.size() == int(n) * 2 * 2)
                resampled += int(n);
            else
                ++badBlocks;
        });
        connect(&h, &AudioHandler::SignalOperateFinished, this, [this](const QString& p) { finished << p; });
    }
    struct Levels
    {
        int count = 0;
        float max = 0;
    };
    // Counts a block as bad when its size is not n samples of c channels at 4 bytes each, a float,
    // or when measuring it again gives another level. The size is tested first, so MeasureLevel
    // does not read past a short copy.
    void add(Levels& l, const QByteArray& d, uint n, int c, float db)
    {
        // The copy is the block the level was measured on.
        if (d.size() != int(n) * c * 4
            || std::fabs(AudioHandler::MeasureLevel(reinterpret_cast<const float*>(d.constData()), int(n), c) - db)
                > 1e-5f)
            ++badBlocks;
        ++l.count;
        l.max = std::max(l.max, db);
    }
    Levels micro, speaker;
    int resampled = 0;
    int badBlocks = 0;
    QStringList finished;
};

} // namespace

// Runs AudioHandler against the session's sound server, with one folder and one tone made up front
// for the whole run. Tests that need sound skip themselves without PulseAudio. A typical one
// starts sampling, records, stops, and then waits in the event loop for the finished file's name.
class TestAudioHandler : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_tone;

    // The name goes in without its suffix: "rec" with "aac" comes out as rec.aac in the test's
    // folder.
    QMap<QString, QVariant> options(const QString& name, const QString& suffix) const
    {
        QMap<QString, QVariant> o;
        o.insert("sample_rate", 48000);
        o.insert("a_bit_rate", 128000);
        o.insert("output_name", m_dir.filePath(name));
        o.insert("output_suffix", suffix);
        return o;
    }

    // Records the system sound with the tone for ms and returns what is
    // announced.
    QString record(AudioHandler& h, Reports& r, const QMap<QString, QVariant>& o, int ms, int cut = -1)
    {
        PxTest::TonePlayer player;
        if (!player.play("system_sound", m_tone))
            return QString();
        const int before = r.finished.size();
        // As on the audio page: the recording starts once the sampling
        // hears the system sound (the monitor delivers late at first).
        const int reported = r.speaker.count;
        if (!QTest::qWaitFor([&] { return r.speaker.count > reported; }, 15000))
            return QString();
        // InitRecord comes before StartRecord and needs a source that is already sampling. An
        // empty string stands for any failure, which the caller's comparison with the expected
        // path then reports.
        if (h.InitRecord(o) != 0 || h.StartRecord() != 0)
            return QString();
        QTest::qWait(ms);
        h.StopRecord(cut, QString(), false);
        player.wait();
        if (!QTest::qWaitFor([&] { return r.finished.size() > before; }, kFinishWaitMs))
            return QString();
        return r.finished.last();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_tone = m_dir.filePath("tone.wav");
        QVERIFY(PxTest::makeTone(m_tone, 660, 0.5, 4));
    }

    // QtTest calls this after every test function and every data row, so each starts with tone.wav
    // alone and can compare the whole folder.
    void cleanup()
    {
        for (const QString& f : filesIn(m_dir.path()))
            if (f != "tone.wav")
                QFile::remove(m_dir.filePath(f));
    }

    void levels_data()
    {
        QTest::addColumn<float>("mean");
        QTest::addColumn<float>("level");
        // The level runs linearly in decibels, from 0 at -60 dB to 1 at 0 dB: 20 * log10(0.0316)
        // is about -30, and (-30 + 60) / 60 = 0.5.
        QTest::newRow("-60 dB") << 0.001f << 0.0f;
        QTest::newRow("-30 dB") << 0.0316f << 0.5f;
        QTest::newRow("0 dB") << 1.0f << 1.0f;
        QTest::newRow("silence") << 0.0f << 0.0f;
        QTest::newRow("below the floor") << 0.0001f << 0.0f;
        // Twice full scale is +6 dB, which would give 1.1 without the upper limit.
        QTest::newRow("above full scale") << 2.0f << 1.0f;
    }

    void levels()
    {
        QFETCH(float, mean);
        QFETCH(float, level);
        // 1024 stereo samples; only the first channel counts.
        std::vector<float> block(2048);
        for (int i = 0; i < 1024; ++i) {
            // The sign alternates, so the plain sum is 0 and the level has to come from
            // magnitudes.
            block[2 * i] = (i % 2) ? mean : -mean;
            // Loud enough to give itself away: 0.9 alone is about -0.9 dB, a level of 0.98, if the
            // second channel were counted.
            block[2 * i + 1] = 0.9f;
        }
        QVERIFY2(std::fabs(AudioHandler::MeasureLevel(block.data(), 1024, 2) - level) < 0.01f,
                 qPrintable(QString::number(AudioHandler::MeasureLevel(block.data(), 1024, 2))));
    }

    void deviceLists()
    {
        QList<QMap<QString, QVariant>> speakers;
        QMap<QString, QVariant> def;
        QCOMPARE(AudioHandler::GetSpeakerDevices(speakers, def), 1);
        const QMap<QString, QVariant> expected{
            {"id", "BlackHole 2ch"}, {"name", "Default Audio Device"}, {"is_default", 1}, {"volume", 1}};
        QCOMPARE(speakers.first(), expected);
        QCOMPARE(def, expected);

        // An entry already in the list has to stay in front, with the found devices added after
        // it; the returned number is the size of the whole list.
        QList<QMap<QString, QVariant>> micros{QMap<QString, QVariant>{{"id", "kept"}}};
        def.clear();
        const int n = AudioHandler::GetMicroDevices(micros, def);
        QCOMPARE(n, micros.size());
        QCOMPARE(micros.first().value("id").toString(), QStringLiteral("kept"));
        for (const auto& m : micros.mid(1)) {
            QVERIFY(m.value("id").toString() != "Default");
            QVERIFY(!m.value("id").toString().contains("BlackHole 2ch"));
            QCOMPARE(m.value("volume").toInt(), 1);
        }
        if (PxTest::hasPulse()) {
            QVERIFY(n > 1);
            QCOMPARE(def.value("is_default").toInt(), 1);
        }
    }

    void microphoneLevelsOneBlockInSixteen()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
        AudioHandler h;
        Reports r(h);
        QCOMPARE(h.StartSampleMicro(QString(), QString()), 0);
        am::record_audio* micro = h.GetMicroHandle();
        QVERIFY(micro && micro->running);
        // Starting again, even with another device, keeps the source.
        QCOMPARE(h.StartSampleMicro("other", "other"), 0);
        QCOMPARE(h.GetMicroHandle(), micro);

        // The writer's pair is free while nothing records: it counts
        // every block.
        std::atomic<int> blocks{0};
        micro->cb_data = [&blocks](AVFrame*, int) { ++blocks; };
        PxTest::TonePlayer player;
        QVERIFY(player.play("mic_feed", m_tone));
        // Has to follow StartSampleMicro, because a start switches the copy off again, as the end
        // of this test shows.
        h.EnableResampleMicro(true);
        QVERIFY(player.wait());
        QTest::qWait(200);
        QCOMPARE(h.StopSampleMicro(), 0);
        QVERIFY(!h.GetMicroHandle());
        QTest::qWait(200); // queued reports arrive

        QVERIFY2(blocks > 32, qPrintable(QString::number(blocks)));
        // At one report in sixteen blocks, 100 blocks give 100 / 16 = 6, and 5 to 7 pass. The
        // slack is needed as the counter was hooked in after sampling had begun, so the two counts
        // need not start on the same block.
        QVERIFY2(std::abs(r.micro.count - blocks / AudioHandler::kMeasureEvery) <= 1,
                 qPrintable(QStringLiteral("%1 reports of %2 blocks").arg(r.micro.count).arg(blocks)));
        QVERIFY2(r.micro.max > 0.6f, qPrintable(QString::number(r.micro.max)));
        QCOMPARE(r.badBlocks, 0);
        // About 3.5 s at 44100 Hz: generous, pulse delivers late and short.
        QVERIFY2(r.resampled > 44100, qPrintable(QString::number(r.resampled)));

        // A new start switches the resampled copy off.
        const int resampled = r.resampled;
        QCOMPARE(h.StartSampleMicro(QString(), QString()), 0);
        QTest::qWait(800);
        QCOMPARE(r.resampled, resampled);
        h.StopSampleMicro();
    }

    // Without a sampling source InitRecord and StartRecord fail with -1, while StopRecord and
    // CancelRecord return 0, so a caller may stop without knowing whether a recording began.
    void recordingNeedsASource()
    {
        AudioHandler h;
        QCOMPARE(h.InitRecord(options("none", "aac")), -1);
        QCOMPARE(h.StartRecord(), -1);
        QCOMPARE(h.StopRecord(-1, QString(), false), 0);
        QCOMPARE(h.CancelRecord(), 0);
        QVERIFY(filesIn(m_dir.path()) == QStringList{"tone.wav"});
    }

    void recordingsOfTheSystemSound_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("cut");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("announced");
        QTest::newRow("aac as written") << "aac" << -1 << "aac" << "rec.aac";
        QTest::newRow("mp3, converted") << "mp3" << -1 << "mp3" << "rec.mp3";
        QTest::newRow("cut to 1 s") << "aac" << 1 << "aac" << "rec.aac";
        // When the conversion to the wanted suffix fails, the recorded aac file is announced under
        // its own suffix rather than nothing.
        QTest::newRow("conversion fails: the recording") << "nosuchformat" << -1 << "aac" << "rec.aac";
    }

    void recordingsOfTheSystemSound()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
        QFETCH(QString, suffix);
        QFETCH(int, cut);
        QFETCH(QString, codec);
        QFETCH(QString, announced);
        AudioHandler h;
        Reports r(h);
        QCOMPARE(h.StartSampleSpeaker(QString(), QString()), 0);
        QVERIFY(h.GetSpeakerHandle());
        const QString file = record(h, r, options("rec", suffix), 2500, cut);
        QCOMPARE(file, m_dir.filePath(announced));
        const QJsonObject probe = PxTest::probe(file);
        QCOMPARE(PxTest::probeCodecs(probe), QStringList{codec});
        const double d = PxTest::probeDuration(probe);
        // The limits are wide because the sound server delivers late. 1.8 s still lies under the
        // 2.5 s recorded, so an uncut full-length file fails the first check.
        if (cut > 0)
            QVERIFY2(d > 0.3 && d < 1.8, qPrintable(QString::number(d)));
        else
            QVERIFY2(d > 1.0 && d < 3.5, qPrintable(QString::number(d)));
        // Nothing else may stay behind: after a conversion to mp3 the aac recording has to be gone
        // as well.
        QCOMPARE(filesIn(m_dir.path()), QStringList({announced, "tone.wav"}));
        QVERIFY(r.speaker.count > 0);
        QCOMPARE(r.badBlocks, 0);
    }

    void discardLeavesNothing()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
        AudioHandler h;
        Reports r(h);
        QCOMPARE(h.StartSampleSpeaker(QString(), QString()), 0);
        QCOMPARE(h.InitRecord(options("gone", "mp3")), 0);
        QCOMPARE(h.StartRecord(), 0);
        QTest::qWait(600);
        // The last argument discards the recording. The same handler then takes a new InitRecord,
        // so a discard leaves it ready for use.
        QCOMPARE(h.StopRecord(-1, QString(), true), 0);
        QCOMPARE(h.InitRecord(options("cancelled", "mp3")), 0);
        QCOMPARE(h.StartRecord(), 0);
        QTest::qWait(600);
        QCOMPARE(h.CancelRecord(), 0);
        QTest::qWait(500);
        QVERIFY(r.finished.isEmpty());
        QCOMPARE(filesIn(m_dir.path()), QStringList{"tone.wav"});
    }

    void samplingStopsDuringARecording()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
        AudioHandler h;
        Reports r(h);
        QCOMPARE(h.StartSampleSpeaker(QString(), QString()), 0);
        QCOMPARE(h.StartSampleMicro(QString(), QString()), 0);
        // The sound server's first packets come late (its timing report):
        // the mix writes once both sources deliver.
        QVERIFY(QTest::qWaitFor([&] { return r.speaker.count > 0 && r.micro.count > 0; }, 15000));
        QCOMPARE(h.InitRecord(options("both", "aac")), 0);
        QCOMPARE(h.StartRecord(), 0);
        QTest::qWait(1000);
        // The writer still holds the sources it records: they go once it
        // has let go of them.
        QCOMPARE(h.StopSampleMicro(), 0);
        QCOMPARE(h.StopSampleSpeaker(), 0);
        QTest::qWait(300);
        QCOMPARE(h.StopRecord(-1, QString(), false), 0);
        QVERIFY(QTest::qWaitFor([&] { return !r.finished.isEmpty(); }, kFinishWaitMs));
        QVERIFY(QFileInfo(r.finished.first()).size() > 0);
    }

    // The pages restart their sampling on timers of their own (a device
    // refresh, the first listing after start-up): a recording running then
    // keeps the source it started with, and the meters get the new one.
    void aRecordingKeepsItsSourceThroughASamplingRestart()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
        // Longer than tone.wav, as it has to sound through the first second, the half-second gap,
        // the restart and 1.5 s more.
        const QString tone = m_dir.filePath("long tone.wav");
        QVERIFY(PxTest::makeTone(tone, 660, 0.5, 8));
        AudioHandler h;
        Reports r(h);
        QCOMPARE(h.StartSampleSpeaker(QString(), QString()), 0);
        PxTest::TonePlayer player;
        QVERIFY(player.play("system_sound", tone));
        const int heard = r.speaker.count;
        QVERIFY(QTest::qWaitFor([&] { return r.speaker.count > heard; }, 15000));
        QCOMPARE(h.InitRecord(options("kept", "aac")), 0);
        QCOMPARE(h.StartRecord(), 0);
        QTest::qWait(1000);
        QCOMPARE(h.StopSampleSpeaker(), 0);
        // Also lets the old source's queued reports arrive, so a rise in the count below comes
        // from the new one.
        QTest::qWait(500);
        QCOMPARE(h.StartSampleSpeaker(QString(), QString()), 0);
        const int restarted = r.speaker.count;
        QVERIFY(QTest::qWaitFor([&] { return r.speaker.count > restarted; }, 15000));
        QTest::qWait(1500);
        QCOMPARE(h.StopRecord(-1, QString(), false), 0);
        QVERIFY(QTest::qWaitFor([&] { return !r.finished.isEmpty(); }, kFinishWaitMs));
        const QString file = r.finished.first();
        const double d = PxTest::probeDuration(PxTest::probe(file));
        // The waits of 1 s, 0.5 s and 1.5 s make at least 3 s. A recording that lost its source at
        // the stop would end near 1 s.
        QVERIFY2(d > 2.5, qPrintable(QString::number(d)));
        // Well after the restart, the tone is still in the file.
        const double peak = PxTest::peakDb(file, 660, 2.0);
        QVERIFY2(peak > -30, qPrintable(QString::number(peak)));
        player.wait();
        QFile::remove(tone);
    }

    void reRecordStartsAgain()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
        AudioHandler h;
        Reports r(h);
        QCOMPARE(h.StartSampleSpeaker(QString(), QString()), 0);
        PxTest::TonePlayer player;
        QVERIFY(player.play("system_sound", m_tone));
        QCOMPARE(h.InitRecord(options("again", "aac")), 0);
        QCOMPARE(h.StartRecord(), 0);
        QTest::qWait(2500);
        // Throws away the first 2.5 s and goes on with the same settings; no new InitRecord or
        // StartRecord is needed.
        QCOMPARE(h.ReRecord(), 0);
        QTest::qWait(1000);
        QCOMPARE(h.StopRecord(-1, QString(), false), 0);
        player.wait();
        QVERIFY(QTest::qWaitFor([&] { return !r.finished.isEmpty(); }, kFinishWaitMs));
        const double d = PxTest::probeDuration(PxTest::probe(r.finished.first()));
        // About 1 s is expected. Keeping both parts would give 3.5 s, and the 2.3 s limit would
        // catch the first part alone too.
        QVERIFY2(d > 0.2 && d < 2.3, qPrintable(QString::number(d)));
    }
};

// Makes a QCoreApplication, which needs no display: the queued signals and qWait depend on its
// event loop.
QTEST_GUILESS_MAIN(TestAudioHandler)
#include "tst_audiohandler.moc"
