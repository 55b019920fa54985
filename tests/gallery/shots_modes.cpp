// The game and stream pickers, the game guide, and the key and mouse
// overlays with the pressed-key strip.
#include <QTimer>

#include "GalleryRegistry.h"
#include "game/GameSelectBox.h"
#include "keys/FullKeyPanel.h"
#include "keys/GameKeyPanel.h"
#include "keys/KeyWordWidget.h"
#include "keys/MousePanel.h"
#include "stream/StreamSelectBox.h"

PX_GALLERY_SHOT(QStringLiteral("game_select_box"), [] {
    auto* box = new GameSelectBox(nullptr);
    box->SlotUpdateGameList();
    return static_cast<QWidget*>(box);
});

PX_GALLERY_SHOT(QStringLiteral("game_guide"), [] {
    auto* box = new GameSelectBox(nullptr);
    box->SlotUpdateGameList();
    QTimer::singleShot(50, box, [box] { box->SlotClickedQuestion(); });
    return static_cast<QWidget*>(box);
});

PX_GALLERY_SHOT(QStringLiteral("stream_select_box"), [] {
    return static_cast<QWidget*>(new StreamSelectBox(QStringLiteral("None"), nullptr));
});

PX_GALLERY_SHOT(QStringLiteral("full_key_panel"), [] {
    auto* panel = new FullKeyPanel(nullptr);
    panel->SetWindowsOpacity(1.0);
    return static_cast<QWidget*>(panel);
});

PX_GALLERY_SHOT(QStringLiteral("game_key_panel"), [] {
    auto* panel = new GameKeyPanel(nullptr);
    panel->SetWindowsOpacity(1.0);
    return static_cast<QWidget*>(panel);
});

// The wheel arrow shows for 300 ms only: grabbed before it goes.
PX_GALLERY_SHOT(QStringLiteral("mouse_panel"), [] {
    auto* panel = new MousePanel(nullptr);
    QTimer::singleShot(0, panel, [panel] { panel->SetMouseState(MousePanel::Left | MousePanel::WheelUp); });
    return static_cast<QWidget*>(panel);
}, 150);

PX_GALLERY_SHOT(QStringLiteral("key_word_widget"), [] {
    auto* strip = new KeyWordWidget(nullptr);
    strip->setFixedWidth(900);
    strip->AddMouseClick(1);
    strip->AddMouseClick(2);
    strip->AddMouseClick(16);
    strip->hide();
    return static_cast<QWidget*>(strip);
});
