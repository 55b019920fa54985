#include "recordings/UIRecordItem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "CElidedLabel.h"

namespace {

QLabel* AddText(QWidget* row, QHBoxLayout* layout, int minimumWidth)
{
    auto* label = new QLabel(row);
    label->setObjectName("label_name");
    label->setMinimumWidth(minimumWidth);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(label);
    return label;
}

QPushButton* AddButton(QWidget* row, QHBoxLayout* layout, const char* name)
{
    auto* button = new QPushButton(row);
    button->setObjectName(name);
    button->setFixedSize(24, 24);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    layout->addWidget(button);
    return button;
}

} // namespace

void UIRecordItem::setupUi(QWidget* row)
{
    layout = new QHBoxLayout(row);
    layout->setSpacing(8);
    layout->setContentsMargins(16, 8, 34, 8);

    labelImage = new QLabel(row);
    labelImage->setObjectName("label_image");
    labelImage->setFixedSize(64, 40);
    labelImage->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(labelImage);

    labelName = new CElidedLabel(row);
    labelName->setObjectName("label_name");
    labelName->setFixedWidth(280);
    labelName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(labelName);

    labelInfo = AddText(row, layout, 80);
    labelSize = AddText(row, layout, 80);
    labelDate = AddText(row, layout, 160);
    layout->addStretch();

    buttonPlay = AddButton(row, layout, "button_play");
    buttonView = AddButton(row, layout, "button_view");
    buttonEdit = AddButton(row, layout, "button_edit");
    buttonDelete = AddButton(row, layout, "button_delete");
    buttonDelete->hide();
    buttonFolder = AddButton(row, layout, "button_folder");
    buttonFolder->hide();
    buttonMore = AddButton(row, layout, "button_more");

    labelNew = new QLabel(row);
    labelNew->setObjectName("label_new");
    labelNew->setGeometry(16, 8, 40, 16);
    labelNew->setAlignment(Qt::AlignCenter);

    buttonVideo = new QPushButton(row);
    buttonVideo->setObjectName("button_video");
    buttonVideo->setGeometry(38, 18, 20, 20);
    buttonVideo->setCursor(Qt::PointingHandCursor);
    buttonVideo->setFocusPolicy(Qt::NoFocus);
    buttonVideo->hide();
}
