#include "screenshot/UIFreeSnapBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

#include "overlay/CSnapInfoBox.h"

namespace {
QPushButton* makeButton(QToolBar* bar, const char* name, bool checkable)
{
    auto* button = new QPushButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(UIFreeSnapBox::kButtonSide, UIFreeSnapBox::kButtonSide);
    button->setCheckable(checkable);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    bar->addWidget(button);
    return button;
}
}

void UIFreeSnapBox::setupUi(QWidget* owner)
{
    CreateInfoContainer(owner);
    CreateToolBar(owner);
    UpdateText();
}

void UIFreeSnapBox::CreateInfoContainer(QWidget* owner)
{
    widget_info = new CSnapInfoBox(owner);
}

void UIFreeSnapBox::CreateToolBar(QWidget* owner)
{
    toolbar = new QToolBar(owner);
    toolbar->setObjectName(QStringLiteral("toolbar_snap_box"));
    toolbar->setFixedHeight(kToolBarHeight);
    label_toolbar_size = new QLabel(toolbar);
    label_toolbar_size->setObjectName(QStringLiteral("label_toolbar_size"));
    label_toolbar_size->setFixedWidth(kSizeLabelWidth);
    label_toolbar_size->setAlignment(Qt::AlignCenter);
    toolbar->addWidget(label_toolbar_size);
    toolbar->addSeparator();
    button_pencil = makeButton(toolbar, "button_pencil", true);
    button_rect = makeButton(toolbar, "button_rect", true);
    button_circle = makeButton(toolbar, "button_circle", true);
    button_arrow = makeButton(toolbar, "button_arrow", true);
    button_word = makeButton(toolbar, "button_word", true);
    toolbar->addSeparator();
    button_undo = makeButton(toolbar, "button_undo", false);
    button_clear = makeButton(toolbar, "button_clear", false);
    toolbar->addSeparator();
    button_save = makeButton(toolbar, "button_save", false);
    button_quit = makeButton(toolbar, "button_quit", false);
    button_done = makeButton(toolbar, "button_done", false);
    toolbar->adjustSize();
    toolbar->hide();
}

void UIFreeSnapBox::UpdateText()
{
    button_pencil->setToolTip(QObject::tr("Pencil"));
    button_rect->setToolTip(QObject::tr("Rectangle"));
    button_circle->setToolTip(QObject::tr("Ellipse"));
    button_arrow->setToolTip(QObject::tr("Arrow"));
    button_word->setToolTip(QObject::tr("Text"));
    button_undo->setToolTip(QObject::tr("Undo"));
    button_clear->setToolTip(QObject::tr("Clear"));
    button_save->setToolTip(QObject::tr("Save"));
    button_quit->setToolTip(QObject::tr("Exit"));
    button_done->setToolTip(QObject::tr("Copy to Clipboard"));
}
