/*
 * Builds the overlay's info box and toolbar for the owner widget and leaves them in public
 * pointers, which stay null until setupUi has run.
 */
#include "overlay/UISelectAreaWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QToolBar>

#include "overlay/CSnapInfoBox.h"
#include "overlay/CSnapToolBar.h"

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
    toolbar = SnapToolBar::Create(owner, QStringLiteral("toolbar_select_area"), kSizeLabelWidth, label_toolbar_size);
    button_snapper = SnapToolBar::AddButton(toolbar, "button_snapper", false);
    button_snapper->setToolTip(QObject::tr("Screenshot"));
    // Last, so that the size takes in the button just added.
    toolbar->adjustSize();
}
