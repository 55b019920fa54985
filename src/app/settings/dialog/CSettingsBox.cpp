#include "settings/dialog/CSettingsBox.h"

#include "settings/dialog/UISettingOption.h"

QString CSettingsBox::PopupSettingsBox(QWidget* owner, const QString& language, QMap<QString, QVariant>& languages,
    int page, const Hooks& hooks)
{
    QString chosen;
    UISettingOption dialog(owner);
    if (hooks.engineBusy)
        dialog.SetEngineBusyQuery(hooks.engineBusy);
    dialog.SetLanguageMap(language, languages, page);
    dialog.ShowMask(owner);
    const int result = hooks.run ? hooks.run(dialog) : dialog.exec();
    if (result == QDialog::Accepted) {
        chosen = dialog.GetSelectLangauge();
        if (hooks.retranslate)
            hooks.retranslate();
    }
    if (dialog.m_bOutputPathChanged && hooks.rescanRecordings)
        hooks.rescanRecordings();
    return chosen;
}
