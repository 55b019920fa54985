#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <thread>

#include "AppTestEnv.h"
#include "PxChildProcess.h"
#include "PXApplication.h"
#include "PXMessageBox.h"
#include "settings/CSettingManager.h"
#include "shell/mainview/MainView.h"
#include "settings/cache/NotMovedRecordings.h"
#include "shell/startup/InterruptedRecordings.h"
#include "shell/startup/RecordCacheLock.h"

namespace {

const char kHoldLock[] = "--hold-lock";

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), qint64(data.size()));
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Another run of the program: this test started again, holding the lock
// until it is killed.
class LockHolder
{
public:
    bool start(const QString& lockPath)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(), { kHoldLock, lockPath });
        return m_process.waitForStarted() && m_process.waitForReadyRead(30000)
            && m_process.readAll().startsWith("held");
    }
    void kill()
    {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished(30000);
    }
    ~LockHolder()
    {
        if (m_process.state() != QProcess::NotRunning)
            kill();
    }

private:
    QProcess m_process;
};

} // namespace

class tst_InterruptedRecordings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void lockTellsHowTheLastRunEnded();
    void recordingsMoveToTheOutputFolder();
    void aRecordingThatCannotMoveStaysInTheCache();
    void unfinishedConversionsGoAtTheStart();
    void eachLeftRecordingIsToldAsItWas_data();
    void eachLeftRecordingIsToldAsItWas();
    void aStartNoticeDoesNotHoldTheWindow();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_cache;
    QString m_output;
};

void tst_InterruptedRecordings::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_cache = m_root->filePath("data/temp");
    m_output = m_root->filePath("Recording");
}

