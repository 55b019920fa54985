#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

#include "settings/cache/EngineBusyQuery.h"

class QWidget;
class UISettingOption;

// Opens the settings dialog for the main view and does what its outcome
// asks of the opener. The main view's own PopupSettingsBox override calls
// it:
//
//   QString MainView::PopupSettingsBox(const QString& language,
//                                      QMap<QString, QVariant>& languages, int page)
//   {
//       CSettingsBox::Hooks hooks;
//       hooks.retranslate = [this] { UpdateText(); /* the panels' UpdateTipText() */ };
//       hooks.rescanRecordings = [this] { m_pRecordList->SlotRefreshRecordList(); };
//       return CSettingsBox::PopupSettingsBox(this, language, languages, page, hooks);
//   }
class CSettingsBox
{
public:
    struct Hooks
    {
        // After Apply, before the language is switched: the opener's texts.
        std::function<void()> retranslate;
        // Once when Apply stored another output folder: rescan the list.
        std::function<void()> rescanRecordings;
        // Asked by "Clear Storage"; the engine's own state when empty.
        EngineBusyQuery engineBusy;
        // Runs the dialog and answers its result; exec() when empty.
        std::function<int(UISettingOption&)> run;
    };

    // Runs the dialog modally over owner (masked) on the given page (0 to
    // 5). The language chosen on the General page when the dialog was
    // applied, else an empty text.
    static QString PopupSettingsBox(QWidget* owner, const QString& language, QMap<QString, QVariant>& languages,
        int page, const Hooks& hooks);
};
