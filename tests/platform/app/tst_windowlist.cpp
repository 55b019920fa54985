#include <QApplication>
#include <QProcess>
#include <QWidget>
#include <QX11Info>
#include <QtTest>

#include <memory>

#include <xcb/xcb.h>

#include "windowlist/CWindowList.h"
#include "windowlist/IWindowListBackend.h"

// Runs on an X server of its own, so that starting a window manager never
// disturbs the tests that share the session's display.
namespace {

QProcess* g_server = nullptr;

bool startServer()
{
    g_server = new QProcess;
    // The server and the window manager go with the test, even when it
    // crashes.
    g_server->setProgram(QStringLiteral("setpriv"));
    g_server->setArguments({QStringLiteral("--pdeathsig"), QStringLiteral("KILL"), QStringLiteral("Xvfb"),
                            QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                            QStringLiteral("-noreset")});
    g_server->start();
    if (!g_server->waitForStarted(10000))
        return false;
    QByteArray number;
    while (!number.contains('\n') && g_server->waitForReadyRead(20000))
        number += g_server->readAllStandardOutput();
    number = number.trimmed();
    if (number.isEmpty())
        return false;
    qputenv("DISPLAY", ":" + number);
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

void stopServer()
{
    if (!g_server)
        return;
    g_server->terminate();
    if (!g_server->waitForFinished(5000))
        g_server->kill();
    g_server->waitForFinished(5000);
    delete g_server;
    g_server = nullptr;
}

// Our windows in the order the list gives them.
QList<WId> ours(const QList<WId>& all, const QList<QWidget*>& windows)
{
    QList<WId> ids;
    for (WId id : all) {
        for (QWidget* w : windows)
            if (w->winId() == id)
                ids.append(id);
    }
    return ids;
}

bool near(const QRect& a, const QRect& b)
{
    return qAbs(a.left() - b.left()) <= 1 && qAbs(a.top() - b.top()) <= 1 && qAbs(a.right() - b.right()) <= 1 &&
           qAbs(a.bottom() - b.bottom()) <= 1;
}

// A window manager announces itself on the root window.
bool managerRuns()
{
    xcb_connection_t* c = QX11Info::connection();
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof(name) - 1, name), nullptr);
    bool runs = false;
    if (atom && atom->atom != XCB_ATOM_NONE) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, QX11Info::appRootWindow(), atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        runs = reply && xcb_get_property_value_length(reply) == 4;
        free(reply);
    }
    free(atom);
    return runs;
}

class FixedBackend : public IWindowListBackend
{
public:
    QList<WId> Windows() override { return {7, 3}; }
    QRect WindowGeometry(WId id) override { return QRect(int(id), 0, 10, 10); }
    QString WindowTitle(WId) override { return QStringLiteral("fake"); }
};

} // namespace

class TestWindowList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void listsWindows_data();
    void listsWindows();
    void testSeam();

private:
    void makeWindows();
    QList<QWidget*> m_windows;
    QWidget* m_hidden = nullptr;
    QProcess m_wm;
};

void TestWindowList::initTestCase()
{
}

void TestWindowList::cleanupTestCase()
{
    qDeleteAll(m_windows);
    delete m_hidden;
    if (m_wm.state() != QProcess::NotRunning) {
        m_wm.terminate();
        if (!m_wm.waitForFinished(5000))
            m_wm.kill();
    }
}

void TestWindowList::makeWindows()
{
    qDeleteAll(m_windows);
    m_windows.clear();
    delete m_hidden;
    m_hidden = nullptr;
    const QStringList titles = {QStringLiteral("Première fenêtre ✓"), QStringLiteral("Second — 窓"),
                                QStringLiteral("Third")};
    for (int i = 0; i < titles.size(); ++i) {
        auto* w = new QWidget;
        w->setWindowTitle(titles.at(i));
        w->setGeometry(60 + 90 * i, 60 + 40 * i, 200, 120);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w, 20000));
        m_windows.append(w);
    }
    m_hidden = new QWidget;
    m_hidden->setWindowTitle(QStringLiteral("Hidden"));
    m_hidden->setGeometry(50, 50, 100, 100);
    m_hidden->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_hidden, 20000));
    m_hidden->hide();
}

