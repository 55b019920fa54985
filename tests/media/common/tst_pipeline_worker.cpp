// The worker of a pipeline stage: it drains what is posted, also what comes
// while a drain works unlocked, sleeps while nothing comes, and drains a
// last time at the stop.
#include "common/pipeline_worker.h"

#include <QFile>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// How often a thread of this process has given up its core (each wake-up
// of a sleeping thread ends in one), or -1.
long switchesOf(long tid)
{
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(tid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(24).trimmed().toLong();
    return -1;
}

} // namespace

class TestPipelineWorker : public QObject
{
    Q_OBJECT

private slots:
    // A post made while a drain runs unlocked is drained without a further
    // post to wake the thread.
    void postDuringAnUnlockedDrainIsDrained()
    {
        std::vector<int> queue;
        std::vector<int> drained;
        std::atomic<bool> inDrain{false};
        std::atomic<bool> release{false};
        // Last, so that it stops first when the test ends early.
        am::pipeline_worker worker;
        worker.start([&] {
            worker.run(
                [&] {
                    std::vector<int> taken;
                    taken.swap(queue);
                    if (taken.empty())
                        return;
                    worker.unlocked([&] {
                        if (taken.front() == 1) {
                            inDrain = true;
                            while (!release.load())
                                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                        }
                    });
                    drained.insert(drained.end(), taken.begin(), taken.end());
                },
                [] {});
        });
        worker.post([&] { queue.push_back(1); });
        QTRY_VERIFY(inDrain.load());
        worker.post([&] { queue.push_back(2); });
        release = true;
        // Released in any case, so that an early end does not leave the
        // drain waiting.
        auto unblock = qScopeGuard([&] { release = true; });
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                std::lock_guard<std::mutex> guard(worker.mutex());
                return drained.size() == 2;
            }(),
            200);
        worker.stop();
        QCOMPARE(drained, std::vector<int>({1, 2}));
    }

    // With nothing posted the thread sleeps: it does not wake in rounds of
    // its own (an idle stage woke three times a second), and the stop still
    // ends it with a last drain and the finish.
    void idleWorkerSleepsUntilTheStop()
    {
        std::atomic<int> drains{0};
        std::atomic<bool> finished{false};
        std::atomic<long> tid{0};
        am::pipeline_worker worker;
        worker.start([&] {
            tid = long(syscall(SYS_gettid));
            worker.run([&] { ++drains; }, [&] { finished = true; });
        });
        QTRY_VERIFY(tid.load() != 0);
        QTest::qWait(100);
        const long before = switchesOf(tid.load());
        QTest::qWait(1000);
        QCOMPARE(switchesOf(tid.load()), before);
        QCOMPARE(drains.load(), 0);
        QVERIFY(worker.stop());
        QVERIFY(finished.load());
        QCOMPARE(drains.load(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPipelineWorker)
#include "tst_pipeline_worker.moc"
