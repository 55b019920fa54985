/*
 * Builds the child widgets of the recording panel, lays them out from left to right and wires
 * their hover behaviour. Small helpers make and name the repeated parts, and the Create methods
 * store the resulting pointers in the public members. Qt's parent chain owns the widgets, so those
 * members are plain references into the tree. Hover wiring and slot lookup by name come last,
 * because both need the finished tree.
 */
#include "record/UIScreenRecordPanel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "widgets/CPanelWidget.h"

namespace {

// An empty size leaves the button to its layout: QSize() is -1 by -1, which counts as empty, while
// QSize(48, 48) fixes both dimensions.
QPushButton* MakeButton(QWidget* parent, const char* name, const QSize& size, bool checkable)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    // The layout measures the button's real rectangle, without margins a platform style may add,
    // so the fixed pixel sizes come out exactly.
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    if (!size.isEmpty())
        button->setFixedSize(size);
    button->setCheckable(checkable);
    return button;
}

// The constructor installs the column as the parent's own layout. A widget can have only one, so
// call this once for each parent.
QVBoxLayout* MakeColumn(QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// The value also chooses the style: 100 gives the full background bar, any other value the live
// one. The name is set only here, so a live meter that later reaches 100 keeps its look.
QProgressBar* MakeMeter(QWidget* parent, int value)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(value == 100 ? QStringLiteral("progress_back") : QStringLiteral("progress_forward"));
    bar->setOrientation(Qt::Vertical);
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(value);
    // Placed by hand, outside the tile's layout. A 48 px button centred in a 104 px tile starts at
    // (104 - 48) / 2 = 28 and ends at 76, where the meter begins.
    bar->setGeometry(76, 36, 4, 36);
    return bar;
}

// Carries the pointers from MakeDeviceRow to the caller, which copies them into its members. It
// owns nothing and can be dropped after that.
struct DeviceRow
{
    CPanelWidget* tile = nullptr;
    QPushButton* button = nullptr;
    QPushButton* select = nullptr;
    QLabel* name = nullptr;
    QPushButton* test = nullptr;
    QVBoxLayout* layout = nullptr;
};

// A device row: the tile with its source button, name and test button
// over the device menu button.
DeviceRow MakeDeviceRow(QWidget* panel, const char* buttonName, const QString& name, const QString& select)
{
    DeviceRow row;
    // Made without a parent: the caller must add it to another layout, as setupUi does, to give it
    // an owner.
    row.layout = new QVBoxLayout();
    row.layout->setContentsMargins(0, 0, 0, 0);
    row.layout->setSpacing(0);
    row.tile = new CPanelWidget(panel);
    row.tile->setFixedWidth(104);
    // Stretch 1 against the menu button's 0 gives the tile the spare height.
    row.layout->addWidget(row.tile, 1, Qt::AlignHCenter);
    row.select = MakeButton(panel, "button_select", QSize(104, 28), false);
    row.select->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row.select->setText(select);
    row.layout->addWidget(row.select, 0, Qt::AlignHCenter);

    QVBoxLayout* inner = MakeColumn(row.tile);
    inner->addStretch();
    row.button = MakeButton(row.tile, buttonName, QSize(48, 48), true);
    inner->addWidget(row.button, 1, Qt::AlignHCenter);
    inner->addStretch();
    row.name = new QLabel(row.tile);
    row.name->setObjectName(QStringLiteral("label_name"));
    row.name->setGeometry(0, 0, 104, 28);
    row.name->setAlignment(Qt::AlignCenter);
    row.name->setText(name);
    row.test = MakeButton(row.tile, "button_test", QSize(72, 20), false);
    // Centred by hand: (104 - 72) / 2 = 16.
    row.test->move(16, 80);
    row.test->setText(QStringLiteral("Test"));
    // An explicit hide is needed, since showing the tile would otherwise show this child with it.
    // ConnectHover brings it up.
    row.test->hide();
    return row;
}

// A child of the source button, so x counts from that button's left edge and the mark moves with
// it. It stays hidden until its owner shows it.
QLabel* MakeStar(QWidget* parent, int x)
{
    auto* star = new QLabel(parent);
    star->setObjectName(QStringLiteral("icon_star"));
    star->setGeometry(x, 8, 8, 8);
    star->hide();
    return star;
}

// Returns the tile and hands its two buttons back through the reference parameters, which are
// overwritten.
CPanelWidget* MakeTile(QWidget* panel, const char* buttonName, QPushButton*& button, QPushButton*& set)
{
    auto* tile = new CPanelWidget(panel);
    tile->setObjectName(QStringLiteral("widget_panel"));
    tile->setFixedSize(64, 66);
    QVBoxLayout* layout = MakeColumn(tile);
    button = MakeButton(tile, buttonName, QSize(32, 32), true);
    layout->addWidget(button, 1, Qt::AlignHCenter);
    set = MakeButton(tile, "button_set", QSize(16, 16), false);
    // Outside the layout, 2 px from the top and right edges: 64 - 16 - 2 = 46.
    set->move(46, 2);
    set->hide();
    return tile;
}

} // namespace

