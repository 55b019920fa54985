#include "settings/CShortcutManager.h"

#include <QCoreApplication>
#include <QKeySequence>

#include "PXApplication.h"
#include "PXEvent.h"

#include <QWidget>
#include "hotkeys/CGlobalShortcut.h"

namespace {

const char* const kKeys[CShortcutManager::kShortcutCount] = { "Start_Stop", "Pause", "Screenshot",
    "FullScreenshot", "FullScreenRecord", "Keyboard", "AnnotationBar", "Pencil", "Rectangle", "Ellipse", "Arrow",
    "Line", "Text" };

const char* const kLabels[CShortcutManager::kShortcutCount] = { QT_TRANSLATE_NOOP("QObject", "Start/Stop"),
    QT_TRANSLATE_NOOP("QObject", "Pause/Resume"), QT_TRANSLATE_NOOP("QObject", "Screenshot"),
    QT_TRANSLATE_NOOP("QObject", "Full-screen Screenshot"), QT_TRANSLATE_NOOP("QObject", "Full-screen Recording"),
    QT_TRANSLATE_NOOP("QObject", "Show/Hide Keyboard"), QT_TRANSLATE_NOOP("QObject", "Show/Hide Annotation Bar"),
    QT_TRANSLATE_NOOP("QObject", "Pencil"), QT_TRANSLATE_NOOP("QObject", "Rectangle"),
    QT_TRANSLATE_NOOP("QObject", "Ellipse"), QT_TRANSLATE_NOOP("QObject", "Arrow"),
    QT_TRANSLATE_NOOP("QObject", "Line"), QT_TRANSLATE_NOOP("QObject", "Text") };

// The types that go to the main window; the rest go to the annotation
// receiver.
constexpr int kLastMainWindowType = CShortcutManager::Keyboard;

} // namespace

CShortcutManager::CShortcutManager(QObject* parent)
    : QObject(parent)
{
}

CShortcutManager::~CShortcutManager()
{
    for (CGlobalShortcut*& shortcut : m_shortcuts) {
        delete shortcut;
        shortcut = nullptr;
    }
    m_annotationReceiver.clear();
}

QString CShortcutManager::ShortcutKey(ShortcutType type)
{
    if (type < 0 || type >= kShortcutCount)
        return QString();
    return QString::fromLatin1(kKeys[type]);
}

QString CShortcutManager::ShortcutLabel(ShortcutType type)
{
    if (type < 0 || type >= kShortcutCount)
        return QString();
    return QCoreApplication::translate("QObject", kLabels[type]);
}

bool CShortcutManager::IsUnreadable(const QString& text)
{
    if (text.trimmed().isEmpty())
        return false;
    const QKeySequence sequence(text, QKeySequence::NativeText);
    if (sequence.isEmpty())
        return true;
    for (int i = 0; i < sequence.count(); ++i)
        if ((sequence[i] & ~Qt::KeyboardModifierMask) == Qt::Key_unknown)
            return true;
    return false;
}

CGlobalShortcut* CShortcutManager::Shortcut(ShortcutType type) const
{
    return type >= 0 && type < kShortcutCount ? m_shortcuts[type] : nullptr;
}

bool CShortcutManager::IsRegistered(ShortcutType type) const
{
    return type >= 0 && type < kShortcutCount && m_registered[type];
}

int CShortcutManager::RegisterShortcuts(const QMap<QString, QVariant>& shortcuts)
{
    int failed = 0;
    for (int type = 0; type < kShortcutCount; ++type) {
        const QString text = shortcuts.value(QString::fromLatin1(kKeys[type])).toString();
        if (!RegisterOneShortcuts(static_cast<ShortcutType>(type), text))
            failed |= 1 << type;
    }
    return failed;
}

bool CShortcutManager::RegisterOneShortcuts(ShortcutType type, const QString& text)
{
    if (type < 0 || type >= kShortcutCount)
        return false;
    if (!m_shortcuts[type]) {
        auto* shortcut = new CGlobalShortcut(this);
        connect(shortcut, &CGlobalShortcut::activated, this, [this, type]() { OnActivated(type); });
        m_shortcuts[type] = shortcut;
    }
    const QKeySequence sequence(text, QKeySequence::NativeText);
    bool ok = false;
    if (m_registered[type] && m_shortcuts[type]->shortcut() == sequence) {
        ok = true;
    } else {
        ok = m_shortcuts[type]->setShortcut(sequence);
        // A cleared hot key has given its combination back: nothing is
        // registered, and nothing was refused either.
        if (sequence.isEmpty()) {
            m_registered[type] = false;
            return true;
        }
    }
    m_registered[type] = ok;
    return ok;
}

void CShortcutManager::SetAnnotationReceiver(QObject* receiver)
{
    m_annotationReceiver = receiver;
}

void CShortcutManager::ClearAnnotationReceiver(QObject* receiver)
{
    if (m_annotationReceiver.data() == receiver)
        m_annotationReceiver = nullptr;
}

void CShortcutManager::OnActivated(int type)
{
    QObject* receiver = nullptr;
    if (type <= kLastMainWindowType) {
        if (PXApplication::s_instance)
            receiver = PXApplication::s_instance->m_pMainWindow.data();
    } else {
        receiver = m_annotationReceiver.data();
    }
    // A press with nobody to answer it is dropped.
    if (!receiver)
        return;
    PXEvent::Post(receiver, PXCommand::HotKeyBase + type);
}
