#include <QDBusConnection>
#include <QtTest>

#include "CPublicFunction.h"
#include "FakeBusService.h"
#include "PrivateServices.h"
#include "power/CLogindPowerCommands.h"
#include "power/CPowerControl.h"

#include <memory>

using namespace PXBase;

// Stands in for the login manager, on a private bus only.
class FakeLogind : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    explicit FakeLogind(CallLog* log) : m_log(log) {}
public Q_SLOTS:
    void Suspend(bool interactive) { m_log->Record(QStringLiteral("Suspend %1").arg(interactive)); }
    void PowerOff(bool interactive) { m_log->Record(QStringLiteral("PowerOff %1").arg(interactive)); }

private:
    CallLog* m_log;
};

class RecordingCommands : public IPowerCommands
{
public:
    void Suspend() override { calls << QStringLiteral("suspend"); }
    void PowerOff() override { calls << QStringLiteral("poweroff"); }
    QStringList calls;
};

class tst_PowerCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void logindReceivesNonInteractiveCalls();
    void missingLogindIsHarmless();
    void publicFrontsGoThroughTheSeam();
};

void tst_PowerCommands::logindReceivesNonInteractiveCalls()
{
    PrivateBus bus;
    QVERIFY(bus.Start());
    CallLog log;
    FakeBusService service(new FakeLogind(&log), bus.Address(), QStringLiteral("org.freedesktop.login1"),
                           QStringLiteral("/org/freedesktop/login1"));
    QVERIFY(service.IsRegistered());

    const QDBusConnection client = QDBusConnection::connectToBus(bus.Address(), QStringLiteral("power-client"));
    QVERIFY(client.isConnected());
    CLogindPowerCommands commands(client);
    commands.Suspend();
    commands.PowerOff();
    QCOMPARE(log.Calls(), (QStringList{QStringLiteral("Suspend 0"), QStringLiteral("PowerOff 0")}));
    QDBusConnection::disconnectFromBus(QStringLiteral("power-client"));
}

void tst_PowerCommands::missingLogindIsHarmless()
{
    PrivateBus bus;
    QVERIFY(bus.Start());
    const QDBusConnection client = QDBusConnection::connectToBus(bus.Address(), QStringLiteral("lonely-client"));
    QVERIFY(client.isConnected());
    QElapsedTimer timer;
    timer.start();
    CLogindPowerCommands(client).Suspend();
    // The bus answers at once that nobody owns the name.
    QVERIFY(timer.elapsed() < CLogindPowerCommands::kCallTimeoutMs);
    QDBusConnection::disconnectFromBus(QStringLiteral("lonely-client"));
}

void tst_PowerCommands::publicFrontsGoThroughTheSeam()
{
    auto fake = std::make_shared<RecordingCommands>();
    CPowerControl::setForTests(fake);
    CPublicFunction::SleepComputer();
    CPublicFunction::ShutdownComputer();
    CPowerControl::setForTests(nullptr);
    QCOMPARE(fake->calls, (QStringList{QStringLiteral("suspend"), QStringLiteral("poweroff")}));
}

QTEST_GUILESS_MAIN(tst_PowerCommands)
#include "tst_powercommands.moc"
