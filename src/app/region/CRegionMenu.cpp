#include "region/CRegionMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QScreen>

#include "CPublicFunction.h"
#include "CStyleMenu.h"
#include "region/CRegionChoices.h"
#include "settings/CSettingManager.h"

namespace {
QList<QSize> screenSizes()
{
    QList<QSize> sizes;
    for (const QScreen* screen : QGuiApplication::screens())
        sizes.append(screen->geometry().size());
    return sizes;
}
}

CRegionMenu::CRegionMenu(int mode, QWidget* parent)
    : QObject(parent)
    , m_nMode(mode)
    , m_dScale(PXBase::CPublicFunction::GetDpiScale())
{
    qRegisterMetaType<STSelectRegion>("STSelectRegion");
    m_pScreenMenu = new CStyleMenu(parent);
    m_pScreenMenu->setObjectName(QStringLiteral("menu_region"));
    m_pRegionGroup = new QActionGroup(this);
    m_pRegionGroup->setExclusive(false);
    connect(m_pRegionGroup, &QActionGroup::triggered, this, &CRegionMenu::SignalTriggered);

    CreateScreenActions();
    m_pScreenMenu->addActions(m_listScreenActions);

    m_pSelectRegionAction = new QAction(this);
    m_pSelectRegionAction->setData(QVariant::fromValue(STSelectRegion{QSize(0, 0), false, -1}));
    m_pScreenMenu->addAction(m_pSelectRegionAction);
    m_pRegionGroup->addAction(m_pSelectRegionAction);

    m_pFixedSizeMenu = new CStyleMenu(m_pScreenMenu);
    m_pFixedSizeMenu->setObjectName(QStringLiteral("menu_fixed_size"));
    m_pScreenMenu->addMenu(m_pFixedSizeMenu);

    if (m_nMode == 0) {
        m_pNoScreenAction = new QAction(this);
        m_pScreenMenu->addAction(m_pNoScreenAction);
        m_pRegionGroup->addAction(m_pNoScreenAction);
        m_pScreenMenu->addSeparator();
        m_pRecentTitleAction = new QAction(this);
        m_pRecentTitleAction->setEnabled(false);
        m_pScreenMenu->addAction(m_pRecentTitleAction);
    }

    const QList<RegionChoices::Entry> presets = RegionChoices::FixedSizeEntries(m_dScale);
    for (int i = 0; i < presets.size(); ++i) {
        if (i == RegionChoices::kFixedSizeCount)
            m_pFixedSizeMenu->addSeparator();
        auto* action = new QAction(RegionChoices::Indent() + presets[i].label, this);
        action->setData(QVariant::fromValue(presets[i].region));
        m_pFixedSizeMenu->addAction(action);
        m_pRegionGroup->addAction(action);
        m_listPresetActions.append(action);
    }
    m_pFixedSizeMenu->addSeparator();
    m_pCustomAction = new QAction(this);
    m_pFixedSizeMenu->addAction(m_pCustomAction);
    m_pRegionGroup->addAction(m_pCustomAction);

    if (m_nMode == 0) {
        for (const QSize& size : CSettingManager::getInstance()->GetRecentlyUsed())
            m_listRecentActions.append(CreateRecentAction(size));
        m_pScreenMenu->addActions(m_listRecentActions);
    }
    UpdateText();
}

CRegionMenu::~CRegionMenu()
{
    ClearAllRecentlyUsed();
}

void CRegionMenu::CreateScreenActions()
{
    for (const RegionChoices::Entry& entry : RegionChoices::FullScreenEntries(screenSizes())) {
        auto* action = new QAction(RegionChoices::Indent() + entry.label, this);
        action->setData(QVariant::fromValue(entry.region));
        m_pRegionGroup->addAction(action);
        m_listScreenActions.append(action);
    }
}

QAction* CRegionMenu::CreateRecentAction(const QSize& size)
{
    auto* action = new QAction(RegionChoices::Indent() + RegionChoices::RecentText(size, m_dScale), this);
    action->setData(QVariant::fromValue(STSelectRegion{size, false, -1}));
    m_pRegionGroup->addAction(action);
    return action;
}

void CRegionMenu::AddRecentActionsToMenu()
{
    for (QAction* action : m_listRecentActions)
        m_pScreenMenu->removeAction(action);
    m_pScreenMenu->addActions(m_listRecentActions);
}

QAction* CRegionMenu::UpdateScreenInfo(QAction* current)
{
    const int previous = m_listScreenActions.indexOf(current);
    for (QAction* action : m_listScreenActions) {
        m_pRegionGroup->removeAction(action);
        m_pScreenMenu->removeAction(action);
        delete action;
    }
    m_listScreenActions.clear();
    CreateScreenActions();
    m_pScreenMenu->insertActions(m_pSelectRegionAction, m_listScreenActions);
    const int index = RegionChoices::ReselectedScreen(previous, m_listScreenActions.size());
    return index < 0 ? nullptr : m_listScreenActions[index];
}

void CRegionMenu::AddRecentlyUsed(const QSize& size)
{
    if (m_nMode != 0)
        return;
    QList<QSize> stored = CSettingManager::getInstance()->GetRecentlyUsed();
    if (stored.contains(size))
        return;
    for (QAction* action : m_listRecentActions)
        m_pScreenMenu->removeAction(action);
    QAction* added = CreateRecentAction(size);
    if (m_listRecentActions.size() == RegionChoices::kRecentCount) {
        QAction* oldest = m_listRecentActions.takeFirst();
        m_pRegionGroup->removeAction(oldest);
        delete oldest;
    }
    m_listRecentActions.append(added);
    AddRecentActionsToMenu();
    QList<QSize> sizes;
    for (QAction* action : m_listRecentActions)
        sizes.append(action->data().value<STSelectRegion>().size);
    CSettingManager::getInstance()->SetRecentlyUsed(sizes);
}

void CRegionMenu::ClearAllRecentlyUsed()
{
    for (QAction* action : m_listRecentActions) {
        m_pRegionGroup->removeAction(action);
        if (m_pScreenMenu)
            m_pScreenMenu->removeAction(action);
        delete action;
    }
    m_listRecentActions.clear();
}

void CRegionMenu::UpdateText()
{
    const QList<RegionChoices::Entry> screens = RegionChoices::FullScreenEntries(screenSizes());
    for (int i = 0; i < m_listScreenActions.size() && i < screens.size(); ++i)
        m_listScreenActions[i]->setText(RegionChoices::Indent() + screens[i].label);
    m_pSelectRegionAction->setText(RegionChoices::Indent() + QObject::tr("Select Region"));
    m_pFixedSizeMenu->setTitle(RegionChoices::Indent() + QObject::tr("Fixed Size"));
    m_pCustomAction->setText(RegionChoices::Indent() + QObject::tr("Custom"));
    if (m_pNoScreenAction)
        m_pNoScreenAction->setText(RegionChoices::Indent() + QObject::tr("Record without Screen"));
    if (m_pRecentTitleAction)
        m_pRecentTitleAction->setText(RegionChoices::Indent() + QObject::tr("Recently Used"));
}
