#pragma once

class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;
class ScheduleTableView;

// The schedule page's widgets: a separator, the stack of the home face
// (page 0, one large button inviting the first plan) and the table face
// (page 1, New Task, Clear All, Refresh and the table), and the note below.
class Ui_SchedulePanel
{
public:
    QLabel* label_separator = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QLabel* label_gray = nullptr;
    // Home face.
    QWidget* page_home = nullptr;
    QPushButton* button_tool = nullptr;
    QLabel* label_title = nullptr;
    QLabel* label_describe = nullptr;
    QLabel* label_image = nullptr;
    QLabel* label_click = nullptr;
    // Table face.
    QWidget* page_table = nullptr;
    QPushButton* button_new = nullptr;
    QLabel* label_new = nullptr;
    QPushButton* button_clear = nullptr;
    QPushButton* button_refresh = nullptr;
    ScheduleTableView* tableView = nullptr;

    void setupUi(QWidget* panel);
    void retranslateUi();

private:
    QWidget* NewHomeWidget(QWidget* parent);
    QWidget* NewMainWidget(QWidget* parent);
};
