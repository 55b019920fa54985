#pragma once

class FlowLayout;
class QWidget;

// The widgets of the tools page.
class UIRecordToolPanel
{
public:
    void setupUi(QWidget* page);

    QWidget* widgetContent = nullptr;
    FlowLayout* flowLayout = nullptr;
};
