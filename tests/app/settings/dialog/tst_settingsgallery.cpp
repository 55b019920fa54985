#include <QAbstractButton>
#include <QPushButton>
#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

#include "AppTestEnv.h"
#include "PXApplication.h"
#include "PxTestEnv.h"
#include "settings/CSettingManager.h"
#include "settings/dialog/UISettingOption.h"
#include "settings/pages/GeneralOption.h"
#include "settings/pages/KeyboardOption.h"
#include "settings/pages/ShortcutOption.h"
#include "settings/pages/MousePreview.h"
#include "settings/pages/WebcamOption.h"

namespace {

// Where the pictures go: PX_GALLERY_DIR, else the build's gallery folder.
QString galleryDir()
{
    const QString dir = qEnvironmentVariableIsSet("PX_GALLERY_DIR")
        ? qEnvironmentVariable("PX_GALLERY_DIR")
        : QStringLiteral(PX_TREE_DIR) + QStringLiteral("/../gallery");
    QDir().mkpath(dir);
    return dir;
}

// Texts that need more room than they have are cut off: every shown label
// (but the wrapping ones) and button must be at least as wide as its text
// wants.
QStringList cutTexts(QWidget* root)
{
    QStringList cut;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root))
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->wordWrap() || label->text().isEmpty())
                continue;
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty())
                continue;
            text = button->text();
        } else {
            continue;
        }
        if (widget->width() < widget->sizeHint().width())
            cut << QStringLiteral("%1 (%2 < %3)").arg(text).arg(widget->width()).arg(widget->sizeHint().width());
    }
    return cut;
}

void save(QWidget* widget, const QString& name)
{
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace

class tst_SettingsGallery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void dialogTabs_data();
    void dialogTabs();
    void pagesOutsideTheDialog_data();
    void pagesOutsideTheDialog();
};

void tst_SettingsGallery::initTestCase()
{
    if (QGuiApplication::platformName() != "xcb" || !PxTest::hasDisplay())
        QSKIP("needs the X display of the test session");
    PXApplication::s_instance->InitSkin();
    // Registered as at start, so the page shows what a user sees.
    CSettingManager::getInstance()->RegisterShortcuts();
}

void tst_SettingsGallery::dialogTabs_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("German") << "German";
    QTest::newRow("Bengali") << "Bengali";
}

void tst_SettingsGallery::dialogTabs()
{
    QFETCH(QString, language);
    PXApplication::s_instance->SetCurrentLanguage(language);
    QCOMPARE(PXApplication::s_instance->CurrentLanguage(), language);
    QMap<QString, QVariant> languages = PXApplication::s_instance->GetLanguageMap();
    // The screenshot row given the pencil's keys shows a conflict.
    CSettingManager* store = CSettingManager::getInstance();
    const QVariant screenshot = store->m_shortcutsMap.value("Screenshot");
    store->m_shortcutsMap.insert("Screenshot", "Alt+Shift+P");
    UISettingOption dialog;
    store->m_shortcutsMap.insert("Screenshot", screenshot);
    QVERIFY(dialog.Shortcuts()->IsMarked(2));
    QVERIFY(!dialog.Shortcuts()->IsMarked(0));
    dialog.SetLanguageMap(language, languages, 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.width() <= dialog.screen()->availableGeometry().width());
    QVERIFY(dialog.height() <= dialog.screen()->availableGeometry().height());
    for (int tab = 0; tab < UISettingOption::TabCount; ++tab) {
        dialog.TabGroup()->button(tab)->click();
        QTest::qWait(50);
        save(&dialog, QStringLiteral("settings_%1_tab%2").arg(language).arg(tab));
    }
    // The toast of a clearing, over the button row.
    dialog.General()->SetEngineBusyQuery([]() { return false; });
    dialog.General()->ClearButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.General()->IsClearing(), 30000);
    QTest::qWait(600);
    save(&dialog, QStringLiteral("settings_%1_cleared").arg(language));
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

void tst_SettingsGallery::pagesOutsideTheDialog_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("German") << "German";
}

void tst_SettingsGallery::pagesOutsideTheDialog()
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
    save(&frame, QStringLiteral("settings_%1_unbuilt_pages").arg(language));
    const QStringList cut = cutTexts(&frame);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

PX_APP_TEST_MAIN(tst_SettingsGallery, "tst_settingsgallery")

#include "tst_settingsgallery.moc"
