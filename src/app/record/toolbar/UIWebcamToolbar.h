#pragma once

class QPushButton;
class QToolBar;
class QWidget;

// The webcam hover toolbar's widget tree: one tool bar of webcam controls.
class UIWebcamToolbar
{
public:
    void setupUi(QWidget* parent);

    QToolBar* toolbar_handle = nullptr;
    QPushButton* button_shape = nullptr;
    QPushButton* button_flipx = nullptr;
    QPushButton* button_flipy = nullptr;
    QPushButton* button_ai = nullptr;
    QPushButton* button_green = nullptr;
    QPushButton* button_bk = nullptr;

private:
    void CreateHandleToolBar(QWidget* parent);
};
