#include "hotkeys/CGlobalShortcutRegistry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QX11Info>

#include "hotkeys/CGlobalShortcut.h"
#include "hotkeys/CNullGlobalShortcutBackend.h"
#include "hotkeys/CXcbGlobalShortcutBackend.h"

CGlobalShortcutRegistry* CGlobalShortcutRegistry::Instance()
{
    // Never destroyed: hot-key objects owned by other process-wide objects
    // may go after every static of this library.
    static CGlobalShortcutRegistry* registry = new CGlobalShortcutRegistry;
    return registry;
}

IGlobalShortcutBackend* CGlobalShortcutRegistry::Backend()
{
    if (m_shutDown || !QCoreApplication::instance())
        return nullptr;
    if (!m_shutDownHooked) {
        // Runs from the application object's destructor, before the
        // windowing system's connection closes.
        qAddPostRoutine(&CGlobalShortcutRegistry::Shutdown);
        m_shutDownHooked = true;
    }
    if (!m_backend) {
        if (QGuiApplication::platformName() == QLatin1String("xcb") && QX11Info::isPlatformX11()
            && QX11Info::connection())
            InstallBackend(std::make_unique<CXcbGlobalShortcutBackend>(QX11Info::connection(),
                static_cast<xcb_window_t>(QX11Info::appRootWindow())));
        else
            InstallBackend(std::make_unique<CNullGlobalShortcutBackend>());
    }
    return m_backend.get();
}

void CGlobalShortcutRegistry::InstallBackend(std::unique_ptr<IGlobalShortcutBackend> backend)
{
    m_backend = std::move(backend);
    if (m_backend)
        m_backend->SetActivationHandler([this](const NativeHotKey& key) { return Activate(key); });
}

bool CGlobalShortcutRegistry::IsHeld(const NativeHotKey& key) const
{
    return m_held.contains(key);
}

bool CGlobalShortcutRegistry::Take(const NativeHotKey& key, CGlobalShortcut* owner)
{
    IGlobalShortcutBackend* backend = Backend();
    if (!backend || IsHeld(key) || !backend->Grab(key))
        return false;
    if (IsSuspended())
        backend->Ungrab(key);
    m_held.insert(key, owner);
    return true;
}

void CGlobalShortcutRegistry::Give(const NativeHotKey& key, CGlobalShortcut* owner)
{
    if (m_held.value(key) != owner)
        return;
    m_held.remove(key);
    if (IsSuspended())
        return;
    if (IGlobalShortcutBackend* backend = Backend())
        backend->Ungrab(key);
}

void CGlobalShortcutRegistry::Suspend()
{
    if (m_suspended++ > 0)
        return;
    IGlobalShortcutBackend* backend = Backend();
    if (!backend)
        return;
    for (auto it = m_held.cbegin(); it != m_held.cend(); ++it)
        backend->Ungrab(it.key());
}

void CGlobalShortcutRegistry::Resume()
{
    if (m_suspended == 0 || --m_suspended > 0)
        return;
    IGlobalShortcutBackend* backend = Backend();
    if (!backend)
        return;
    const auto held = m_held;
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        if (backend->Grab(it.key()))
            continue;
        m_held.remove(it.key());
        it.value()->Forget();
    }
}

bool CGlobalShortcutRegistry::Activate(const NativeHotKey& key)
{
    // Suspended, the grabs are given back: a press of a held combination is
    // the user typing it into one of our windows.
    if (IsSuspended())
        return false;
    CGlobalShortcut* owner = m_held.value(key);
    if (!owner)
        return false;
    Q_EMIT owner->activated();
    return true;
}

void CGlobalShortcutRegistry::Shutdown()
{
    CGlobalShortcutRegistry* registry = Instance();
    const auto held = registry->m_held;
    registry->m_suspended = 0;
    for (CGlobalShortcut* owner : held)
        owner->Release();
    registry->m_held.clear();
    registry->m_backend.reset();
    registry->m_shutDown = true;
}

void CGlobalShortcutRegistry::setForTests(std::unique_ptr<IGlobalShortcutBackend> backend)
{
    CGlobalShortcutRegistry* registry = Instance();
    if (!backend) {
        registry->m_backend.reset();
        return;
    }
    registry->InstallBackend(std::move(backend));
}
