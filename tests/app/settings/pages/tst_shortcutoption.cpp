#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QX11Info>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>

#include "AppTestEnv.h"
#include "AppTestMain.h"
#include "PXApplication.h"
#include "PxTestEnv.h"
#include "XKeyHolder.h"
#include "hotkeys/CKeyEventCodes.h"
#include "hotkeys/CGlobalShortcut.h"
#include "settings/CSettingManager.h"
#include "settings/pages/ShortcutLineEdit.h"
#include "settings/pages/ShortcutOption.h"

namespace {

// The first keycode of the display that has no symbol at all: a key the
// layout does not know.
xcb_keycode_t unmappedKeycode()
{
    xcb_connection_t* connection = QX11Info::connection();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr);
    if (!reply)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    const int per = reply->keysyms_per_keycode;
    xcb_keycode_t found = 0;
    for (int i = 0; i < count && !found; ++i) {
        bool any = false;
        for (int j = 0; j < per; ++j)
            any = any || syms[i * per + j] != 0;
        if (!any)
            found = static_cast<xcb_keycode_t>(first + i);
    }
    std::free(reply);
    return found;
}

// A press and release as the X keyboard delivers them: with the physical
// key's code, so the key mapper reads the layout.
void nativeClick(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, quint32 keycode, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, keycode, 0, 0, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, keycode, 0, 0, text);
    QApplication::sendEvent(widget, &release);
}

bool pressKeys(const QString& keys)
{
    return PxTest::runProgram("xdotool", { "key", keys }, 20000).exitCode == 0;
}

QString native(const char* portable)
{
    return QKeySequence(QString::fromLatin1(portable)).toString(QKeySequence::NativeText);
}

} // namespace

class tst_ShortcutOption : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void modifiersOnly();
    void capture_data();
    void capture();
    void ignoredKeys();
    void shiftWithNoMappedCode();
    void shiftUsesTheLayout();
    void optionRoundTrip();
    void registersAndMarksConflicts();
    void conflictWithinTheProgram();
    void hotKeyTypedIntoAFieldGoesIntoIt();
    void keyboardRowChangedAndCleared();

private:
    CSettingManager* m_store = nullptr;
};

void tst_ShortcutOption::initTestCase()
{
    if (QGuiApplication::platformName() != "xcb" || !PxTest::hasDisplay())
        QSKIP("needs the X display of the test session");
    m_store = CSettingManager::getInstance();
    QCOMPARE(m_store->RegisterShortcuts(), 0);
}

void tst_ShortcutOption::init()
{
    // Every test starts from the stored defaults, registered.
    QMap<QString, QVariant> defaults;
    m_store->GetDefaultSetting(defaults);
    m_store->m_shortcutsMap = defaults.value("ShortcutsMac").toMap();
    m_store->RegisterShortcuts();
}

void tst_ShortcutOption::modifiersOnly()
{
    QVERIFY(isOnlyContainsModifiers(QKeySequence()));
    QVERIFY(isOnlyContainsModifiers(QKeySequence(int(Qt::ControlModifier | Qt::ShiftModifier))));
    QVERIFY(!isOnlyContainsModifiers(QKeySequence("Alt+S")));

    ShortcutLineEdit edit(nullptr);
    edit.SetKeySequence(QKeySequence("Alt+S"));
    QTest::keyPress(&edit, Qt::Key_Control, Qt::ControlModifier);
    QCOMPARE(edit.text(), native("Ctrl+"));
    QTest::keyRelease(&edit, Qt::Key_Control, Qt::NoModifier);
    QCOMPARE(edit.text(), native("Alt+S"));
    QCOMPARE(edit.portableText(), QString("Alt+S"));
}

