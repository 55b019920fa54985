/*
 * Ties four radio buttons to one corner id from 0 to 3. The id is at once the button's group id
 * and its index in m_pButtons and m_corners, so the object names and the corner texts must be
 * listed in the same order. SetOption and a click both end in ShowCorner, which rewrites the
 * label, and GetOption reads the id back from the group.
 */
#include "settings/pages/WebcamOption.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

const QString kPosition = QStringLiteral("Position");

} // namespace

WebcamOption::WebcamOption(QWidget* parent)
    : QWidget(parent)
{
    m_corners = QStringList { QObject::tr("Top Left"), QObject::tr("Top Right"), QObject::tr("Bottom Left"),
        QObject::tr("Bottom Right") };
    auto* row = new QHBoxLayout(this);
    row->setSpacing(8);
    row->setContentsMargins(16, 0, 16, 0);
    m_pLabel = new QLabel(QObject::tr("Position"), this);
    row->addWidget(m_pLabel);
    row->addStretch();
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    const char* const names[4] = { "radio_lt", "radio_rt", "radio_lb", "radio_rb" };
    for (int id = 0; id < 4; ++id) {
        auto* button = new QRadioButton(this);
        button->setObjectName(QLatin1String(names[id]));
        button->setToolTip(m_corners.at(id));
        button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        m_pGroup->addButton(button, id);
        row->addWidget(button);
        m_pButtons[id] = button;
    }
    // With one button checked from the start, the exclusive group's checkedId() is 0 to 3 and not
    // -1.
    m_pButtons[0]->setChecked(true);
    connect(m_pGroup, SIGNAL(buttonClicked(QAbstractButton*)), this, SLOT(SlotPosClicked(QAbstractButton*)));
}

void WebcamOption::SetOption(const QVariantMap& option)
{
    // A missing or non-numeric value reads as 0, the top left; an id out of range leaves the
    // choice as it was.
    const int id = option.value(kPosition).toInt();
    if (id < 0 || id >= 4)
        return;
    // setChecked() does not emit buttonClicked, so the label has to be updated here.
    m_pButtons[id]->setChecked(true);
    ShowCorner(id);
}

QVariantMap WebcamOption::GetOption() const
{
    QVariantMap option;
    option.insert(kPosition, m_pGroup->checkedId());
    return option;
}

QAbstractButton* WebcamOption::Button(int id) const
{
    return id >= 0 && id < 4 ? m_pButtons[id] : nullptr;
}

void WebcamOption::SlotPosClicked(QAbstractButton* button)
{
    const int id = m_pGroup->id(button);
    if (id >= 0 && id < m_corners.size())
        ShowCorner(id);
}

void WebcamOption::ShowCorner(int id)
{
    m_pLabel->setText(QStringLiteral("%1 (%2)").arg(QObject::tr("Position"), m_corners.at(id)));
}
