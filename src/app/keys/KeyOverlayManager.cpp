#include "keys/KeyOverlayManager.h"

#include "CPublicFunction.h"
#include "engine/MediaManager.h"
#include "keys/FullKeyPanel.h"
#include "keys/GameKeyPanel.h"
#include "keys/KeyWordWidget.h"
#include "keys/MousePanel.h"
#include "settings/CSettingManager.h"
// The corner placement the main view also uses for its overlays.
#include "shell/mainview/MainView.h"

namespace {
enum Corner { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
}

KeyOverlayChoice KeyOverlayChoice::FromSettings()
{
    CSettingManager* settings = CSettingManager::getInstance();
    KeyOverlayChoice choice;
    choice.showClicks = settings->IsKeyboardShowClicks();
    choice.fullKeys = settings->IsKeyboardShowFullKeys();
    choice.mouse = settings->IsKeyboardAddMouseClick();
    return choice;
}

KeyOverlayManager::KeyOverlayManager(QObject* parent)
    : QObject(parent)
{
}

KeyOverlayManager::~KeyOverlayManager()
{
    // The overlays are windows of their own, without a parent.
    delete m_pFullKeys;
    delete m_pGameKeys;
    delete m_pMouse;
    delete m_pStrip;
}

QRect KeyOverlayManager::Screens() const
{
    return PXBase::CPublicFunction::GetAllScreenGeometry(false);
}

void KeyOverlayManager::ShowKeykoardPanel(bool show, const QRect& region)
{
    ShowKeykoardPanel(show, region, KeyOverlayChoice::FromSettings());
}

void KeyOverlayManager::ShowKeykoardPanel(bool show, const QRect& region, const KeyOverlayChoice& choice)
{
    m_choice = choice;
    m_bShown = show;
    const QRect screens = Screens();
    if (choice.showClicks) {
        if (!m_pStrip)
            m_pStrip = new KeyWordWidget(nullptr);
        m_pStrip->ClearWord();
        if (show && region.isValid()) {
            m_pStrip->setFixedWidth(region.width());
            const int y = qMin(region.bottom() - kStripAbove,
                               screens.bottom() - screens.top() - kStripScreenMargin);
            m_pStrip->move(QPoint(region.left(), y) + screens.topLeft());
        }
        // Hidden until the first label arrives.
        m_pStrip->hide();
        return;
    }
    if (choice.mouse) {
        if (!m_pMouse)
            m_pMouse = new MousePanel(nullptr);
        m_pMouse->setVisible(show);
        if (region.isValid())
            m_pMouse->setGeometry(AdjustPanelPos(BottomRight, region,
                                                 QSize(MousePanel::kWidth, MousePanel::kHeight),
                                                 QSize(MousePanel::kMinWidth, MousePanel::kMinHeight), screens));
    }
    if (choice.fullKeys) {
        if (m_pGameKeys)
            m_pGameKeys->hide();
        if (!m_pFullKeys)
            m_pFullKeys = new FullKeyPanel(nullptr);
        m_pFullKeys->ClearWord();
        m_pFullKeys->setVisible(show);
        if (region.isValid())
            m_pFullKeys->setGeometry(AdjustPanelPos(BottomLeft, region,
                                                    QSize(FullKeyPanel::kWidth, FullKeyPanel::kHeight),
                                                    QSize(FullKeyPanel::kMinWidth, FullKeyPanel::kMinHeight),
                                                    screens));
    } else {
        if (m_pFullKeys)
            m_pFullKeys->hide();
        if (!m_pGameKeys)
            m_pGameKeys = new GameKeyPanel(nullptr);
        m_pGameKeys->ClearWord();
        m_pGameKeys->setVisible(show);
        if (region.isValid())
            m_pGameKeys->setGeometry(AdjustPanelPos(BottomLeft, region,
                                                    QSize(GameKeyPanel::kWidth, GameKeyPanel::kHeight),
                                                    QSize(GameKeyPanel::kMinWidth, GameKeyPanel::kMinHeight),
                                                    screens));
    }
}

void KeyOverlayManager::HideAll()
{
    m_bShown = false;
    for (QWidget* overlay : { static_cast<QWidget*>(m_pFullKeys), static_cast<QWidget*>(m_pGameKeys),
                              static_cast<QWidget*>(m_pMouse), static_cast<QWidget*>(m_pStrip) })
        if (overlay)
            overlay->hide();
}

void KeyOverlayManager::SlotMouseClicked(unsigned int button)
{
    if (m_pEngine && m_pEngine->m_nState != MediaManager::kStateIdle)
        m_pEngine->OnMouseClicked(button);
    if (!m_bShown)
        return;
    if (m_pMouse && m_pMouse->isVisible())
        m_pMouse->SetMouseState(int(button));
    if (m_pStrip && m_choice.showClicks && m_choice.mouse)
        m_pStrip->AddMouseClick(button);
}

void KeyOverlayManager::SlotKeyboardClicked(bool keyDown, unsigned long keyCode)
{
    if (!m_bShown)
        return;
    if (m_pFullKeys)
        m_pFullKeys->UpdateKeyPanel(keyDown, keyCode);
    if (m_pGameKeys)
        m_pGameKeys->UpdateKeyPanel(keyDown, keyCode);
    if (m_pStrip && m_choice.showClicks)
        m_pStrip->AddKeyWord(keyDown, keyCode);
}
