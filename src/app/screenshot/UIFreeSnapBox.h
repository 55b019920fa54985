#pragma once

class CSnapInfoBox;
class QLabel;
class QPushButton;
class QToolBar;
class QWidget;

// The screenshot window's children: the info box beside the cursor and the
// toolbar of drawing tools and outputs.
class UIFreeSnapBox
{
public:
    void setupUi(QWidget* owner);
    void UpdateText();

    CSnapInfoBox* widget_info = nullptr;
    QToolBar* toolbar = nullptr;
    QLabel* label_toolbar_size = nullptr;
    QPushButton* button_pencil = nullptr;
    QPushButton* button_rect = nullptr;
    QPushButton* button_circle = nullptr;
    QPushButton* button_arrow = nullptr;
    QPushButton* button_word = nullptr;
    QPushButton* button_undo = nullptr;
    QPushButton* button_clear = nullptr;
    QPushButton* button_save = nullptr;
    QPushButton* button_quit = nullptr;
    QPushButton* button_done = nullptr;

    static constexpr int kSizeLabelWidth = 80;

private:
    void CreateInfoContainer(QWidget* owner);
    void CreateToolBar(QWidget* owner);
};
