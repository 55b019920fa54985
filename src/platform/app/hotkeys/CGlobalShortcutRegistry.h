#pragma once

#include <QMap>

#include <memory>
#include <utility>

#include "hotkeys/IGlobalShortcutBackend.h"

class CGlobalShortcut;

// The process's hot keys: which combination each CGlobalShortcut holds, and
// the windowing system's back end that holds them. The back end is chosen
// on first use: X grabs on the toolkit's X connection, else the null back
// end that refuses every key. When the application object goes down the
// combinations are given back while its connection still stands, and no
// hot key can be taken afterwards. GUI thread only.
class CGlobalShortcutRegistry
{
public:
    static CGlobalShortcutRegistry* Instance();

    // Null once the application has gone down.
    IGlobalShortcutBackend* Backend();
    // Whether another object already holds the combination.
    bool IsHeld(const NativeHotKey& key) const;
    void Add(const NativeHotKey& key, CGlobalShortcut* owner);
    void Remove(const NativeHotKey& key, CGlobalShortcut* owner);

    // Test seam: replaces the back end (taking ownership); every held
    // combination must have been released first. Null restores the choice
    // by the windowing system at the next use.
    static void setForTests(std::unique_ptr<IGlobalShortcutBackend> backend);

private:
    CGlobalShortcutRegistry() = default;
    void InstallBackend(std::unique_ptr<IGlobalShortcutBackend> backend);
    bool Activate(const NativeHotKey& key);
    static void Shutdown();

    std::unique_ptr<IGlobalShortcutBackend> m_backend;
    QMap<NativeHotKey, CGlobalShortcut*> m_held;
    bool m_shutDown = false;
    bool m_shutDownHooked = false;
};
