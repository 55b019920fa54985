/*
 * Builds the dialog's widgets as one fixed column: title bar, camera area, tab strip, option pages
 * and button row. setupUi drives it: the page builders create the widgets and keep their pointers
 * in the public members, the file-local helpers make the repeated pieces, and retranslateUi then
 * writes the texts through those pointers, so it has to come last. Both modes build the same set
 * of widgets and differ only in what is visible and in the window title. The owner switches both
 * stacks by index, so the order in which pages are added is part of the contract. No signal is
 * connected here; that is left to the owner.
 */
#include "webcam/setting/UIWebcamSetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "CDialogTitleBar.h"
#include "CGifButton.h"
#include "CStyledItemDelegate.h"
#include "webcam/background/BackgroundSelectBox.h"
#include "webcam/setting/CMyComboBox.h"
#include "webcam/setting/WebcamSetting.h"

const char* const UIWebcamSetting::s_strGif = ":res/skin/resoures/common/member/button_loading.gif";

namespace {
// Equal to kPreviewWidth, so the column is as wide as the area into which the picture is fitted.
constexpr int kTitleWidth = 496;
constexpr int kListWidth = 224;
constexpr int kRowHeight = 28;

// Several buttons get the same object name, such as "button_tab" for both tabs, so a lookup by
// name does not identify one button. Use the member pointers instead.
QPushButton* pushButton(QWidget* parent, const char* name, const QSize& minimum)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(minimum);
    // The layout places the button by its full widget rectangle and not by the style's own layout
    // rectangle, so the sizes given here are the ones that count.
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

// A small on/off button. It is not exclusive by itself: the position and shape buttons get that
// from the owner's button groups, while the two flip buttons stay independent and may both be on.
QPushButton* optionButton(QWidget* parent, const char* name)
{
    auto* button = pushButton(parent, name, QSize(24, 24));
    button->setFixedSize(24, 24);
    button->setCheckable(true);
    // Clicking or tabbing never moves the keyboard focus to these buttons.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The type parameter lets one helper size both the plain list and the one that signals before it
// opens.
template <typename Combo> Combo* list(QWidget* parent)
{
    auto* combo = new Combo(parent);
    combo->setFixedSize(kListWidth, kRowHeight);
    // The delegate is made a child of the list, so it is freed together with it.
    combo->setItemDelegate(new CStyledItemDelegate(combo));
    return combo;
}

// Returns the row's widget and hands its layout back through the last parameter for the caller to
// fill. Each row is a widget of its own so that it can be hidden as a whole, which also removes
// its space from the page.
QWidget* row(QWidget* parent, int spacing, int left, QHBoxLayout** layout)
{
    auto* widget = new QWidget(parent);
    auto* box = new QHBoxLayout(widget);
    box->setSpacing(spacing);
    box->setContentsMargins(left, 0, 24, 0);
    *layout = box;
    return widget;
}

// Builds a centred icon, text and button for the failed and no-camera pages. The label is created
// here and returned through text, still empty until retranslateUi fills it; the button comes from
// the caller, which keeps the pointer.
QWidget* messagePage(QWidget* parent, QLabel** text, QPushButton* button)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("webcam_bk"));
    page->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(16);
    column->setContentsMargins(0, 0, 0, 0);
    // This stretch and the one at the end share the spare height, which keeps the group in the
    // vertical middle.
    column->addStretch();
    auto* icon = new QLabel(page);
    icon->setObjectName(QStringLiteral("webcam_error"));
    icon->setFixedSize(64, 64);
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    *text = new QLabel(page);
    (*text)->setObjectName(QStringLiteral("label_text"));
    (*text)->setAlignment(Qt::AlignCenter);
    column->addWidget(*text);
    // The caller created the button as a child of the dialog. Under the page it is shown and
    // hidden with that page.
    button->setParent(page);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch();
    return page;
}
} // namespace

