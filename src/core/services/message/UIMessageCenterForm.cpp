#include "services/message/UIMessageCenterForm.h"

#include <QDialog>
#include <QObject>

namespace {
constexpr int kListWidth = 261;
constexpr int kPaneWidth = 538;
constexpr int kPageHeight = 456;
}

void Ui_UIMessageCenter::setupUi(QDialog* dialog, const QString& gifPath)
{
    auto* layout = new QVBoxLayout(dialog);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    titleBar_line = new CDialogTitleBar(dialog);
    titleBar_line->setObjectName(QStringLiteral("titleBar_line"));
    titleBar_line->setFixedWidth(800);
    layout->addWidget(titleBar_line);

    stackedWidget = new QStackedWidget(dialog);
    stackedWidget->setFixedHeight(kPageHeight);
    stackedWidget->addWidget(NewLoadingWidget(stackedWidget, gifPath));
    stackedWidget->addWidget(NewFailedWidget(stackedWidget));
    stackedWidget->addWidget(NewNoMessageWidget(stackedWidget));
    stackedWidget->addWidget(NewContentWidget(stackedWidget));
    stackedWidget->setCurrentIndex(PageContent);
    layout->addWidget(stackedWidget);
    retranslateUi(dialog);
}

void Ui_UIMessageCenter::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QObject::tr("Message Center"));
    label_loading->setText(QObject::tr("Loading..."));
    label_failed_text->setText(failedForNoServer ? QObject::tr("Messages are not available in this build.")
                                                 : QObject::tr("Loading failed."));
    label_empty_text->setText(QObject::tr("No messages"));
    label_text->setText(QStringLiteral("<a style='color: #07BE8B;' href = Tip>") + QObject::tr("Mark All As Read")
                        + QStringLiteral("</a>"));
}

QWidget* Ui_UIMessageCenter::NewStatePage(QWidget* parent, QLabel* picture, QLabel* text)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("widget_image"));
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(12);
    layout->setContentsMargins(0, 0, 0, 0);
    text->setObjectName(QStringLiteral("label_gray"));
    text->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addStretch();
    return page;
}

QWidget* Ui_UIMessageCenter::NewLoadingWidget(QWidget* parent, const QString& gifPath)
{
    label_gif = new QLabel(parent);
    label_gif->setFixedSize(64, 64);
    movie = new QMovie(gifPath, QByteArray(), label_gif);
    label_gif->setMovie(movie);
    label_loading = new QLabel(parent);
    return NewStatePage(parent, label_gif, label_loading);
}

QWidget* Ui_UIMessageCenter::NewFailedWidget(QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("label_failed"));
    picture->setFixedSize(120, 120);
    label_failed_text = new QLabel(parent);
    return NewStatePage(parent, picture, label_failed_text);
}

QWidget* Ui_UIMessageCenter::NewNoMessageWidget(QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("label_empty"));
    picture->setFixedSize(120, 120);
    label_empty_text = new QLabel(parent);
    return NewStatePage(parent, picture, label_empty_text);
}

QWidget* Ui_UIMessageCenter::NewContentWidget(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("widget_content"));
    auto* grid = new QGridLayout(page);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    scrollArea = new QScrollArea(page);
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setFixedWidth(kListWidth);
    auto* list = new QWidget(scrollArea);
    list->setObjectName(QStringLiteral("widget_content"));
    listLayout = new QVBoxLayout(list);
    listLayout->setSpacing(0);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setAlignment(Qt::AlignTop);
    scrollArea->setWidget(list);
    grid->addWidget(scrollArea, 0, 0);

    auto* line = new QLabel(page);
    line->setObjectName(QStringLiteral("label_separator"));
    line->setFixedHeight(1);
    grid->addWidget(line, 1, 0);

    label_text = new QLabel(page);
    label_text->setObjectName(QStringLiteral("label_text"));
    label_text->setAlignment(Qt::AlignCenter);
    label_text->setFixedHeight(36);
    grid->addWidget(label_text, 2, 0);

    auto* column = new QLabel(page);
    column->setObjectName(QStringLiteral("label_separator"));
    column->setFixedWidth(1);
    grid->addWidget(column, 0, 1, 3, 1);

    imageStack = new QStackedWidget(page);
    imageStack->setFixedWidth(kPaneWidth);
    grid->addWidget(imageStack, 0, 2, 3, 1);
    return page;
}
