#include "window/CompWindowForm.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

void Ui_CompWindow::setupUi(QWidget* window)
{
    SetupHome(window, {16, QMargins(24, 40, 24, 44), 16, 320});
    QVBoxLayout* layout = SetupSettingsHead();
    QWidget* page = layout->parentWidget();
    layout->addSpacing(22);
    label_level = NewSectionLabel(page);
    layout->addWidget(label_level);
    auto* group = new QButtonGroup(page);
    for (QRadioButton** radio : {&radio_high, &radio_medium, &radio_low}) {
        *radio = new QRadioButton(page);
        (*radio)->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        (*radio)->setAttribute(Qt::WA_MacShowFocusRect, false);
        group->addButton(*radio);
        layout->addWidget(*radio);
    }
    radio_high->setObjectName(QStringLiteral("radio_high"));
    radio_medium->setObjectName(QStringLiteral("radio_medium"));
    radio_low->setObjectName(QStringLiteral("radio_low"));
    SetupSettingsTail(layout, 18);
    stackedWidget->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(window);
}
