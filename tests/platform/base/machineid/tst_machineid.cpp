#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "machineid/CMachineId.h"

using PXBase::CMachineId;

class tst_MachineId : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstFileHoldingAnId();
    void systemIdIsTheMachineId();

private:
    QTemporaryDir m_dir;
};

void tst_MachineId::firstFileHoldingAnId()
{
    const QString empty = m_dir.filePath(QStringLiteral("empty"));
    const QString good = m_dir.filePath(QStringLiteral("good"));
    QFile e(empty);
    QVERIFY(e.open(QIODevice::WriteOnly));
    e.write("  \n");
    e.close();
    QFile g(good);
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write("0123456789abcdef0123456789abcdef\n");
    g.close();
    const QString missing = m_dir.filePath(QStringLiteral("missing"));
    QCOMPARE(CMachineId::ReadFirst({missing, empty, good}), QStringLiteral("0123456789abcdef0123456789abcdef"));
    QCOMPARE(CMachineId::ReadFirst({missing, empty}), QString());

    CMachineId::setForTests({good});
    QCOMPARE(CMachineId::PlatformId(), QStringLiteral("0123456789abcdef0123456789abcdef"));
    CMachineId::setForTests({});
}

void tst_MachineId::systemIdIsTheMachineId()
{
    QFile file(QStringLiteral("/etc/machine-id"));
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("this machine keeps no /etc/machine-id");
    const QString expected = QString::fromLatin1(file.readAll()).trimmed();
    QCOMPARE(CMachineId::PlatformId(), expected);
    QCOMPARE(expected.size(), 32);
}

QTEST_GUILESS_MAIN(tst_MachineId)
#include "tst_machineid.moc"
