#include "shape/CPointerCatcher.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

#include "shape/CWindowShape.h"

namespace {

// As QWidget::childAt, but through the widget's cut: the catcher takes the
// pointer where the widget shows nothing.
QWidget* DeepestChildAt(QWidget* widget, const QPoint& pos)
{
    const QObjectList& children = widget->children();
    for (int i = children.size() - 1; i >= 0; --i) {
        auto* child = qobject_cast<QWidget*>(children.at(i));
        if (child && !child->isWindow() && child->isVisible() && child->geometry().contains(pos))
            return DeepestChildAt(child, pos - child->pos());
    }
    return widget;
}

} // namespace

CPointerCatcher::CPointerCatcher(QWidget* target)
    : QObject(target)
    , m_target(target)
{
}

CPointerCatcher::~CPointerCatcher()
{
    Hide();
}

void CPointerCatcher::Show(const QRect& rect)
{
    if (!m_target)
        return;
    if (m_catcher && rect == m_rect)
        return;
    Hide();
    m_rect = rect;
    const double scale = m_target->devicePixelRatioF();
    const QRect device(QPoint(int(rect.x() * scale), int(rect.y() * scale)),
                       QSize(int(std::ceil(rect.width() * scale)), int(std::ceil(rect.height() * scale))));
    QPointer<CPointerCatcher> self(this);
    m_catcher = CWindowShape::CreatePointerCatcher(
        device, m_target->window()->winId(),
        [self](QEvent::Type type, const QPoint& global, Qt::MouseButton button, Qt::MouseButtons buttons) {
            if (self)
                self->Deliver(type, global, button, buttons);
        });
}

void CPointerCatcher::Hide()
{
    if (m_catcher)
        CWindowShape::DestroyPointerCatcher(m_catcher);
    m_catcher = 0;
    m_pressed = nullptr;
}

void CPointerCatcher::Deliver(QEvent::Type type, const QPoint& deviceGlobal, Qt::MouseButton button,
                              Qt::MouseButtons buttons)
{
    if (!m_target)
        return;
    const double scale = m_target->devicePixelRatioF();
    const QPoint global(int(deviceGlobal.x() / scale), int(deviceGlobal.y() / scale));
    QWidget* receiver = m_pressed;
    if (!receiver) {
        receiver = DeepestChildAt(m_target, m_target->mapFromGlobal(global));
    }
    if (type == QEvent::MouseButtonPress)
        m_pressed = receiver;
    QMouseEvent event(type, QPointF(receiver->mapFromGlobal(global)), QPointF(global), button, buttons,
                      QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(receiver, &event);
    if (type == QEvent::MouseButtonRelease && !buttons)
        m_pressed = nullptr;
    emit SignalDelivered(type);
}