// Meant to run once on a panel without a layout, since each call makes the whole tree anew. The
// order of the addWidget and addLayout calls is the order on screen.
void UIScreenRecordPanel::setupUi(QWidget* panel, int mode)
{
    auto* layout = new QHBoxLayout(panel);
    layout->setSpacing(4);
    layout->setContentsMargins(0, 20, 56, 20);

    CreateScreenWidget(panel, mode);
    // Both this column and the game column are always added. The mode hides one of them, and a
    // hidden widget takes no room in the layout.
    layout->addWidget(widget_screen);
    CreateGameWidget(panel, mode);
    layout->addWidget(widget_game);
    layout->addLayout(CreateWebcamLayout(panel));
    layout->addLayout(CreateSpeakerLayout(panel));
    layout->addLayout(CreateMicrophoneLayout(panel));

    auto* tiles = new QVBoxLayout();
    tiles->setContentsMargins(0, 0, 0, 0);
    tiles->setSpacing(0);
    CreateMouseWidget(panel);
    tiles->addWidget(widget_mouse);
    // Pushes the two tiles apart, to the top and the bottom of the column.
    tiles->addStretch();
    CreateKeyboardWidget(panel);
    tiles->addWidget(widget_keyboard);
    layout->addLayout(tiles);
    layout->addStretch();

    button_rec = MakeButton(panel, "button_rec", QSize(120, 120), false);
    button_rec->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(button_rec);

    // Must follow all the Create calls: it connects through the member pointers, which are null
    // before them.
    ConnectHover(panel);
    // Looks up children by object name, so they must exist and be named by now. Where a name is
    // shared, such as button_select, a matching slot is connected to the first child found only.
    QMetaObject::connectSlotsByName(panel);
}

// Only the button of the current mode is made: button_stream stays null in mode 0, button_screen
// in mode 2, and both in mode 1. Check them before use.
void UIScreenRecordPanel::CreateScreenWidget(QWidget* panel, int mode)
{
    widget_screen = new QWidget(panel);
    widget_screen->setObjectName(QStringLiteral("widget_panel"));
    widget_screen->setFixedWidth(168);
    widget_screen->setVisible(mode != 1);
    QVBoxLayout* column = MakeColumn(widget_screen);
    column->addStretch();
    QPushButton* top = nullptr;
    if (mode == 0) {
        top = button_screen = MakeButton(widget_screen, "button_screen", QSize(48, 48), false);
    } else if (mode == 2) {
        top = button_stream = MakeButton(widget_screen, "button_stream", QSize(48, 48), false);
        button_stream->setIconSize(QSize(40, 40));
    } else {
        // A nameless filler without a fixed size, so that the shared lines below have a button to
        // place.
        top = MakeButton(widget_screen, "", QSize(), false);
    }
    top->setFocusPolicy(Qt::NoFocus);
    column->addWidget(top, 1, Qt::AlignHCenter);
    column->addStretch();
    button_select_screen = MakeButton(widget_screen, "button_select", QSize(168, 28), false);
    button_select_screen->setFocusPolicy(Qt::NoFocus);
    column->addWidget(button_select_screen, 0, Qt::AlignHCenter);
    button_reselect = MakeButton(widget_screen, "button_reselect", QSize(20, 20), false);
    button_reselect->setFocusPolicy(Qt::NoFocus);
    // Sits over the column's top right corner, 4 px from both edges: 168 - 20 - 4 = 144.
    button_reselect->move(144, 4);
    button_reselect->hide();
}

// Unlike the screen and stream buttons, these are made in every mode, so their pointers are valid
// even while the column is hidden.
void UIScreenRecordPanel::CreateGameWidget(QWidget* panel, int mode)
{
    widget_game = new QWidget(panel);
    widget_game->setObjectName(QStringLiteral("widget_panel"));
    widget_game->setFixedWidth(168);
    widget_game->setVisible(mode == 1);
    QVBoxLayout* column = MakeColumn(widget_game);
    column->addStretch();
    button_game = MakeButton(widget_game, "button_game", QSize(48, 48), false);
    button_game->setIconSize(QSize(40, 40));
    button_game->setFocusPolicy(Qt::NoFocus);
    column->addWidget(button_game, 1, Qt::AlignHCenter);
    column->addStretch();
    button_select_game = MakeButton(widget_game, "button_select_game", QSize(168, 28), false);
    button_select_game->setFocusPolicy(Qt::NoFocus);
    button_select_game->setText(QStringLiteral("Select a Game"));
    column->addWidget(button_select_game, 0, Qt::AlignHCenter);
}

