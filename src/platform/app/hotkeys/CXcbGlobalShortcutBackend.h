#pragma once

#include "hotkeys/IGlobalShortcutBackend.h"

#include <QAbstractNativeEventFilter>
#include <QVector>

#include <xcb/xcb.h>

// System-wide hot keys of an X display: each combination is a passive key
// grab on the root window, taken once for every state of NumLock and
// CapsLock so that the lock keys do not disable it. Presses arrive as key
// events on the root through the toolkit's connection and are picked out by
// a native event filter, so they reach the handler on the GUI thread.
class CXcbGlobalShortcutBackend : public IGlobalShortcutBackend, public QAbstractNativeEventFilter
{
public:
    // The connection and root stay the toolkit's; this object installs its
    // filter on the application and removes it again when destroyed.
    CXcbGlobalShortcutBackend(xcb_connection_t* connection, xcb_window_t root);
    ~CXcbGlobalShortcutBackend() override;

    bool ToNative(int qtKey, Qt::KeyboardModifiers modifiers, NativeHotKey& out) override;
    // Every lock variant is asked for before any answer is read; when the
    // server refuses one (BadAccess: another client holds it) the variants
    // already taken are given back, so a refusal leaves nothing behind.
    bool Grab(const NativeHotKey& key) override;
    // Returns once the server has given the combination back, so another
    // program may take it at once.
    void Ungrab(const NativeHotKey& key) override;
    void SetActivationHandler(ActivationHandler handler) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

    // The X keysym of a toolkit key (letters in lower case), 0 when there is
    // none. Public for the tests of the mapping.
    static quint32 KeysymForQtKey(int qtKey);

private:
    struct ModifierMasks
    {
        quint16 alt = XCB_MOD_MASK_1;
        quint16 meta = XCB_MOD_MASK_4;
        quint16 numLock = XCB_MOD_MASK_2;
    };
    // Read from the server's modifier map each time, since the user may
    // remap the keyboard while the program runs; the usual bits stand in
    // where a modifier key is not mapped.
    ModifierMasks ReadModifierMasks() const;
    QVector<quint16> LockVariants(quint16 modifiers) const;
    void UngrabVariants(xcb_keycode_t key, const QVector<quint16>& variants);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    ModifierMasks m_masks;   // as of the last ToNative, used to read presses
    ActivationHandler m_handler;
};
