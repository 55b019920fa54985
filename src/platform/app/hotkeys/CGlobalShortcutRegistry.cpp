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

void CGlobalShortcutRegistry::Add(const NativeHotKey& key, CGlobalShortcut* owner)
{
    m_held.insert(key, owner);
}

void CGlobalShortcutRegistry::Remove(const NativeHotKey& key, CGlobalShortcut* owner)
{
    if (m_held.value(key) == owner)
        m_held.remove(key);
}

bool CGlobalShortcutRegistry::Activate(const NativeHotKey& key)
{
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
