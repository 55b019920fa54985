/*
 * Builds the screenshot window's child widgets and keeps pointers to them in public members, so
 * that the window can wire them up. setupUi creates the info box, then the toolbar, then sets the
 * tooltips. That order matters, because UpdateText dereferences the button pointers, which stay
 * null until CreateToolBar has run.
 */
#include "screenshot/UIFreeSnapBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

#include "overlay/CSnapInfoBox.h"
#include "overlay/CSnapToolBar.h"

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
    using SnapToolBar::AddButton;
    toolbar = SnapToolBar::Create(owner, QStringLiteral("toolbar_snap_box"), kSizeLabelWidth, label_toolbar_size);
    button_pencil = AddButton(toolbar, "button_pencil", true);
    button_rect = AddButton(toolbar, "button_rect", true);
    button_circle = AddButton(toolbar, "button_circle", true);
    button_arrow = AddButton(toolbar, "button_arrow", true);
    button_word = AddButton(toolbar, "button_word", true);
    toolbar->addSeparator();
    button_undo = AddButton(toolbar, "button_undo", false);
    button_clear = AddButton(toolbar, "button_clear", false);
    toolbar->addSeparator();
    button_save = AddButton(toolbar, "button_save", false);
    button_quit = AddButton(toolbar, "button_quit", false);
    button_done = AddButton(toolbar, "button_done", false);
    // The size is taken from the contents, so this has to follow the last button and separator.
    toolbar->adjustSize();
}

// The translations are looked up at the time of the call, so calling this again after a change of
// translator renews the tooltips.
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
