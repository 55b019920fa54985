/*
 * Checks what happens around the program's start: the lock that keeps it to one instance, the
 * hand-over of arguments to the running one, the installer's calls with their reports, and the
 * wake-up notice of the login manager. Some tests call the classes in this process, while others
 * start the built recorder and watch its exit code, socket, log or connections to a local server.
 * init() makes a new runtime folder for each test and childEnvironment() passes it to the started
 * programs, so their locks and sockets stay apart. main() builds a PXApplication, whose main
 * window receives the commands in the wake-up test.
 */
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <csignal>

#include "CGaReportManager.h"
#include "CaptureHttpServer.h"
#include "LocalHttpServer.h"
#include "PXApplication.h"
#include "PXEvent.h"
#include "PrivateServices.h"
#include "PxTestEnv.h"
#include "shell/startup/ParserCmd.h"
#include "shell/startup/SingleAppControl.h"
#include "shell/startup/callback_SleepWake.h"
#include "sleepwake/CLogindSleepWakeSource.h"
#include "sleepwake/Notif_SleepWake.h"

namespace {
// Records the commands posted to the main window.
class CommandWindow : public QWidget
{
public:
    QList<int> commands;

protected:
    void customEvent(QEvent* event) override
    {
        // Events of other types are passed over. The commands are kept in order of arrival, so a
        // doubled one shows.
        if (auto* command = dynamic_cast<PXEvent*>(event))
            commands << command->m_nCommand;
    }
};

QString recorderPath()
{
    return PxTest::treeDir() + QStringLiteral("/bin/recorder");
}

QString logPath()
{
    return PxTest::treeDir() + QStringLiteral("/bin/log/VornCapture.log");
}

// Counts over the whole file, lines of earlier runs included, so a caller has to compare with a
// count taken beforehand. A log that does not exist yet counts as 0.
int countInLog(const QByteArray& line)
{
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().count(line);
}
}

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void handOverEncoding_data();
    void handOverEncoding();
    void oneHolderPerKey();
    void secondStartRaisesFirst();
    void installerCalls_data();
    void installerCalls();
    void installerReports_data();
    void installerReports();
    void wakeFromLoginManager();

private:
    // A runtime folder of the test's own, so the recorders it starts never
    // meet one another test starts.
    QProcessEnvironment childEnvironment(const QString& buildSettings = QString()) const;
    std::unique_ptr<QTemporaryDir> m_runtime;
};

void tst_Startup::init()
{
    // Assigning the new folder deletes the one of the previous test with all it held.
    m_runtime = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid());
}

// Copies this process's environment and replaces two variables, so values set there by the session
// or by an earlier test do not reach the recorder.
QProcessEnvironment tst_Startup::childEnvironment(const QString& buildSettings) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime->path());
    // Without settings the variable names a file that is not created, which leaves the recorder
    // without build settings rather than with inherited ones.
    env.insert(QStringLiteral("PX_BUILD_SETTINGS"), buildSettings.isEmpty() ? m_runtime->filePath("none.ini") : buildSettings);
    return env;
}

void tst_Startup::handOverEncoding_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("kept");
    // The non-ASCII letter shows that the encoding keeps more than plain ASCII.
    QTest::newRow("short") << QStringList{"recorder", "-autorun", QString::fromUtf8("dät")} << 3;
    QStringList many;
    // The letter changes from string to string, so a lost or swapped one would show in the
    // comparison.
    for (int i = 0; i < 100; ++i)
        many << QString(20, QLatin1Char('a' + i % 26));
    // 4 bytes of count, then 4 + 40 bytes a string: 23 whole strings fit.
    QTest::newRow("cut at the block") << many << 23;
}

void tst_Startup::handOverEncoding()
{
    QFETCH(QStringList, args);
    QFETCH(int, kept);
    const QByteArray data = SingleAppControl::EncodeArguments(args);
    QVERIFY(data.size() <= SingleAppControl::kHandOverLimit);
    // Arguments that do not fit are dropped whole from the end: what is decoded is an exact
    // beginning of the list, without a half string.
    QCOMPARE(SingleAppControl::DecodeArguments(data), args.mid(0, kept));
}

