#include <QDBusConnection>
#include <QTemporaryDir>
#include <QtTest>

#include "CPublicFunction.h"
#include "FakeBusService.h"
#include "PrivateServices.h"
#include "filemanager/CFileManager.h"
#include "filemanager/CFreedesktopFileManager.h"

#include <memory>

using namespace PXBase;

// Stands in for the desktop's file manager, on a private bus only.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    explicit FakeFileManager(CallLog* log) : m_log(log) {}
public Q_SLOTS:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        m_log->Record(uris.join(QLatin1Char('|')) + QLatin1Char('#') + startupId);
    }

private:
    CallLog* m_log;
};

class RecordingFileManager : public IFileManager
{
public:
    bool ShowItem(const QString& path) override
    {
        shown << path;
        return true;
    }
    QStringList shown;
};

class tst_FileManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showItemsSelectsTheFile();
    void folderOpenedWithoutFileManager();
    void publicFrontGoesThroughTheSeam();

private:
    QTemporaryDir m_dir;
};

void tst_FileManager::showItemsSelectsTheFile()
{
    PrivateBus bus;
    QVERIFY(bus.Start());
    CallLog log;
    FakeBusService service(new FakeFileManager(&log), bus.Address(), QStringLiteral("org.freedesktop.FileManager1"),
                           QStringLiteral("/org/freedesktop/FileManager1"));
    QVERIFY(service.IsRegistered());
    const QDBusConnection client = QDBusConnection::connectToBus(bus.Address(), QStringLiteral("fm-client"));
    QList<QUrl> opened;
    CFreedesktopFileManager manager(client, [&](const QUrl& url) { opened << url; return true; });

    const QString path = m_dir.filePath(QStringLiteral("my clip #1.mp4"));
    QVERIFY(manager.ShowItem(path));
    QCOMPARE(log.Calls(), QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + QLatin1Char('#')});
    QVERIFY(log.Calls().first().startsWith(QStringLiteral("file:///")));
    QVERIFY(log.Calls().first().contains(QStringLiteral("my%20clip%20%231.mp4")));
    QVERIFY(opened.isEmpty());
    QDBusConnection::disconnectFromBus(QStringLiteral("fm-client"));
}

void tst_FileManager::folderOpenedWithoutFileManager()
{
    const QString path = m_dir.filePath(QStringLiteral("clip.mp4"));
    QList<QUrl> opened;
    auto opener = [&](const QUrl& url) { opened << url; return true; };

    PrivateBus bus;
    QVERIFY(bus.Start());
    const QDBusConnection client = QDBusConnection::connectToBus(bus.Address(), QStringLiteral("fm-lonely"));
    QVERIFY(client.isConnected());
    CFreedesktopFileManager(client, opener).ShowItem(path);
    QDBusConnection::disconnectFromBus(QStringLiteral("fm-lonely"));

    const QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                               QStringLiteral("fm-none"));
    QVERIFY(!none.isConnected());
    QVERIFY(CFreedesktopFileManager(none, opener).ShowItem(path));
    // Where the desktop has no opener either, the caller learns of it.
    QVERIFY(!CFreedesktopFileManager(none, [](const QUrl&) { return false; }).ShowItem(path));
    QDBusConnection::disconnectFromBus(QStringLiteral("fm-none"));

    const QUrl folder = QUrl::fromLocalFile(m_dir.path());
    QCOMPARE(opened, (QList<QUrl>{folder, folder}));
}

void tst_FileManager::publicFrontGoesThroughTheSeam()
{
    auto fake = std::make_shared<RecordingFileManager>();
    CFileManager::setForTests(fake);
    CPublicFunction::OpenFolderAndSelectFile(QStringLiteral("/tmp/some clip.mp4"));
    CFileManager::setForTests(nullptr);
    QCOMPARE(fake->shown, QStringList{QStringLiteral("/tmp/some clip.mp4")});
}

QTEST_GUILESS_MAIN(tst_FileManager)
#include "tst_filemanager.moc"
