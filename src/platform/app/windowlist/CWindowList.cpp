/*
 * Passes each static call on to a single back end, which is a test's when one is set and otherwise
 * the one that suits Qt's platform. The system's back end is created on first use and kept from
 * then on.
 */
#include "windowlist/CWindowList.h"

#include <QGuiApplication>

#include "windowlist/CNullWindowListBackend.h"
#include "windowlist/CXcbWindowListBackend.h"

namespace {

std::shared_ptr<IWindowListBackend>& testBackend()
{
    static std::shared_ptr<IWindowListBackend> backend;
    return backend;
}

IWindowListBackend* backend()
{
    // Asked on every call, so a test's back end can come and go without touching the system's.
    if (testBackend())
        return testBackend().get();
    static std::unique_ptr<IWindowListBackend> system;
    if (!system) {
        // The platform name is known only once the QGuiApplication exists, and the choice is not
        // repeated. Under Wayland, for one, the null back end is taken.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            system = std::make_unique<CXcbWindowListBackend>();
        else
            system = std::make_unique<CNullWindowListBackend>();
    }
    return system.get();
}

} // namespace

QList<WId> CWindowList::windows()
{
    return backend()->Windows();
}

QRect CWindowList::windowGeometry(WId id)
{
    return backend()->WindowGeometry(id);
}

QString CWindowList::windowTitle(WId id)
{
    return backend()->WindowTitle(id);
}

QList<QRect> CWindowList::docks()
{
    return backend()->Docks();
}

void CWindowList::setForTests(std::shared_ptr<IWindowListBackend> backend)
{
    testBackend() = std::move(backend);
}
