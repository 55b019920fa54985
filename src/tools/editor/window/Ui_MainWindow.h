#pragma once

#include <QString>

class DoubleHandleSlider;
class QLabel;
class QPushButton;
class QSlider;
class QStackedWidget;
class QWidget;
class RenderView;

// The editor window's form: the home page (open or drop a file) and the
// player page (picture, control bar, range, export). It only builds widgets
// and sets texts; the window drives them. The widgets are created with the
// window as parent and re-parented by the layouts.
class Ui_MainWindow
{
public:
    QStackedWidget* stackedWidget = nullptr;

    QLabel* label_title = nullptr;
    QLabel* label_subtitle = nullptr;
    QPushButton* button_tool = nullptr;
    QLabel* label_choose = nullptr;
    QLabel* label_gray = nullptr;

    QStackedWidget* stackedVideo = nullptr;
    RenderView* videoView = nullptr;

    QPushButton* button_stop = nullptr;
    QPushButton* button_play = nullptr;
    QPushButton* button_rewind = nullptr;
    QPushButton* button_forward = nullptr;
    QLabel* label_current = nullptr;
    QLabel* label_total = nullptr;
    QPushButton* button_shot = nullptr;
    QPushButton* button_sound = nullptr;
    QSlider* slider_volume = nullptr;

    QPushButton* button_remove = nullptr;
    QPushButton* button_ok = nullptr;
    DoubleHandleSlider* slider_range = nullptr;

    void setupUi(QWidget* window);
    QWidget* NewHomeWidget(QWidget* window);
    QWidget* NewMainWidget(QWidget* window);
    // The home page's two lines of formats.
    static QString FormatsText();
};