// Call it once, before anything uses the members. All widgets exist in both modes, so the owner
// can reach hidden ones, such as rec_button in the settings mode, without testing for null.
void UIWebcamSetting::setupUi(bool bRecord, WebcamSetting* dialog)
{
    auto* column = new QVBoxLayout(dialog);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    // The dialog takes the size its content asks for and the user cannot resize it. It also
    // follows when rows are shown or hidden.
    column->setSizeConstraint(QLayout::SetFixedSize);

    titleBar = new CDialogTitleBar(dialog);
    titleBar->setObjectName(QStringLiteral("titleBar_line"));
    // With no height the bar is not seen, but its fixed width still counts in the column and keeps
    // the dialog at least 496 wide.
    titleBar->setFixedHeight(0);
    titleBar->setFixedWidth(kTitleWidth);
    column->addWidget(titleBar);

    stack_webcam = new QStackedWidget(dialog);
    stack_webcam->setFixedHeight(kPreviewHeight);
    // The order gives the indices 0 live, 1 failed and 2 no camera, which the owner's Page values
    // repeat. Change both together.
    stack_webcam->addWidget(NewEmptyWebcam(dialog));
    stack_webcam->addWidget(NewFailedWebcam(dialog));
    stack_webcam->addWidget(NewNoneWebcam(dialog));
    stack_webcam->setCurrentIndex(0);
    column->addWidget(stack_webcam);

    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    tabs->setContentsMargins(0, 16, 0, 16);
    auto* tabFrame = new QWidget(dialog);
    tabFrame->setObjectName(QStringLiteral("widget_black"));
    tabFrame->setAttribute(Qt::WA_StyledBackground);
    tabFrame->setFixedSize(280, kRowHeight);
    auto* tabRow = new QHBoxLayout(tabFrame);
    tabRow->setSpacing(0);
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->addStretch();
    // Two tabs of 140 fill the 280 of the frame exactly.
    button_general = pushButton(tabFrame, "button_tab", QSize(140, kRowHeight));
    button_general->setFixedSize(140, kRowHeight);
    button_general->setCheckable(true);
    button_general->setChecked(true);
    button_bkg = pushButton(tabFrame, "button_tab", QSize(140, kRowHeight));
    button_bkg->setFixedSize(140, kRowHeight);
    button_bkg->setCheckable(true);
    tabRow->addWidget(button_general);
    tabRow->addWidget(button_bkg);
    tabRow->addStretch();
    tabs->addWidget(tabFrame);
    column->addLayout(tabs);

    stack_page = new QStackedWidget(dialog);
    // General is page 0 and Background page 1. The owner gives the tab buttons the same ids and
    // uses them as page indices.
    stack_page->addWidget(NewGeneralWidget(bRecord, dialog));
    stack_page->addWidget(NewBkgWidget(dialog));
    stack_page->setCurrentIndex(0);
    column->addWidget(stack_page);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->setContentsMargins(24, 20, 24, 20);
    buttons->addStretch();
    rec_button = pushButton(dialog, "rec_button", QSize(70, kRowHeight));
    // This button and button_ok start disabled; the owner enables them once the camera delivers a
    // sample.
    rec_button->setEnabled(false);
    button_cancel = pushButton(dialog, "button_cancel", QSize(96, kRowHeight));
    button_ok = pushButton(dialog, "button_ok", QSize(96, kRowHeight));
    button_ok->setEnabled(false);
    buttons->addWidget(rec_button);
    buttons->addWidget(button_cancel);
    buttons->addWidget(button_ok);
    // Recording shows rec_button alone, the settings mode shows Cancel and Apply.
    rec_button->setVisible(bRecord);
    button_cancel->setVisible(!bRecord);
    button_ok->setVisible(!bRecord);
    column->addLayout(buttons);

    // Needs every builder above to have run, as it uses their pointers without a check.
    retranslateUi(bRecord, dialog);
}

// The page behind the live picture. The owner adds the video view as a child of webcam_black and
// positions it by hand, outside this layout, which holds only the screenshot button in the lower
// right corner.
QWidget* UIWebcamSetting::NewEmptyWebcam(WebcamSetting* dialog)
{
    webcam_black = new QWidget(dialog);
    webcam_black->setObjectName(QStringLiteral("webcam_black"));
    webcam_black->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(webcam_black);
    column->setSpacing(16);
    column->setContentsMargins(0, 0, 8, 8);
    button_screenshot = pushButton(webcam_black, "button_screenshot", QSize(28, 28));
    button_screenshot->setFixedSize(28, 28);
    column->addWidget(button_screenshot, 0, Qt::AlignRight | Qt::AlignBottom);
    return webcam_black;
}

QWidget* UIWebcamSetting::NewFailedWebcam(WebcamSetting* dialog)
{
    button_retry = new CGifButton(QString::fromLatin1(s_strGif), dialog);
    button_retry->setObjectName(QStringLiteral("button_ok"));
    button_retry->setMinimumSize(140, kRowHeight);
    button_retry->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return messagePage(dialog, &label_failed, button_retry);
}

