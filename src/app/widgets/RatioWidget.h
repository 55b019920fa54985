#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>

#include "TransparentWidget.h"

// A frameless overlay the user moves by its inside and resizes by its
// edges and corners, always at the aspect ratio of its minimum size (the
// keyboard and mouse overlays, the webcam window). The frame of corner
// handles and lines shows only when a subclass asks for it.
class RatioWidget : public TransparentWidget
{
    Q_OBJECT

public:
    // Zones under the pointer, as GetCursorDirect answers them.
    enum Direct { Inside = 0, Top = 1, Bottom = 2, Left = 3, Right = 4,
                  TopLeft = 5, BottomLeft = 6, BottomRight = 7, TopRight = 8 };

    explicit RatioWidget(QWidget* parent = nullptr);

    // The nominal size scaled to fit 80 x 80: the window's minimum size and
    // the aspect ratio every resize keeps.
    void SetPanelMinimumSize(const QSize& size);
    // A resize beyond it is dropped; the window's own maximum stays.
    void SetPanelMaximumSize(const QSize& size);
    void SetFrameVisible(bool visible);
    // The zone under a global point; sets the window's cursor to its shape.
    int GetCursorDirect(const QPoint& globalPos);

    QSize PanelMinimumSize() const { return m_sizeMin; }
    QSize PanelMaximumSize() const { return m_sizeMax; }

    // Depth of the corner and edge zones past the window's outer pixel.
    static constexpr int kCornerZone = 12;
    static constexpr int kEdgeZone = 6;
    // The box SetPanelMinimumSize scales the nominal size into.
    static constexpr int kMinimumBox = 80;

signals:
    // true: moved by its inside; false: resized.
    void SignalWindowMoved(bool bCenter);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void InitView();
    void DragTo(const QPoint& pos);

    int m_nDirect = Inside;
    bool m_bPressed = false;
    QPointF m_ptPress;
    QRect m_rectStart;
    QSize m_sizeMin = QSize(-1, -1);
    QSize m_sizeMax;
};
