#pragma once

#include <QList>
#include <QObject>
#include <QSize>

class CStyleMenu;
class QAction;
class QActionGroup;
class QWidget;

// The region menu of a recording panel: a full-screen entry per screen,
// "Select Region", the "Fixed Size" submenu and, in screen mode, "Record
// without Screen" with the recently used sizes. Every entry that can be
// chosen goes through one action group, whose triggered(QAction*) the panel
// answers. The panel owns the menu through its parent. GUI thread only.
class CRegionMenu : public QObject
{
    Q_OBJECT

public:
    // Mode 0 is the screen mode; the others have neither "Record without
    // Screen" nor recent sizes.
    CRegionMenu(int mode, QWidget* parent);
    ~CRegionMenu() override;

    CStyleMenu* Menu() const { return m_pScreenMenu; }
    CStyleMenu* FixedSizeMenu() const { return m_pFixedSizeMenu; }
    QActionGroup* Group() const { return m_pRegionGroup; }
    const QList<QAction*>& ScreenActions() const { return m_listScreenActions; }
    const QList<QAction*>& RecentActions() const { return m_listRecentActions; }
    const QList<QAction*>& PresetActions() const { return m_listPresetActions; }
    QAction* SelectRegionAction() const { return m_pSelectRegionAction; }
    QAction* NoScreenAction() const { return m_pNoScreenAction; }
    QAction* CustomAction() const { return m_pCustomAction; }
    QAction* RecentTitleAction() const { return m_pRecentTitleAction; }

    // Builds the full-screen entries anew from the present screens. When
    // `current` was one of them, returns the entry that replaces it (the
    // same index, or the first when that screen is gone); else null.
    QAction* UpdateScreenInfo(QAction* current);
    // Records a size among the recent ones (screen mode only), stored in
    // the settings; a size already there changes nothing.
    void AddRecentlyUsed(const QSize& size);
    void ClearAllRecentlyUsed();
    // Rewrites the translated labels after a change of language.
    void UpdateText();

Q_SIGNALS:
    void SignalTriggered(QAction* action);

private:
    void CreateScreenActions();
    QAction* CreateRecentAction(const QSize& size);
    void AddRecentActionsToMenu();

    int m_nMode = 0;
    double m_dScale = 1.0;
    CStyleMenu* m_pScreenMenu = nullptr;
    CStyleMenu* m_pFixedSizeMenu = nullptr;
    QActionGroup* m_pRegionGroup = nullptr;
    QList<QAction*> m_listScreenActions;
    QList<QAction*> m_listPresetActions;
    QList<QAction*> m_listRecentActions;
    QAction* m_pSelectRegionAction = nullptr;
    QAction* m_pNoScreenAction = nullptr;
    QAction* m_pRecentTitleAction = nullptr;
    QAction* m_pCustomAction = nullptr;
};
