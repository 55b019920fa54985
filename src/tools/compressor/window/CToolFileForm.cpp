#include "window/CToolFileForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "CClearEdit.h"

namespace {
const int kFieldHeight = 28;
const int kBrowseSize = 24;
const QMargins kSettingsMargins(80, 20, 80, 24);
} // namespace

QLabel* CToolFileForm::NewGrayLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("label_gray"));
    return label;
}

QLabel* CToolFileForm::NewSectionLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("label_section"));
    return label;
}

QLineEdit* CToolFileForm::NewPathField(QWidget* parent, QPushButton** browse)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("edit_path"));
    edit->setFixedHeight(kFieldHeight);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    auto* inner = new QHBoxLayout(edit);
    inner->setContentsMargins(0, 0, 6, 0);
    inner->addStretch();
    *browse = new QPushButton(edit);
    (*browse)->setObjectName(QStringLiteral("button_folder"));
    (*browse)->setFixedSize(kBrowseSize, kBrowseSize);
    (*browse)->setFocusPolicy(Qt::NoFocus);
    (*browse)->setCursor(Qt::PointingHandCursor);
    inner->addWidget(*browse);
    // The text stops short of the button.
    edit->setTextMargins(0, 0, kBrowseSize + 8, 0);
    return edit;
}

void CToolFileForm::SetupHome(QWidget* window, const HomeLayout& measures)
{
    stackedWidget = new QStackedWidget(window);

    auto* page = new QWidget(stackedWidget);
    page->setObjectName(QStringLiteral("widget_main"));
    page->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(measures.spacing);
    layout->setContentsMargins(measures.margins);
    label_title = new QLabel(page);
    label_title->setObjectName(QStringLiteral("label_title"));
    label_title->setAlignment(Qt::AlignCenter);
    layout->addWidget(label_title);
    label_subtitle = new QLabel(page);
    label_subtitle->setObjectName(QStringLiteral("label_subtitle"));
    label_subtitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(label_subtitle);
    if (measures.gapAfterSubtitle > 0)
        layout->addSpacing(measures.gapAfterSubtitle);

    button_tool = new QPushButton(page);
    button_tool->setObjectName(QStringLiteral("button_tool"));
    button_tool->setFixedHeight(measures.dropHeight);
    button_tool->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    button_tool->setCursor(Qt::PointingHandCursor);
    auto* inner = new QVBoxLayout(button_tool);
    inner->setSpacing(20);
    inner->setContentsMargins(24, 24, 24, 24);
    inner->addStretch();
    label_image = new QLabel(button_tool);
    label_image->setObjectName(QStringLiteral("label_image"));
    label_image->setFixedSize(80, 80);
    inner->addWidget(label_image, 0, Qt::AlignHCenter);
    inner->addSpacing(20);
    label_choose = new QLabel(button_tool);
    label_choose->setObjectName(QStringLiteral("label_choose"));
    label_choose->setAlignment(Qt::AlignCenter);
    inner->addWidget(label_choose);
    label_formats = NewGrayLabel(button_tool);
    label_formats->setAlignment(Qt::AlignCenter);
    label_formats->setWordWrap(true);
    inner->addWidget(label_formats);
    inner->addStretch();
    // The labels inside must not take the button's clicks.
    for (QLabel* label : {label_image, label_choose, label_formats})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(button_tool, 1);

    stackedWidget->addWidget(page);
}

QVBoxLayout* CToolFileForm::SetupSettingsHead()
{
    auto* page = new QWidget(stackedWidget);
    page->setObjectName(QStringLiteral("widget_main"));
    page->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(8);
    layout->setContentsMargins(kSettingsMargins);
    label_target = NewGrayLabel(page);
    layout->addWidget(label_target);
    edit_target = NewPathField(page, &button_target);
    layout->addWidget(edit_target);
    stackedWidget->addWidget(page);
    return layout;
}

void CToolFileForm::SetupSettingsTail(QVBoxLayout* layout, int gapBefore)
{
    QWidget* page = layout->parentWidget();
    layout->addSpacing(gapBefore);
    label_output = NewSectionLabel(page);
    layout->addWidget(label_output);
    label_name = NewGrayLabel(page);
    layout->addWidget(label_name);

    auto* nameBlock = new QVBoxLayout;
    nameBlock->setSpacing(2);
    nameBlock->setContentsMargins(0, 0, 0, 0);
    line_edit = new CClearEdit(page);
    line_edit->setObjectName(QStringLiteral("line_edit"));
    line_edit->setFixedHeight(kFieldHeight);
    line_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    nameBlock->addWidget(line_edit);
    label_tip = new QLabel(page);
    label_tip->setObjectName(QStringLiteral("label_tip"));
    nameBlock->addWidget(label_tip);
    layout->addLayout(nameBlock);

    label_path = NewGrayLabel(page);
    layout->addWidget(label_path);
    edit_output = NewPathField(page, &button_output);
    layout->addWidget(edit_output);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 20, 0, 0);
    buttons->addStretch();
    button_ok = new QPushButton(page);
    button_ok->setObjectName(QStringLiteral("button_ok"));
    button_ok->setFixedHeight(32);
    button_ok->setMinimumWidth(100);
    button_ok->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(button_ok);
    layout->addLayout(buttons);
}
