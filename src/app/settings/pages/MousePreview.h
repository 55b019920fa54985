#pragma once

#include <QColor>
#include <QWidget>

class QGraphicsEllipseItem;
class QGraphicsScene;
class QGraphicsView;

// A small live picture of the mouse highlight and click colours: a circle
// behind a pointer, filled half transparent in the colour of the simulated
// mouse state.
class MousePreview : public QWidget
{
    Q_OBJECT

public:
    explicit MousePreview(QWidget* parent = nullptr);

    void DrawHighlight(bool on, const QColor& color);
    // 0 released, 1 left button, 2 right button.
    void MouseClicked(int state);

    // Set by the mouse page's colour buttons; shown at the next click.
    QColor m_leftColor;
    QColor m_rightColor;

    // The circle's current fill.
    QColor CircleColor() const;

private:
    void Fill(QColor color, int alpha);

    QGraphicsScene* m_pScene = nullptr;
    QGraphicsView* m_pView = nullptr;
    QGraphicsEllipseItem* m_pCircle = nullptr;
    bool m_bHighlight = false;
    QColor m_highlightColor;
};