QWidget* UIWebcamSetting::NewNoneWebcam(WebcamSetting* dialog)
{
    button_refresh = pushButton(dialog, "button_ok", QSize(140, kRowHeight));
    return messagePage(dialog, &label_none, button_refresh);
}

// Builds all seven rows in either mode and hides those that do not apply: position is for the
// settings mode, speaker and microphone are for recording.
QWidget* UIWebcamSetting::NewGeneralWidget(bool bRecord, WebcamSetting* dialog)
{
    auto* page = new QWidget(dialog);
    auto* column = new QVBoxLayout(page);
    column->setSpacing(12);
    column->setContentsMargins(0, 0, 0, 0);
    // Each call of row() overwrites this pointer, so a row must be filled before the next one is
    // created.
    QHBoxLayout* box = nullptr;

    row_webcam = row(page, 20, 24, &box);
    label_webcam = new QLabel(row_webcam);
    combo_webcam = list<CMyComboBox>(row_webcam);
    box->addWidget(label_webcam);
    box->addWidget(combo_webcam);

    row_resolution = row(page, 20, 24, &box);
    label_resolution = new QLabel(row_resolution);
    combo_resolution = list<QComboBox>(row_resolution);
    box->addWidget(label_resolution);
    box->addWidget(combo_resolution);

    row_position = row(page, 8, 24, &box);
    // The text is a placeholder. retranslateUi leaves this label alone, because the owner composes
    // it from the stored position.
    label_position = new QLabel(QStringLiteral("Position (Top Right)"), row_position);
    button_lt = optionButton(row_position, "button_lt");
    button_rt = optionButton(row_position, "button_rt");
    button_lb = optionButton(row_position, "button_lb");
    button_rb = optionButton(row_position, "button_rb");
    box->addWidget(label_position);
    box->addStretch();
    box->addWidget(button_lt);
    box->addWidget(button_rt);
    box->addWidget(button_lb);
    box->addWidget(button_rb);

    // The shape is chosen on the preview's own tools; the row stays for the
    // stored value.
    row_shape = row(page, 8, 24, &box);
    // The label and both buttons are hidden one by one as well as the row, so showing the row
    // alone would bring up nothing in it.
    label_shape = new QLabel(row_shape);
    button_rect = optionButton(row_shape, "button_rect");
    button_circle = optionButton(row_shape, "button_circle");
    box->addWidget(label_shape);
    box->addStretch();
    box->addWidget(button_rect);
    box->addWidget(button_circle);
    label_shape->hide();
    button_rect->hide();
    button_circle->hide();
    row_shape->hide();

    row_flip = row(page, 8, 24, &box);
    label_flip = new QLabel(row_flip);
    button_flipx = optionButton(row_flip, "button_flipx");
    button_flipy = optionButton(row_flip, "button_flipy");
    box->addWidget(label_flip);
    box->addStretch();
    box->addWidget(button_flipx);
    box->addWidget(button_flipy);

    row_speaker = row(page, 8, 24, &box);
    label_speaker = new QLabel(row_speaker);
    combo_speaker = list<CMyComboBox>(row_speaker);
    box->addWidget(label_speaker);
    box->addWidget(combo_speaker);

    row_micro = row(page, 8, 24, &box);
    label_micro = new QLabel(row_micro);
    combo_micro = list<CMyComboBox>(row_micro);
    box->addWidget(label_micro);
    box->addWidget(combo_micro);

    // The order here is the order on the page, from top to bottom.
    for (QWidget* w : {row_webcam, row_resolution, row_position, row_shape, row_flip, row_speaker, row_micro})
        column->addWidget(w);
    column->addStretch();

    row_position->setVisible(!bRecord);
    row_speaker->setVisible(bRecord);
    row_micro->setVisible(bRecord);
    return page;
}

