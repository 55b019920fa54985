#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include "PXDialog.h"
#include "settings/cache/EngineBusyQuery.h"
#include "settings/dialog/UISettingOptionForm.h"

class AudioOption;
class GeneralOption;
class MouseOption;
class OutputOption;
class QAbstractButton;
class QButtonGroup;
class ShortcutOption;
class VideoOption;

// The recorder's modal settings dialog: six tabs beside one scroll area
// holding all six pages, each under its title; a tab scrolls to its page
// and scrolling checks the tab of the page in view. The pages edit copies:
// nothing reaches the settings store before Apply, except an edited hot
// key (registered as its editing ends, and given back when the dialog
// closes without storing it) and "Clear Storage".
class UISettingOption : public PXDialog
{
    Q_OBJECT

public:
    enum Tab { TabOutput = 0, TabVideo, TabAudio, TabMouse, TabShortcuts, TabGeneral, TabCount };

    explicit UISettingOption(QWidget* parent = nullptr);
    ~UISettingOption() override;

    // The current language name, the display-name-to-name map and the tab
    // to open on (0 to 5; another value opens on the first page).
    void SetLanguageMap(const QString& language, QMap<QString, QVariant>& languages, int page);
    // The language chosen on the General page ("English" without one).
    QString GetSelectLangauge();
    // What "Clear Storage" asks before clearing; the real engine's state
    // when never set.
    void SetEngineBusyQuery(EngineBusyQuery query);

    QPushButton* CreateTabButton(QWidget* parent, const QString& text, int id);
    void AddSettingItem(QWidget* widget);

    // Set by Apply when it stored another output folder.
    bool m_bOutputPathChanged = false;

    // For tests and the opener.
    OutputOption* Output() const { return m_pOutput; }
    VideoOption* Video() const { return m_pVideo; }
    AudioOption* Audio() const { return m_pAudio; }
    MouseOption* Mouse() const { return m_pMouse; }
    ShortcutOption* Shortcuts() const { return m_pShortcut; }
    GeneralOption* General() const { return m_pGeneral; }
    QButtonGroup* TabGroup() const { return m_pTabGroup; }
    QScrollArea* ScrollArea() const { return ui.scrollArea; }
    QPushButton* ApplyButton() const { return ui.button_ok; }
    QPushButton* CancelButton() const { return ui.button_cancel; }
    QPushButton* ResetButton() const { return ui.button_reset; }

    // The tab scroll positions, -1 standing for the scroll bar's end.
    static int ScrollPositionOf(int tab);

public Q_SLOTS:
    void SlotTabClicked(QAbstractButton* button);
    void SlotClickedApply();
    void SlotClickReset();
    void done(int result) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void InitToolBar();
    void InitConnect();
    void InitSettingItems();
    void FollowScroll(int value);

    Ui_UISettingOption ui;
    QButtonGroup* m_pTabGroup = nullptr;
    OutputOption* m_pOutput = nullptr;
    GeneralOption* m_pGeneral = nullptr;
    VideoOption* m_pVideo = nullptr;
    AudioOption* m_pAudio = nullptr;
    MouseOption* m_pMouse = nullptr;
    ShortcutOption* m_pShortcut = nullptr;
};
