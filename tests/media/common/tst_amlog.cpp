/*
 * Checks a logger that exists once per process: the first AMLog::get() with a path that can be
 * opened creates it, later calls return the same object whatever path they name, and deleting it
 * makes room for a new one. The tests share that one slot and run in the order of their
 * declaration. The first two need it empty, so each test that creates a logger also deletes it.
 */
#include "common/AMLog.h"

#include <QTemporaryDir>
#include <QtTest>

#include <thread>
#include <vector>

class TestAMLog : public QObject
{
    Q_OBJECT

private slots:
    void no_logger_without_path();
    void unopenable_path_gives_nothing();
    void first_logger_wins_and_writes();
    void printf_from_many_threads_keeps_lines_whole();
};

void TestAMLog::no_logger_without_path()
{
    QVERIFY(AMLog::get() == nullptr);
    QVERIFY(AMLog::get("") == nullptr);
}

void TestAMLog::unopenable_path_gives_nothing()
{
    QVERIFY(AMLog::get("/nonexistent-folder-for-amlog/x.log") == nullptr);
    // A failed open must not leave a half-made logger behind for the next caller.
    QVERIFY(AMLog::get() == nullptr);
}

void TestAMLog::first_logger_wins_and_writes()
{
    QTemporaryDir dir;
    const QByteArray first = dir.filePath("first.log").toLocal8Bit();
    const QByteArray second = dir.filePath("second.log").toLocal8Bit();
    {
        // The old content shows that opening truncates: the exact comparison below would fail if
        // the logger appended.
        QFile stale(first);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("old content\n");
    }
    AMLog* log = AMLog::get(first.constData());
    QVERIFY(log != nullptr);
    QCOMPARE(AMLog::get(second.constData()), log);
    QCOMPARE(AMLog::get(), log);
    QVERIFY(!QFile::exists(second));

    log->printf("frame %d of %s\n", 7, "screen");
    // Flushed at once: readable while the logger is still open.
    QFile file(first);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("frame 7 of screen\n"));

    // The delete must also clear the pointer that get() hands out, or the next test would receive
    // a dead object.
    delete log;
    QVERIFY(AMLog::get() == nullptr);
}

void TestAMLog::printf_from_many_threads_keeps_lines_whole()
{
    QTemporaryDir dir;
    const QByteArray path = dir.filePath("threads.log").toLocal8Bit();
    AMLog* log = AMLog::get(path.constData());
    QVERIFY(log != nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([log, t] {
            for (int i = 0; i < 200; ++i)
                log->printf("thread %d line %03d end\n", t, i);
        });
    // All writers have to be finished before the logger is deleted under them.
    for (std::thread& th : threads)
        th.join();
    delete log;

    QFile file(QString::fromLocal8Bit(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Each of the 800 lines ends in a newline, so the split gives one more, empty, element, which
    // the loop below leaves out.
    QCOMPARE(lines.size(), 4 * 200 + 1);
    for (int i = 0; i < lines.size() - 1; ++i)
        QVERIFY2(QRegularExpression("^thread \\d line \\d{3} end$").match(QString::fromLatin1(lines[i])).hasMatch(),
                 lines[i].constData());
}

QTEST_APPLESS_MAIN(TestAMLog)
#include "tst_amlog.moc"
