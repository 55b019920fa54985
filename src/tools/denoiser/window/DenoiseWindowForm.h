#pragma once

#include "window/CToolFileForm.h"

class QWidget;

// The denoiser's form: the shared drop and settings pages, with a lower drop
// area and nothing between the target field and the output settings.
class Ui_DenoiseWindow : public CToolFileForm
{
public:
    void setupUi(QWidget* window);
};
