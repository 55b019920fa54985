#include "window/DenoiseWindowForm.h"

#include <QMetaObject>
#include <QStackedWidget>
#include <QVBoxLayout>

void Ui_DenoiseWindow::setupUi(QWidget* window)
{
    SetupHome(window, {12, QMargins(24, 24, 24, 24), 0, 240});
    SetupSettingsTail(SetupSettingsHead(), 18);
    stackedWidget->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(window);
}
