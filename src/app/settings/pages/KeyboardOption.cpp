#include "settings/pages/KeyboardOption.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

const QString kShowClicks = QStringLiteral("Show_Clicks");
const QString kMouseClicks = QStringLiteral("Mouse_Clicks");
const QString kFullKeys = QStringLiteral("Full_Keys");
const QString kScreenMouse = QStringLiteral("Screen_Mouse");

constexpr int kPressedKeysStyle = 0;
constexpr int kOnScreenKeyboardStyle = 1;

} // namespace

KeyboardOption::KeyboardOption(QWidget* parent)
    : QWidget(parent)
{
    InitView();
    InitConnect();
}

void KeyboardOption::InitView()
{
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(12);
    grid->setContentsMargins(16, 0, 16, 0);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);

    grid->addWidget(new QLabel(QObject::tr("Display Style"), this), 0, 0, 1, 2);
    m_pShowClicks = new QRadioButton(QObject::tr("Show keyboard clicks"), this);
    m_pGroup->addButton(m_pShowClicks, kPressedKeysStyle);
    grid->addWidget(m_pShowClicks, 1, 0, 1, 2);
    auto* indent = new QLabel(this);
    indent->setFixedWidth(16);
    grid->addWidget(indent, 2, 0);
    m_pMouseClicks = new QCheckBox(QObject::tr("Add mouse clicks"), this);
    grid->addWidget(m_pMouseClicks, 2, 1);
    m_pShowKeyboard = new QRadioButton(QObject::tr("Show on-screen keyboard"), this);
    m_pGroup->addButton(m_pShowKeyboard, kOnScreenKeyboardStyle);
    grid->addWidget(m_pShowKeyboard, 3, 0, 1, 2);
    grid->addWidget(CreateKeyboardWidget(), 4, 0, 1, 2);
    m_pScreenMouse = new QCheckBox(QObject::tr("Add on-screen mouse"), this);
    grid->addWidget(m_pScreenMouse, 5, 1);
}

QWidget* KeyboardOption::CreateKeyboardWidget()
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("widget_content"));
    row->setFixedHeight(128);
    auto* grid = new QGridLayout(row);
    grid->setSpacing(8);
    grid->setContentsMargins(16, 16, 32, 16);
    auto* keyboard = new QLabel(row);
    keyboard->setObjectName(QStringLiteral("label_keyboard"));
    keyboard->setFixedSize(160, 64);
    auto* game = new QLabel(row);
    game->setObjectName(QStringLiteral("label_game"));
    game->setFixedSize(120, 64);
    grid->addWidget(keyboard, 0, 0);
    grid->addWidget(game, 0, 1);
    // Siblings of one parent: the two exclude each other without a group.
    m_pFullKeys = new QRadioButton(QObject::tr("Full Keys"), row);
    m_pGameKeys = new QRadioButton(QObject::tr("Game Keys"), row);
    grid->addWidget(m_pFullKeys, 1, 0);
    grid->addWidget(m_pGameKeys, 1, 1);
    return row;
}

void KeyboardOption::InitConnect()
{
    connect(m_pGroup, SIGNAL(buttonClicked(QAbstractButton*)), this, SLOT(SlotGroupButtonClicked(QAbstractButton*)));
}

void KeyboardOption::SetOption(const QVariantMap& option)
{
    const bool pressedKeys = option.value(kShowClicks).toBool();
    (pressedKeys ? m_pShowClicks : m_pShowKeyboard)->setChecked(true);
    m_pMouseClicks->setChecked(option.value(kMouseClicks).toBool());
    (option.value(kFullKeys).toBool() ? m_pFullKeys : m_pGameKeys)->setChecked(true);
    m_pScreenMouse->setChecked(option.value(kScreenMouse).toBool());
    EnableStyle(pressedKeys);
}

QVariantMap KeyboardOption::GetOption() const
{
    QVariantMap option;
    option.insert(kShowClicks, m_pShowClicks->isChecked());
    option.insert(kMouseClicks, m_pMouseClicks->isChecked());
    option.insert(kFullKeys, m_pFullKeys->isChecked());
    option.insert(kScreenMouse, m_pScreenMouse->isChecked());
    return option;
}

void KeyboardOption::SlotGroupButtonClicked(QAbstractButton* button)
{
    EnableStyle(button == m_pShowClicks);
}

void KeyboardOption::EnableStyle(bool pressedKeys)
{
    m_pMouseClicks->setEnabled(pressedKeys);
    m_pScreenMouse->setEnabled(!pressedKeys);
    m_pFullKeys->setEnabled(!pressedKeys);
    m_pGameKeys->setEnabled(!pressedKeys);
}
