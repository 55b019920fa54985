/*
 * Builds the widget tree of the editor window and stores the pointers the window later works with.
 * The setup call makes an outer stack, fills it with the home page and the player page in that
 * order, then connects slots by object name. The pointers stay null until it has run, so slots can
 * be connected to the widgets only afterwards. Apart from the clock and its slash, the labels and
 * buttons get no text here.
 */
#include "window/Ui_MainWindow.h"

#include "slider/DoubleHandleSlider.h"
#include "view/RenderView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// How soon and how often rewind and forward repeat while held.
constexpr int kRepeatMs = 200;

// Without a focus policy a click leaves the keyboard focus where it was, so Space or Enter doesn't
// press the button again. The layout attribute makes layouts place the whole widget rectangle, not
// the smaller one a style may report.
QPushButton* newToolButton(QWidget* window, const char* name)
{
    auto* button = new QPushButton(window);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

} // namespace

QString Ui_MainWindow::FormatsText()
{
    // All four arguments go in during one pass, so a percent sign in a translation is not taken
    // for a place marker. The translations are looked up in the QObject context.
    return QString("%1 %2\n%3 %4")
        .arg(QObject::tr("Supported Video Format:"), "MP4, WMV, AVI, MKV, MOV, FLV, MPEG, ASF, TS",
             QObject::tr("Supported Audio Format:"), "MP3, WAV, AAC, WMA, FLAC, OGG, MP2, M4A, AC3");
}

void Ui_MainWindow::setupUi(QWidget* window)
{
    stackedWidget = new QStackedWidget(window);
    // The order fixes the page numbers: 0 is home, 1 is the player.
    stackedWidget->addWidget(NewHomeWidget(window));
    stackedWidget->addWidget(NewMainWidget(window));
    stackedWidget->setCurrentIndex(0);
    // Comes last because it searches the window's existing children by object name; a widget made
    // later would be missed.
    QMetaObject::connectSlotsByName(window);
}

QWidget* Ui_MainWindow::NewHomeWidget(QWidget* window)
{
    auto* page = new QWidget(window);
    page->setObjectName("widget_main");
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(16);
    layout->setContentsMargins(24, 40, 24, 44);

    label_title = new QLabel(window);
    label_title->setObjectName("label_title");
    label_title->setAlignment(Qt::AlignCenter);
    label_subtitle = new QLabel(window);
    label_subtitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(label_title);
    layout->addWidget(label_subtitle);
    layout->addSpacing(24);

    button_tool = new QPushButton(window);
    button_tool->setObjectName("button_tool");
    button_tool->setFocusPolicy(Qt::NoFocus);
    // A push button's size hint ignores a layout placed inside it, so this minimum makes the room
    // for the labels.
    button_tool->setMinimumHeight(400);
    // A push button's vertical policy is fixed, which would hold it at its hint. An explicit
    // maximum lifts that cap, so the stretch of 1 below can make it grow with the window.
    button_tool->setMaximumHeight(4000);
    button_tool->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    layout->addWidget(button_tool, 1);

    auto* inner = new QVBoxLayout(button_tool);
    inner->setSpacing(20);
    inner->setContentsMargins(24, 24, 24, 24);
    inner->addStretch();
    auto* image = new QLabel(window);
    image->setObjectName("label_image");
    image->setFixedSize(80, 80);
    inner->addWidget(image, 0, Qt::AlignHCenter);
    inner->addSpacing(20);
    label_choose = new QLabel(window);
    label_choose->setAlignment(Qt::AlignCenter);
    inner->addWidget(label_choose);
    label_gray = new QLabel(window);
    label_gray->setObjectName("label_gray");
    label_gray->setWordWrap(true);
    label_gray->setAlignment(Qt::AlignCenter);
    inner->addWidget(label_gray);
    inner->addStretch();
    // The labels inside the button must not take its clicks.
    for (QLabel* l : {image, label_choose, label_gray})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return page;
}

