#include "hotkeys/CXcbGlobalShortcutBackend.h"

#include <QCoreApplication>
#include <QVector>
#include <QX11Info>

#include <xcb/xcb_keysyms.h>

#include <cstdlib>

namespace {

// X keysyms of the keys a hot key may use besides the Latin-1 ones.
constexpr quint32 kXkEscape = 0xff1b;
constexpr quint32 kXkTab = 0xff09;
constexpr quint32 kXkIsoLeftTab = 0xfe20;
constexpr quint32 kXkBackSpace = 0xff08;
constexpr quint32 kXkReturn = 0xff0d;
constexpr quint32 kXkKpEnter = 0xff8d;
constexpr quint32 kXkInsert = 0xff63;
constexpr quint32 kXkDelete = 0xffff;
constexpr quint32 kXkPause = 0xff13;
constexpr quint32 kXkPrint = 0xff61;
constexpr quint32 kXkSysReq = 0xff15;
constexpr quint32 kXkHome = 0xff50;
constexpr quint32 kXkLeft = 0xff51;
constexpr quint32 kXkUp = 0xff52;
constexpr quint32 kXkRight = 0xff53;
constexpr quint32 kXkDown = 0xff54;
constexpr quint32 kXkPageUp = 0xff55;
constexpr quint32 kXkPageDown = 0xff56;
constexpr quint32 kXkEnd = 0xff57;
constexpr quint32 kXkMenu = 0xff67;
constexpr quint32 kXkHelp = 0xff6a;
constexpr quint32 kXkScrollLock = 0xff14;
constexpr quint32 kXkF1 = 0xffbe;
constexpr quint32 kXkNumLock = 0xff7f;
constexpr quint32 kXkAltL = 0xffe9;
constexpr quint32 kXkAltR = 0xffea;
constexpr quint32 kXkSuperL = 0xffeb;
constexpr quint32 kXkSuperR = 0xffec;

constexpr quint16 kModMasks[] = { XCB_MOD_MASK_SHIFT, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_CONTROL, XCB_MOD_MASK_1,
    XCB_MOD_MASK_2, XCB_MOD_MASK_3, XCB_MOD_MASK_4, XCB_MOD_MASK_5 };

} // namespace

CXcbGlobalShortcutBackend::CXcbGlobalShortcutBackend(xcb_connection_t* connection, xcb_window_t root)
    : m_connection(connection)
    , m_root(root)
{
    m_masks = ReadModifierMasks();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installNativeEventFilter(this);
}

CXcbGlobalShortcutBackend::~CXcbGlobalShortcutBackend()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

quint32 CXcbGlobalShortcutBackend::KeysymForQtKey(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<quint32>(qtKey - Qt::Key_A + 'a');
    // Upper-case Latin-1 letters (but the multiplication sign) have their
    // lower-case keysym 0x20 above.
    if (qtKey >= 0xc0 && qtKey <= 0xde && qtKey != 0xd7)
        return static_cast<quint32>(qtKey + 0x20);
    if ((qtKey >= 0x20 && qtKey <= 0x7e) || (qtKey >= 0xa0 && qtKey <= 0xff))
        return static_cast<quint32>(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35)
        return kXkF1 + static_cast<quint32>(qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Escape: return kXkEscape;
    case Qt::Key_Tab: return kXkTab;
    case Qt::Key_Backtab: return kXkIsoLeftTab;
    case Qt::Key_Backspace: return kXkBackSpace;
    case Qt::Key_Return: return kXkReturn;
    case Qt::Key_Enter: return kXkKpEnter;
    case Qt::Key_Insert: return kXkInsert;
    case Qt::Key_Delete: return kXkDelete;
    case Qt::Key_Pause: return kXkPause;
    case Qt::Key_Print: return kXkPrint;
    case Qt::Key_SysReq: return kXkSysReq;
    case Qt::Key_Home: return kXkHome;
    case Qt::Key_End: return kXkEnd;
    case Qt::Key_Left: return kXkLeft;
    case Qt::Key_Up: return kXkUp;
    case Qt::Key_Right: return kXkRight;
    case Qt::Key_Down: return kXkDown;
    case Qt::Key_PageUp: return kXkPageUp;
    case Qt::Key_PageDown: return kXkPageDown;
    case Qt::Key_Menu: return kXkMenu;
    case Qt::Key_Help: return kXkHelp;
    case Qt::Key_ScrollLock: return kXkScrollLock;
    default: return 0;
    }
}

