#pragma once

#include <QDateTime>

#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QTimer>

#include <optional>

#include "TransparentWidget.h"
#include "overlay/CSnapGeometry.h"
#include "overlay/UISelectAreaWidget.h"

class SelectFrame;

// The translucent overlay in which the user chooses the region a screen
// recording captures: it covers one screen (or all of them), dims what lies
// outside the selection, snaps to the window under the cursor, lets the
// user drag a rectangle, and then shows the choice as a movable frame with
// a small toolbar. Once a choice stands, clicks fall through to the
// programs below except on the frame's corner grips, its move handle and
// the toolbar (over a whole screen: the toolbar alone). Geometry is in
// logical pixels relative to the covered screen.
// GUI thread only.
class SelectAreaWidget : public TransparentWidget
{
    Q_OBJECT

public:
    explicit SelectAreaWidget(QWidget* parent = nullptr);

    // Starts a new choice: width and height in logical pixels (0 in either:
    // a free selection), the aspect lock, the screen the choice names (-1:
    // none) and the screen the overlay covers (negative: all). A free
    // selection first takes the overlay off the screen and shows itself
    // again once it has its picture of the desktop; a show meanwhile waits
    // for that.
    void SetSelectRegion(int width, int height, bool keepRatio, int regionScreen, int coveredScreen);
    // Ends a free selection without a new region: the region that stood
    // before it is back (HasChoice() says whether there was one), and
    // SignalSelectCancelled follows. Escape does this while choosing.
    void CancelSelection();
    // A region stands: chosen, not being chosen.
    bool HasChoice() const;
    // The selection of the screen as a PNG in the screenshot folder, named
    // by the time given (a second shot of the same second gets a number);
    // the path, or empty when it could not be saved (logged and shown).
    QString TakeScreenShot(const QDateTime& when = QDateTime::currentDateTime());
    // A free selection is under way (shown, or about to show).
    bool IsSelecting() const;
    void setVisible(bool visible) override;
    bool IsDesktop() const;
    // The frame can be moved and resized only with the screen-recording
    // permission; call after it may have changed.
    void UpdateSelectFrame();

    // Read by the panel when a recording starts.
    QRect m_rectSelect = QRect(0, 0, -1, -1);
    int m_nScreen = 0;

    SelectFrame* Frame() const { return m_pFrame; }
    UISelectAreaWidget& Form() { return ui; }
    const SnapGeometry::WindowRects& WindowRects() const { return m_listWindowRect; }
    // Whether a click at the pointer's place now would reach the desktop:
    // the input shape decides that in the X server, so this asks for the
    // pointer only when called, never on a timer (an idle recorder would
    // ask ten times a second).
    bool IgnoresMouse() const;
    bool IgnoresMouseAt(const QPoint& globalCursor) const;

    static constexpr int kToolBarMargin = 6;
    // The toolbar's distance from the edges of a whole-screen selection:
    // clear of a panel of up to 64 px along the bottom or the left, while
    // still in the corner where the user looks for it.
    static constexpr int kDesktopToolBarInset = 72;
    // Without a compositing manager the programs under our hidden windows
    // paint what they uncovered in their own time: long enough for them,
    // short enough that the choice still seems to start at the click.
    static constexpr int kUncoveredRepaintMs = 100;

public Q_SLOTS:
    void SlotSelectedFrameMoved(const QRect& rect, bool bCenter);

Q_SIGNALS:
    void SignalClickedSnapper();
    // Declared for the panel; nothing here emits it.
    void SignalClickedClose();
    void SignalSelectFinished();
    // A free selection ended without a region (CancelSelection).
    void SignalSelectCancelled();
    // The frame of a region that stands was let go after a click or a drag:
    // a window manager raised the overlay and gave it the focus for the
    // click, over the main view.
    void SignalFrameReleased();
    void SignalUpdateRegion(QString strRegion);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitConnect();
    void InitSelectFrame();
    void InitWindowRects();
    void SetFullScreen();
    void ApplyMacWindowProps();
    void SetMacIgnoresMouseEvents(bool ignore);
    void UpdateScreenPixmap();
    void ShowToolBar();
    // The input shape (all of the overlay while choosing, the active region
    // once chosen) and, without a compositing manager, the visible one.
    void UpdateShape();
    QRegion ActiveRegion() const;
    QRegion ShownRegion() const;
    // Without a compositing manager the centre handle shows as a cross of
    // the accent colour (its clear square would be drawn black); empty while
    // the handle is hidden.
    QRegion HandleCross() const;
    void ShowPreviewArea(const QPoint& pt);
    void SetPreviewAreaVisible(bool visible);
    // The rectangle of the covered screen, in overlay coordinates, that a
    // fixed size without a screen of its own is centred on.
    QRect CentringTarget() const;
    QString SizeText() const;
    // Shows a region that stands, with its frame and toolbar.
    void ShowChoice(const QRect& select, bool keepRatio, const QSize& frameScale, bool handleVisible);
    void SetFrameScale(const QSize& ratio, bool keepRatio);
    // The free selection's picture of the desktop, then the overlay on it.
    void TakeSelectionPicture();

    // A region that stands, as a free selection found it.
    struct Choice
    {
        QRect select;
        int screen = 0;
        bool keepRatio = false;
        QSize frameScale;
        bool handleVisible = true;
    };

    UISelectAreaWidget ui;
    QPixmap m_pixmapScreen;
    bool m_bKeepRatio = false;
    bool m_bPressed = false;
    bool m_bSelected = false;
    QPointF m_pointPress;
    QPointF m_pointCurrent;
    SelectFrame* m_pFrame = nullptr;
    SnapGeometry::WindowRects m_listWindowRect;
    bool m_bIgnoreMouse = true;
    bool m_bComposited = true;
    // What the frame's aspect lock was last given.
    QSize m_sizeFrameScale = QSize(-1, -1);
    // The region a free selection under way would replace; none when no
    // region stood before it.
    std::optional<Choice> m_choiceBefore;
    // A free selection waits for the desktop to be painted again without
    // our windows before it takes its picture.
    QTimer m_pictureTimer;
    // The frame's accent line, drawn along the inside of the selection.
    static constexpr int kLineWidth = 2;
    // The cross's arms: long enough to find and grab, thin enough to see
    // the region through.
    static constexpr int kCrossHalf = 14;
    static constexpr int kCrossThickness = 4;
};
