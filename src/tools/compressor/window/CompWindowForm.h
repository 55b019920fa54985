#pragma once

#include "window/CToolFileForm.h"

class QRadioButton;
class QWidget;

// The compressor's form: the shared drop and settings pages with the three
// compression levels between the target field and the output settings.
class Ui_CompWindow : public CToolFileForm
{
public:
    QLabel* label_level = nullptr;
    QRadioButton* radio_high = nullptr;
    QRadioButton* radio_medium = nullptr;
    QRadioButton* radio_low = nullptr;

    void setupUi(QWidget* window);
};
