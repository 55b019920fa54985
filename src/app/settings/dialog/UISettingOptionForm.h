#pragma once

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "CDialogTitleBar.h"

// The settings dialog's form, written by hand because it is built from the
// program's own title bar: tab column | rule | scrolled pages, then the
// button row.
class Ui_UISettingOption
{
public:
    CDialogTitleBar* titleBar_line = nullptr;
    QVBoxLayout* layout_tabs = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* widget_content = nullptr;
    QVBoxLayout* layout_content = nullptr;
    QPushButton* button_reset = nullptr;
    QPushButton* button_cancel = nullptr;
    QPushButton* button_ok = nullptr;

    void setupUi(QWidget* dialog)
    {
        dialog->setWindowTitle(QObject::tr("Settings"));
        auto* grid = new QGridLayout(dialog);
        grid->setSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSizeConstraint(QLayout::SetFixedSize);

        titleBar_line = new CDialogTitleBar(dialog);
        titleBar_line->setObjectName(QStringLiteral("titleBar_line"));
        titleBar_line->setMinimumWidth(660);
        grid->addWidget(titleBar_line, 0, 0, 1, 3);

        layout_tabs = new QVBoxLayout;
        grid->addLayout(layout_tabs, 1, 0);

        auto* rule = new QLabel(dialog);
        rule->setObjectName(QStringLiteral("label_separator"));
        rule->setFixedWidth(1);
        grid->addWidget(rule, 1, 1);

        scrollArea = new QScrollArea(dialog);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setFixedHeight(380);
        scrollArea->setWidgetResizable(true);
        scrollArea->setFrameShape(QFrame::NoFrame);
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widget_content = new QWidget;
        widget_content->setObjectName(QStringLiteral("widget_content"));
        layout_content = new QVBoxLayout(widget_content);
        layout_content->setSpacing(16);
        layout_content->setContentsMargins(20, 24, 20, 24);
        layout_content->setAlignment(Qt::AlignTop);
        scrollArea->setWidget(widget_content);
        grid->addWidget(scrollArea, 1, 2);

        auto* bottomRule = new QLabel(dialog);
        bottomRule->setObjectName(QStringLiteral("label_separator"));
        bottomRule->setFixedHeight(1);
        grid->addWidget(bottomRule, 2, 0, 1, 3);

        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(20);
        buttons->setContentsMargins(24, 20, 24, 20);
        button_reset = new QPushButton(QObject::tr("Reset to default"), dialog);
        button_reset->setObjectName(QStringLiteral("button_reset"));
        buttons->addWidget(button_reset);
        buttons->addStretch();
        button_cancel = new QPushButton(QObject::tr("Cancel"), dialog);
        button_cancel->setObjectName(QStringLiteral("button_cancel"));
        button_cancel->setMinimumSize(96, 28);
        button_cancel->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        buttons->addWidget(button_cancel);
        button_ok = new QPushButton(QObject::tr("Apply"), dialog);
        button_ok->setObjectName(QStringLiteral("button_ok"));
        button_ok->setMinimumSize(96, 28);
        button_ok->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        buttons->addWidget(button_ok);
        grid->addLayout(buttons, 3, 0, 1, 3);
    }
};
