#include "record/toolbar/UIRecordToolbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

QPushButton* MakeToolButton(QWidget* parent, const char* name, bool checkable)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(24, 24);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    button->setCheckable(checkable);
    return button;
}

QToolBar* MakeToolBar(QWidget* parent, const char* name)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setFocusPolicy(Qt::NoFocus);
    return bar;
}

void UIRecordToolbar::setupUi(QWidget* parent)
{
    auto* outer = new QHBoxLayout(parent);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    widget_toolbar = new QWidget(parent);
    widget_toolbar->setObjectName(QStringLiteral("widget_toolbar"));
    outer->addWidget(widget_toolbar);

    auto* row = new QHBoxLayout(widget_toolbar);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(10);
    button_fold = MakeToolButton(widget_toolbar, "button_fold", true);
    row->addWidget(button_fold);
    CreateWebcamToolBar(widget_toolbar);
    row->addWidget(toolbar_webcam);
    CreatePaintToolBar(widget_toolbar);
    row->addWidget(toolbar_paint);
    CreateHandleToolBar(widget_toolbar);
    row->addWidget(toolbar_handle);
}

void UIRecordToolbar::CreateHandleToolBar(QWidget* parent)
{
    toolbar_handle = MakeToolBar(parent, "toolbar_handle");
    toolbar_handle->addSeparator();
    button_snapper = MakeToolButton(toolbar_handle, "button_snapper", false);
    toolbar_handle->addWidget(button_snapper);
    toolbar_handle->addSeparator();
    label_time = new QLabel(toolbar_handle);
    label_time->setObjectName(QStringLiteral("label_time"));
    label_time->setAlignment(Qt::AlignCenter);
    label_time->setFixedWidth(60);
    toolbar_handle->addWidget(label_time);
    button_pause = MakeToolButton(toolbar_handle, "button_pause", true);
    toolbar_handle->addWidget(button_pause);
    button_rerecord = MakeToolButton(toolbar_handle, "button_rerecord", false);
    toolbar_handle->addWidget(button_rerecord);
    button_stop = MakeToolButton(toolbar_handle, "button_stop", false);
    toolbar_handle->addWidget(button_stop);
    toolbar_handle->addSeparator();
    button_min = MakeToolButton(toolbar_handle, "button_min", false);
    toolbar_handle->addWidget(button_min);
    button_close = MakeToolButton(toolbar_handle, "button_close", false);
    toolbar_handle->addWidget(button_close);
}

void UIRecordToolbar::CreatePaintToolBar(QWidget* parent)
{
    toolbar_paint = MakeToolBar(parent, "toolbar_paint");
    button_cursor = MakeToolButton(toolbar_paint, "button_cursor", true);
    button_cursor->setChecked(true);
    button_cursor->setEnabled(false);
    toolbar_paint->addWidget(button_cursor);
    button_pencil = MakeToolButton(toolbar_paint, "button_pencil", true);
    toolbar_paint->addWidget(button_pencil);
    button_rect = MakeToolButton(toolbar_paint, "button_rect", true);
    toolbar_paint->addWidget(button_rect);
    button_ellipse = MakeToolButton(toolbar_paint, "button_circle", true);
    toolbar_paint->addWidget(button_ellipse);
    button_arrow = MakeToolButton(toolbar_paint, "button_arrow", true);
    toolbar_paint->addWidget(button_arrow);
    button_line = MakeToolButton(toolbar_paint, "button_line", true);
    toolbar_paint->addWidget(button_line);
    button_word = MakeToolButton(toolbar_paint, "button_word", true);
    toolbar_paint->addWidget(button_word);
    toolbar_paint->addSeparator();
    button_undo = MakeToolButton(toolbar_paint, "button_undo", false);
    toolbar_paint->addWidget(button_undo);
    button_clear = MakeToolButton(toolbar_paint, "button_clear", false);
    toolbar_paint->addWidget(button_clear);
}

void UIRecordToolbar::CreateWebcamToolBar(QWidget* parent)
{
    // The shape button is never shown: the shape is chosen in the webcam
    // settings; the button only carries the state for the shape signal.
    button_shape = MakeToolButton(parent, "button_circle", true);
    button_shape->hide();
    toolbar_webcam = MakeToolBar(parent, "toolbar_webcam");
    button_flipx = MakeToolButton(toolbar_webcam, "button_flipx", true);
    toolbar_webcam->addWidget(button_flipx);
    button_flipy = MakeToolButton(toolbar_webcam, "button_flipy", true);
    toolbar_webcam->addWidget(button_flipy);
    toolbar_webcam->addSeparator();
    button_ai = MakeToolButton(toolbar_webcam, "button_ai", true);
    toolbar_webcam->addWidget(button_ai);
    button_green = MakeToolButton(toolbar_webcam, "button_green", true);
    toolbar_webcam->addWidget(button_green);
    button_bk = MakeToolButton(toolbar_webcam, "button_bk", false);
    toolbar_webcam->addWidget(button_bk);
}
