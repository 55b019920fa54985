#include "overlay/CSnapToolBar.h"

#include <QLabel>
#include <QPushButton>
#include <QToolBar>

namespace SnapToolBar {

QToolBar* Create(QWidget* owner, const QString& name, int sizeLabelWidth, QLabel*& sizeLabel)
{
    auto* bar = new QToolBar(owner);
    bar->setObjectName(name);
    bar->setFixedHeight(kHeight);
    sizeLabel = new QLabel(bar);
    sizeLabel->setObjectName(QStringLiteral("label_toolbar_size"));
    sizeLabel->setFixedWidth(sizeLabelWidth);
    sizeLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(sizeLabel);
    bar->addSeparator();
    bar->hide();
    return bar;
}

QPushButton* AddButton(QToolBar* bar, const char* name, bool checkable)
{
    auto* button = new QPushButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(kButtonSide, kButtonSide);
    button->setCheckable(checkable);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    bar->addWidget(button);
    return button;
}

} // namespace SnapToolBar
