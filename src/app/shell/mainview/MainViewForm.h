#pragma once

class CRedDotCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

// The main view's page "widget_main": the mode buttons beside the stack of
// recording panels, a separator, the page buttons, and the folded stack of
// lower pages. Looks come from the style sheet, keyed by object names.
class Ui_MainView
{
public:
    QRadioButton* radio_screen = nullptr;
    QRadioButton* radio_audio = nullptr;
    QRadioButton* radio_game = nullptr;
    QRadioButton* radio_stream = nullptr;
    QStackedWidget* stack_mode = nullptr;
    QLabel* label_separator = nullptr;
    CRedDotCheckBox* chk_list = nullptr;
    CRedDotCheckBox* chk_schedule = nullptr;
    CRedDotCheckBox* chk_tool = nullptr;
    QLabel* label_schedule = nullptr;
    QLabel* label_tool = nullptr;
    QPushButton* button_screenshot = nullptr;
    QStackedWidget* stack_page = nullptr;

    static constexpr int kModeStackHeight = 176;
    static constexpr int kPageStackHeight = 358;

    void setupUi(QWidget* page);
};