void tst_ShortcutOption::capture_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("portable");
    QTest::newRow("Ctrl+Shift+A") << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                  << "Ctrl+Shift+A";
    QTest::newRow("bare key") << int(Qt::Key_F5) << int(Qt::NoModifier) << "F5";
    QTest::newRow("Alt+Meta") << int(Qt::Key_K) << int(Qt::AltModifier | Qt::MetaModifier) << "Meta+Alt+K";
    QTest::newRow("Shift alone with a key") << int(Qt::Key_P) << int(Qt::ShiftModifier) << "Shift+P";
}

void tst_ShortcutOption::capture()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, portable);
    ShortcutLineEdit edit(nullptr);
    edit.SetKeySequence(QKeySequence("Alt+S"));
    // Modifiers go down first, then the key; the release captures.
    QTest::keyPress(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit.text(), QKeySequence(portable).toString(QKeySequence::NativeText));
    QCOMPARE(edit.portableText(), QString("Alt+S"));
    QTest::keyRelease(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit.portableText(), portable);
    QCOMPARE(edit.text(), QKeySequence(portable).toString(QKeySequence::NativeText));
}

void tst_ShortcutOption::ignoredKeys()
{
    ShortcutLineEdit edit(nullptr);
    edit.SetKeySequence(QKeySequence("Alt+S"));
    for (Qt::Key key : { Qt::Key_CapsLock, Qt::Key_Meta, Qt::Key_VolumeUp, Qt::Key_unknown }) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&edit, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(&edit, &release);
        QCOMPARE(edit.text(), native("Alt+S"));
        QCOMPARE(edit.portableText(), QString("Alt+S"));
    }
}

void tst_ShortcutOption::shiftWithNoMappedCode()
{
    const xcb_keycode_t keycode = unmappedKeycode();
    if (!keycode)
        QSKIP("every keycode of this display has a symbol");
    ShortcutLineEdit edit(nullptr);
    edit.SetKeySequence(QKeySequence("Alt+S"));
    // The toolkit names such a key 0, with no text.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::ShiftModifier, keycode, 0, 0);
    QVERIFY(CKeyEventCodes::PossibleKeys(&press).isEmpty());
    QApplication::sendEvent(&edit, &press);
    QCOMPARE(edit.text(), native("Alt+S"));
    // The line edit never saw it: it would have refused (ignored) a key it
    // cannot use.
    QVERIFY(press.isAccepted());
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::ShiftModifier, keycode, 0, 0);
    QApplication::sendEvent(&edit, &release);
    QCOMPARE(edit.portableText(), QString("Alt+S"));

    // The same key without a code of its own to look up is taken as it is.
    QKeyEvent synthetic(QEvent::KeyPress, Qt::Key_F20, Qt::ShiftModifier);
    QApplication::sendEvent(&edit, &synthetic);
    QCOMPARE(edit.text(), native("Shift+F20"));
    QVERIFY(!synthetic.isAccepted());
}

void tst_ShortcutOption::shiftUsesTheLayout()
{
    XKeyHolder display;
    const quint32 keycodeA = display.keycode('a');
    QVERIFY(keycodeA != 0);
    ShortcutLineEdit edit(nullptr);
    nativeClick(&edit, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, keycodeA, "\x01");
    QCOMPARE(edit.portableText(), QString("Ctrl+Shift+A"));
}

void tst_ShortcutOption::optionRoundTrip()
{
    ShortcutOption page;
    QMap<QString, QVariant> shortcuts = m_store->m_shortcutsMap;
    shortcuts.remove("Pause");
    shortcuts.insert("Keyboard", "Alt+Shift+K");
    page.SetOption(shortcuts);
    const QMap<QString, QVariant> back = page.GetOption();
    QCOMPARE(back.size(), 13);
    QCOMPARE(back.value("Pause").toString(), QString());
    QCOMPARE(back.value("Keyboard").toString(), QString("Alt+Shift+K"));
    QCOMPARE(back.value("Start_Stop").toString(), QString("Meta+Ctrl+Z"));
    QVERIFY(!page.Edit(4)->isHidden());
    // Showing texts registers nothing and marks nothing.
    QVERIFY(!page.IsMarked(1));
}

