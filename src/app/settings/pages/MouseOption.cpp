#include "settings/pages/MouseOption.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QPushButton>

#include "settings/pages/MousePreview.h"

namespace {

const QString kClickEffect = QStringLiteral("Click_Effect");
const char* const kColorProperty = "bk_color";

} // namespace

MouseOption::MouseOption(QWidget* parent)
    : QWidget(parent)
{
    InitView();
    InitConnect();
}

void MouseOption::InitView()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(8);
    grid->setContentsMargins(16, 0, 16, 0);
    m_pClickEffect = new QCheckBox(QObject::tr("Add Mouse Click Effect"), this);
    grid->addWidget(m_pClickEffect, 0, 0);
}

void MouseOption::InitConnect()
{
}

void MouseOption::SetOption(const QVariantMap& option)
{
    m_pClickEffect->setChecked(option.value(kClickEffect).toBool());
}

QVariantMap MouseOption::GetOption() const
{
    QVariantMap option;
    option.insert(kClickEffect, m_pClickEffect->isChecked());
    return option;
}

void MouseOption::MouseClicked(int state)
{
    Q_UNUSED(state)
}

QString MouseOption::ColorToStyleSheet(const QString& color)
{
    return QStringLiteral("QPushButton{background:%1;border-radius: 4px;}"
                          " \t\tQPushButton:hover{background:%1;border-radius: 4px;border: 1px solid #5E5E5E;}")
        .arg(color);
}

QColor MouseOption::PickColor(QPushButton* button)
{
    if (!button)
        return QColor();
    const QColor chosen
        = QColorDialog::getColor(QColor(button->property(kColorProperty).toString()), this, QString());
    if (!chosen.isValid())
        return QColor();
    button->setStyleSheet(ColorToStyleSheet(chosen.name()));
    button->setProperty(kColorProperty, chosen.name());
    return chosen;
}

void MouseOption::SlotClickedColor()
{
    const QColor chosen = PickColor(m_pHighlightColor);
    if (chosen.isValid() && m_pPreview)
        m_pPreview->DrawHighlight(true, chosen);
}

void MouseOption::SlotClickedLeft()
{
    const QColor chosen = PickColor(m_pLeftColor);
    if (chosen.isValid() && m_pPreview)
        m_pPreview->m_leftColor = chosen;
}

void MouseOption::SlotClickedRight()
{
    const QColor chosen = PickColor(m_pRightColor);
    if (chosen.isValid() && m_pPreview)
        m_pPreview->m_rightColor = chosen;
}

void MouseOption::SlotClickSettings()
{
    // No system mouse panel is opened from here on this platform.
}

void MouseOption::SlotHighlightToggled(bool on)
{
    if (!m_pHighlightColor)
        return;
    m_pHighlightColor->setEnabled(on);
    if (m_pPreview)
        m_pPreview->DrawHighlight(on, QColor(m_pHighlightColor->property(kColorProperty).toString()));
}

void MouseOption::SlotClickToggled(bool on)
{
    if (m_pLeftColor)
        m_pLeftColor->setEnabled(on);
    if (m_pRightColor)
        m_pRightColor->setEnabled(on);
}
