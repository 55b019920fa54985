#include "settings/pages/MousePreview.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPen>

namespace {

constexpr int kHalfTransparent = 128;

// Leaves mouse releases to the preview's owner, which simulates the click
// states from them.
class PreviewView : public QGraphicsView
{
public:
    using QGraphicsView::QGraphicsView;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override { event->ignore(); }
};

} // namespace

MousePreview::MousePreview(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    m_pScene = new QGraphicsScene(this);
    m_pScene->setSceneRect(0, 0, 144, 80);
    m_pView = new PreviewView(this);
    m_pView->setMouseTracking(true);
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->setRenderHint(QPainter::Antialiasing);
    m_pView->setScene(m_pScene);
    m_pView->setGeometry(rect());
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setBackgroundBrush(Qt::NoBrush);
    m_pView->setStyleSheet(QStringLiteral("background: transparent;"));
    grid->addWidget(m_pView, 0, 0);

    auto* cursor = new QLabel(this);
    cursor->setObjectName(QStringLiteral("label_cursor"));
    cursor->setFixedSize(12, 20);
    cursor->move(72, 40);

    m_pCircle = new QGraphicsEllipseItem(0, 0, 64, 64);
    m_pCircle->setPos(40, 8);
    m_pCircle->setPen(Qt::NoPen);
    Fill(QColor(QStringLiteral("#FFD930")), 0);
    m_pScene->addItem(m_pCircle);
}

void MousePreview::DrawHighlight(bool on, const QColor& color)
{
    m_highlightColor = color;
    m_bHighlight = on;
    Fill(color, on ? kHalfTransparent : 0);
}

void MousePreview::MouseClicked(int state)
{
    switch (state) {
    case 0:
        Fill(m_highlightColor, m_bHighlight ? kHalfTransparent : 0);
        break;
    case 1:
        Fill(m_leftColor, kHalfTransparent);
        break;
    case 2:
        Fill(m_rightColor, kHalfTransparent);
        break;
    default:
        Fill(m_highlightColor, kHalfTransparent);
        break;
    }
}

QColor MousePreview::CircleColor() const
{
    return m_pCircle->brush().color();
}

void MousePreview::Fill(QColor color, int alpha)
{
    color.setAlpha(alpha);
    m_pCircle->setBrush(QBrush(color, Qt::SolidPattern));
}
