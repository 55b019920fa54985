#include "game/UIGameSelectBox.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "CDialogTitleBar.h"
#include "game/PickerParts.h"

void UIGameSelectBox::setupUi(QDialog* dialog)
{
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->setSizeConstraint(QLayout::SetFixedSize);
    titleBar = new CDialogTitleBar(dialog);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    titleBar->setFixedWidth(kTitleWidth);
    column->addWidget(titleBar);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->setContentsMargins(24, 0, 24, 0);
    label_title = PickerParts::GrayLabel(dialog);
    button_question = PickerParts::Button(dialog, "button_question", 0);
    button_question->setFixedSize(24, 24);
    button_refresh = PickerParts::Button(dialog, "button_refresh", 0);
    button_refresh->setFixedSize(24, 24);
    header->addWidget(label_title);
    header->addWidget(button_question);
    header->addStretch();
    header->addWidget(button_refresh);
    column->addLayout(header);

    auto* body = new QVBoxLayout;
    body->setSpacing(16);
    body->setContentsMargins(kBodyMargin, 0, kBodyMargin, 0);
    stackedWidget = new QStackedWidget(dialog);
    stackedWidget->setFixedHeight(kPageHeight);
    CreateEmptyWidget(stackedWidget);
    CreateSelectWidget(stackedWidget);
    stackedWidget->setCurrentIndex(0);
    body->addWidget(stackedWidget);
    label_link = new QLabel(dialog);
    label_link->setObjectName(QStringLiteral("label_link"));
    label_link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_link->setTextFormat(Qt::RichText);
    body->addWidget(label_link);
    column->addLayout(body);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(24, 20, 24, 20);
    footer->addStretch();
    button_cancel = PickerParts::Button(dialog, "button_cancel", 88);
    button_ok = PickerParts::Button(dialog, "button_ok", 88);
    footer->addWidget(button_cancel);
    footer->addWidget(button_ok);
    column->addLayout(footer);
    retranslateUi(dialog);
}

void UIGameSelectBox::CreateEmptyWidget(QWidget* parent)
{
    widget_dark = new QWidget(parent);
    widget_dark->setObjectName(QStringLiteral("widget_dark"));
    widget_dark->setAttribute(Qt::WA_StyledBackground);
    widget_dark->setFixedHeight(kPageHeight);
    auto* row = new QHBoxLayout(widget_dark);
    row->addStretch();
    label_icon = new QLabel(widget_dark);
    label_icon->setObjectName(QStringLiteral("label_icon"));
    label_icon->setFixedSize(19, 19);
    label_empty = PickerParts::GrayLabel(widget_dark);
    row->addWidget(label_icon);
    row->addWidget(label_empty);
    row->addStretch();
    stackedWidget->addWidget(widget_dark);
}

void UIGameSelectBox::CreateSelectWidget(QWidget* parent)
{
    scrollArea = PickerParts::TileArea(parent, flowLayout);
    stackedWidget->addWidget(scrollArea);
}

void UIGameSelectBox::retranslateUi(QDialog* dialog)
{
    Q_UNUSED(dialog)
    titleBar->SetTitle(QObject::tr("Select a Game"), false);
    label_title->setText(QObject::tr("Choose a game or a process:"));
    button_question->setToolTip(QObject::tr("How to record a gameplay"));
    button_refresh->setToolTip(QObject::tr("Refresh"));
    label_empty->setText(QObject::tr("No game detected"));
    label_link->setText(QStringLiteral("<a style='color: #07BE8B;' href = Tip>")
                        + QObject::tr("Can't find your game? Let us know.") + QStringLiteral("</a>"));
    button_cancel->setText(QObject::tr("Cancel"));
    button_ok->setText(QObject::tr("OK"));
}
