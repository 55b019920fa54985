#include "hotkeys/CNullGlobalShortcutBackend.h"

bool CNullGlobalShortcutBackend::ToNative(int qtKey, Qt::KeyboardModifiers modifiers, NativeHotKey& out)
{
    out.key = static_cast<quint32>(qtKey);
    out.modifiers = static_cast<quint32>(modifiers);
    return qtKey != 0;
}

bool CNullGlobalShortcutBackend::Grab(const NativeHotKey&)
{
    return false;
}

void CNullGlobalShortcutBackend::Ungrab(const NativeHotKey&)
{
}

void CNullGlobalShortcutBackend::SetActivationHandler(ActivationHandler)
{
}