CXcbGlobalShortcutBackend::ModifierMasks CXcbGlobalShortcutBackend::ReadModifierMasks() const
{
    ModifierMasks masks;
    xcb_get_modifier_mapping_reply_t* reply
        = xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr);
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
    if (!reply || !symbols) {
        std::free(reply);
        if (symbols)
            xcb_key_symbols_free(symbols);
        return masks;
    }
    bool altFound = false, metaFound = false, numLockFound = false;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply);
    const int perModifier = reply->keycodes_per_modifier;
    // Rows 3 to 7 are Mod1 to Mod5; Shift, Lock and Control are fixed.
    for (int row = 3; row < 8; ++row) {
        for (int i = 0; i < perModifier; ++i) {
            const xcb_keycode_t code = codes[row * perModifier + i];
            if (code == 0)
                continue;
            for (int column = 0; column < 4; ++column) {
                const xcb_keysym_t sym = xcb_key_symbols_get_keysym(symbols, code, column);
                if (!altFound && (sym == kXkAltL || sym == kXkAltR)) {
                    masks.alt = kModMasks[row];
                    altFound = true;
                } else if (!metaFound && (sym == kXkSuperL || sym == kXkSuperR)) {
                    masks.meta = kModMasks[row];
                    metaFound = true;
                } else if (!numLockFound && sym == kXkNumLock) {
                    masks.numLock = kModMasks[row];
                    numLockFound = true;
                }
            }
        }
    }
    xcb_key_symbols_free(symbols);
    std::free(reply);
    return masks;
}

bool CXcbGlobalShortcutBackend::ToNative(int qtKey, Qt::KeyboardModifiers modifiers, NativeHotKey& out)
{
    // Keypad and group-switch states are not modifiers a hot key can ask for.
    if (modifiers & Qt::GroupSwitchModifier)
        return false;
    const quint32 keysym = KeysymForQtKey(qtKey);
    if (keysym == 0)
        return false;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
    if (!symbols)
        return false;
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
    const xcb_keycode_t code = codes ? codes[0] : XCB_NO_SYMBOL;
    std::free(codes);
    xcb_key_symbols_free(symbols);
    if (code == XCB_NO_SYMBOL)
        return false;

    m_masks = ReadModifierMasks();
    quint16 mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= m_masks.alt;
    if (modifiers & Qt::MetaModifier)
        mask |= m_masks.meta;
    out.key = code;
    out.modifiers = mask;
    return true;
}

QVector<quint16> CXcbGlobalShortcutBackend::LockVariants(quint16 modifiers) const
{
    QVector<quint16> variants;
    for (quint16 locks : { quint16(0), m_masks.numLock, quint16(XCB_MOD_MASK_LOCK),
             quint16(m_masks.numLock | XCB_MOD_MASK_LOCK) }) {
        const quint16 variant = modifiers | locks;
        if (!variants.contains(variant))
            variants.append(variant);
    }
    return variants;
}

bool CXcbGlobalShortcutBackend::Grab(const NativeHotKey& key)
{
    const QVector<quint16> variants = LockVariants(static_cast<quint16>(key.modifiers));
    QVector<xcb_void_cookie_t> cookies;
    for (quint16 variant : variants)
        cookies.append(xcb_grab_key_checked(m_connection, 1, m_root, variant, static_cast<xcb_keycode_t>(key.key),
            XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    bool refused = false;
    QVector<quint16> taken;
    for (int i = 0; i < cookies.size(); ++i) {
        if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookies[i])) {
            // BadAccess (another client holds it) is the usual answer; any
            // other error leaves the combination just as unusable.
            refused = true;
            std::free(error);
        } else {
            taken.append(variants[i]);
        }
    }
    if (refused) {
        UngrabVariants(static_cast<xcb_keycode_t>(key.key), taken);
        return false;
    }
    return true;
}

void CXcbGlobalShortcutBackend::Ungrab(const NativeHotKey& key)
{
    UngrabVariants(static_cast<xcb_keycode_t>(key.key), LockVariants(static_cast<quint16>(key.modifiers)));
}

void CXcbGlobalShortcutBackend::UngrabVariants(xcb_keycode_t key, const QVector<quint16>& variants)
{
    // Waits for the server's answers: a flush alone only sends the requests,
    // and the server may still serve another program's grab of the same
    // combination first, which it would then refuse.
    QVector<xcb_void_cookie_t> cookies;
    for (quint16 variant : variants)
        cookies.append(xcb_ungrab_key_checked(m_connection, key, m_root, variant));
    for (const xcb_void_cookie_t& cookie : cookies)
        std::free(xcb_request_check(m_connection, cookie));
}

void CXcbGlobalShortcutBackend::SetActivationHandler(ActivationHandler handler)
{
    m_handler = std::move(handler);
}

bool CXcbGlobalShortcutBackend::nativeEventFilter(const QByteArray& eventType, void* message, long*)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
    // Presses of our grabs are reported on the root. While one of our own
    // windows holds the keyboard (a popup, an open menu) the server leaves
    // the grabs on the root out and gives every press to that window: one
    // of our combinations arriving there is still meant as the hot key.
    // (Typing a combination into a shortcut field suspends the hot keys,
    // and the registry then takes none.)
    if (!m_handler)
        return false;
    // The press is the user's latest act: the windows a hot key opens ask
    // for the focus with its time. Qt never sees the filtered press, and
    // with an older time the server (or a manager that guards the focus)
    // refuses the request and the keys keep going to the window before.
    QX11Info::setAppTime(press->time);
    QX11Info::setAppUserTime(press->time);
    const quint16 relevant = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | m_masks.alt | m_masks.meta;
    NativeHotKey key;
    key.key = press->detail;
    key.modifiers = press->state & relevant;
    return m_handler(key);
}
