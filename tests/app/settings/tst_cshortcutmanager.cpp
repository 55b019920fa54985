/*
 * Checks, against a live X server, how hot key texts from the settings become grabs and where a
 * key press is delivered. Before each test init() puts a fresh user, a grab-counting back end and
 * a new command sink as main window in place, and cleanup() frees the sink. The tests register
 * texts through a setting store or directly through a manager, then read the results, the grab
 * counter and the command numbers that arrive. Presses come from an outside program and arrive
 * through the event loop, so the tests wait after each one.
 */
#include <QKeySequence>
#include <QtTest>

#include <memory>

#include "AppTestEnv.h"
#include "settings/CSettingManager.h"
#include "settings/CShortcutManager.h"
#include "PXApplication.h"
#include "PxTestEnv.h"
#include "XKeyHolder.h"
#include "hotkeys/CGlobalShortcut.h"
#include "hotkeys/CGlobalShortcutRegistry.h"
#include "hotkeys/CXcbGlobalShortcutBackend.h"

#include <QX11Info>

namespace {

// Takes key names in xdotool's spelling, such as "super+ctrl+z" for Qt's "Meta+Ctrl+Z". True means
// xdotool ended with exit code 0, not that a hot key fired, so callers still have to wait for the
// command.
bool press(const QString& keys)
{
    return PxTest::runProgram("xdotool", { "key", keys }, 20000).exitCode == 0;
}

// The X back end, counting how often the system is asked for a grab.
class CountingBackend : public CXcbGlobalShortcutBackend
{
public:
    CountingBackend()
        : CXcbGlobalShortcutBackend(QX11Info::connection(), static_cast<xcb_window_t>(QX11Info::appRootWindow()))
    {
    }
    bool Grab(const NativeHotKey& key) override
    {
        // Counted before the base class is asked, so a refused grab counts too.
        // keyHeldByAnotherClient() relies on that.
        ++grabs;
        return CXcbGlobalShortcutBackend::Grab(key);
    }
    int grabs = 0;
};

// Counts the types that have a shortcut object. Whether the system granted the combination is a
// separate question, answered by IsRegistered().
int objectCount(const CShortcutManager& manager)
{
    int count = 0;
    for (int type = 0; type < CShortcutManager::kShortcutCount; ++type)
        count += manager.Shortcut(CShortcutManager::ShortcutType(type)) ? 1 : 0;
    return count;
}

} // namespace

class tst_CShortcutManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void keysAndLabels();
    void storeEntriesBeforeAnyManager();
    void defaultsRegister();
    void keyHeldByAnotherClient();
    void sameSequenceIsNotAskedAgain();
    void keyboardTypeIsRegistered();
    void changedTextsAreTold();
    void pressPostsToTheMainWindow();
    void annotationKeysNeedAReceiver();
    void newerReceiverStays();
    void nativeTexts();
    void unreadableTexts_data();
    void unreadableTexts();

private:
    // Borrowed: init() moves the owning pointer into the registry, so nothing here may delete it.
    CountingBackend* m_backend = nullptr;
    // Owned by the fixture: created in init(), deleted in cleanup().
    PxAppTest::CommandSink* m_window = nullptr;
};

void tst_CShortcutManager::initTestCase()
{
    // A skip in initTestCase() skips all tests, so init() never asks for an X connection on
    // another platform.
    if (QGuiApplication::platformName() != "xcb" || !PxTest::hasDisplay())
        QSKIP("needs the X display of the test session");
}

void tst_CShortcutManager::init()
{
    PxAppTest::freshUser();
    auto backend = std::make_unique<CountingBackend>();
    // Has to be taken before the move below, which leaves the local pointer empty.
    m_backend = backend.get();
    CGlobalShortcutRegistry::setForTests(std::move(backend));
    m_window = new PxAppTest::CommandSink;
    // Set anew for every test, which also repairs the null that pressPostsToTheMainWindow() leaves
    // behind.
    PXApplication::s_instance->m_pMainWindow = m_window;
}

void tst_CShortcutManager::cleanup()
{
    // Qt calls cleanup() after a failed test too, so the sink is freed even when a QVERIFY left
    // the test early.
    delete m_window;
    m_window = nullptr;
}