QLayout* UIScreenRecordPanel::CreateWebcamLayout(QWidget* panel)
{
    DeviceRow row = MakeDeviceRow(panel, "button_webcam", QStringLiteral("Webcam"), QStringLiteral("Webcam"));
    widget_webcam = row.tile;
    button_webcam = row.button;
    button_select_webcam = row.select;
    label_webcam = row.name;
    button_test_webcam = row.test;
    return row.layout;
}

QLayout* UIScreenRecordPanel::CreateSpeakerLayout(QWidget* panel)
{
    DeviceRow row = MakeDeviceRow(panel, "button_speaker", QStringLiteral("System Sound"), QStringLiteral("Audio"));
    widget_speaker = row.tile;
    button_speaker = row.button;
    button_select_speaker = row.select;
    label_speaker = row.name;
    button_test_speaker = row.test;
    icon_speaker_gain = MakeStar(button_speaker, 4);
    // The background goes first: both bars have the same geometry, and a later sibling is drawn
    // over an earlier one.
    progress_speaker_back = MakeMeter(widget_speaker, 100);
    progress_speaker = MakeMeter(widget_speaker, 0);
    return row.layout;
}

QLayout* UIScreenRecordPanel::CreateMicrophoneLayout(QWidget* panel)
{
    DeviceRow row = MakeDeviceRow(panel, "button_micro", QStringLiteral("Microphone"), QStringLiteral("Microphone"));
    widget_micro = row.tile;
    button_micro = row.button;
    button_select_micro = row.select;
    label_micro = row.name;
    button_test_micro = row.test;
    icon_micro_gain = MakeStar(button_micro, 8);
    // The two marks mirror each other on the 48 px button: one starts at 8, the other ends at 32 +
    // 8 = 40, 8 px from the right edge.
    icon_micro_denoise = MakeStar(button_micro, 32);
    progress_micro_back = MakeMeter(widget_micro, 100);
    progress_micro = MakeMeter(widget_micro, 0);
    return row.layout;
}

void UIScreenRecordPanel::CreateMouseWidget(QWidget* panel)
{
    widget_mouse = MakeTile(panel, "button_mouse", button_mouse, button_set_mouse);
}

void UIScreenRecordPanel::CreateKeyboardWidget(QWidget* panel)
{
    widget_keyboard = MakeTile(panel, "button_keyboard", button_keyboard, button_set_keyboard);
    // Starts disabled. ConnectHover leaves this tile out, so its settings button stays hidden
    // unless the owner of the panel shows it.
    button_keyboard->setEnabled(false);
}

// The lambdas copy the widget pointers and do not capture this object. The panel is their context,
// so the connections end with it.
void UIScreenRecordPanel::ConnectHover(QWidget* panel)
{
    // A checked source button means the source is off: its test or settings
    // button is then of no use and stays hidden.
    auto showWhenOn = [](QPushButton* source, QPushButton* extra) {
        // The checked state is read at each enter, not when the connection is made.
        return [source, extra]() {
            if (!source->isChecked())
                extra->show();
        };
    };
    auto hideLater = [panel](QPushButton* extra) {
        // With the panel as context, a pending timer is dropped when the panel is destroyed and
        // never touches a deleted button.
        return [panel, extra]() { QTimer::singleShot(kHoverLingerMs, panel, [extra]() { extra->hide(); }); };
    };
    QObject::connect(widget_webcam, &CPanelWidget::SignalEnterEvent, panel,
                     showWhenOn(button_webcam, button_test_webcam));
    QObject::connect(widget_webcam, &CPanelWidget::SignalLeaveEvent, button_test_webcam, &QWidget::hide);
    QObject::connect(widget_speaker, &CPanelWidget::SignalEnterEvent, panel,
                     showWhenOn(button_speaker, button_test_speaker));
    QObject::connect(widget_speaker, &CPanelWidget::SignalLeaveEvent, panel, hideLater(button_test_speaker));
    QObject::connect(widget_micro, &CPanelWidget::SignalEnterEvent, panel,
                     showWhenOn(button_micro, button_test_micro));
    QObject::connect(widget_micro, &CPanelWidget::SignalLeaveEvent, panel, hideLater(button_test_micro));
    QObject::connect(widget_mouse, &CPanelWidget::SignalEnterEvent, panel,
                     showWhenOn(button_mouse, button_set_mouse));
    QObject::connect(widget_mouse, &CPanelWidget::SignalLeaveEvent, panel, hideLater(button_set_mouse));
}