QWidget* Ui_MainWindow::NewMainWidget(QWidget* window)
{
    auto* page = new QWidget(window);
    page->setObjectName("widget_main");
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 16);

    stackedVideo = new QStackedWidget(window);
    stackedVideo->setMinimumHeight(406);
    // Page 0 of the inner stack is the picture, page 1 the label for sound; no pointer to that
    // label is kept.
    videoView = new RenderView(window);
    stackedVideo->addWidget(videoView);
    auto* audio = new QLabel(window);
    audio->setObjectName("label_audio");
    stackedVideo->addWidget(audio);
    layout->addWidget(stackedVideo, 1);

    auto* control = new QWidget(window);
    control->setObjectName("widget_control");
    control->setFixedHeight(48);
    auto* bar = new QHBoxLayout(control);
    bar->setSpacing(2);
    bar->setContentsMargins(20, 0, 20, 0);

    button_stop = new QPushButton(window);
    button_stop->setObjectName("button_stop");
    button_stop->setFocusPolicy(Qt::NoFocus);
    // An explicitly hidden button stays hidden when the window is shown, and the layout gives it
    // no space.
    button_stop->hide();
    button_rewind = newToolButton(window, "button_rewind");
    button_play = newToolButton(window, "button_play");
    button_play->setCheckable(true);
    button_forward = newToolButton(window, "button_forward");
    for (QPushButton* b : {button_rewind, button_forward}) {
        // Holding the button sends a click every 200 ms, about five a second.
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(kRepeatMs);
        b->setAutoRepeatInterval(kRepeatMs);
    }
    label_current = new QLabel("00:00:00", window);
    auto* slash = new QLabel("/", window);
    label_total = new QLabel("00:00:00", window);
    button_shot = newToolButton(window, "button_shot");
    button_sound = newToolButton(window, "button_sound");
    button_sound->setCheckable(true);
    slider_volume = new QSlider(Qt::Horizontal, window);
    slider_volume->setFixedWidth(100);
    // The range must come before the value: a slider's default maximum is 99, which would cut 100
    // down to 99.
    slider_volume->setRange(0, 100);
    slider_volume->setValue(100);
    slider_volume->setFocusPolicy(Qt::NoFocus);

    bar->addWidget(button_stop, 0, Qt::AlignVCenter);
    bar->addWidget(button_rewind, 0, Qt::AlignVCenter);
    bar->addSpacing(10);
    bar->addWidget(button_play, 0, Qt::AlignVCenter);
    bar->addSpacing(10);
    bar->addWidget(button_forward, 0, Qt::AlignVCenter);
    bar->addSpacing(10);
    bar->addWidget(label_current, 0, Qt::AlignVCenter);
    bar->addWidget(slash, 0, Qt::AlignVCenter);
    bar->addWidget(label_total, 0, Qt::AlignVCenter);
    bar->addStretch();
    bar->addWidget(button_shot, 0, Qt::AlignVCenter);
    bar->addSpacing(10);
    bar->addWidget(button_sound, 0, Qt::AlignVCenter);
    bar->addSpacing(6);
    bar->addWidget(slider_volume, 0, Qt::AlignVCenter);
    layout->addWidget(control);

    auto* rangeRow = new QHBoxLayout;
    rangeRow->setSpacing(0);
    rangeRow->setContentsMargins(20, 16, 20, 16);
    slider_range = new DoubleHandleSlider(window);
    slider_range->setFixedHeight(40);
    rangeRow->addWidget(slider_range);
    // The row had no parent until now, so the slider becomes the page's child only here.
    layout->addLayout(rangeRow);

    auto* exportRow = new QHBoxLayout;
    exportRow->setSpacing(16);
    exportRow->setContentsMargins(20, 10, 20, 10);
    button_remove = newToolButton(window, "button_remove");
    button_ok = newToolButton(window, "button_ok");
    button_ok->setFixedHeight(32);
    button_ok->setMinimumWidth(96);
    exportRow->addWidget(button_remove);
    exportRow->addStretch();
    exportRow->addWidget(button_ok);
    layout->addLayout(exportRow);
    return page;
}