void tst_ShortcutOption::registersAndMarksConflicts()
{
    XKeyHolder other;
    QVERIFY(other.grab(XKeyHolder::kKeysymF7, XKeyHolder::kAlt));
    ShortcutOption page;
    page.SetOption(m_store->m_shortcutsMap);
    page.SetRegisterHwnd(0);
    for (int type = 0; type < ShortcutOption::kRowCount; ++type)
        QVERIFY2(!page.IsMarked(type), qPrintable(QString::number(type)));

    QLabel* tip = page.Edit(2)->findChild<QLabel*>("icon_tip");
    QVERIFY(tip);
    QCOMPARE(tip->toolTip(), QString("Shortcuts conflict"));
    QTest::keyClick(page.Edit(2), Qt::Key_F7, Qt::AltModifier);
    emit page.Edit(2)->editingFinished();
    QVERIFY(page.IsMarked(2));
    QVERIFY(!tip->isHidden());
    for (int type = 0; type < ShortcutOption::kRowCount; ++type)
        QVERIFY(type == 2 || !page.IsMarked(type));
    // The text stays as typed, for Apply to store.
    QCOMPARE(page.GetOption().value("Screenshot").toString(), QString("Alt+F7"));

    QTest::keyClick(page.Edit(2), Qt::Key_F9, Qt::AltModifier);
    emit page.Edit(2)->editingFinished();
    QVERIFY(!page.IsMarked(2));
    QVERIFY(tip->isHidden());
    QCOMPARE(m_store->m_shortcutManager->Shortcut(CShortcutManager::Screenshot)->shortcut(), QKeySequence("Alt+F9"));
    QVERIFY(!other.grab(XKeyHolder::kKeysymF9, XKeyHolder::kAlt));
}

void tst_ShortcutOption::conflictWithinTheProgram()
{
    ShortcutOption page;
    page.SetOption(m_store->m_shortcutsMap);
    page.SetRegisterHwnd(0);
    // The pencil's combination, typed for the screenshot.
    QTest::keyClick(page.Edit(2), Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier);
    emit page.Edit(2)->editingFinished();
    QVERIFY(page.IsMarked(2));
    QVERIFY(!page.IsMarked(7));
}

void tst_ShortcutOption::hotKeyTypedIntoAFieldGoesIntoIt()
{
    CGlobalShortcut* fullScreenshot = m_store->m_shortcutManager->Shortcut(CShortcutManager::FullScreenshot);
    QCOMPARE(fullScreenshot->shortcut(), QKeySequence("Ctrl+Alt+S"));
    QVERIFY(fullScreenshot->isRegistered());
    QSignalSpy fired(fullScreenshot, &CGlobalShortcut::activated);
    ShortcutOption page;
    page.SetOption(m_store->m_shortcutsMap);
    page.SetRegisterHwnd(0);
    page.show();
    // Real presses through the X server, which the grabs on the root would
    // take. The keys go to the window with the X focus: a window another
    // test opens meanwhile may take it, so the page is made active again
    // and the keys typed again until the field shows them.
    auto typeInto = [&](ShortcutLineEdit* edit, const char* keys, const QString& portable) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            page.activateWindow();
            if (!QTest::qWaitForWindowActive(&page, 5000))
                continue;
            edit->setFocus();
            if (!QTest::qWaitFor([&]() { return edit->hasFocus(); }, 5000))
                continue;
            if (!pressKeys(keys))
                return false;
            if (QTest::qWaitFor([&]() { return edit->portableText() == portable; }, 5000))
                return true;
        }
        return false;
    };
    ShortcutLineEdit* pause = page.Edit(CShortcutManager::Pause);
    QVERIFY(typeInto(pause, "ctrl+alt+s", "Ctrl+Alt+S"));
    QCOMPARE(pause->text(), native("Ctrl+Alt+S"));
    QCOMPARE(fired.count(), 0);

    // Leaving the field ends the editing: the full-screen screenshot holds
    // the combination, so the row is marked, and that hot key still holds it.
    ShortcutLineEdit* screenshot = page.Edit(CShortcutManager::Screenshot);
    screenshot->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(page.IsMarked(CShortcutManager::Pause), 20000);
    QVERIFY(!page.IsMarked(CShortcutManager::FullScreenshot));
    QVERIFY(fullScreenshot->isRegistered());
    // The next field records too.
    QVERIFY(typeInto(screenshot, "ctrl+alt+s", "Ctrl+Alt+S"));
    QCOMPARE(fired.count(), 0);

    // With no field focused the hot key acts again.
    screenshot->clearFocus();
    QTRY_VERIFY_WITH_TIMEOUT(!screenshot->hasFocus(), 20000);
    QVERIFY(pressKeys("ctrl+alt+s"));
    QTRY_COMPARE_WITH_TIMEOUT(fired.count(), 1, 20000);
}

