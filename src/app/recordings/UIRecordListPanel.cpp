#include "recordings/UIRecordListPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

void UIRecordListPanel::setupUi(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 8);

    auto* separator = new QLabel(page);
    separator->setObjectName("label_separator");
    separator->setFixedHeight(1);
    layout->addWidget(separator);

    auto* tools = new QHBoxLayout;
    tools->setSpacing(20);
    tools->setContentsMargins(16, 8, 16, 8);
    QPushButton** filters[] = { &buttonAll, &buttonVideo, &buttonAudio, &buttonImage };
    for (QPushButton** filter : filters) {
        *filter = new QPushButton(page);
        (*filter)->setObjectName("button_filter");
        (*filter)->setCheckable(true);
        (*filter)->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        tools->addWidget(*filter);
    }
    tools->addStretch();
    buttonFolder = new QPushButton(page);
    buttonFolder->setObjectName("button_folder");
    buttonFolder->setFixedSize(24, 24);
    buttonFolder->setFocusPolicy(Qt::NoFocus);
    buttonFolder->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    tools->addWidget(buttonFolder);
    buttonRefresh = new QPushButton(page);
    buttonRefresh->setObjectName("button_refresh");
    buttonRefresh->setFixedSize(24, 24);
    buttonRefresh->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    tools->addWidget(buttonRefresh);
    layout->addLayout(tools);

    layout->addWidget(CreateScrollArea(page), 1);
}

QScrollArea* UIRecordListPanel::CreateScrollArea(QWidget* page)
{
    scrollArea = new QScrollArea(page);
    scrollArea->setObjectName("scroll_area");
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    widgetContent = new QWidget(scrollArea);
    widgetContent->setObjectName("widget_content");
    listLayout = new QVBoxLayout(widgetContent);
    listLayout->setSpacing(0);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setAlignment(Qt::AlignTop);
    // The list grows to its rows' height before they are laid out: laid
    // into the old, shorter list every row was squeezed, then stretched
    // again once the scroll area caught up.
    listLayout->setSizeConstraint(QLayout::SetMinimumSize);
    scrollArea->setWidget(widgetContent);
    return scrollArea;
}
