#include "shape/CWindowShape.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cmath>

#include "shape/CNullWindowShapeBackend.h"
#include "shape/CXcbWindowShapeBackend.h"

namespace {

// The wanted input region lives on the widget itself: it outlasts the
// native window, which Qt makes anew when some flags change.
const char kRegionProperty[] = "px_inputRegion";
// The widget a native window belongs to, for the native window's events.
const char kWidgetProperty[] = "px_inputRegionWidget";
// The native window went; the next one must start with its whole shape.
const char kResetProperty[] = "px_inputRegionReset";

std::shared_ptr<IWindowShapeBackend>& testBackend()
{
    static std::shared_ptr<IWindowShapeBackend> backend;
    return backend;
}

IWindowShapeBackend* backend()
{
    if (testBackend())
        return testBackend().get();
    static std::unique_ptr<IWindowShapeBackend> system;
    if (!system) {
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            system = std::make_unique<CXcbWindowShapeBackend>();
        else
            system = std::make_unique<CNullWindowShapeBackend>();
    }
    return system.get();
}

double scaleOf(const QWidget* window)
{
    return window->windowHandle() ? window->windowHandle()->devicePixelRatio() : window->devicePixelRatioF();
}

} // namespace

CWindowShape::CWindowShape()
{
    backend()->WatchCompositor([this]() { emit SignalCompositorChanged(CompositorRunning()); });
}

CWindowShape* CWindowShape::instance()
{
    static CWindowShape* const s_instance = new CWindowShape;
    return s_instance;
}

void CWindowShape::SetInputRegion(QWidget* window, const QRegion& region)
{
    if (!window)
        return;
    window = window->window();
    if (!window->property(kRegionProperty).isValid())
        window->installEventFilter(instance());
    window->setProperty(kRegionProperty, QVariant::fromValue(region));
    Apply(window);
    if (QWindow* handle = window->windowHandle()) {
        handle->setProperty(kWidgetProperty, QVariant::fromValue<QObject*>(window));
        handle->removeEventFilter(instance());
        handle->installEventFilter(instance());
    }
}

void CWindowShape::ClearInputRegion(QWidget* window)
{
    if (!window)
        return;
    window = window->window();
    if (!window->property(kRegionProperty).isValid())
        return;
    window->setProperty(kRegionProperty, QVariant());
    window->removeEventFilter(instance());
    if (QWindow* handle = window->windowHandle())
        handle->removeEventFilter(instance());
    if (window->internalWinId())
        backend()->ClearInputRegion(window->internalWinId());
}

void CWindowShape::SetPassThrough(QWidget* window, bool passThrough)
{
    if (passThrough)
        SetInputRegion(window, QRegion());
    else
        ClearInputRegion(window);
}

bool CWindowShape::PassesThrough(const QWidget* window)
{
    return HasInputRegion(window) && InputRegion(window).isEmpty();
}

bool CWindowShape::HasInputRegion(const QWidget* window)
{
    return window && window->window()->property(kRegionProperty).isValid();
}

QRegion CWindowShape::InputRegion(const QWidget* window)
{
    return window ? window->window()->property(kRegionProperty).value<QRegion>() : QRegion();
}

QRegion CWindowShape::NativeInputRegion(QWidget* window)
{
    if (!window || !window->window()->internalWinId())
        return QRegion();
    window = window->window();
    const double scale = scaleOf(window);
    QRegion logical;
    for (const QRect& r : backend()->InputRegion(window->internalWinId()))
        logical += QRect(QPoint(int(r.x() / scale), int(r.y() / scale)),
                         QSize(int(std::ceil(r.width() / scale)), int(std::ceil(r.height() / scale))));
    return logical;
}

bool CWindowShape::CompositorRunning()
{
    return backend()->CompositorRunning();
}

WId CWindowShape::CreatePointerCatcher(const QRect& deviceRect, WId above, IWindowShapeBackend::PointerSink sink)
{
    return backend()->CreatePointerCatcher(deviceRect, above, std::move(sink));
}

void CWindowShape::DestroyPointerCatcher(WId catcher)
{
    backend()->DestroyPointerCatcher(catcher);
}

void CWindowShape::setForTests(std::shared_ptr<IWindowShapeBackend> backend)
{
    testBackend() = std::move(backend);
}

void CWindowShape::Apply(QWidget* window)
{
    if (!window->internalWinId())
        return;
    const double scale = scaleOf(window);
    QVector<QRect> rects;
    for (const QRect& r : InputRegion(window))
        rects.append(QRect(QPoint(int(r.x() * scale), int(r.y() * scale)),
                           QSize(int(std::ceil(r.width() * scale)), int(std::ceil(r.height() * scale)))));
    backend()->SetInputRegion(window->internalWinId(), rects);
}

bool CWindowShape::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        // As every other native setting, the region goes with the native
        // window: one made anew starts with all of it taking the pointer.
        // (The X id may be handed out again, so the loss is what counts.)
        if (type == QEvent::WinIdChange && !window->internalWinId()) {
            window->setProperty(kRegionProperty, QVariant());
            window->setProperty(kResetProperty, true);
            return QObject::eventFilter(watched, event);
        }
        // Qt may hand the same X window back: it is given its whole shape.
        if (type == QEvent::WinIdChange && window->property(kResetProperty).toBool()) {
            window->setProperty(kResetProperty, QVariant());
            if (!HasInputRegion(window)) {
                window->removeEventFilter(this);
                backend()->ClearInputRegion(window->internalWinId());
                return QObject::eventFilter(watched, event);
            }
        }
        if ((type == QEvent::WinIdChange || type == QEvent::Show) && window->isWindow() && HasInputRegion(window)) {
            Apply(window);
            if (QWindow* handle = window->windowHandle()) {
                handle->setProperty(kWidgetProperty, QVariant::fromValue<QObject*>(window));
                handle->removeEventFilter(this);
                handle->installEventFilter(this);
            }
        }
    } else if (type == QEvent::Expose) {
        // A window manager that frames an undecorated window takes the
        // client's input shape over only when it changes on the managed
        // window: it is given again once the window is on the screen.
        auto* handle = static_cast<QWindow*>(watched);
        auto* window = qobject_cast<QWidget*>(handle->property(kWidgetProperty).value<QObject*>());
        if (handle->isExposed() && window && HasInputRegion(window))
            Apply(window);
    }
    return QObject::eventFilter(watched, event);
}
