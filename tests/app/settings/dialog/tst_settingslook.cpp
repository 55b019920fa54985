#include <QAbstractButton>
#include <QPushButton>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionFrame>
#include <QtTest>

#include "AppTestEnv.h"
#include "AppTestMain.h"
#include "PXApplication.h"
#include "PxTestEnv.h"
#include "settings/CSettingManager.h"
#include "settings/dialog/UISettingOption.h"
#include "CErrorWidget.h"
#include "settings/pages/GeneralOption.h"
#include "settings/pages/KeyboardOption.h"
#include "settings/pages/ShortcutLineEdit.h"
#include "settings/pages/ShortcutOption.h"
#include "settings/pages/MousePreview.h"
#include "settings/pages/WebcamOption.h"

namespace {

// Texts that need more room than they have are cut off: every shown label
// and button must be at least as wide as its text wants, and a wrapping
// label as high as its lines.
QStringList cutTexts(QWidget* root)
{
    QStringList cut;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root))
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height() + 1)
                    cut << label->text();
                continue;
            }
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty())
                continue;
            text = button->text();
        } else if (auto* edit = dynamic_cast<ShortcutLineEdit*>(widget)) {
            // A hot key's whole text within the edit's contents (inside the
            // style's padding and Qt's two-pixel margins).
            QStyleOptionFrame option;
            option.initFrom(edit);
            const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 4;
            if (edit->fontMetrics().horizontalAdvance(edit->text()) > room)
                cut << QStringLiteral("%1 (%2 wide)").arg(edit->text()).arg(edit->width());
            continue;
        } else {
            continue;
        }
        if (widget->width() < widget->sizeHint().width())
            cut << QStringLiteral("%1 (%2 < %3)").arg(text).arg(widget->width()).arg(widget->sizeHint().width());
    }
    return cut;
}

} // namespace

class tst_SettingsLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void dialogTabs_data();
    void dialogTabs();
    void pagesOutsideTheDialog_data();
    void pagesOutsideTheDialog();
};

void tst_SettingsLook::initTestCase()
{
    if (QGuiApplication::platformName() != "xcb" || !PxTest::hasDisplay())
        QSKIP("needs the X display of the test session");
    // Registered as at start, so the page shows what a user sees.
    CSettingManager::getInstance()->RegisterShortcuts();
}

void tst_SettingsLook::dialogTabs_data()
{
    QTest::addColumn<QString>("language");
    // The screenshot row's keys: the pencil's, a conflict; or the longest a
    // user may press, whose text in German is the widest there is.
    QTest::addColumn<QString>("screenshot");
    QTest::newRow("English") << "English" << "Alt+Shift+P";
    QTest::newRow("German") << "German" << "Alt+Shift+P";
    QTest::newRow("Bengali") << "Bengali" << "Alt+Shift+P";
    QTest::newRow("German, long combination") << "German" << "Meta+Ctrl+Alt+Shift+Space";
    QTest::newRow("Bengali, long combination") << "Bengali" << "Meta+Ctrl+Alt+Shift+Space";
}

void tst_SettingsLook::dialogTabs()
{
    QFETCH(QString, language);
    QFETCH(QString, screenshot);
    PXApplication::s_instance->SetCurrentLanguage(language);
    QCOMPARE(PXApplication::s_instance->CurrentLanguage(), language);
    QMap<QString, QVariant> languages = PXApplication::s_instance->GetLanguageMap();
    // The screenshot row given the pencil's keys shows a conflict.
    CSettingManager* store = CSettingManager::getInstance();
    const QVariant stored = store->m_shortcutsMap.value("Screenshot");
    store->m_shortcutsMap.insert("Screenshot", screenshot);
    UISettingOption dialog;
    store->m_shortcutsMap.insert("Screenshot", stored);
    QCOMPARE(dialog.Shortcuts()->IsMarked(2), screenshot == "Alt+Shift+P");
    QVERIFY(!dialog.Shortcuts()->IsMarked(0));
    dialog.SetLanguageMap(language, languages, 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.width() <= dialog.screen()->availableGeometry().width());
    QVERIFY(dialog.height() <= dialog.screen()->availableGeometry().height());
    // The toast of a clearing, over the button row.
    dialog.General()->SetEngineBusyQuery([]() { return false; });
    dialog.General()->ClearButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.General()->IsClearing(), 30000);
    QTRY_VERIFY(dialog.General()->Toast() && dialog.General()->Toast()->isVisible());
    const QStringList cut = cutTexts(&dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    // Nothing of a page sticks out sideways from the scrolled area.
    QWidget* content = dialog.ScrollArea()->widget();
    QVERIFY2(content->minimumSizeHint().width() <= dialog.ScrollArea()->viewport()->width(),
        qPrintable(QStringLiteral("%1 > %2").arg(content->minimumSizeHint().width())
                       .arg(dialog.ScrollArea()->viewport()->width())));
    if (language == "English")
        QCOMPARE(dialog.ResetButton()->text(), QString("Reset to Default"));
    if (language == "German")
        QCOMPARE(dialog.ApplyButton()->text(), QString::fromUtf8("Übernehmen"));
}

void tst_SettingsLook::pagesOutsideTheDialog_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("German") << "German";
}

void tst_SettingsLook::pagesOutsideTheDialog()
{
    QFETCH(QString, language);
    PXApplication::s_instance->SetCurrentLanguage(language);
    QWidget frame;
    frame.setObjectName("widget_frame");
    frame.setStyleSheet("QWidget#widget_frame { background-color: #24262B; }");
    auto* layout = new QVBoxLayout(&frame);
    auto* webcam = new WebcamOption(&frame);
    webcam->SetOption({ { "Position", 1 } });
    auto* keyboard = new KeyboardOption(&frame);
    keyboard->SetOption({ { "Show_Clicks", true }, { "Full_Keys", true } });
    auto* preview = new MousePreview(&frame);
    preview->setFixedSize(144, 80);
    preview->DrawHighlight(true, QColor("#FFD930"));
    layout->addWidget(webcam);
    layout->addWidget(keyboard);
    layout->addWidget(preview);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    if (language == "English")
        QCOMPARE(keyboard->ShowClicks()->text(), QString("Show keyboard keypresses"));
    const QStringList cut = cutTexts(&frame);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

PX_APP_TEST_MAIN(tst_SettingsLook, "tst_settingslook")

#include "tst_settingslook.moc"
