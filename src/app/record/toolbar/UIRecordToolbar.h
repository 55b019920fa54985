#pragma once

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolBar;
class QWidget;

// The recording toolbar's widget tree: the fold button, then the webcam,
// paint and handle tool bars inside "widget_toolbar".
class UIRecordToolbar
{
public:
    void setupUi(QWidget* parent);

    QWidget* widget_toolbar = nullptr;
    QPushButton* button_fold = nullptr;
    QToolBar* toolbar_webcam = nullptr;
    QToolBar* toolbar_paint = nullptr;
    QToolBar* toolbar_handle = nullptr;

    QPushButton* button_snapper = nullptr;
    QLabel* label_time = nullptr;
    QPushButton* button_pause = nullptr;
    QPushButton* button_rerecord = nullptr;
    QPushButton* button_stop = nullptr;
    QPushButton* button_min = nullptr;
    QPushButton* button_close = nullptr;

    QPushButton* button_cursor = nullptr;
    QPushButton* button_pencil = nullptr;
    QPushButton* button_rect = nullptr;
    QPushButton* button_ellipse = nullptr;
    QPushButton* button_arrow = nullptr;
    QPushButton* button_line = nullptr;
    QPushButton* button_word = nullptr;
    QPushButton* button_undo = nullptr;
    QPushButton* button_clear = nullptr;

    QPushButton* button_shape = nullptr;
    QPushButton* button_flipx = nullptr;
    QPushButton* button_flipy = nullptr;
    QPushButton* button_ai = nullptr;
    QPushButton* button_green = nullptr;
    QPushButton* button_bk = nullptr;

private:
    void CreateHandleToolBar(QWidget* parent);
    void CreatePaintToolBar(QWidget* parent);
    void CreateWebcamToolBar(QWidget* parent);
};

// A 24 x 24 tool button that takes no focus and lays out by its rectangle.
QPushButton* MakeToolButton(QWidget* parent, const char* name, bool checkable);
// A tool bar of the recording bars' look, laid out by its contents.
QToolBar* MakeToolBar(QWidget* parent, const char* name);
