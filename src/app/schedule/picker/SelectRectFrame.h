#pragma once

#include <QPixmap>
#include <QPointF>
#include <QRect>

#include "TransparentWidget.h"

class QLabel;
class QPushButton;
class QTimer;
class QToolBar;
class SelectFrame;

// The new-task window's region picker: an overlay over one screen showing
// a still picture of it, dimmed outside the region being drawn, with guide
// lines through the pointer and a magnifier with the region's size. Once a
// region is drawn a resizable frame takes over, the overlay lets clicks
// through everywhere but the frame and its tool bar, and the tool bar
// offers Done and Exit. The owner reads the region and closes the picker,
// which deletes itself. GUI thread only.
class SelectRectFrame : public TransparentWidget
{
    Q_OBJECT

public:
    static constexpr int kPreviewSide = 120;
    static constexpr int kToolBarHeight = 40;
    // How often the click-through follows the pointer; shorter reacts
    // sooner to a pointer coming onto the frame, longer costs less.
    static constexpr int kCursorIntervalMs = 100;

    explicit SelectRectFrame(QWidget* parent = nullptr);
    ~SelectRectFrame() override;

    // Starts (again) on a screen; -1 covers all screens.
    void StartSelectRegion(int screen);
    void InitConnect();
    void SetFullScreen();
    void StopCapCursor();
    void UpdateScreenPixmap();
    void ClearSelect();
    void ShowToolBar();

    // In the overlay's logical pixels, which are the screen's; null while
    // nothing is drawn.
    QRect GetSelectRect() const { return m_selectRect; }
    int GetScreenIndex() const { return m_nScreenIndex; }
    bool IsSelected() const { return m_bSelected; }
    QToolBar* ToolBar() const { return m_pToolBar; }
    SelectFrame* Frame() const { return m_pFrame; }
    QWidget* Preview() const { return m_pPreview; }
    QLabel* SizeLabel() const { return m_pSizeLabel; }
    QLabel* ToolBarSizeLabel() const { return m_pToolSizeLabel; }
    // The area that takes the mouse while a region is framed, in global
    // coordinates.
    QRegion HitRegion() const;

    // True while a picker exists.
    static bool m_bOpen;

signals:
    void SignalClickedDone();
    void SignalClickedCancel();

public slots:
    void SlotSelectedFrameMoved(const QRect& rect, bool bCenter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void StartCapCursor();
    void SlotCursorTimeOut();
    void ShowPreview(const QPoint& p);
    void DrawDottedLineRect(QPainter& painter);

    QPixmap m_screenPixmap;
    QRect m_selectRect;
    int m_nScreenIndex = 0;
    bool m_bPressed = false;
    bool m_bSelected = false;
    QPointF m_pressPoint;
    QPointF m_currentPoint;
    SelectFrame* m_pFrame = nullptr;
    QTimer* m_pCursorTimer = nullptr;
    QWidget* m_pPreview = nullptr;
    QLabel* m_pPreviewLabel = nullptr;
    QLabel* m_pSizeLabel = nullptr;
    QToolBar* m_pToolBar = nullptr;
    QLabel* m_pToolSizeLabel = nullptr;
    QPushButton* m_pButtonQuit = nullptr;
    QPushButton* m_pButtonDone = nullptr;
};