void tst_Startup::oneHolderPerKey()
{
    // The holders here live in this process, so the folder has to be set in its own environment.
    qputenv("XDG_RUNTIME_DIR", m_runtime->path().toLocal8Bit());
    {
        SingleAppControl first(QStringLiteral("Key"));
        QVERIFY(!first.m_bAlreadyRunning);
        // The key counts as taken even when the holder is in the same process.
        SingleAppControl second(QStringLiteral("Key"));
        QVERIFY(second.m_bAlreadyRunning);
        // Gives the key up while the first object still exists, so the third can take it without
        // waiting for the destructor.
        first.DetachShared();
        SingleAppControl third(QStringLiteral("Key"));
        QVERIFY(!third.m_bAlreadyRunning);
    }
    // A lock a dead process left behind is taken over.
    QFile stale(SingleAppControl::LockFilePath(QStringLiteral("Key")));
    // The three holders ended with the block above, so none of them is live when the leftover lock
    // is written by hand.
    QVERIFY(stale.open(QIODevice::WriteOnly));
    // The lock names a process id, a program and a host. The host is this machine's own, so the id
    // is one that can be looked up here.
    stale.write("999999\nrecorder\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    // Closing writes the buffered text to disk before the next holder reads it.
    stale.close();
    SingleAppControl after(QStringLiteral("Key"));
    QVERIFY(!after.m_bAlreadyRunning);
}

void tst_Startup::secondStartRaisesFirst()
{
    if (!PxTest::hasDisplay())
        QSKIP("needs the test session's display");
    QProcess first;
    first.setProcessEnvironment(childEnvironment());
    first.start(recorderPath(), QStringList());
    QVERIFY(first.waitForStarted());
    // The socket's name carries the user id. Its appearance is the sign that the first program can
    // take a hand-over, so the second must not start earlier.
    const QString socket = m_runtime->filePath(QStringLiteral("VornCap-%1.socket").arg(::getuid()));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 30000);
    // Taken before the second start, because the log may hold the same line from earlier runs. The
    // two arguments are the program itself and --anything.
    const int raisedBefore = countInLog("a later start handed over 2 arguments");

    QProcess second;
    second.setProcessEnvironment(childEnvironment());
    second.start(recorderPath(), {QStringLiteral("--anything")});
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    // Handing over is a success for the second program, not an error.
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(countInLog("a later start handed over 2 arguments"), raisedBefore + 1, 10000);
    // The hand-over must leave the first program running.
    QCOMPARE(first.state(), QProcess::Running);

    // Killed without a chance to clean up, the first leaves its lock; the
    // next start takes it over and runs.
    first.kill();
    QVERIFY(first.waitForFinished(10000));
    QProcess third;
    third.setProcessEnvironment(childEnvironment());
    third.start(recorderPath(), QStringList());
    QVERIFY(third.waitForStarted());
    // The wait is expected to time out: a program still running after three seconds has not given
    // way to the old lock.
    QVERIFY(!third.waitForFinished(3000));
    third.kill();
    third.waitForFinished(10000);
}

// Of the install codes listed, only 3 sends a report. When both calls are given, the install one
// is carried out, whatever their order.
void tst_Startup::installerCalls_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("scheme");     // of the report server; empty: none set
    QTest::addColumn<bool>("report");        // whether a report goes out
    QTest::newRow("install 3") << QStringList{"--install", "3"} << "https" << true;
    QTest::newRow("install 1") << QStringList{"--install", "1"} << "https" << false;
    QTest::newRow("install not a number") << QStringList{"--install", "x"} << "https" << false;
    QTest::newRow("uninstall") << QStringList{"--uninstall"} << "https" << true;
    QTest::newRow("install wins") << QStringList{"--uninstall", "--install", "3", "--language", "German"} << "https"
                                  << true;
    QTest::newRow("no report settings") << QStringList{"--install", "3"} << "" << false;
    // The device id in the clear: a plain listener gets no connection.
    QTest::newRow("install 3, http") << QStringList{"--install", "3"} << "http" << false;
    QTest::newRow("uninstall, http") << QStringList{"--uninstall"} << "http" << false;
}

// The program as the installer starts it. It cannot trust the test's
// certificate authority, so a report to the https:// server ends in the
// handshake: the connection is what shows that it was sent, and where
// (installerReports reads what it holds).
void tst_Startup::installerCalls()
{
    QFETCH(QStringList, args);
    QFETCH(QString, scheme);
    QFETCH(bool, report);
    QTemporaryDir certificatesDir;
    const TestCertificates certificates = TestCertificates::create(certificatesDir.path());
    QVERIFY(certificates.ok);
    CaptureHttpServer server;
    // TLS is set up before the server listens, so the first connection already meets it. For an
    // empty scheme the server listens too, but the recorder is not told its address.
    if (scheme == QLatin1String("https"))
        QVERIFY(server.UseTls(certificates.serverCert, certificates.serverKey));
    QVERIFY(server.Listen());
    server.Answer(200, "{}");
    QString ini;
    if (!scheme.isEmpty()) {
        ini = m_runtime->filePath(QStringLiteral("build.ini"));
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file object ends with this block, which closes it, so the text is on disk before the
        // recorder starts.
        file.write("[product]\nFormalReport=" + server.BaseUrl().toUtf8() + "\n[report]\nsigning_key=test-key\n");
    }
    QProcess recorder;
    recorder.setProcessEnvironment(childEnvironment(ini));
    recorder.start(recorderPath(), args);
    QVERIFY(recorder.waitForStarted());
    // The event loop must run: the connection is answered by this process.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.state() == QProcess::NotRunning, 30000);
    // The recorder must end by itself with code 0 in every row, even where no report can be
    // delivered.
    QCOMPARE(recorder.exitStatus(), QProcess::NormalExit);
    QCOMPARE(recorder.exitCode(), 0);
    // A connection made just before the exit may still be waiting here. Without this pause the
    // check for zero could pass too early.
    QTest::qWait(100);
    if (report)
        QVERIFY(server.Connections() > 0);
    else
        QCOMPARE(server.Connections(), 0);
}

