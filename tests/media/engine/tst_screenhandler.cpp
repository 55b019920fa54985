// Screen recordings from the test session's display with the system sound,
// through the handler: formats, cut, discard, cancel, re-record.
#include "engine/AudioHandler.h"
#include "engine/ScreenHandler.h"
#include "capture/record_audio.h"

#include "PxTestAudio.h"
#include "PxTestEnv.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <atomic>

namespace {

// How long the handler gets to finish a file: conversions run the ffmpeg
// program on a busy machine.
const int kFinishWaitMs = 90000;

// Collects announcements on the test's thread, whatever thread emits them.
class Announcements : public QObject
{
public:
    explicit Announcements(ScreenHandler& h)
    {
        connect(&h, &ScreenHandler::SignalOperateFinished, this, [this](const QString& p) { paths << p; });
    }
    bool wait(int count = 1) { return QTest::qWaitFor([&] { return paths.size() >= count; }, kFinishWaitMs); }
    QStringList paths;
};

QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

// The loudest sample of a file's sound, in dB below full scale (-1000
// when it has none).
double maxVolumeDb(const QString& file)
{
    const PxTest::ProgramResult r = PxTest::runProgram(
        "ffmpeg", {"-nostdin", "-hide_banner", "-i", file, "-vn", "-af", "volumedetect", "-f", "null", "-"});
    const int at = r.err.indexOf("max_volume:");
    return at < 0 ? -1000 : r.err.mid(at + 11).trimmed().split(' ').first().toDouble();
}

} // namespace

class TestScreenHandler : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QMap<QString, QVariant> options(const QString& name, const QString& suffix) const
    {
        QMap<QString, QVariant> o;
        o.insert("is_desktop", false);
        o.insert("screen_index", 0);
        o.insert("rec_rect", QRect(40, 30, 321, 241)); // odd sizes: the picture stays inside
        o.insert("frame_rate", 15);
        o.insert("v_bit_rate", 1000000);
        o.insert("qb", 60);
        o.insert("sample_rate", 48000);
        o.insert("a_bit_rate", 128000);
        o.insert("output_name", m_dir.filePath(name));
        o.insert("output_suffix", suffix);
        o.insert("mouse_cursor", true);
        return o;
    }

    // The system sound sampled as on the recording panel, with a tone of
    // that many seconds playing into it.
    bool sampleToneInSystemSound(AudioHandler& audio, PxTest::TonePlayer& player, int seconds)
    {
        const QString tone = m_dir.filePath("tone.wav");
        if (!PxTest::makeTone(tone, 880, 0.5, seconds) || audio.StartSampleSpeaker(QString(), QString()) != 0
            || !audio.GetSpeakerHandle())
            return false;
        std::atomic<int> heard{0};
        const QMetaObject::Connection counting =
            connect(&audio, &AudioHandler::SignalSpeakerBlock, [&heard](QByteArray, uint, int, float) { ++heard; });
        const bool ok = player.play("system_sound", tone) && QTest::qWaitFor([&] { return heard > 0; }, 15000);
        disconnect(counting);
        return ok;
    }

    // Records for ms, stops and waits for the announcement.
    QString record(ScreenHandler& h, const QMap<QString, QVariant>& o, int ms, int cut = -1)
    {
        Announcements finished(h);
        if (h.InitRecord(o) != 0 || h.StartRecord() != 0)
            return QString();
        QTest::qWait(ms);
        if (h.StopRecord(cut, QString(), false) != 0)
            return QString();
        if (!finished.wait())
            return QString();
        return finished.paths.first();
    }

