// The GUI thread's probe at a start and a stop: how long input waited for
// its handler, from the window system's stamp on each event.
#include <QMouseEvent>
#include <QWindow>
#include <QtTest>

#include "AppTestMain.h"
#include "shell/GuiLatenessProbe.h"

#include <time.h>

namespace {

// Now on the clock a local X server stamps events with.
ulong nowStamp()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return ulong(quint32(quint64(now.tv_sec) * 1000 + quint64(now.tv_nsec) / 1000000));
}

// A press as the window system hands it to a window, stamped ageMs ago.
void press(QWindow& window, long ageMs)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), Qt::BackButton, Qt::BackButton, Qt::NoModifier);
    event.setTimestamp(ulong(quint32(nowStamp() - ulong(ageMs))));
    QCoreApplication::sendEvent(&window, &event);
}

} // namespace

class tst_GuiLatenessProbe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inputWaitIsTheEventsAge();
};

// While it watches, each input event counts with its age when its handler
// gets it; a stamp of another clock and events after the watch do not; the
// end of the watch logs both figures.
void tst_GuiLatenessProbe::inputWaitIsTheEventsAge()
{
    QWindow window;
    GuiLatenessProbe probe;
    press(window, 40);
    probe.Watch(QStringLiteral("test"), 300);
    QCOMPARE(probe.WorstInputMs(), qint64(-1));
    press(window, 40);
    press(window, 5);
    QCOMPARE(probe.InputEvents(), 2);
    QVERIFY2(probe.WorstInputMs() >= 40 && probe.WorstInputMs() < 1000, qPrintable(QString::number(probe.WorstInputMs())));
    // A remote server's clock: far off, not counted.
    press(window, 100000);
    QCOMPARE(probe.InputEvents(), 2);
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^GUI thread late by at most \\d+ ms during the test$"));
    QTest::ignoreMessage(QtInfoMsg,
                         QRegularExpression("^input handled at most \\d+ ms after the X server took it during the test "
                                            "\\(2 events\\)$"));
    QTest::qWait(500);
    press(window, 60);
    QCOMPARE(probe.InputEvents(), 2);
    QVERIFY(probe.WorstInputMs() < 60);
}

PX_APP_TEST_MAIN(tst_GuiLatenessProbe, "tst_guilatenessprobe")
#include "tst_guilatenessprobe.moc"