void tst_InterruptedRecordings::lockTellsHowTheLastRunEnded()
{
    const QString path = m_root->filePath("data/record-cache.lock");
    {
        // The first run ever.
        RecordCacheLock lock(path);
        QVERIFY(lock.Acquire());
        QVERIFY(!lock.LeftByARunThatDidNotEnd());
    }
    {
        // The run before ended: it gave the lock back.
        RecordCacheLock lock(path);
        QVERIFY(lock.Acquire());
        QVERIFY(!lock.LeftByARunThatDidNotEnd());
    }
    LockHolder other;
    QVERIFY(other.start(path));
    {
        // A live run writes into the cache: this start must leave it be,
        // also when that run began long ago (a recorder runs for days).
        RecordCacheLock lock(path);
        QVERIFY(!lock.Acquire());
        QFile held(path);
        QVERIFY(held.open(QIODevice::ReadWrite));
        QVERIFY(held.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
        held.close();
        RecordCacheLock later(path);
        QVERIFY(!later.Acquire());
    }
    other.kill();
    RecordCacheLock lock(path);
    QVERIFY(lock.Acquire());
    QVERIFY(lock.LeftByARunThatDidNotEnd());
}

void tst_InterruptedRecordings::recordingsMoveToTheOutputFolder()
{
    writeFile(m_cache + "/video/20260101_120000_video.mp4", "cut off");
    writeFile(m_cache + "/video/20260101_130000_video.mp4", QByteArray());   // nothing recorded yet
    writeFile(m_cache + "/video/notes.bin", "no recording");
    writeFile(m_cache + "/video/.unfinished-k3j2.avi", "a conversion cut off");
    writeFile(m_cache + "/audio/20260101_120000_audio.aac", "sound");
    // A name the output folder has already: never written over.
    writeFile(m_output + "/video/20260101_120000_video.mp4", "the user's");

    const InterruptedRecordings::Outcome outcome = InterruptedRecordings::MoveToOutput(m_cache, m_output);
    QCOMPARE(outcome.moved, (QStringList { m_output + "/video/20260101_120000_video (1).mp4",
                                           m_output + "/audio/20260101_120000_audio.aac" }));
    QVERIFY(outcome.kept.isEmpty());
    QCOMPARE(readAll(m_output + "/video/20260101_120000_video.mp4"), QByteArray("the user's"));
    QCOMPARE(readAll(outcome.moved.at(0)), QByteArray("cut off"));
    QCOMPARE(readAll(outcome.moved.at(1)), QByteArray("sound"));
    QCOMPARE(namesIn(m_cache + "/video"),
             (QStringList { ".unfinished-k3j2.avi", "20260101_130000_video.mp4", "notes.bin" }));
    QVERIFY(namesIn(m_cache + "/audio").isEmpty());
    const QString text = InterruptedRecordings::NoticeText(outcome);
    QVERIFY2(text.contains(outcome.moved.at(0)) && text.contains(outcome.moved.at(1)), qPrintable(text));
    QVERIFY(text.startsWith("The program ended during a recording."));

    // Nothing left: nothing to move, nothing to tell.
    QVERIFY(InterruptedRecordings::MoveToOutput(m_cache, m_output).IsEmpty());
}

void tst_InterruptedRecordings::aRecordingThatCannotMoveStaysInTheCache()
{
    writeFile(m_cache + "/video/20260101_120000_video.mp4", "cut off");
    // No folder can be made there.
    const InterruptedRecordings::Outcome outcome = InterruptedRecordings::MoveToOutput(m_cache, "/proc/none");
    QVERIFY(outcome.moved.isEmpty());
    QCOMPARE(outcome.kept, QStringList { m_cache + "/video/20260101_120000_video.mp4" });
    QCOMPARE(readAll(outcome.kept.first()), QByteArray("cut off"));
    const QString text = InterruptedRecordings::NoticeText(outcome);
    QVERIFY2(text.contains("It is kept at " + outcome.kept.first()), qPrintable(text));
}

// A conversion an earlier run did not finish leaves its work file in the
// cache, hidden, where nothing lists or finishes it: it goes at the start.
// The recording it was made of stays to be moved; a conversion of a run
// still going keeps its file.
void tst_InterruptedRecordings::unfinishedConversionsGoAtTheStart()
{
    const QString ended = QString::number(PxTest::endedProcessId());
    const QString mine = QString::number(QCoreApplication::applicationPid());
    writeFile(m_cache + "/video/20260101_120000_video.mp4", "recorded");
    writeFile(m_cache + "/video/.unfinished-" + ended + "-k3j2.avi", "a conversion cut off");
    writeFile(m_cache + "/audio/.unfinished-" + ended + "-p0.mp3", "a conversion cut off");
    writeFile(m_cache + "/audio/.unfinished-" + mine + "-q1.mp3", "a conversion going on");
    QCOMPARE(InterruptedRecordings::RemoveUnfinishedConversions(m_cache), 2);
    QCOMPARE(namesIn(m_cache + "/video"), QStringList { "20260101_120000_video.mp4" });
    QCOMPARE(namesIn(m_cache + "/audio"), QStringList { ".unfinished-" + mine + "-q1.mp3" });
}

void tst_InterruptedRecordings::eachLeftRecordingIsToldAsItWas_data()
{
    QTest::addColumn<bool>("lastRunEnded");
    QTest::addColumn<QStringList>("noted");      // not moved at their stop
    QTest::addColumn<QStringList>("cutOff");     // told as cut off by the end of the run
    QTest::addColumn<QStringList>("finished");   // told as finished and moved now
    const QString a = "20260101_120000_video.mp4";
    const QString b = "20260101_130000_video.mp4";
    // The output folder was full at the stop; the program then ended as it
    // should.
    QTest::newRow("run ended") << true << QStringList{a} << QStringList() << QStringList{a, b};
    QTest::newRow("run ended, nothing noted") << true << QStringList() << QStringList() << QStringList{a, b};
    QTest::newRow("run cut off") << false << QStringList() << QStringList{a, b} << QStringList();
    QTest::newRow("cut off after a failed move") << false << QStringList{a} << QStringList{b} << QStringList{a};
}

// The run before left two recordings in the cache: each is told as what it
// was, a recording that could not be moved at its stop or one the end of the
// run cut off.
void tst_InterruptedRecordings::eachLeftRecordingIsToldAsItWas()
{
    QFETCH(bool, lastRunEnded);
    QFETCH(QStringList, noted);
    QFETCH(QStringList, cutOff);
    QFETCH(QStringList, finished);
    NotMovedRecordings::Take();
    for (const QString& name : { "20260101_120000_video.mp4", "20260101_130000_video.mp4" })
        writeFile(m_cache + "/video/" + name, "recorded");
    for (const QString& name : noted)
        NotMovedRecordings::Note(m_cache + "/video/" + name);
    const auto inOutput = [this](const QStringList& names) {
        QStringList paths;
        for (const QString& name : names)
            paths << m_output + "/video/" + name;
        return paths;
    };
    const InterruptedRecordings::Outcome outcome =
        InterruptedRecordings::MoveLeftRecordings(m_cache, m_output, lastRunEnded);
    QCOMPARE(outcome.moved, inOutput(cutOff));
    QCOMPARE(outcome.finished, inOutput(finished));
    QVERIFY(outcome.kept.isEmpty());
    const QString text = InterruptedRecordings::NoticeText(outcome);
    QCOMPARE(text.contains("The program ended during a recording."), !cutOff.isEmpty());
    QCOMPARE(text.contains("could not be moved to the output folder when it ended"), !finished.isEmpty());
    QVERIFY(NotMovedRecordings::Take().isEmpty());

    // One that still cannot move stays noted as finished for the next start.
    writeFile(m_cache + "/video/20260101_140000_video.mp4", "recorded");
    NotMovedRecordings::Note(m_cache + "/video/20260101_140000_video.mp4");
    const InterruptedRecordings::Outcome stuck = InterruptedRecordings::MoveLeftRecordings(m_cache, "/proc/none", false);
    QCOMPARE(stuck.kept, QStringList{m_cache + "/video/20260101_140000_video.mp4"});
    const InterruptedRecordings::Outcome later = InterruptedRecordings::MoveLeftRecordings(m_cache, m_output, false);
    QCOMPARE(later.finished, inOutput({"20260101_140000_video.mp4"}));
    QVERIFY(later.moved.isEmpty());
}

void tst_InterruptedRecordings::aStartNoticeDoesNotHoldTheWindow()
{
    PxAppTest::freshUser();
    MainView view;
    QVERIFY(!view.TellAtStart(QString()));
    QPointer<PXMessageBox> box = view.TellAtStart("The program ended during a recording.");
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    box->close();
    QTRY_VERIFY(!box);
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], kHoldLock) == 0) {
        QCoreApplication app(argc, argv);
        QLockFile lock(QString::fromLocal8Bit(argv[2]));
        if (!lock.tryLock(0))
            return 1;
        fputs("held\n", stdout);
        fflush(stdout);
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    PxAppTest::isolateHome();
    QCoreApplication::setOrganizationName("VornCapture");
    QCoreApplication::setApplicationName("tst_interruptedrecordings");
    PXApplication app(argc, argv);
    app.InitSkin();
    tst_InterruptedRecordings tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_interruptedrecordings.moc"
