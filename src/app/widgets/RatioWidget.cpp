#include "widgets/RatioWidget.h"

#include "widgets/FrameParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

const char* const kFrameNames[] = {"label_line", "frame_l_t", "frame_r_t", "frame_l_b", "frame_r_b"};

Qt::CursorShape ShapeOf(int direct)
{
    switch (direct) {
    case RatioWidget::Top:
    case RatioWidget::Bottom:
        return Qt::SizeVerCursor;
    case RatioWidget::Left:
    case RatioWidget::Right:
        return Qt::SizeHorCursor;
    case RatioWidget::TopLeft:
    case RatioWidget::BottomRight:
        return Qt::SizeFDiagCursor;
    case RatioWidget::BottomLeft:
    case RatioWidget::TopRight:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::SizeAllCursor;
    }
}

QPoint GlobalPos(const QMouseEvent* event)
{
    return QPoint(qRound(event->screenPos().x()), qRound(event->screenPos().y()));
}

} // namespace

RatioWidget::RatioWidget(QWidget* parent)
    : TransparentWidget(parent)
{
    setMouseTracking(true);
    InitView();
    m_sizeMax = maximumSize();
}

void RatioWidget::InitView()
{
    auto* layout = new QGridLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CreatePoint(this, QStringLiteral("frame_l_t")), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(CreateHLine(this), 0, 1, Qt::AlignTop);
    layout->addWidget(CreatePoint(this, QStringLiteral("frame_r_t")), 0, 2, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(CreateVLine(this), 1, 0, Qt::AlignLeft);
    layout->addWidget(CreateVLine(this), 1, 2, Qt::AlignRight);
    layout->addWidget(CreatePoint(this, QStringLiteral("frame_l_b")), 2, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(CreateHLine(this), 2, 1, Qt::AlignBottom);
    layout->addWidget(CreatePoint(this, QStringLiteral("frame_r_b")), 2, 2, Qt::AlignRight | Qt::AlignBottom);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(1, 1);
}

void RatioWidget::SetPanelMinimumSize(const QSize& size)
{
    m_sizeMin = size.scaled(kMinimumBox, kMinimumBox, Qt::KeepAspectRatio);
    // A picture more extreme than 80 : 1 would give a side of 0, and every
    // resize divides by the minimum's sides.
    m_sizeMin = m_sizeMin.expandedTo(QSize(1, 1));
    setMinimumSize(m_sizeMin);
}

void RatioWidget::SetPanelMaximumSize(const QSize& size)
{
    m_sizeMax = size;
}

void RatioWidget::SetFrameVisible(bool visible)
{
    for (QLabel* label : findChildren<QLabel*>()) {
        for (const char* name : kFrameNames) {
            if (label->objectName() == QLatin1String(name)) {
                label->setVisible(visible);
                break;
            }
        }
    }
}

int RatioWidget::GetCursorDirect(const QPoint& p)
{
    const QPoint tl = mapToGlobal(rect().topLeft());
    const QPoint br = mapToGlobal(rect().bottomRight());
    const bool nearLeft = p.x() >= tl.x() && p.x() <= tl.x() + kCornerZone;
    const bool nearRight = p.x() >= br.x() - kCornerZone && p.x() <= br.x();
    const bool nearTop = p.y() >= tl.y() && p.y() <= tl.y() + kCornerZone;
    const bool nearBottom = p.y() >= br.y() - kCornerZone && p.y() <= br.y();
    int direct = Inside;
    if (nearLeft && nearTop)
        direct = TopLeft;
    else if (nearRight && nearBottom)
        direct = BottomRight;
    else if (nearLeft && nearBottom)
        direct = BottomLeft;
    else if (nearRight && nearTop)
        direct = TopRight;
    else if (p.x() >= tl.x() && p.x() <= tl.x() + kEdgeZone)
        direct = Left;
    else if (p.x() >= br.x() - kEdgeZone && p.x() <= br.x())
        direct = Right;
    else if (p.y() >= tl.y() && p.y() <= tl.y() + kEdgeZone)
        direct = Top;
    else if (p.y() >= br.y() - kEdgeZone && p.y() <= br.y())
        direct = Bottom;
    setCursor(ShapeOf(direct));
    return direct;
}

void RatioWidget::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = false;
    if (event->button() == Qt::LeftButton) {
        const QPoint pos = GlobalPos(event);
        m_nDirect = GetCursorDirect(pos);
        m_bPressed = true;
        m_ptPress = pos;
        m_rectStart = geometry();
    }
    TransparentWidget::mousePressEvent(event);
}

void RatioWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bPressed = false;
    TransparentWidget::mouseReleaseEvent(event);
}

void RatioWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = GlobalPos(event);
    if (m_bPressed)
        DragTo(pos);
    else
        m_nDirect = GetCursorDirect(pos);
    TransparentWidget::mouseMoveEvent(event);
}

void RatioWidget::DragTo(const QPoint& pos)
{
    const int l = m_rectStart.left();
    const int t = m_rectStart.top();
    const int r = m_rectStart.right();
    const int b = m_rectStart.bottom();
    const int w = r - l + 1;
    const int h = b - t + 1;
    const int mw = m_sizeMin.width();
    const int mh = m_sizeMin.height();
    const int dx = int(m_ptPress.x() - pos.x());
    const int dy = int(m_ptPress.y() - pos.y());
    int left = l;
    int top = t;
    int nw = w;
    int nh = h;
    switch (m_nDirect) {
    case Inside:
        left = int(l - m_ptPress.x() + pos.x());
        top = int(t - m_ptPress.y() + pos.y());
        break;
    case Top:
    case TopRight:
        nh = h + dy;
        nw = mw * nh / mh;
        top = t - dy;
        break;
    case Bottom:
    case BottomRight:
        nh = h - dy;
        nw = mw * nh / mh;
        break;
    case Left:
    case BottomLeft:
        nw = w + dx;
        nh = mh * nw / mw;
        left = l - dx;
        break;
    case Right:
        nw = w - dx;
        nh = mh * nw / mw;
        break;
    case TopLeft:
        nw = w + dx;
        nh = mh * nw / mw;
        left = r - nw + 1;
        top = b - nh + 1;
        break;
    default:
        return;
    }
    if (nw < mw || nh < mh || nw > m_sizeMax.width() || nh > m_sizeMax.height())
        return;
    setGeometry(left, top, nw, nh);
    emit SignalWindowMoved(m_nDirect == Inside);
}
