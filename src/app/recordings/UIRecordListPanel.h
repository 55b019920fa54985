#pragma once

class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The widgets of the recordings page.
class UIRecordListPanel
{
public:
    void setupUi(QWidget* page);
    QScrollArea* CreateScrollArea(QWidget* page);

    QPushButton* buttonAll = nullptr;
    QPushButton* buttonVideo = nullptr;
    QPushButton* buttonAudio = nullptr;
    QPushButton* buttonImage = nullptr;
    QPushButton* buttonFolder = nullptr;
    QPushButton* buttonRefresh = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* widgetContent = nullptr;
    QVBoxLayout* listLayout = nullptr;
};
