/*
 * Builds a title strip from an eliding label and a close button, and finds the label again by
 * object name when the title is set.
 */
#include "schedule/newtask/MoveableTitleBar.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "CElidedLabel.h"

MoveableTitleBar::MoveableTitleBar(QWidget* parent) : QWidget(parent)
{
    // A QWidget subclass paints its style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("main_layout"));
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(10);
    auto* title = new CElidedLabel(this);
    title->setObjectName(QStringLiteral("label_title_"));
    // The stretch gives the title all spare width and keeps the button at the right edge.
    layout->addWidget(title, 1);
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("close_button"));
    close->setFixedSize(24, 24);
    close->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(close);
    if (parent)
        connect(close, &QPushButton::clicked, parent, &QWidget::close);
}

void MoveableTitleBar::SetTitle(const QString& text, bool toolTip)
{
    auto* label = findChild<CElidedLabel*>(QStringLiteral("label_title_"));
    if (!label)
        return;
    label->setText(text);
    if (toolTip)
        label->setToolTip(text);
}
