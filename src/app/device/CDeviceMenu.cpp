#include "device/CDeviceMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QPushButton>

#include "CStyleMenu.h"
#include "audio/SetControlText.h"

CDeviceMenu::CDeviceMenu(QPushButton* button, int filters, QWidget* parent)
    : QObject(parent)
    , m_pButton(button)
{
    m_pMenu = new CStyleMenu(parent);
    m_pGroup = new QActionGroup(m_pMenu);
    m_pGroup->setExclusive(true);
    m_pNoneAction = new QAction(QObject::tr("None"), m_pMenu);
    m_pNoneAction->setCheckable(true);
    m_pGroup->addAction(m_pNoneAction);
    if (filters & GainFilter) {
        m_pGainAction = new QAction(QObject::tr("Gain"), m_pMenu);
        m_pGainAction->setCheckable(true);
    }
    if (filters & DenoiseFilter) {
        m_pDenoiseAction = new QAction(QObject::tr("Noise Reduction"), m_pMenu);
        m_pDenoiseAction->setCheckable(true);
    }
    AppendTail();
    if (m_pButton)
        m_pButton->setMenu(m_pMenu);
}

bool CDeviceMenu::IsDevice(const QAction* action)
{
    return action && !action->data().toMap().isEmpty();
}

CDeviceMenu::Device CDeviceMenu::ChooseDevice(const QList<Device>& devices, const Device& def, const Device& stored)
{
    if (stored.isEmpty())
        return def;
    const QVariant name = stored.value(QStringLiteral("name"));
    for (const Device& device : devices)
        if (device.value(QStringLiteral("name")) == name)
            return device;
    return def;
}

bool CDeviceMenu::SameDevice(const Device& a, const Device& b)
{
    return !a.isEmpty() && a.value(QStringLiteral("id")) == b.value(QStringLiteral("id"))
        && a.value(QStringLiteral("name")) == b.value(QStringLiteral("name"));
}

void CDeviceMenu::SetDevices(const QList<Device>& devices, const Device& selection)
{
    m_pGroup->removeAction(m_pNoneAction);
    for (QAction* action : m_pGroup->actions()) {
        m_pGroup->removeAction(action);
        delete action;
    }
    // The menu owns "None" and the filters: taken out first, they survive
    // the clear that drops the separator.
    for (QAction* kept : { m_pNoneAction, m_pGainAction, m_pDenoiseAction })
        if (kept)
            m_pMenu->removeAction(kept);
    m_pMenu->clear();
    for (const Device& device : devices) {
        auto* action = new QAction(DisplayName(device), m_pMenu);
        action->setCheckable(true);
        action->setData(device);
        m_pMenu->addAction(action);
        m_pGroup->addAction(action);
    }
    m_pGroup->addAction(m_pNoneAction);
    AppendTail();

    if (devices.isEmpty()) {
        ShowNone();
        return;
    }
    for (QAction* action : m_pGroup->actions()) {
        if (action != m_pNoneAction && SameDevice(action->data().toMap(), selection)) {
            action->setChecked(true);
            ShowDevice(selection);
            return;
        }
    }
}

void CDeviceMenu::AppendTail()
{
    m_pMenu->addAction(m_pNoneAction);
    if (!m_pGainAction && !m_pDenoiseAction)
        return;
    m_pMenu->addSeparator();
    if (m_pGainAction)
        m_pMenu->addAction(m_pGainAction);
    if (m_pDenoiseAction)
        m_pMenu->addAction(m_pDenoiseAction);
}

void CDeviceMenu::ShowNone()
{
    m_pNoneAction->setChecked(true);
    SetControlText(m_pButton, m_pNoneAction->text());
}

void CDeviceMenu::ShowDevice(const Device& device)
{
    SetControlText(m_pButton, DisplayName(device));
}

QString CDeviceMenu::DisplayName(const Device& device)
{
    const QString name = device.value(QStringLiteral("name")).toString();
    // The system-sound entry is named by the program, not by the sound
    // server, so it speaks the user's language; the device keeps its name.
    return name == QLatin1String(kDefaultAudioDevice) ? QObject::tr("Default Audio Device") : name;
}

void CDeviceMenu::SetFilters(bool gain, bool denoise, QLabel* gainStar, QLabel* denoiseStar)
{
    if (m_pGainAction)
        m_pGainAction->setChecked(gain);
    if (m_pDenoiseAction)
        m_pDenoiseAction->setChecked(denoise);
    if (gainStar)
        gainStar->setVisible(gain);
    if (denoiseStar)
        denoiseStar->setVisible(denoise);
}

void CDeviceMenu::UpdateText()
{
    m_pNoneAction->setText(QObject::tr("None"));
    // Only the program's own entry has a name in the user's language; the
    // button keeps whatever else the page put on it.
    for (QAction* action : m_pGroup->actions()) {
        const Device device = action->data().toMap();
        if (action == m_pNoneAction || device.value(QStringLiteral("name")).toString() != QLatin1String(kDefaultAudioDevice))
            continue;
        action->setText(DisplayName(device));
        if (action->isChecked())
            ShowDevice(device);
    }
    if (m_pGainAction)
        m_pGainAction->setText(QObject::tr("Gain"));
    if (m_pDenoiseAction)
        m_pDenoiseAction->setText(QObject::tr("Noise Reduction"));
}
