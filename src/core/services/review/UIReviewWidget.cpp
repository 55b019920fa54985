#include "services/review/UIReviewWidget.h"

#include <QButtonGroup>
#include <QDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "services/review/CReviewHandler.h"

void UIReviewWidget::setupUi(QDialog* dialog, QButtonGroup* starGroup)
{
    auto* layout = new QVBoxLayout(dialog);
    layout->setSpacing(12);
    layout->setContentsMargins(20, 36, 20, 20);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    label_title = new QLabel(dialog);
    label_title->setObjectName(QStringLiteral("label_title"));
    label_title->setAlignment(Qt::AlignCenter);
    label_title->setFixedWidth(440);
    label_title->setWordWrap(true);
    layout->addWidget(label_title);
    AddRadioButton(dialog, layout, starGroup);
    label_review = new QLabel(dialog);
    label_review->setObjectName(QStringLiteral("label_review"));
    label_review->setAlignment(Qt::AlignCenter);
    label_review->setFixedHeight(24);
    layout->addWidget(label_review);
    auto* line = new QLabel(dialog);
    line->setObjectName(QStringLiteral("label_separator"));
    line->setFixedHeight(1);
    layout->addWidget(line);
    layout->addWidget(NewItemsWidget(dialog));
    layout->addWidget(NewMessageWidget(dialog));
    AddSubmitButton(dialog, layout);
    QMetaObject::connectSlotsByName(dialog);
}

void UIReviewWidget::AddRadioButton(QDialog* dialog, QVBoxLayout* layout, QButtonGroup* starGroup)
{
    static const char* const kNames[] = {"radioBtnOneStar", "radioBtnTwoStar", "radioBtnThreeStar", "radioBtnFourStar",
                                         "radioBtnFiveStar"};
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    for (int i = 0; i < 5; ++i) {
        auto* star = new QRadioButton(dialog);
        star->setObjectName(QLatin1String(kNames[i]));
        star->setFixedSize(52, 52);
        star->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        star->installEventFilter(dialog);
        starGroup->addButton(star, i + 1);
        stars.append(star);
        row->addWidget(star);
    }
    row->addStretch();
    layout->addLayout(row);
}

QWidget* UIReviewWidget::NewItemsWidget(QWidget* parent)
{
    itemsWidget = new QWidget(parent);
    m_pItemsLayout = new QVBoxLayout(itemsWidget);
    m_pItemsLayout->setSpacing(4);
    m_pItemsLayout->setContentsMargins(0, 0, 0, 0);
    return itemsWidget;
}

QWidget* UIReviewWidget::NewMessageWidget(QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("widget_check"));
    box->setFixedSize(440, 120);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    edit = new QPlainTextEdit(box);
    layout->addWidget(edit);
    label_word = new QLabel(box);
    label_word->setObjectName(QStringLiteral("label_word"));
    label_word->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_word->setProperty("over", false);
    layout->addWidget(label_word);
    return box;
}

void UIReviewWidget::AddSubmitButton(QWidget* parent, QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(20);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    label_forgot = new QLabel(parent);
    label_forgot->setObjectName(QStringLiteral("label_forgot"));
    label_forgot->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_forgot->setText(QStringLiteral("<a style='color: #07BE8B;' href = ForgetPassword >%1</a>").arg(QObject::tr("Not Interested")));
    row->addWidget(label_forgot, 0, Qt::AlignVCenter);
    button_ok = new QPushButton(QObject::tr("Submit"), parent);
    button_ok->setObjectName(QStringLiteral("button_ok"));
    button_ok->setEnabled(false);
    button_ok->setFixedHeight(32);
    button_ok->setMinimumWidth(124);
    button_ok->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    row->addWidget(button_ok, 0, Qt::AlignVCenter);
    layout->addLayout(row);
}

QPushButton* UIReviewWidget::AddReviewItem(const QVariantMap& item, QButtonGroup* group)
{
    auto* button = new QPushButton(item.value(QStringLiteral("Text")).toString(), itemsWidget);
    button->setObjectName(QStringLiteral("button_option"));
    button->setCheckable(true);
    button->setProperty("ItemInfo", item);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_pItemsLayout->addWidget(button);
    group->addButton(button);
    return button;
}