void tst_CShortcutManager::unreadableTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unreadable");
    // Empty text is a valid state, a hot key the user cleared, and must not be reported as
    // unreadable.
    QTest::newRow("cleared") << "" << false;
    QTest::newRow("a combination") << "Meta+Ctrl+Z" << false;
    QTest::newRow("a key alone") << "F13" << false;
    // The last plus is the key itself. Compare "Ctrl+" below, where the plus is just the separator
    // and no key follows.
    QTest::newRow("plus as the key") << "Ctrl++" << false;
    QTest::newRow("unknown key") << "Ctrl+Foo" << true;
    QTest::newRow("a word") << "garbage" << true;
    QTest::newRow("modifier alone") << "Ctrl+" << true;
    // The form in which QSettings writes a byte array to an INI file.
    QTest::newRow("a stored byte array") << "@ByteArray(x)" << true;
    // The first combination is fine, so a check that stopped there would let this text pass.
    QTest::newRow("second of two unknown") << "Ctrl+Z, Ctrl+Foo" << true;
}

void tst_CShortcutManager::unreadableTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, unreadable);
    QCOMPARE(CShortcutManager::IsUnreadable(text), unreadable);
}

void tst_CShortcutManager::keysAndLabels()
{
    QCOMPARE(CShortcutManager::ShortcutKey(CShortcutManager::StartStop), QString("Start_Stop"));
    QCOMPARE(CShortcutManager::ShortcutKey(CShortcutManager::Text), QString("Text"));
    QCOMPARE(CShortcutManager::ShortcutLabel(CShortcutManager::FullScreenRecord), QString("Full-screen Recording"));
    QCOMPARE(CShortcutManager::ShortcutLabel(CShortcutManager::AnnotationBar), QString("Show/Hide Annotation Bar"));
    CSettingManager store;
    // Every type has its text in the store's group.
    for (int type = 0; type < CShortcutManager::kShortcutCount; ++type)
        QVERIFY(store.m_shortcutsMap.contains(CShortcutManager::ShortcutKey(CShortcutManager::ShortcutType(type))));
}

void tst_CShortcutManager::storeEntriesBeforeAnyManager()
{
    CSettingManager store;
    // Without a manager this fails and does not create one, so no grab is made. Clearing a
    // receiver does not create one either; setting a receiver does.
    QVERIFY(!store.RegisterOneShortcuts(CShortcutManager::Screenshot, "Alt+S"));
    store.ClearAnnotationReceiver(nullptr);
    QVERIFY(!store.m_shortcutManager);
    QCOMPARE(m_backend->grabs, 0);
    QObject receiver;
    store.SetAnnotationReceiver(&receiver);
    QVERIFY(store.m_shortcutManager);
    // As a child of the store, the manager is destroyed along with it.
    QCOMPARE(store.m_shortcutManager->parent(), &store);
    QCOMPARE(objectCount(*store.m_shortcutManager), 0);
}

void tst_CShortcutManager::defaultsRegister()
{
    CSettingManager store;
    // Zero means that no type was refused.
    QCOMPARE(store.RegisterShortcuts(), 0);
    QCOMPARE(objectCount(*store.m_shortcutManager), 13);
    QVERIFY(store.m_shortcutManager->IsRegistered(CShortcutManager::Keyboard));
    QCOMPARE(m_backend->grabs, 13);
    QCOMPARE(store.m_shortcutManager->Shortcut(CShortcutManager::Pause)->shortcut(),
        QKeySequence("Meta+Ctrl+Space"));
    // Now held by us: another program cannot take them.
    XKeyHolder other;
    QVERIFY(!other.grab(XKeyHolder::kKeysymS, XKeyHolder::kAlt));
}

void tst_CShortcutManager::keyHeldByAnotherClient()
{
    auto holder = std::make_unique<XKeyHolder>();
    // The other client has to hold Alt+S before the store registers, or the store would win the
    // key.
    QVERIFY(holder->grab(XKeyHolder::kKeysymS, XKeyHolder::kAlt));
    CSettingManager store;
    // The result is a set of bits, not a count: Screenshot alone is refused, and its bit 2 gives
    // 4.
    QCOMPARE(store.RegisterShortcuts(), 4);
    QVERIFY(!store.m_shortcutManager->IsRegistered(CShortcutManager::Screenshot));
    // The second round asks the system again for the refused type only.
    const int before = m_backend->grabs;
    QCOMPARE(store.RegisterShortcuts(), 4);
    QCOMPARE(m_backend->grabs, before + 1);
    // Frees Alt+S. The third round then makes one more grab, which succeeds: before + 1 for the
    // refused retry, before + 2 now.
    holder.reset();
    QCOMPARE(store.RegisterShortcuts(), 0);
    QCOMPARE(m_backend->grabs, before + 2);
    QVERIFY(store.m_shortcutManager->IsRegistered(CShortcutManager::Screenshot));
}

