// The termination signals reach the event loop instead of ending the
// process.
#include "termination/CTerminationSignals.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <thread>
#include <unistd.h>

class TestTerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalsArriveInTheEventLoop()
    {
        CTerminationSignals* terminations = CTerminationSignals::getInstance();
        QVERIFY(terminations->Install());
        QVERIFY(terminations->Install());
        QSignalSpy spy(terminations, &CTerminationSignals::SignalTerminationRequested);
        // Sent from another thread, as a signal from outside may land on any.
        std::thread sender([] {
            for (int sig : {SIGTERM, SIGINT, SIGHUP})
                ::kill(::getpid(), sig);
        });
        sender.join();
        QTRY_COMPARE(spy.count(), 3);
        QList<int> numbers;
        for (const QList<QVariant>& args : spy)
            numbers << args.first().toInt();
        std::sort(numbers.begin(), numbers.end());
        QCOMPARE(numbers, (QList<int>{SIGHUP, SIGINT, SIGTERM}));
    }
};

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_terminationsignals.moc"
