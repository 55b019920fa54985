#include "settings/pages/ShortcutLineEdit.h"

#include <QKeyEvent>

#include "hotkeys/CGlobalShortcutRegistry.h"
#include "hotkeys/CKeyEventCodes.h"

namespace {

QString nativeText(const QKeySequence& sequence)
{
    return sequence.toString(QKeySequence::NativeText);
}

// With Shift held, the event's key is the shifted character on some
// layouts and the unshifted key on others; the key mapper says which codes
// the press stands for, and the one that names the key with every held
// modifier wins. -1 when the layout has no code for the key.
int shiftedCode(QKeyEvent* event, int key, Qt::KeyboardModifiers modifiers)
{
    const QList<int> codes = CKeyEventCodes::PossibleKeys(event);
    if (codes.isEmpty())
        return -1;
    const int withModifiers = key | int(modifiers);
    for (int code : codes) {
        if (code == withModifiers || (modifiers == Qt::ShiftModifier && code == key))
            return code;
    }
    return codes.first();
}

} // namespace

bool isOnlyContainsModifiers(const QKeySequence& sequence)
{
    if (sequence.toString(QKeySequence::PortableText).isEmpty())
        return true;
    // Here a sequence of modifiers alone still writes them out ("Ctrl+").
    const int key = sequence[0] & ~int(Qt::KeyboardModifierMask);
    return key == 0 || key == Qt::Key_unknown;
}

ShortcutLineEdit::ShortcutLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // Only the capture rules write into it.
    setReadOnly(true);
}

ShortcutLineEdit::~ShortcutLineEdit()
{
    SetHotKeysSuspended(false);
}

void ShortcutLineEdit::SetHotKeysSuspended(bool suspended)
{
    if (m_bSuspending == suspended)
        return;
    m_bSuspending = suspended;
    if (suspended)
        CGlobalShortcutRegistry::Instance()->Suspend();
    else
        CGlobalShortcutRegistry::Instance()->Resume();
}

void ShortcutLineEdit::focusInEvent(QFocusEvent* event)
{
    SetHotKeysSuspended(true);
    QLineEdit::focusInEvent(event);
}

void ShortcutLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    SetHotKeysSuspended(false);
}

void ShortcutLineEdit::SetKeySequence(const QKeySequence& sequence)
{
    m_sequence = sequence;
    setText(nativeText(sequence));
}

QString ShortcutLineEdit::portableText() const
{
    return m_sequence.toString(QKeySequence::PortableText);
}

void ShortcutLineEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Keypad and group-switch bits name no key of their own in a hot key.
    const Qt::KeyboardModifiers modifiers = event->modifiers()
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
        setText(nativeText(QKeySequence(int(modifiers))));
        break;
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_Menu:
    case Qt::Key_VolumeDown:
    case Qt::Key_VolumeMute:
    case Qt::Key_VolumeUp:
    case Qt::Key_unknown:
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // Alone they clear the field: a hot key of its own would take them
        // from every program's typing.
        if (modifiers == Qt::NoModifier) {
            m_sequence = QKeySequence();
            setText(QString());
            break;
        }
        [[fallthrough]];
    default:
        if (modifiers == Qt::NoModifier) {
            setText(nativeText(QKeySequence(key)));
        } else if (modifiers & Qt::ShiftModifier) {
            const int code = shiftedCode(event, key, modifiers);
            if (code < 0)
                return;   // nothing on the layout: the edit does not see the press
            setText(nativeText(QKeySequence(code)));
        } else {
            setText(nativeText(QKeySequence(int(modifiers) | key)));
        }
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void ShortcutLineEdit::keyReleaseEvent(QKeyEvent* event)
{
    const QKeySequence shown = QKeySequence::fromString(text(), QKeySequence::NativeText);
    if (!isOnlyContainsModifiers(shown))
        m_sequence = shown;
    else
        setText(nativeText(m_sequence));
    QWidget::keyReleaseEvent(event);
}