void tst_Startup::installerReports_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QByteArray>("status");
    QTest::newRow("install 3") << QStringList{"--install", "3"} << QByteArray("install") << QByteArray("end");
    QTest::newRow("uninstall") << QStringList{"--uninstall"} << QByteArray("uninstall") << QByteArray("none");
    QTest::newRow("install wins") << QStringList{"--uninstall", "--install", "3"} << QByteArray("install")
                                  << QByteArray("end");
}

// What the installer's calls send, read by a server this process trusts.
void tst_Startup::installerReports()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, action);
    QFETCH(QByteArray, status);
    QTemporaryDir dir;
    const TestCertificates certificates = TestCertificates::create(dir.path());
    QVERIFY(certificates.ok && certificates.trustInDefaultConfiguration());
    CaptureHttpServer server;
    QVERIFY(server.UseTls(certificates.serverCert, certificates.serverKey));
    QVERIFY(server.Listen());
    server.Answer(200, "{}");
    const QString ini = dir.filePath(QStringLiteral("build.ini"));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[report]\nsigning_key=test-key\n");
    // Closed before ParserCmd() runs, so the signing key is on disk by then.
    file.close();
    qputenv("PX_BUILD_SETTINGS", ini.toLocal8Bit());
    // Sets the report address and the product details directly. The settings file here holds only
    // the key.
    PXBase::CGaReportManager::getInstance()->InitKpData(server.BaseUrl() + QStringLiteral("/log/v1/api/report"),
                                                        QStringLiteral("device"), QStringLiteral("product"),
                                                        QStringLiteral("1.0"), QStringLiteral("home"));
    // The program's path comes first, as in a real argument list. True means that the arguments
    // were an installer call.
    QVERIFY(ParserCmd(QStringList{recorderPath()} + args));
    qunsetenv("PX_BUILD_SETTINGS");
    // Read without any wait, so ParserCmd() must not return before the report has reached the
    // server.
    const auto requests = server.Requests();
    // Exactly one, even when both calls are given.
    QCOMPARE(requests.size(), 1);
    QVERIFY(requests.first().target.startsWith("/log/v1/api/report?sign="));
    // The quotes are part of the match. Without them "install" would also be found inside
    // "uninstall".
    QVERIFY2(requests.first().body.contains("\"action\":\"" + action + "\""), requests.first().body.constData());
    QVERIFY2(requests.first().body.contains("\"status\":\"" + status + "\""), requests.first().body.constData());
}

// Plays the login manager on a private bus. Two connections are used, one sending and one
// listening, so the signal really travels over the bus.
void tst_Startup::wakeFromLoginManager()
{
    PrivateBus bus;
    QVERIFY(bus.Start());
    QDBusConnection listener = QDBusConnection::connectToBus(bus.Address(), QStringLiteral("listener"));
    QDBusConnection logind = QDBusConnection::connectToBus(bus.Address(), QStringLiteral("fake-logind"));
    QVERIFY(listener.isConnected() && logind.isConnected());
    // The sender takes the login manager's well-known name, so that a match on that name finds it.
    QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));

    CommandWindow window;
    auto* app = qobject_cast<PXApplication*>(QCoreApplication::instance());
    app->m_pMainWindow = &window;
    Notif_SleepWake notifications;
    // Has to be in place before the notifications are set up, so that they listen on the private
    // bus and not on the system's.
    Notif_SleepWake::setForTests(std::make_unique<CLogindSleepWakeSource>(listener));
    QVERIFY(notifications.init_SleepWakeNotifications(callback_SleepWake, nullptr, nullptr));
    // A second registration is refused while the first stands.
    QVERIFY(!notifications.init_SleepWakeNotifications(callback_SleepWake, nullptr, nullptr));

    QDBusMessage woke = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                   QStringLiteral("org.freedesktop.login1.Manager"),
                                                   QStringLiteral("PrepareForSleep"));
    // PrepareForSleep carries true before sleeping and false after waking, so this is the wake-up.
    woke << false;
    QVERIFY(logind.send(woke));
    QTRY_COMPARE(window.commands, QList<int>{PXCommand::SystemPoweredOn});
    // Time for a second command to arrive. A refused registration that was listening all the same
    // would show here as a double entry.
    QTest::qWait(300);
    QCOMPARE(window.commands, QList<int>{PXCommand::SystemPoweredOn});

    QVERIFY(notifications.remove_SleepWakeNotifications());
    QVERIFY(logind.send(woke));
    // An absence cannot be awaited, so the test gives a late command time to show before it
    // counts.
    QTest::qWait(300);
    QCOMPARE(window.commands.size(), 1);
    // The window is a local object, so the application must let go of it before it is destroyed.
    app->m_pMainWindow = nullptr;
    // Qt keeps named connections until they are dropped by name, so leaving the scope does not
    // close them.
    QDBusConnection::disconnectFromBus(QStringLiteral("listener"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
}

int main(int argc, char** argv)
{
    PXApplication app(argc, argv);
    tst_Startup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