private slots:
    void initTestCase()
    {
        if (!PxTest::hasDisplay())
            QSKIP("no X display in this session");
        QVERIFY(m_dir.isValid());
    }

    void cleanup()
    {
        for (const QString& f : filesIn(m_dir.path()))
            QFile::remove(m_dir.filePath(f));
    }

    void rectangleConversion()
    {
        int index = -7;
        const RECORD_DESKTOP_RECT r = toRecordDesktopRect(QRect(10, 20, 100, 50), index, 0);
        QCOMPARE(index, 0);
        // The test display has a pixel ratio of 1.
        QCOMPARE(r.left, 10);
        QCOMPARE(r.top, 20);
        QCOMPARE(r.right, 110);
        QCOMPARE(r.bottom, 70);
    }

    void nothingToWorkOn()
    {
        ScreenHandler h;
        Announcements finished(h);
        QMap<QString, QVariant> o = options("x", "mp4");
        o.remove("rec_rect");
        QCOMPARE(h.InitRecord(o), -1);
        o.insert("rec_rect", QRect(0, 0, 0, 100));
        QCOMPARE(h.InitRecord(o), -1);
        o.insert("rec_rect", QRect(-1, 0, 100, 100));
        QCOMPARE(h.InitRecord(o), -1);
        QCOMPARE(h.StartRecord(), -1);
        QCOMPARE(h.StopRecord(-1, QString(), false), 0);
        QCOMPARE(h.CancelRecord(), 0);
        QCOMPARE(h.PauseRecord(), 0);
        QCOMPARE(h.ResumeRecord(), 0);
        QTest::qWait(300);
        QCOMPARE(finished.paths.size(), 0);
        QVERIFY(filesIn(m_dir.path()).isEmpty());
    }

    void twoSecondsWithSystemSound()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
        AudioHandler audio;
        PxTest::TonePlayer player;
        QVERIFY(sampleToneInSystemSound(audio, player, 4));

        ScreenHandler h;
        h.SetAudioHandle(nullptr, audio.GetSpeakerHandle());
        std::atomic<int> durations{0};
        connect(&h, &ScreenHandler::SignalVideoRecordDuration, [&durations](int) { ++durations; });
        const QString file = record(h, options("20240101_120000_video", "mp4"), 2000);
        player.wait();
        QCOMPARE(file, m_dir.filePath("20240101_120000_video.mp4"));
        const QJsonObject probe = PxTest::probe(file);
        QCOMPARE(PxTest::probeCodecs(probe), QStringList({"h264", "aac"}));
        const double d = PxTest::probeDuration(probe);
        QVERIFY2(d > 1.2 && d < 3.5, qPrintable(QString::number(d)));
        const QJsonObject video = probe.value("streams").toArray().at(0).toObject();
        QCOMPARE(video.value("width").toInt(), 320);
        QCOMPARE(video.value("height").toInt(), 240);
        QVERIFY(durations > 0);

        // The sound is the tone, not silence.
        const double maxDb = maxVolumeDb(file);
        QVERIFY2(maxDb > -25.0, qPrintable(QString::number(maxDb)));

        // The sampling goes on after the recording.
        QVERIFY(audio.GetSpeakerHandle()->running);
        QCOMPARE(filesIn(m_dir.path()), QStringList({"20240101_120000_video.mp4", "tone.wav"}));
    }

    // The stop hands the writer's stop to the post-processing thread and
    // returns: no event loop of its own runs meanwhile (the user's input
    // would wait in it). A recording started at once waits for the old
    // writer to let go of the sound sources, and records the sound.
    void aStopReturnsAndTheNextRecordingHasItsSound()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
        AudioHandler audio;
        PxTest::TonePlayer player;
        QVERIFY(sampleToneInSystemSound(audio, player, 8));
        ScreenHandler h;
        h.SetAudioHandle(nullptr, audio.GetSpeakerHandle());
        Announcements finished(h);
        QCOMPARE(h.InitRecord(options("first", "mp4")), 0);
        QCOMPARE(h.StartRecord(), 0);
        QTest::qWait(1500);
        bool served = false;
        QTimer::singleShot(0, this, [&served] { served = true; });
        QCOMPARE(h.StopRecord(-1, QString(), false), 0);
        QVERIFY(!served);
        QCOMPARE(h.InitRecord(options("second", "mp4")), 0);
        QCOMPARE(h.StartRecord(), 0);
        QTest::qWait(2500);
        QCOMPARE(h.StopRecord(-1, QString(), false), 0);
        QVERIFY(finished.wait(2));
        player.wait();
        for (const QString& name : {"first.mp4", "second.mp4"}) {
            const double maxDb = maxVolumeDb(m_dir.filePath(name));
            QVERIFY2(maxDb > -25.0, qPrintable(name + QStringLiteral(": %1 dB").arg(maxDb)));
        }
    }

    void formats_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("codec");
        QTest::newRow("mp4") << "mp4" << "h264";
        QTest::newRow("avi, converted") << "avi" << "mpeg4";
        QTest::newRow("ts, converted") << "ts" << "h264";
        QTest::newRow("wmv, its own container") << "wmv" << "h264";
        // Written by the container the suffix names, whose reader does not
        // tell H.264 apart: only that it holds a stream is certain.
        QTest::newRow("MPEG, written as named") << "MPEG" << "";
    }

    void formats()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, codec);
        ScreenHandler h;
        const QString file = record(h, options("rec", suffix), 1200);
        QCOMPARE(file, m_dir.filePath("rec." + suffix));
        const QStringList codecs = PxTest::probeCodecs(PxTest::probe(file));
        if (codec.isEmpty())
            QCOMPARE(codecs.size(), 1);
        else
            QCOMPARE(codecs, QStringList{codec});
        // Nothing else is left in the folder.
        QCOMPARE(filesIn(m_dir.path()), QStringList{"rec." + suffix});
    }

    void cutToOneSecond()
    {
        ScreenHandler h;
        const QString file = record(h, options("cut", "mp4"), 3000, 1);
        QCOMPARE(file, m_dir.filePath("cut.mp4"));
        const double d = PxTest::probeDuration(PxTest::probe(file));
        QVERIFY2(d > 0.3 && d < 2.0, qPrintable(QString::number(d)));
        QCOMPARE(filesIn(m_dir.path()), QStringList{"cut.mp4"});
    }

    void discardAndCancelLeaveNothing()
    {
        ScreenHandler h;
        Announcements finished(h);
        QCOMPARE(h.InitRecord(options("gone", "mp4")), 0);
        QCOMPARE(h.StartRecord(), 0);
        QTest::qWait(800);
        QCOMPARE(h.StopRecord(-1, QString(), true), 0);
        // Deleted once the writer has stopped, off the caller's thread.
        QVERIFY(h.WaitPostProcessing(kFinishWaitMs));
        QVERIFY(filesIn(m_dir.path()).isEmpty());

        QCOMPARE(h.InitRecord(options("cancelled", "avi")), 0);
        QCOMPARE(h.StartRecord(), 0);
        QTest::qWait(800);
        QCOMPARE(h.CancelRecord(), 0);
        QVERIFY(filesIn(m_dir.path()).isEmpty());
        QTest::qWait(500);
        QCOMPARE(finished.paths.size(), 0);
    }

    void aFinishedRecordingOutlivesLaterStops()
    {
        QString file;
        {
            ScreenHandler h;
            file = record(h, options("kept", "mp4"), 800);
            QVERIFY(QFileInfo::exists(file));
            // Nothing records: a discarding stop, a cancel and the
            // handler's end leave the last recording alone.
            Announcements finished(h);
            QCOMPARE(h.StopRecord(-1, QString(), true), 0);
            QCOMPARE(h.CancelRecord(), 0);
            QCOMPARE(h.StopRecord(2, QString(), false), 0);
            QTest::qWait(300);
            QCOMPARE(finished.paths.size(), 0);
        }
        QVERIFY(QFileInfo::exists(file));
    }

    void reRecordStartsAgain()
    {
        ScreenHandler h;
        Announcements finished(h);
        QCOMPARE(h.InitRecord(options("again", "mp4")), 0);
        QCOMPARE(h.StartRecord(), 0);
        QTest::qWait(2500);
        QCOMPARE(h.ReRecord(), 0);
        QTest::qWait(1000);
        QCOMPARE(h.StopRecord(-1, QString(), false), 0);
        QVERIFY(finished.wait());
        const double d = PxTest::probeDuration(PxTest::probe(m_dir.filePath("again.mp4")));
        QVERIFY2(d > 0.3 && d < 2.3, qPrintable(QString::number(d)));
        QCOMPARE(finished.paths.size(), 1);
    }

    void pausedTimeIsLeftOut()
    {
        ScreenHandler h;
        Announcements finished(h);
        QCOMPARE(h.InitRecord(options("paused", "mp4")), 0);
        QCOMPARE(h.StartRecord(), 0);
        QTest::qWait(1000);
        QCOMPARE(h.PauseRecord(), 0);
        QTest::qWait(2000);
        QCOMPARE(h.ResumeRecord(), 0);
        QTest::qWait(1000);
        QCOMPARE(h.StopRecord(-1, QString(), false), 0);
        QVERIFY(finished.wait());
        const double d = PxTest::probeDuration(PxTest::probe(finished.paths.first()));
        QVERIFY2(d > 1.0 && d < 3.5, qPrintable(QString::number(d)));
    }

    void destructionWaitsForTheFinish()
    {
        // The handler goes right after a stop: the file is still finished,
        // and no announcement reaches the gone object.
        {
            ScreenHandler h;
            QCOMPARE(h.InitRecord(options("late", "ts")), 0);
            QCOMPARE(h.StartRecord(), 0);
            QTest::qWait(800);
            QCOMPARE(h.StopRecord(-1, QString(), false), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(filesIn(m_dir.path()), QStringList{"late.ts"}, kFinishWaitMs);
    }
};

QTEST_MAIN(TestScreenHandler)
#include "tst_screenhandler.moc"
