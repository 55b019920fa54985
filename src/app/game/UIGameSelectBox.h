#pragma once

class CDialogTitleBar;
class FlowLayout;
class QDialog;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QWidget;

// The game picker's form: a header with the guide and refresh buttons, the
// empty page or the tiles, the feedback link, and Cancel and OK.
class UIGameSelectBox
{
public:
    CDialogTitleBar* titleBar = nullptr;
    QLabel* label_title = nullptr;
    QPushButton* button_question = nullptr;
    QPushButton* button_refresh = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* widget_dark = nullptr;
    QLabel* label_icon = nullptr;
    QLabel* label_empty = nullptr;
    QScrollArea* scrollArea = nullptr;
    FlowLayout* flowLayout = nullptr;
    QLabel* label_link = nullptr;
    QPushButton* button_cancel = nullptr;
    QPushButton* button_ok = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    static constexpr int kTitleWidth = 560;
    static constexpr int kPageHeight = 236;
    static constexpr int kBodyMargin = 24;

private:
    void CreateEmptyWidget(QWidget* parent);
    void CreateSelectWidget(QWidget* parent);
};
