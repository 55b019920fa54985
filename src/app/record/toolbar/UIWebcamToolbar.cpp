#include "record/toolbar/UIWebcamToolbar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolBar>

#include "record/toolbar/UIRecordToolbar.h"

void UIWebcamToolbar::setupUi(QWidget* parent)
{
    auto* layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CreateHandleToolBar(parent);
    layout->addWidget(toolbar_handle);
}

void UIWebcamToolbar::CreateHandleToolBar(QWidget* parent)
{
    button_shape = MakeToolButton(parent, "button_circle", true);
    button_shape->hide();
    toolbar_handle = MakeToolBar(parent, "toolbar_handle");
    button_flipx = MakeToolButton(toolbar_handle, "button_flipx", true);
    toolbar_handle->addWidget(button_flipx);
    button_flipy = MakeToolButton(toolbar_handle, "button_flipy", true);
    toolbar_handle->addWidget(button_flipy);
    toolbar_handle->addSeparator();
    button_ai = MakeToolButton(toolbar_handle, "button_ai", true);
    toolbar_handle->addWidget(button_ai);
    button_green = MakeToolButton(toolbar_handle, "button_green", true);
    toolbar_handle->addWidget(button_green);
    button_bk = MakeToolButton(toolbar_handle, "button_bk", false);
    toolbar_handle->addWidget(button_bk);
}