// The keystroke overlay's hot key, grabbed from every program while the
// recorder runs, has a row of its own, named as elsewhere: the user changes
// it, and clears it with Backspace or Delete, which gives the combination
// back without marking a conflict.
void tst_ShortcutOption::keyboardRowChangedAndCleared()
{
    ShortcutOption page;
    page.SetOption(m_store->m_shortcutsMap);
    page.SetRegisterHwnd(0);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    ShortcutLineEdit* keyboard = page.Edit(CShortcutManager::Keyboard);
    QVERIFY(keyboard->isVisible());
    const auto* grid = qobject_cast<QGridLayout*>(page.layout());
    QVERIFY(grid);
    auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(CShortcutManager::Keyboard, 0)->widget());
    QVERIFY(label && label->isVisible());
    QCOMPARE(label->text(), CShortcutManager::ShortcutLabel(CShortcutManager::Keyboard));
    QCOMPARE(keyboard->text(), native("Alt+K"));
    CGlobalShortcut* hotKey = m_store->m_shortcutManager->Shortcut(CShortcutManager::Keyboard);

    QTest::keyClick(keyboard, Qt::Key_J, Qt::AltModifier | Qt::ControlModifier);
    emit keyboard->editingFinished();
    QCOMPARE(keyboard->portableText(), QString("Ctrl+Alt+J"));
    QVERIFY(!page.IsMarked(CShortcutManager::Keyboard));
    QCOMPARE(hotKey->shortcut(), QKeySequence("Ctrl+Alt+J"));
    QVERIFY(hotKey->isRegistered());

    for (int key : {int(Qt::Key_Backspace), int(Qt::Key_Delete)}) {
        QTest::keyClick(keyboard, Qt::Key_J, Qt::AltModifier | Qt::ControlModifier);
        emit keyboard->editingFinished();
        QTest::keyClick(keyboard, Qt::Key(key));
        emit keyboard->editingFinished();
        QCOMPARE(keyboard->text(), QString());
        QCOMPARE(page.GetOption().value("Keyboard").toString(), QString());
        QVERIFY(!page.IsMarked(CShortcutManager::Keyboard));
        QVERIFY(!hotKey->isRegistered());
        // The combination is free again.
        CGlobalShortcut other;
        QVERIFY(other.setShortcut(QKeySequence("Ctrl+Alt+J")));
    }
    // With a modifier they are keys like any other.
    QTest::keyClick(keyboard, Qt::Key_Backspace, Qt::AltModifier | Qt::ControlModifier);
    QCOMPARE(keyboard->portableText(), QString("Ctrl+Alt+Backspace"));
    // A start with the row cleared registers the rest, and tells of nothing.
    m_store->m_shortcutsMap.insert("Keyboard", QString());
    QCOMPARE(m_store->RegisterShortcuts(), 0);
}

PX_APP_TEST_MAIN(tst_ShortcutOption, "tst_shortcutoption")

#include "tst_shortcutoption.moc"