// Builds the recognition switch, the two methods under it and the background list.
QWidget* UIWebcamSetting::NewBkgWidget(WebcamSetting* dialog)
{
    auto* page = new QWidget(dialog);
    page->setObjectName(QStringLiteral("widget_main"));
    auto* column = new QVBoxLayout(page);
    column->setSpacing(12);
    column->setContentsMargins(0, 0, 0, 0);

    auto* first = new QHBoxLayout;
    first->setSpacing(8);
    first->setContentsMargins(24, 0, 24, 0);
    label_recognition = new QLabel(page);
    chk_switch = new QCheckBox(page);
    chk_switch->setObjectName(QStringLiteral("chk_switch"));
    chk_switch->setCursor(Qt::PointingHandCursor);
    chk_switch->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    first->addWidget(label_recognition);
    first->addStretch();
    first->addWidget(chk_switch);
    column->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setSpacing(8);
    // The left margin of 40 against 24 above indents the methods by 16 under the switch they
    // depend on.
    second->setContentsMargins(40, 0, 24, 0);
    // Both radio buttons are children of the page itself, which is what makes Qt treat them as
    // exclusive. Giving each its own parent widget would let both be checked.
    radio_ai = new QRadioButton(page);
    second->addWidget(radio_ai);
    column->addLayout(second);

    auto* third = new QHBoxLayout;
    third->setSpacing(8);
    third->setContentsMargins(40, 0, 24, 0);
    radio_green = new QRadioButton(page);
    icon_tip = new QLabel(page);
    icon_tip->setObjectName(QStringLiteral("icon_tip"));
    icon_tip->setFixedSize(20, 20);
    button_use = pushButton(page, "button_use", QSize(96, kRowHeight));
    button_use->setCursor(Qt::PointingHandCursor);
    third->addWidget(radio_green);
    third->addWidget(icon_tip);
    third->addWidget(button_use);
    third->addStretch();
    column->addLayout(third);

    auto* fourth = new QVBoxLayout;
    fourth->setSpacing(8);
    fourth->setContentsMargins(24, 0, 24, 0);
    label_select = new QLabel(page);
    label_select->setObjectName(QStringLiteral("label_text"));
    label_select->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    select_box = new BackgroundSelectBox(page);
    // The box may have no layout, so its margins are cleared only when there is one.
    if (select_box->layout())
        select_box->layout()->setContentsMargins(0, 0, 0, 0);
    select_box->setFixedHeight(120);
    fourth->addWidget(label_select);
    fourth->addWidget(select_box);
    column->addLayout(fourth);
    return page;
}

// Sets texts only and can run again on the same widgets. It does not touch label_position or
// rec_button.
void UIWebcamSetting::retranslateUi(bool bRecord, WebcamSetting* dialog)
{
    // The class is no QObject, so the texts are looked up in the translation context "QObject".
    dialog->setWindowTitle(bRecord ? QObject::tr("Record Webcam") : QObject::tr("Advanced Settings"));
    button_general->setText(QObject::tr("General"));
    button_bkg->setText(QObject::tr("Background"));
    button_retry->SetButtonText(QObject::tr("Retry"));
    button_refresh->setText(QObject::tr("Refresh"));
    button_screenshot->setToolTip(QObject::tr("Screenshot"));
    label_failed->setText(QObject::tr("Failed to load the camera, please retry"));
    label_none->setText(QObject::tr("No camera detected"));
    label_webcam->setText(QObject::tr("Webcam"));
    label_resolution->setText(QObject::tr("Resolution"));
    button_lt->setToolTip(QObject::tr("Top Left"));
    button_rt->setToolTip(QObject::tr("Top Right"));
    button_lb->setToolTip(QObject::tr("Bottom Left"));
    button_rb->setToolTip(QObject::tr("Bottom Right"));
    label_shape->setText(QObject::tr("Shape"));
    button_rect->setToolTip(QObject::tr("Rectangle"));
    button_circle->setToolTip(QObject::tr("Circle"));
    label_flip->setText(QObject::tr("Flip"));
    button_flipx->setToolTip(QObject::tr("Flip Horizontal"));
    button_flipy->setToolTip(QObject::tr("Flip Vertical"));
    label_speaker->setText(QObject::tr("System Sound"));
    label_micro->setText(QObject::tr("Microphone"));
    label_recognition->setText(QObject::tr("Background Recognition"));
    radio_ai->setText(QObject::tr("AI Background Recognition"));
    radio_green->setText(QObject::tr("Green Screen Recognition"));
    icon_tip->setToolTip(QObject::tr("Recognize the green screen in the webcam"));
    button_use->setText(QObject::tr("How to use?"));
    label_select->setText(QObject::tr("Select a Background"));
    button_ok->setText(QObject::tr("Apply"));
    button_cancel->setText(QObject::tr("Cancel"));
}
