#pragma once

class CSnapInfoBox;
class QLabel;
class QPushButton;
class QToolBar;
class QWidget;

// The region overlay's children: the info box beside the cursor and the
// small toolbar with the size and the screenshot button.
class UISelectAreaWidget
{
public:
    void setupUi(QWidget* owner);

    CSnapInfoBox* widget_info = nullptr;
    QToolBar* toolbar = nullptr;
    QLabel* label_toolbar_size = nullptr;
    QPushButton* button_snapper = nullptr;

    static constexpr int kSizeLabelWidth = 88;

private:
    void CreateInfoContainer(QWidget* owner);
    void CreateToolBar(QWidget* owner);
};
