#include "shell/mainview/MainViewForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "CRedDotCheckBox.h"

namespace {
template <typename T>
T* named(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return widget;
}

CRedDotCheckBox* pageButton(QWidget* parent, const char* name)
{
    auto* box = named<CRedDotCheckBox>(parent, name);
    box->setFocusPolicy(Qt::NoFocus);
    box->setLayoutDirection(Qt::RightToLeft);
    box->SetRedDotVisible(false);
    return box;
}

QLabel* pageIcon(CRedDotCheckBox* box, const char* name)
{
    auto* icon = new QLabel(box);
    icon->setObjectName(QLatin1String(name));
    icon->setGeometry(10, 13, 16, 16);
    return icon;
}
}

void Ui_MainView::setupUi(QWidget* page)
{
    auto* column = new QVBoxLayout(page);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto* upper = new QHBoxLayout;
    upper->setSpacing(16);
    upper->setContentsMargins(0, 0, 0, 0);
    auto* modes = new QVBoxLayout;
    modes->setSpacing(8);
    modes->setContentsMargins(16, 12, 16, 12);
    modes->addStretch();
    radio_screen = named<QRadioButton>(page, "radio_screen");
    radio_audio = named<QRadioButton>(page, "radio_audio");
    radio_game = named<QRadioButton>(page, "radio_game");
    radio_stream = named<QRadioButton>(page, "radio_stream");
    // Game recording is not offered from the main view.
    radio_game->hide();
    for (QRadioButton* button : {radio_screen, radio_audio, radio_game, radio_stream})
        modes->addWidget(button);
    modes->addStretch();
    upper->addLayout(modes);
    stack_mode = new QStackedWidget(page);
    stack_mode->setObjectName(QStringLiteral("stack_mode"));
    stack_mode->setFixedHeight(kModeStackHeight);
    upper->addWidget(stack_mode);
    column->addLayout(upper);

    label_separator = new QLabel(page);
    label_separator->setObjectName(QStringLiteral("label_separator"));
    label_separator->setFixedHeight(1);
    column->addWidget(label_separator);

    auto* pages = new QHBoxLayout;
    pages->setSpacing(16);
    pages->setContentsMargins(16, 0, 16, 0);
    chk_list = pageButton(page, "chk_list");
    chk_schedule = pageButton(page, "chk_schedule");
    chk_tool = pageButton(page, "chk_tool");
    label_schedule = pageIcon(chk_schedule, "label_schedule");
    label_tool = pageIcon(chk_tool, "label_tool");
    pages->addWidget(chk_list);
    pages->addWidget(chk_schedule);
    pages->addWidget(chk_tool);
    pages->addStretch();
    button_screenshot = named<QPushButton>(page, "button_screenshot");
    button_screenshot->setFixedSize(28, 28);
    pages->addWidget(button_screenshot);
    column->addLayout(pages);

    stack_page = new QStackedWidget(page);
    stack_page->setObjectName(QStringLiteral("stack_page"));
    stack_page->setFixedHeight(kPageStackHeight);
    stack_page->hide();
    column->addWidget(stack_page);
}
