/*
 * Drives the settings dialog against the shared setting store and the X display, then checks what
 * Apply, Cancel, Reset and Escape leave in the setting file, in the store's maps and in the
 * grabbed hot keys. The store is one instance for the whole run, so init() puts it back to known
 * values before each test. Most tests build the dialog themselves and press its buttons; the last
 * two go through the modal popup, whose call returns after the dialog has closed. Their actions
 * must therefore be queued before that call.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QtTest>

#include "AppTestEnv.h"
#include "AppTestMain.h"
#include "PXApplication.h"
#include "PxTestEnv.h"
#include "XKeyHolder.h"
#include "hotkeys/CGlobalShortcut.h"
#include "settings/CSettingManager.h"
#include "settings/dialog/CSettingsBox.h"
#include "settings/dialog/UISettingOption.h"
#include "settings/pages/GeneralOption.h"
#include "settings/pages/MouseOption.h"
#include "settings/pages/OutputOption.h"
#include "settings/pages/ShortcutLineEdit.h"
#include "settings/pages/ShortcutOption.h"
#include "settings/pages/VideoOption.h"

namespace {

// A file that cannot be opened reads as empty, so comparing two results alone does not tell a
// missing file from an unchanged one.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs once the dialog's own event loop is running; a dialog the action
// leaves open is cancelled, so a failed check never hangs the test.
void whenModal(std::function<void(UISettingOption*)> action)
{
    // The action is copied into the timer's lambda, because whenModal() returns long before it
    // runs.
    QTimer::singleShot(0, [action]() {
        QDeadlineTimer deadline(10000);
        UISettingOption* dialog = nullptr;
        // qWait() keeps handling events, so the dialog can still appear while this loop polls. The
        // cast yields null for a modal widget of another kind, and the search goes on until the 10
        // seconds are over.
        while (!dialog && !deadline.hasExpired()) {
            QTest::qWait(20);
            dialog = qobject_cast<UISettingOption*>(QApplication::activeModalWidget());
        }
        if (!dialog)
            return;
        // The opening tab's animated click ends after 100 ms.
        QTest::qWait(300);
        action(dialog);
        // A failed check inside the action returns from the action alone, so control still arrives
        // here and the popup can return to the test.
        if (dialog->isVisible())
            dialog->reject();
    });
}

int checkedTab(UISettingOption& dialog)
{
    return dialog.TabGroup()->checkedId();
}

} // namespace

class tst_UISettingOption : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void applyWithoutChange();
    void cancelAndResetLeaveTheFiles();
    void resetThenApplyStoresDefaults();
    void openingPageScrolls_data();
    void openingPageScrolls();
    void scrollingToTheEndChecksGeneral();
    void cancelGivesBackAnEditedKey();
    void applyKeepsTheActiveKeyTheStoredOne();
    void popupRescansOnceForANewFolder();
    void popupWithoutApply();

private:
    CSettingManager* m_store = nullptr;
    QMap<QString, QVariant> m_languages;
};

void tst_UISettingOption::initTestCase()
{
    // A skip in initTestCase() skips all the tests of the class, so none of them has to ask for
    // the display again.
    if (QGuiApplication::platformName() != "xcb" || !PxTest::hasDisplay())
        QSKIP("needs the X display of the test session");
    m_store = CSettingManager::getInstance();
    m_languages = PXApplication::s_instance->GetLanguageMap();
    // The popup test switches from English to German, which takes at least two languages.
    QVERIFY(m_languages.size() >= 2);
}

void tst_UISettingOption::init()
{
    // The stored defaults, with colours a user chose for the mouse.
    QFile::remove(m_store->SettingFilePath());
    // With the file gone, this brings back the defaults. The colours go into the map afterwards
    // and are then written out, so that file and map agree when a test starts.
    m_store->InitSetting();
    m_store->m_mouseMap.insert("Highlight_Color", "#123456");
    m_store->m_mouseMap.insert("Left_Color", "#ABCDEF");
    m_store->UpdateSettingOption();
    // Other tests move the output folder, and those that edit keys change registrations; both are
    // put back here. Without a shortcut manager there is nothing to register.
    m_store->SetOutputPath(m_store->GetDefaultPath());
    if (m_store->m_shortcutManager)
        m_store->RegisterShortcuts();
}

void tst_UISettingOption::applyWithoutChange()
{
    const QByteArray before = readFile(m_store->SettingFilePath());
    const QMap<QString, QVariant> keyboard = m_store->m_keyboardMap;
    UISettingOption dialog;
    // The slot is called directly on a dialog that was not shown; the result code is set all the
    // same.
    dialog.SlotClickedApply();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.m_bOutputPathChanged);
    // A QSettings of its own reads the file, so the checks below see what was stored and not the
    // store's maps.
    QSettings after(m_store->SettingFilePath(), QSettings::IniFormat);
    QCOMPARE(after.value("Video/Frame_Rate").toInt(), 60);
    QCOMPARE(after.value("Video/Output_Format").toString(), QString("MP4"));
    QCOMPARE(after.value("Audio/Bit_Rate").toInt(), 128000);
    QCOMPARE(after.value("Mouse/Highlight_Color").toString(), QString("#123456"));
    QCOMPARE(after.value("ShortcutsMac/Start_Stop").toString(), QString("Meta+Ctrl+Z"));
    QCOMPARE(m_store->m_keyboardMap, keyboard);
    // Shows that a readable, filled file was there before Apply.
    QVERIFY(!before.isEmpty());
}

void tst_UISettingOption::cancelAndResetLeaveTheFiles()
{
    const QByteArray setting = readFile(m_store->SettingFilePath());
    const QByteArray record = readFile(m_store->RecordFilePath());
    const QMap<QString, QVariant> video = m_store->m_videoMap;
    {
        // The inner scope destroys the dialog before the files are read again, so a write made
        // during its destruction would show up too.
        UISettingOption dialog;
        dialog.Video()->Combo("Frame_Rate")->setCurrentIndex(0);
        dialog.General()->CheckBox("Disable_Countdown")->setChecked(true);
        dialog.Output()->SetOutputPath("/tmp/elsewhere/Recording");
        // Reset changes what the pages show: the path typed above gives way to the default, while
        // the store has to stay as it was.
        dialog.ResetButton()->click();
        QCOMPARE(dialog.Output()->GetOutputPath(), m_store->GetDefaultPath());
        dialog.CancelButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.m_bOutputPathChanged);
    }
    QCOMPARE(readFile(m_store->SettingFilePath()), setting);
    QCOMPARE(readFile(m_store->RecordFilePath()), record);
    QCOMPARE(m_store->m_videoMap, video);
}

void tst_UISettingOption::resetThenApplyStoresDefaults()
{
    // The stored values must differ from the defaults, or Reset would have nothing to do: the rate
    // has to go from 24 back to 60, and the click effect from true to false.
    m_store->m_videoMap.insert("Frame_Rate", 24);
    m_store->m_mouseMap.insert("Click_Effect", true);
    m_store->UpdateSettingOption();
    const QString elsewhere = QDir::tempPath() + "/tst_uisettingoption_out/Recording";
    m_store->SetOutputPath(elsewhere);

    UISettingOption dialog;
    QCOMPARE(dialog.Video()->GetOption().value("Frame_Rate").toInt(), 24);
    dialog.ResetButton()->click();
    dialog.ApplyButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The dialog opened with the other folder and applies the default one, which counts as a
    // change of path even though the user typed nothing.
    QVERIFY(dialog.m_bOutputPathChanged);
    QCOMPARE(m_store->GetOutputPath(), m_store->GetDefaultPath());
    QSettings after(m_store->SettingFilePath(), QSettings::IniFormat);
    QCOMPARE(after.value("Video/Frame_Rate").toInt(), 60);
    QCOMPARE(after.value("Mouse/Click_Effect").toString(), QString("false"));
    // The colours are not the dialog's: they stay as the user chose them.
    QCOMPARE(after.value("Mouse/Highlight_Color").toString(), QString("#123456"));
    QCOMPARE(after.value("Mouse/Left_Color").toString(), QString("#ABCDEF"));
    QCOMPARE(m_store->m_mouseMap.value("Left_Color").toString(), QString("#ABCDEF"));
}

void tst_UISettingOption::openingPageScrolls_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("position");
    // Each row gives the page asked for and the scroll value expected. The -1 stands for the bar's
    // maximum, which depends on the layout; page 9 does not exist and must leave the bar at 0.
    QTest::newRow("Audio") << 2 << 260;
    QTest::newRow("Mouse") << 3 << 420;
    QTest::newRow("Shortcuts") << 4 << 480;
    QTest::newRow("General") << 5 << -1;
    QTest::newRow("out of range") << 9 << 0;
}

void tst_UISettingOption::openingPageScrolls()
{
    QFETCH(int, page);
    QFETCH(int, position);
    UISettingOption dialog;
    dialog.SetLanguageMap("English", m_languages, page);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QScrollBar* bar = dialog.ScrollArea()->verticalScrollBar();
    // The largest fixed position is 480. With a shorter range the bar would stop at its maximum
    // and the row could not reach its value.
    QVERIFY(bar->maximum() > 480);
    const int expected = position < 0 ? bar->maximum() : position;
    // The bar may get there some time after the window is exposed, so the value is polled.
    QTRY_COMPARE(bar->value(), expected);
    if (page == 5) {
        QCOMPARE(checkedTab(dialog), 5);
    } else if (page == 9) {
        // The bar starts at 0, so the comparison above passes at once. The wait gives a late
        // scroll time to show itself.
        QTest::qWait(200);
        QCOMPARE(checkedTab(dialog), 0);
        QCOMPARE(bar->value(), 0);
    } else {
        // The tab that follows is the first section whose top is in view.
        QWidget* viewport = dialog.ScrollArea()->viewport();
        const QList<QLabel*> titles = dialog.findChildren<QLabel*>("label_title");
        // The titles are indexed by tab number below, so there must be one for each of the six
        // tabs, found in tab order.
        QCOMPARE(titles.size(), 6);
        const int tab = checkedTab(dialog);
        // The fixed position may already have pushed the requested section's title out of view,
        // and then a later tab is the checked one.
        QVERIFY(tab >= page);
        // For tab 4 the shortcut page itself is measured in place of its title. A y of 0 or more
        // in viewport coordinates means the top has not been scrolled off, and a negative one
        // means it has.
        QWidget* shown = tab == 4 ? static_cast<QWidget*>(dialog.Shortcuts()) : titles.at(tab);
        QVERIFY(shown->mapTo(viewport, QPoint()).y() >= 0);
        if (tab > 0)
            QVERIFY(titles.at(tab - 1)->mapTo(viewport, QPoint()).y() < 0);
    }
}

void tst_UISettingOption::scrollingToTheEndChecksGeneral()
{
    UISettingOption dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QScrollBar* bar = dialog.ScrollArea()->verticalScrollBar();
    // The checked tab follows the bar in both directions: 100 gives tab 1, the end gives tab 5,
    // and 0 gives tab 0 again.
    bar->setValue(100);
    QCOMPARE(checkedTab(dialog), 1);
    bar->setValue(bar->maximum());
    QCOMPARE(checkedTab(dialog), 5);
    bar->setValue(0);
    QCOMPARE(checkedTab(dialog), 0);
}

void tst_UISettingOption::cancelGivesBackAnEditedKey()
{
    QCOMPARE(m_store->RegisterShortcuts(), 0);
    // Plays the other program: its grab fails as long as the combination is held here, which shows
    // the real state of the X server.
    XKeyHolder other;
    {
        UISettingOption dialog;
        dialog.show();
        ShortcutLineEdit* edit = dialog.Shortcuts()->Edit(CShortcutManager::Screenshot);
        QTest::keyClick(edit, Qt::Key_F8, Qt::AltModifier);
        // The focus does not leave the field in this test, so the signal that makes the page
        // register the new key is emitted by hand.
        emit edit->editingFinished();
        QVERIFY(!dialog.Shortcuts()->IsMarked(CShortcutManager::Screenshot));
        // Taken at once: another program cannot have it now.
        QVERIFY(!other.grab(XKeyHolder::kKeysymF8, XKeyHolder::kAlt));
        dialog.CancelButton()->click();
    }
    QVERIFY(other.grab(XKeyHolder::kKeysymF8, XKeyHolder::kAlt));
    // Given up again, so that later tests find Alt+F8 free.
    other.ungrab(XKeyHolder::kKeysymF8, XKeyHolder::kAlt);
    CGlobalShortcut* screenshot = m_store->m_shortcutManager->Shortcut(CShortcutManager::Screenshot);
    QCOMPARE(screenshot->shortcut(), QKeySequence("Alt+S"));
    QVERIFY(screenshot->isRegistered());
    // Alt+S is really grabbed again, beyond what the shortcut object says of itself.
    QVERIFY(!other.grab(XKeyHolder::kKeysymS, XKeyHolder::kAlt));
    QCOMPARE(m_store->m_shortcutsMap.value("Screenshot").toString(), QString("Alt+S"));
}

void tst_UISettingOption::applyKeepsTheActiveKeyTheStoredOne()
{
    QCOMPARE(m_store->RegisterShortcuts(), 0);
    XKeyHolder other;
    {
        UISettingOption dialog;
        ShortcutLineEdit* edit = dialog.Shortcuts()->Edit(CShortcutManager::Screenshot);
        // Once this edit is finished Alt+F8 is the key in force, while the store still has Alt+S.
        QTest::keyClick(edit, Qt::Key_F8, Qt::AltModifier);
        emit edit->editingFinished();
        // Reset shows the default again without registering it; Apply
        // stores it, and the key in force follows.
        dialog.ResetButton()->click();
        dialog.ApplyButton()->click();
    }
    QCOMPARE(m_store->m_shortcutsMap.value("Screenshot").toString(), QString("Alt+S"));
    QCOMPARE(m_store->m_shortcutManager->Shortcut(CShortcutManager::Screenshot)->shortcut(), QKeySequence("Alt+S"));
    // The grab succeeds only if Apply let go of Alt+F8 when it moved the hot key back to Alt+S.
    QVERIFY(other.grab(XKeyHolder::kKeysymF8, XKeyHolder::kAlt));
    other.ungrab(XKeyHolder::kKeysymF8, XKeyHolder::kAlt);
}

void tst_UISettingOption::popupRescansOnceForANewFolder()
{
    QWidget owner;
    owner.resize(800, 600);
    owner.show();
    int rescans = 0;
    int retranslations = 0;
    CSettingsBox::Hooks hooks;
    hooks.rescanRecordings = [&]() { ++rescans; };
    hooks.retranslate = [&]() { ++retranslations; };
    const QString folder = QDir::tempPath() + "/tst_uisettingoption_new/Recording";

    // Queued first, because the popup call below blocks until the dialog closes. The folder is
    // captured by value, since the action runs later.
    whenModal([folder](UISettingOption* dialog) {
        QCOMPARE(dialog->TabGroup()->checkedId(), 4);
        dialog->Output()->SetOutputPath(folder);
        const int german = dialog->General()->LanguageCombo()->findData("German");
        QVERIFY(german >= 0);
        dialog->General()->LanguageCombo()->setCurrentIndex(german);
        dialog->ApplyButton()->click();
    });
    QString language = CSettingsBox::PopupSettingsBox(&owner, "English", m_languages, 4, hooks);
    QCOMPARE(language, QString("German"));
    QCOMPARE(rescans, 1);
    QCOMPARE(retranslations, 1);
    QCOMPARE(m_store->GetOutputPath(), folder);
    QVERIFY(QFileInfo(folder + "/video").isDir());
    // The mask went with the dialog.
    QVERIFY(!owner.findChild<QLabel*>("label_mask_no"));

    // Nothing is changed this time. The folder is the one already stored, so the rescan count
    // stays at 1, while the retranslation runs on every Apply and goes to 2. The language comes
    // from the argument, hence English again after German.
    whenModal([](UISettingOption* dialog) { dialog->ApplyButton()->click(); });
    language = CSettingsBox::PopupSettingsBox(&owner, "English", m_languages, 0, hooks);
    QCOMPARE(language, QString("English"));
    QCOMPARE(rescans, 1);
    QCOMPARE(retranslations, 2);
}

void tst_UISettingOption::popupWithoutApply()
{
    QWidget owner;
    owner.show();
    int rescans = 0;
    int retranslations = 0;
    bool asked = false;
    CSettingsBox::Hooks hooks;
    hooks.rescanRecordings = [&]() { ++rescans; };
    hooks.retranslate = [&]() { ++retranslations; };
    // The clear button has to ask this hook; the flag records that the question was put.
    hooks.engineBusy = [&]() {
        asked = true;
        return true;
    };
    whenModal([](UISettingOption* dialog) {
        dialog->Output()->SetOutputPath("/tmp/never/Recording");
        dialog->General()->ClearButton()->click();
        // The key goes straight to the dialog, whichever widget has the focus, and QDialog rejects
        // itself on Escape.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog, &escape);
    });
    const QString language = CSettingsBox::PopupSettingsBox(&owner, "English", m_languages, 0, hooks);
    // An empty language tells the caller that nothing was applied; neither hook ran and the typed
    // folder was dropped.
    QCOMPARE(language, QString());
    QCOMPARE(rescans, 0);
    QCOMPARE(retranslations, 0);
    QVERIFY(asked);
    QCOMPARE(m_store->GetOutputPath(), m_store->GetDefaultPath());
}

PX_APP_TEST_MAIN(tst_UISettingOption, "tst_uisettingoption")

#include "tst_uisettingoption.moc"
