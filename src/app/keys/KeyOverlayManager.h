#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class FullKeyPanel;
class GameKeyPanel;
class KeyWordWidget;
class MediaManager;
class MousePanel;

// Which overlays a recording shows, from the "Keyboard" settings.
struct KeyOverlayChoice
{
    bool showClicks = false;    // the pressed-key strip instead of the pictures
    bool fullKeys = false;      // the whole keyboard, else the game keys
    bool mouse = false;         // the mouse picture, or clicks on the strip
    static KeyOverlayChoice FromSettings();
};

// The key and mouse overlays of the recordings: made on first need, kept
// for the process, shown in the recording region and hidden at the stop.
// The main view owns one. GUI thread only.
class KeyOverlayManager : public QObject
{
    Q_OBJECT

public:
    // The strip sits this far above the region's bottom edge, and at least
    // kStripScreenMargin above the bottom of the screens.
    static constexpr int kStripAbove = 88;
    static constexpr int kStripScreenMargin = 127;

    explicit KeyOverlayManager(QObject* parent = nullptr);
    ~KeyOverlayManager() override;

    // Shows or hides the overlays the settings ask for over region
    // (relative to the union of the screens); an invalid region leaves
    // their geometry as it is.
    void ShowKeykoardPanel(bool show, const QRect& region);
    void ShowKeykoardPanel(bool show, const QRect& region, const KeyOverlayChoice& choice);
    // Any overlay shown.
    void HideAll();
    // The engine whose recording shows the clicks as rings.
    void SetEngine(MediaManager* engine) { m_pEngine = engine; }

    FullKeyPanel* FullKeys() const { return m_pFullKeys; }
    GameKeyPanel* GameKeys() const { return m_pGameKeys; }
    MousePanel* Mouse() const { return m_pMouse; }
    KeyWordWidget* Strip() const { return m_pStrip; }

public slots:
    // From the input hooks: a click goes to the overlays shown and to the
    // engine's recording.
    void SlotMouseClicked(unsigned int button);
    void SlotKeyboardClicked(bool keyDown, unsigned long keyCode);

private:
    QRect Screens() const;

    MediaManager* m_pEngine = nullptr;
    KeyOverlayChoice m_choice;
    bool m_bShown = false;
    QPointer<FullKeyPanel> m_pFullKeys;
    QPointer<GameKeyPanel> m_pGameKeys;
    QPointer<MousePanel> m_pMouse;
    QPointer<KeyWordWidget> m_pStrip;
};
