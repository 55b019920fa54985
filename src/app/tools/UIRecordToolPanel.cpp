/*
 * Stacks a one-pixel separator line above a content area whose flow layout receives the tiles
 * later.
 */
#include "tools/UIRecordToolPanel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "FlowLayout.h"

void UIRecordToolPanel::setupUi(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* separator = new QLabel(page);
    separator->setObjectName("label_separator");
    separator->setFixedHeight(1);
    layout->addWidget(separator);
    widgetContent = new QWidget(page);
    widgetContent->setObjectName("widget_content");
    // The stretch gives the content area all the height the separator leaves.
    layout->addWidget(widgetContent, 1);
    flowLayout = new FlowLayout(widgetContent, 40, 56, 32);
    flowLayout->setContentsMargins(40, 40, 40, 40);
}