void tst_CShortcutManager::sameSequenceIsNotAskedAgain()
{
    CShortcutManager manager;
    QVERIFY(manager.RegisterOneShortcuts(CShortcutManager::StartStop, "Meta+Ctrl+Z"));
    QCOMPARE(m_backend->grabs, 1);
    // Succeeds from what is already registered, so the counter stays at 1.
    QVERIFY(manager.RegisterOneShortcuts(CShortcutManager::StartStop, "Meta+Ctrl+Z"));
    QCOMPARE(m_backend->grabs, 1);
    CGlobalShortcut* object = manager.Shortcut(CShortcutManager::StartStop);
    // A new text goes to the same object and asks the system.
    QVERIFY(manager.RegisterOneShortcuts(CShortcutManager::StartStop, "Ctrl+Alt+F9"));
    QCOMPARE(manager.Shortcut(CShortcutManager::StartStop), object);
    QCOMPARE(m_backend->grabs, 2);
    // A text that names no key fails and leaves the type unregistered.
    QVERIFY(!manager.RegisterOneShortcuts(CShortcutManager::StartStop, "not a key"));
    QVERIFY(!manager.IsRegistered(CShortcutManager::StartStop));
    // Bit 0 belongs to StartStop. The mask limits the check to that type, the one the map names.
    QCOMPARE(manager.RegisterShortcuts({{"Start_Stop", "not a key"}}) & 1, 1);
    // An empty one is a hot key the user cleared: its combination is given
    // back, and nothing counts as refused.
    QVERIFY(manager.RegisterOneShortcuts(CShortcutManager::StartStop, "Ctrl+Alt+F9"));
    QVERIFY(manager.RegisterOneShortcuts(CShortcutManager::StartStop, ""));
    QVERIFY(!manager.IsRegistered(CShortcutManager::StartStop));
    CGlobalShortcut other;
    // The manager is still alive, so this success shows that clearing the text released the
    // combination, not the manager's destruction.
    QVERIFY(other.setShortcut(QKeySequence("Ctrl+Alt+F9")));
    // Types missing from the map are treated like cleared ones and set no bit.
    QCOMPARE(manager.RegisterShortcuts({}), 0);
}

void tst_CShortcutManager::keyboardTypeIsRegistered()
{
    // The keystroke overlay's key reaches the main view as any other.
    CShortcutManager manager;
    QVERIFY(manager.RegisterOneShortcuts(CShortcutManager::Keyboard, "Alt+K"));
    QVERIFY(manager.Shortcut(CShortcutManager::Keyboard));
    QCOMPARE(m_backend->grabs, 1);
    XKeyHolder other;
    // For Latin letters the X keysym equals the character code, so 'k' can be passed directly.
    QVERIFY(!other.grab('k', XKeyHolder::kAlt));
    QVERIFY(!manager.RegisterOneShortcuts(CShortcutManager::Keyboard, "not a key"));
    QVERIFY(!manager.IsRegistered(CShortcutManager::Keyboard));
}

void tst_CShortcutManager::changedTextsAreTold()
{
    CSettingManager store;
    QSignalSpy told(&store, &CSettingManager::SignalShortcutsChanged);
    QCOMPARE(store.RegisterShortcuts(), 0);
    // The first registration counts as a change as well.
    QCOMPARE(told.size(), 1);
    // The same texts again: nothing to follow.
    QCOMPARE(store.RegisterShortcuts(), 0);
    QCOMPARE(told.size(), 1);
    // Writing to the map sends no signal. The next RegisterShortcuts() finds the difference and
    // signals once, taking the count from 1 to 2.
    store.m_shortcutsMap.insert(QStringLiteral("Pencil"), QStringLiteral("Ctrl+Alt+F7"));
    QCOMPARE(store.RegisterShortcuts(), 0);
    QCOMPARE(told.size(), 2);
    QCOMPARE(store.GetShortcutsNativeText(QStringLiteral("Pencil")),
             QKeySequence(QStringLiteral("Ctrl+Alt+F7")).toString(QKeySequence::NativeText));
}

