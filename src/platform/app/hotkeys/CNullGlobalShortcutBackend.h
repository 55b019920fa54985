#pragma once

#include "hotkeys/IGlobalShortcutBackend.h"

// Where there is no X display (offscreen, or another windowing system) no
// combination can be taken: every grab is refused, so callers report their
// hot keys as unavailable instead of believing them registered.
class CNullGlobalShortcutBackend : public IGlobalShortcutBackend
{
public:
    bool ToNative(int qtKey, Qt::KeyboardModifiers modifiers, NativeHotKey& out) override;
    bool Grab(const NativeHotKey& key) override;
    void Ungrab(const NativeHotKey& key) override;
    void SetActivationHandler(ActivationHandler handler) override;
};
