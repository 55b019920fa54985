// The settings dialog on the tabs the program opens it on, and the pages
// the dialog does not build.
#include <QTimer>
#include <QVBoxLayout>

#include "GalleryRegistry.h"
#include "PXApplication.h"
#include "settings/CSettingManager.h"
#include "settings/dialog/UISettingOption.h"
#include "settings/pages/GeneralOption.h"
#include "settings/pages/KeyboardOption.h"
#include "settings/pages/MousePreview.h"
#include "settings/pages/WebcamOption.h"

namespace {

QWidget* settingsOn(int page)
{
    // Registered as the main view does at start, so the shortcut rows show
    // what a user sees rather than the not-yet-registered marks.
    CSettingManager* store = CSettingManager::getInstance();
    if (!store->m_shortcutManager)
        store->RegisterShortcuts();
    auto* dialog = new UISettingOption(nullptr);
    QMap<QString, QVariant> languages = PXApplication::s_instance->GetLanguageMap();
    dialog->SetLanguageMap(PXApplication::s_instance->CurrentLanguage(), languages, page);
    return dialog;
}

// The shortcut page with the longest combination a user may press in a row
// (widest in German).
QWidget* longShortcut()
{
    CSettingManager* store = CSettingManager::getInstance();
    const QVariant stored = store->m_shortcutsMap.value(QStringLiteral("Screenshot"));
    store->m_shortcutsMap.insert(QStringLiteral("Screenshot"), QStringLiteral("Meta+Ctrl+Alt+Shift+Space"));
    QWidget* dialog = settingsOn(4);
    store->m_shortcutsMap.insert(QStringLiteral("Screenshot"), stored);
    return dialog;
}

// The general page once its storage has been released, with the notice.
QWidget* storageReleased()
{
    QWidget* dialog = settingsOn(5);
    QTimer::singleShot(150, dialog, [dialog] {
        if (auto* page = dialog->findChild<GeneralOption*>())
            page->ShowErrWidget(QObject::tr("Storage has been released!"));
    });
    return dialog;
}

QWidget* unbuiltPages()
{
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("widget_frame"));
    frame->setStyleSheet(QStringLiteral("QWidget#widget_frame { background-color: #24262B; }"));
    auto* layout = new QVBoxLayout(frame);
    auto* webcam = new WebcamOption(frame);
    webcam->SetOption({ { QStringLiteral("Position"), 1 } });
    auto* keyboard = new KeyboardOption(frame);
    keyboard->SetOption({ { QStringLiteral("Show_Clicks"), true }, { QStringLiteral("Full_Keys"), true } });
    auto* preview = new MousePreview(frame);
    preview->setFixedSize(144, 80);
    preview->DrawHighlight(true, QColor(QStringLiteral("#FFD930")));
    layout->addWidget(webcam);
    layout->addWidget(keyboard);
    layout->addWidget(preview);
    return frame;
}

} // namespace

PX_GALLERY_SHOT(QStringLiteral("settings_output"), [] { return settingsOn(0); });
PX_GALLERY_SHOT(QStringLiteral("settings_mouse"), [] { return settingsOn(3); });
PX_GALLERY_SHOT(QStringLiteral("settings_shortcuts"), [] { return settingsOn(4); });
PX_GALLERY_SHOT(QStringLiteral("settings_shortcuts_long"), [] { return longShortcut(); });
PX_GALLERY_SHOT(QStringLiteral("settings_general"), [] { return settingsOn(5); });
PX_GALLERY_SHOT(QStringLiteral("settings_storage_released"), [] { return storageReleased(); }, 900);
PX_GALLERY_SHOT(QStringLiteral("settings_unbuilt_pages"), [] { return unbuiltPages(); });
