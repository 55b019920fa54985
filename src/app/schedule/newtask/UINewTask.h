#pragma once

class CClearEdit;
class MoveableTitleBar;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QWidget;

// The new-task window's widgets: title bar, the plan's fields in a grid,
// Cancel and Save, and the error label laid over the top.
class UINewTask
{
public:
    MoveableTitleBar* titleBar_line = nullptr;
    QLabel* label_schedule = nullptr;
    QLabel* label_name = nullptr;
    CClearEdit* edit_name = nullptr;
    QLabel* label_start = nullptr;
    QDateTimeEdit* edit_start = nullptr;
    QLabel* label_end = nullptr;
    QRadioButton* radio_time = nullptr;
    QRadioButton* radio_duration = nullptr;
    QDateTimeEdit* edit_end = nullptr;
    QTimeEdit* edit_duration = nullptr;
    QLabel* label_repeat = nullptr;
    QComboBox* combo_repeat = nullptr;
    QLabel* label_settings = nullptr;
    QLabel* label_area = nullptr;
    QComboBox* combo_region = nullptr;
    QLabel* label_after = nullptr;
    QComboBox* combo_after = nullptr;
    QLabel* label_gray = nullptr;
    QPushButton* button_cancel = nullptr;
    QPushButton* button_ok = nullptr;
    QLabel* label_err = nullptr;

    static constexpr int kWidth = 560;
    static constexpr int kHeight = 500;

    void setupUi(QWidget* window);
    // The fixed texts; the region combo box's screen items are the window's.
    void retranslateUi(QWidget* window);
};
