#include "window/CWindowButton.h"

#include <QPainter>
#include <QPainterPath>

CWindowButton::CWindowButton(CNativeWindowLayer::WindowButton kind, QWidget* parent)
    : QAbstractButton(parent)
    , m_kind(kind)
{
    setFixedSize(Size, Size);
    setFocusPolicy(Qt::NoFocus);
    static const char* const names[] = { "window_close_button", "window_minimize_button", "window_zoom_button" };
    setObjectName(QLatin1String(names[kind]));
    connect(this, &QAbstractButton::clicked, this, [this]() {
        if (m_action)
            m_action();
    });
}

void CWindowButton::setAction(std::function<void()> action)
{
    m_action = std::move(action);
}

void CWindowButton::setSymbolsShown(bool shown)
{
    if (m_symbols == shown)
        return;
    m_symbols = shown;
    update();
}

void CWindowButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    static const QColor fills[] = { QColor(0xFF, 0x5F, 0x57), QColor(0xFE, 0xBC, 0x2E), QColor(0x28, 0xC8, 0x40) };
    QColor fill = isEnabled() ? fills[m_kind] : QColor(0x5A, 0x5D, 0x66);
    if (isDown())
        fill = fill.darker(125);
    const qreal inset = (Size - Diameter) / 2.0;
    const QRectF circle(inset, inset, Diameter, Diameter);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(circle);
    if (!m_symbols || !isEnabled())
        return;
    p.setPen(QPen(QColor(0, 0, 0, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = circle.center();
    const qreal r = Diameter * 0.22;
    switch (m_kind) {
    case CNativeWindowLayer::CloseButton:
        p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
        p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
        break;
    case CNativeWindowLayer::MinimizeButton:
        p.drawLine(c + QPointF(-r - 0.5, 0), c + QPointF(r + 0.5, 0));
        break;
    case CNativeWindowLayer::ZoomButton: {
        // Two corner triangles: the full-screen symbol.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150));
        QPainterPath path;
        path.moveTo(c + QPointF(-r - 0.5, -r - 0.5));
        path.lineTo(c + QPointF(r * 0.6, -r - 0.5));
        path.lineTo(c + QPointF(-r - 0.5, r * 0.6));
        path.closeSubpath();
        path.moveTo(c + QPointF(r + 0.5, r + 0.5));
        path.lineTo(c + QPointF(-r * 0.6, r + 0.5));
        path.lineTo(c + QPointF(r + 0.5, -r * 0.6));
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    }
}