void tst_CShortcutManager::pressPostsToTheMainWindow()
{
    CSettingManager store;
    QCOMPARE(store.RegisterShortcuts(), 0);
    QVERIFY(press("alt+s"));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->commands.size(), 1, 10000);
    // The wait above ends at the first command. This pause gives a wrongly doubled one time to
    // show up before the whole list is compared.
    QTest::qWait(300);
    QCOMPARE(m_window->commands, QList<int>({ 70002 }));

    QVERIFY(press("ctrl+shift+0"));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->commands.size(), 2, 10000);
    QCOMPARE(m_window->commands.last(), 70004);
    // "Meta" is the Super key here.
    QVERIFY(press("super+ctrl+z"));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->commands.size(), 3, 10000);
    QCOMPARE(m_window->commands.last(), 70000);

    // Without a main window the press is dropped.
    PXApplication::s_instance->m_pMainWindow = nullptr;
    QVERIFY(press("alt+s"));
    // Nothing is expected, so there is no condition to wait for, just a fixed time. The sink still
    // exists, and its count must stay at 3.
    QTest::qWait(500);
    QCOMPARE(m_window->commands.size(), 3);
}

void tst_CShortcutManager::annotationKeysNeedAReceiver()
{
    CSettingManager store;
    QCOMPARE(store.RegisterShortcuts(), 0);
    // No recording toolbar: the pencil posts nothing, anywhere.
    QVERIFY(press("alt+shift+p"));
    QTest::qWait(500);
    QVERIFY(m_window->commands.isEmpty());

    PxAppTest::CommandSink toolbar;
    store.SetAnnotationReceiver(&toolbar);
    QVERIFY(press("alt+shift+p"));
    QTRY_COMPARE_WITH_TIMEOUT(toolbar.commands.size(), 1, 10000);
    QVERIFY(press("alt+a"));
    QTRY_COMPARE_WITH_TIMEOUT(toolbar.commands.size(), 2, 10000);
    QTest::qWait(300);
    // Commands arrive in the order of the presses: 70007 for the pencil key, then 70006 for Alt+A.
    // The main window gets neither.
    QCOMPARE(toolbar.commands, QList<int>({ 70007, 70006 }));
    QVERIFY(m_window->commands.isEmpty());

    store.ClearAnnotationReceiver(&toolbar);
    QVERIFY(press("alt+shift+t"));
    QTest::qWait(500);
    QCOMPARE(toolbar.commands.size(), 2);
}

void tst_CShortcutManager::newerReceiverStays()
{
    CShortcutManager manager;
    QVERIFY(manager.RegisterOneShortcuts(CShortcutManager::Line, "Alt+Shift+L"));
    auto a = std::make_unique<PxAppTest::CommandSink>();
    PxAppTest::CommandSink b;
    manager.SetAnnotationReceiver(a.get());
    manager.SetAnnotationReceiver(&b);
    // Toolbar A going away clears only its own registration.
    manager.ClearAnnotationReceiver(a.get());
    a.reset();
    QVERIFY(press("alt+shift+l"));
    QTRY_COMPARE_WITH_TIMEOUT(b.commands.size(), 1, 10000);
    QCOMPARE(b.commands.first(), 70011);

    // A receiver that died reads as none; clearing with null clears it.
    auto c = std::make_unique<PxAppTest::CommandSink>();
    manager.SetAnnotationReceiver(c.get());
    // Setting c replaced b for good: when c dies, b does not become the receiver again, and its
    // count stays at 1.
    c.reset();
    QVERIFY(press("alt+shift+l"));
    QTest::qWait(500);
    QCOMPARE(b.commands.size(), 1);
    manager.ClearAnnotationReceiver(nullptr);
}

void tst_CShortcutManager::nativeTexts()
{
    CSettingManager store;
    QCOMPARE(store.GetShortcutsNativeText("Missing"), QString());
    // Nothing has been registered here: the text comes from the stored map, so a changed entry
    // shows up at once.
    QCOMPARE(store.GetShortcutsNativeText("Start_Stop"),
        QKeySequence("Meta+Ctrl+Z").toString(QKeySequence::NativeText));
    // Guards the comparison above, which would also pass if both sides were empty.
    QVERIFY(!store.GetShortcutsNativeText("Start_Stop").isEmpty());
    store.m_shortcutsMap.insert("Pencil", "Alt+Shift+X");
    QCOMPARE(store.GetShortcutsNativeText("Pencil"), QKeySequence("Alt+Shift+X").toString(QKeySequence::NativeText));
}

int main(int argc, char** argv)
{
    // Home and names are set before the application object exists, so that settings opened from
    // its constructor on already use them.
    PxAppTest::isolateHome();
    QCoreApplication::setOrganizationName("VornCapture");
    QCoreApplication::setApplicationName("tst_cshortcutmanager");
    PXApplication app(argc, argv);
    tst_CShortcutManager tc;
    // Returns the number of failed tests as the exit code, so zero means success.
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_cshortcutmanager.moc"