void TestWindowList::listsWindows_data()
{
    QTest::addColumn<bool>("withManager");
    QTest::newRow("no window manager") << false;
    QTest::newRow("window manager") << true;
}

void TestWindowList::listsWindows()
{
    QFETCH(bool, withManager);
    if (withManager) {
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            QSKIP("openbox is not installed");
        m_wm.start(QStringLiteral("setpriv"), {QStringLiteral("--pdeathsig"), QStringLiteral("KILL"),
                                               QStringLiteral("openbox"), QStringLiteral("--sm-disable")});
        QVERIFY(m_wm.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(managerRuns(), 20000);
    }
    makeWindows();
    if (withManager) {
        // Managed: each window sits in a frame and the manager lists it.
        QTRY_COMPARE_WITH_TIMEOUT(ours(CWindowList::windows(), m_windows).size(), 3, 20000);
        for (QWidget* w : m_windows)
            QTRY_VERIFY_WITH_TIMEOUT(w->frameGeometry() != w->geometry(), 20000);
    }
    QCOMPARE(ours(CWindowList::windows(), m_windows).size(), 3);
    QVERIFY(!CWindowList::windows().contains(m_hidden->winId()));

    for (QWidget* raised : {m_windows.at(0), m_windows.at(2), m_windows.at(1)}) {
        raised->raise();
        raised->activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(ours(CWindowList::windows(), m_windows).first(), raised->winId(), 10000);
        // Frontmost first: the raised window comes before every other
        // window, not only before ours.
        QCOMPARE(CWindowList::windows().first(), raised->winId());
    }
    for (QWidget* w : m_windows) {
        QCOMPARE(CWindowList::windowTitle(w->winId()), w->windowTitle());
        QTRY_VERIFY2(near(CWindowList::windowGeometry(w->winId()), w->frameGeometry()),
                     qPrintable(QStringLiteral("%1 vs %2")
                                    .arg(QVariant(CWindowList::windowGeometry(w->winId())).toString(),
                                         QVariant(w->frameGeometry()).toString())));
    }
    if (withManager)
        QVERIFY(CWindowList::windowGeometry(m_windows.first()->winId()).height() > m_windows.first()->height());

    // An unmapped window leaves the list; a window that is gone has nothing.
    m_windows.at(1)->hide();
    QTRY_VERIFY(!CWindowList::windows().contains(m_windows.at(1)->winId()));
    m_windows.at(1)->show();
    QTRY_VERIFY(CWindowList::windows().contains(m_windows.at(1)->winId()));
    QCOMPARE(CWindowList::windowGeometry(0), QRect());
    QCOMPARE(CWindowList::windowTitle(0), QString());
    QCOMPARE(CWindowList::windowGeometry(0x7fffff0), QRect());
    QCOMPARE(CWindowList::windowTitle(0x7fffff0), QString());
}

void TestWindowList::testSeam()
{
    CWindowList::setForTests(std::make_shared<FixedBackend>());
    QCOMPARE(CWindowList::windows(), (QList<WId>{7, 3}));
    QCOMPARE(CWindowList::windowGeometry(3), QRect(3, 0, 10, 10));
    QCOMPARE(CWindowList::windowTitle(3), QStringLiteral("fake"));
    CWindowList::setForTests(nullptr);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(CWindowList::windows().contains(window.winId()));
}

// Each case runs in a process of its own: windows made after a window
// manager started in a process that already made windows without one are
// not always exposed by Qt.
int runEachCaseAlone(const char* program)
{
    int result = 0;
    for (const char* name : {"listsWindows:no window manager", "listsWindows:window manager", "testSeam"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QString::fromLocal8Bit(program), {QString::fromLatin1(name)});
        if (!child.waitForStarted(10000) || !child.waitForFinished(100000) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0)
            result = 1;
    }
    return result;
}

int main(int argc, char** argv)
{
    if (argc == 1)
        return runEachCaseAlone(argv[0]);
    if (!startServer()) {
        qWarning("no X server could be started");
        stopServer();
        return 1;
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        TestWindowList tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    stopServer();
    return result;
}

#include "tst_windowlist.moc"
