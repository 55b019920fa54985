/*
 * Builds the dialog's widget tree in code and leaves the widgets reachable through public
 * pointers. setupUi stacks the title bar, a two-column grid filled by CreateContentLayout, and the
 * button row, then calls retranslateUi, which dereferences those pointers and so must come last.
 * The small factories at the top give widgets of one kind the same size and style name. No signal
 * is connected here; that is left to the owner of the form.
 */
#include "soundtest/UISoundTest.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "CDialogTitleBar.h"
#include "CStyledItemDelegate.h"

namespace {
// Both device lists get the same object name, so findChild by name cannot tell them apart; use the
// members.
QComboBox* deviceList(QDialog* dialog)
{
    auto* combo = new QComboBox(dialog);
    combo->setObjectName(QStringLiteral("cmb_langauge"));
    combo->setFixedHeight(28);
    // A view does not take ownership of its delegate, so the combo box is made its parent to have
    // it freed.
    combo->setItemDelegate(new CStyledItemDelegate(combo));
    return combo;
}

QSlider* volume(QDialog* dialog)
{
    auto* slider = new QSlider(Qt::Horizontal, dialog);
    slider->setObjectName(QStringLiteral("slider_volume"));
    slider->setFixedHeight(20);
    // QSlider clamps to this range: a stored volume of 130 would show as 100.
    slider->setRange(0, 100);
    return slider;
}

QProgressBar* level(QDialog* dialog)
{
    auto* bar = new QProgressBar(dialog);
    bar->setObjectName(QStringLiteral("progress_normal"));
    bar->setOrientation(Qt::Horizontal);
    bar->setFixedHeight(12);
    bar->setTextVisible(false);
    // Unlike the slider, a progress bar ignores a value outside its range and keeps the old one,
    // so levels must be scaled to 0 to 100 before they are set.
    bar->setRange(0, 100);
    bar->setValue(0);
    return bar;
}

// A minWidth of 0 lets the text decide the width.
QPushButton* button(QDialog* dialog, const char* name, int minWidth)
{
    auto* push = new QPushButton(dialog);
    push->setObjectName(QLatin1String(name));
    push->setMinimumSize(minWidth, 28);
    // Lays the button out by its real rectangle; otherwise a native style, notably on macOS, may
    // add its own margins and upset the spacing.
    push->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return push;
}
}

void UISoundTest::setupUi(QDialog* dialog)
{
    auto* column = new QVBoxLayout(dialog);
    column->setSpacing(4);
    column->setContentsMargins(0, 0, 0, 0);
    // The dialog follows the layout's size hint and cannot be resized by the user.
    column->setSizeConstraint(QLayout::SetFixedSize);
    titleBar = new CDialogTitleBar(dialog);
    titleBar->setObjectName(QStringLiteral("titleBar_line"));
    // With the fixed-size constraint this sets the least dialog width: 496, which leaves the grid
    // 496 - 2 * 24 = 448.
    titleBar->setMinimumWidth(kMinTitleWidth);
    column->addWidget(titleBar);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setColumnStretch(0, 1);
    CreateContentLayout(dialog, grid);
    column->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->setContentsMargins(24, 20, 24, 20);
    buttons->addStretch();
    button_cancel = button(dialog, "button_cancel", 96);
    // A hidden widget takes no room in the layout, while the pointer stays valid for
    // retranslateUi.
    button_cancel->hide();
    button_ok = button(dialog, "button_ok", 96);
    buttons->addWidget(button_cancel);
    buttons->addWidget(button_ok);
    column->addLayout(buttons);
    retranslateUi(dialog);
}

// Rows 1 to 3 belong to the speaker and 4 to 6 to the microphone. The order of creation, not the
// grid position, sets the default tab order.
void UISoundTest::CreateContentLayout(QDialog* dialog, QGridLayout* grid)
{
    label_tip = new QLabel(dialog);
    label_tip->setWordWrap(true);
    grid->addWidget(label_tip, 0, 0, 1, 2);
    cmb_speaker = deviceList(dialog);
    button_speaker_setting = button(dialog, "button_cancel", 0);
    slider_speaker = volume(dialog);
    progress_speaker = level(dialog);
    button_speaker_test = button(dialog, "button_cancel", 0);
    cmb_micro = deviceList(dialog);
    button_micro_setting = button(dialog, "button_cancel", 0);
    slider_micro = volume(dialog);
    progress_micro = level(dialog);
    button_micro_test = button(dialog, "button_cancel", 0);
    grid->addWidget(cmb_speaker, 1, 0);
    grid->addWidget(button_speaker_setting, 1, 1);
    grid->addWidget(slider_speaker, 2, 0);
    grid->addWidget(progress_speaker, 3, 0);
    grid->addWidget(button_speaker_test, 3, 1);
    grid->addWidget(cmb_micro, 4, 0);
    grid->addWidget(button_micro_setting, 4, 1);
    grid->addWidget(slider_micro, 5, 0);
    grid->addWidget(progress_micro, 6, 0);
    grid->addWidget(button_micro_test, 6, 1);
}

// Sets texts only, so it can run again after a language change without touching values or
// selections.
void UISoundTest::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QObject::tr("Sound Test"));
    titleBar->SetTitle(QObject::tr("Sound Test"), false);
    label_tip->setText(
        QObject::tr("Click the <b>Test</b> button to check if the audio or microphone works properly:"));
    button_speaker_setting->setText(QObject::tr("Settings"));
    button_micro_setting->setText(QObject::tr("Settings"));
    button_speaker_test->setText(QObject::tr("Test"));
    button_micro_test->setText(QObject::tr("Test"));
    button_cancel->setText(QObject::tr("Cancel"));
    button_ok->setText(QObject::tr("OK"));
}
