#include "overlay/UISelectAreaWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QToolBar>

#include "overlay/CSnapInfoBox.h"

void UISelectAreaWidget::setupUi(QWidget* owner)
{
    CreateInfoContainer(owner);
    CreateToolBar(owner);
}

void UISelectAreaWidget::CreateInfoContainer(QWidget* owner)
{
    widget_info = new CSnapInfoBox(owner);
}

void UISelectAreaWidget::CreateToolBar(QWidget* owner)
{
    toolbar = new QToolBar(owner);
    toolbar->setObjectName(QStringLiteral("toolbar_select_area"));
    toolbar->setFixedHeight(kToolBarHeight);
    label_toolbar_size = new QLabel(toolbar);
    label_toolbar_size->setObjectName(QStringLiteral("label_toolbar_size"));
    label_toolbar_size->setFixedWidth(kSizeLabelWidth);
    label_toolbar_size->setAlignment(Qt::AlignCenter);
    toolbar->addWidget(label_toolbar_size);
    toolbar->addSeparator();
    button_snapper = new QPushButton(toolbar);
    button_snapper->setObjectName(QStringLiteral("button_snapper"));
    button_snapper->setFixedSize(kButtonSide, kButtonSide);
    button_snapper->setFocusPolicy(Qt::NoFocus);
    button_snapper->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    button_snapper->setToolTip(QObject::tr("Screenshot"));
    toolbar->addWidget(button_snapper);
    toolbar->adjustSize();
    toolbar->hide();
}
