#pragma once

class CElidedLabel;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The widgets of a recording row.
class UIRecordItem
{
public:
    void setupUi(QWidget* row);

    QHBoxLayout* layout = nullptr;
    QLabel* labelImage = nullptr;
    CElidedLabel* labelName = nullptr;
    QLabel* labelInfo = nullptr;
    QLabel* labelSize = nullptr;
    QLabel* labelDate = nullptr;
    QPushButton* buttonPlay = nullptr;
    QPushButton* buttonView = nullptr;
    QPushButton* buttonEdit = nullptr;
    QPushButton* buttonDelete = nullptr;
    QPushButton* buttonFolder = nullptr;
    QPushButton* buttonMore = nullptr;
    QLabel* labelNew = nullptr;       // over the thumbnail's corner
    QPushButton* buttonVideo = nullptr;   // play, over the thumbnail
};
