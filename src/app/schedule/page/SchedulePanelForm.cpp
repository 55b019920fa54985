#include "schedule/page/SchedulePanelForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "schedule/page/ScheduleTableView.h"

namespace {
QLabel* centredLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton* button(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return b;
}
}

void Ui_SchedulePanel::setupUi(QWidget* panel)
{
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    label_separator = new QLabel(panel);
    label_separator->setObjectName(QStringLiteral("label_separator"));
    label_separator->setFixedHeight(1);
    layout->addWidget(label_separator);
    stackedWidget = new QStackedWidget(panel);
    stackedWidget->setObjectName(QStringLiteral("stack_schedule"));
    page_home = NewHomeWidget(stackedWidget);
    page_table = NewMainWidget(stackedWidget);
    stackedWidget->addWidget(page_home);
    stackedWidget->addWidget(page_table);
    layout->addWidget(stackedWidget, 1);
    auto* note = new QHBoxLayout;
    note->setSpacing(0);
    note->setContentsMargins(16, 0, 16, 12);
    label_gray = new QLabel(panel);
    label_gray->setObjectName(QStringLiteral("label_gray"));
    label_gray->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_gray->setWordWrap(true);
    note->addWidget(label_gray);
    layout->addLayout(note);
    retranslateUi();
}

QWidget* Ui_SchedulePanel::NewHomeWidget(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("widget_main"));
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(12);
    layout->setContentsMargins(16, 12, 16, 12);
    button_tool = button(page, "button_tool");
    button_tool->setMinimumHeight(200);
    button_tool->setMaximumHeight(4000);
    layout->addWidget(button_tool, 1);
    auto* inside = new QVBoxLayout(button_tool);
    inside->setSpacing(16);
    inside->setContentsMargins(24, 32, 24, 32);
    inside->addStretch();
    label_title = centredLabel(button_tool, "label_title");
    label_describe = centredLabel(button_tool, "label_describe");
    label_image = centredLabel(button_tool, "label_image");
    label_image->setFixedSize(80, 80);
    label_click = centredLabel(button_tool, "label_click");
    // The labels are the button's face: clicks on them reach the button.
    for (QLabel* label : {label_title, label_describe, label_image, label_click})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    inside->addWidget(label_title, 0, Qt::AlignHCenter);
    inside->addWidget(label_describe, 0, Qt::AlignHCenter);
    inside->addWidget(label_image, 0, Qt::AlignHCenter);
    inside->addWidget(label_click, 0, Qt::AlignHCenter);
    inside->addStretch();
    return page;
}

QWidget* Ui_SchedulePanel::NewMainWidget(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("widget_main"));
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(12);
    layout->setContentsMargins(16, 12, 16, 12);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    button_new = button(page, "button_new");
    button_new->setFixedHeight(28);
    button_new->setMinimumWidth(100);
    label_new = new QLabel(button_new);
    label_new->setObjectName(QStringLiteral("label_new"));
    label_new->setGeometry(12, 6, 16, 16);
    label_new->setAttribute(Qt::WA_TransparentForMouseEvents);
    button_clear = button(page, "button_clear");
    button_clear->setFixedSize(24, 24);
    button_refresh = button(page, "button_refresh");
    button_refresh->setFixedSize(24, 24);
    row->addWidget(button_new);
    row->addStretch();
    row->addWidget(button_clear);
    row->addSpacing(8);
    row->addWidget(button_refresh);
    layout->addLayout(row);
    tableView = new ScheduleTableView(page);
    tableView->setObjectName(QStringLiteral("table_schedule"));
    layout->addWidget(tableView, 1);
    return page;
}

void Ui_SchedulePanel::retranslateUi()
{
    button_new->setText(QObject::tr("New Task"));
    button_clear->setToolTip(QObject::tr("Clear All"));
    button_refresh->setToolTip(QObject::tr("Refresh"));
    label_title->setText(QObject::tr("Scheduled Recording"));
    label_describe->setText(QObject::tr("Create an auto-start and auto-end recording task at schedule time"));
    label_click->setText(QObject::tr("Click to create a recording task"));
    label_gray->setText(QObject::tr("Note: Scheduled recording only available when the program is running!"));
}
