/*
 * Runs AggregateDeviceManager and the output lookups against a PulseAudio server, and asks the
 * pactl tool whether the server's outputs stayed as they were. The first test walks one manager
 * through create, select, release and a second create, comparing its id on the way. The other
 * looks outputs up and checks that a miss leaves the caller's variables alone. Without a server
 * the whole class is skipped.
 */
#include "capture/AggregateDeviceManager.h"

#include "PxTestEnv.h"

#include <QTest>

namespace {

QString pactl(const QStringList& args)
{
    // trimmed() drops the newline that ends pactl's output.
    return QString::fromUtf8(PxTest::runProgram(QStringLiteral("pactl"), args, 10000).out).trimmed();
}

} // namespace

class TestAggregateDeviceManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
    }

    void followsTheDefaultOutputAndChangesNothing()
    {
        const QString defaultBefore = pactl({"get-default-sink"});
        {
            AggregateDeviceManager manager(nullptr);
            QCOMPARE(manager.aggregateDeviceId(), 0u);
            QVERIFY(manager.createAggregateDevice(QStringLiteral("Vorn Audio Device")));
            const unsigned int held = manager.aggregateDeviceId();
            QVERIFY(held != 0);
            // A second create succeeds but keeps the held id, even under another name.
            QVERIFY(manager.createAggregateDevice(QStringLiteral("Another Name")));
            QCOMPARE(manager.aggregateDeviceId(), held);
            QVERIFY(!manager.selectAggregateDevice(0));
            QVERIFY(manager.selectAggregateDevice(held));
            // Releasing by name reports success and leaves the id in place; the call without an
            // argument is what brings it back to 0.
            QVERIFY(manager.releaseAggregateDevice(QStringLiteral("Vorn Audio Device")));
            QCOMPARE(manager.aggregateDeviceId(), held);
            QVERIFY(manager.releaseAggregateDevice());
            QCOMPARE(manager.aggregateDeviceId(), 0u);
            // Created again so that the manager leaves this scope with a device held. The checks
            // after the scope then cover its destructor too.
            QVERIFY(manager.createAggregateDevice(QStringLiteral("Vorn Audio Device")));
            QCOMPARE(setOutputDeviceVolume(QStringLiteral("SystemSound"), 0.1f), 0);
            alignLoopbackSampleRates(held, 0, held);
            setDeviceNominalSampleRate(held, 8000);
        }
        // Nothing was routed: no new output, the same default.
        const QString sinks = pactl({"list", "sinks"});
        QVERIFY(!sinks.contains(QStringLiteral("Vorn Audio Device")));
        QVERIFY(!sinks.contains(QLatin1String(AggregateDeviceManager::kAggregateUid)));
        QCOMPARE(pactl({"get-default-sink"}), defaultBefore);
    }

    void looksUpOutputs()
    {
        unsigned int id = 0;
        QString name, uid;
        QVERIFY(getDefaultSystemOutputDevice(id, name, uid));
        QVERIFY(id != 0);
        QCOMPARE(name, QStringLiteral("SystemSound"));
        QCOMPARE(uid, QStringLiteral("system_sound"));

        unsigned int found = 0;
        QString foundUid;
        QCOMPARE(getSelectOutputDevice(QStringLiteral("MicFeed"), found, foundUid), 0);
        QCOMPARE(foundUid, QStringLiteral("mic_feed"));
        QVERIFY(found != 0 && found != id);

        // The lookup returns 0 for a miss as well as for a hit, so these preset values are what
        // shows that nothing was found.
        unsigned int keep = 77;
        QString keepUid = QStringLiteral("as set");
        QCOMPARE(getSelectOutputDevice(QStringLiteral("No Such Output"), keep, keepUid), 0);
        QCOMPARE(keep, 77u);
        QCOMPARE(keepUid, QStringLiteral("as set"));
        // Names are compared whole and with their case.
        QCOMPARE(getSelectOutputDevice(QStringLiteral("systemsound"), keep, keepUid), 0);
        QCOMPARE(keep, 77u);
    }
};

QTEST_GUILESS_MAIN(TestAggregateDeviceManager)
#include "tst_aggregatedevicemanager.moc"
