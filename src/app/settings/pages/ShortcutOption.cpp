/*
 * Lays out the hot-key rows in a grid and keeps texts, registration and warning marks in step. The
 * row number is the CShortcutManager::ShortcutType value and indexes m_edits and m_tips alike.
 * SetOption only fills the edits, so SetRegisterHwnd comes after it to register what they then
 * show; later a finished edit reaches RegisterRow through SlotEditFinished. A change of text also
 * runs FitEdits, which sets one width for the whole column.
 */
#include "settings/pages/ShortcutOption.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>

#include "CPublicFunction.h"
#include "settings/CSettingManager.h"
#include "settings/pages/ShortcutLineEdit.h"

namespace {

// The edits are this wide unless a text needs more; then all of them grow
// alike, so the column stays straight and no combination is cut.
constexpr int kEditWidth = 160;
constexpr int kEditHeight = 28;
// Beside its text an edit keeps the style's left padding, its border and
// inner margins, and at the right the conflict mark's room.
constexpr int kEditTextRoom = 8 + 2 + 4 + 24 + 4;

} // namespace

ShortcutOption::ShortcutOption(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(8);
    grid->setContentsMargins(16, 0, 16, 0);
    for (int type = 0; type < kRowCount; ++type) {
        auto* label = new QLabel(CShortcutManager::ShortcutLabel(static_cast<CShortcutManager::ShortcutType>(type)), this);
        grid->addWidget(label, type, 0);

        auto* edit = new ShortcutLineEdit(this);
        edit->setObjectName(QStringLiteral("line_edit"));
        edit->setFixedSize(kEditWidth, kEditHeight);
        edit->setReadOnly(true);
        connect(edit, SIGNAL(editingFinished()), this, SLOT(SlotEditFinished()));
        connect(edit, &QLineEdit::textChanged, this, &ShortcutOption::FitEdits);
        grid->addWidget(edit, type, 1);

        // The edit hosts this layout itself; the stretch pushes the mark to the right end, over
        // the room kEditTextRoom keeps free of text.
        auto* inner = new QHBoxLayout(edit);
        inner->setContentsMargins(0, 0, 6, 0);
        inner->addStretch();
        auto* tip = new QLabel(edit);
        tip->setObjectName(QStringLiteral("icon_tip"));
        tip->setFixedSize(20, 20);
        tip->setToolTip(QObject::tr("Shortcuts conflict"));
        tip->hide();
        inner->addWidget(tip);

        m_edits[type] = edit;
        m_tips[type] = tip;
    }
}

void ShortcutOption::SetOption(const QMap<QString, QVariant>& shortcuts)
{
    for (int type = 0; type < kRowCount; ++type) {
        const QString key = CShortcutManager::ShortcutKey(static_cast<CShortcutManager::ShortcutType>(type));
        m_edits[type]->SetKeySequence(QKeySequence(shortcuts.value(key).toString(), QKeySequence::NativeText));
    }
}

QMap<QString, QVariant> ShortcutOption::GetOption() const
{
    QMap<QString, QVariant> shortcuts;
    for (int type = 0; type < kRowCount; ++type)
        shortcuts.insert(CShortcutManager::ShortcutKey(static_cast<CShortcutManager::ShortcutType>(type)),
            m_edits[type]->portableText());
    return shortcuts;
}

void ShortcutOption::SetRegisterHwnd(unsigned long long handle)
{
    m_hwnd = handle;
    for (int type = 0; type < kRowCount; ++type)
        RegisterRow(type);
}

ShortcutLineEdit* ShortcutOption::Edit(int type) const
{
    return type >= 0 && type < kRowCount ? m_edits[type] : nullptr;
}

bool ShortcutOption::IsMarked(int type) const
{
    // An unset property reads as false, so a row not yet registered counts as unmarked.
    return type >= 0 && type < kRowCount && m_edits[type]->property("error").toBool();
}

void ShortcutOption::SlotEditFinished()
{
    // sender() is set only in a slot run by a signal; a direct call gets null, matches no row and
    // registers nothing.
    QObject* source = sender();
    for (int type = 0; type < kRowCount; ++type) {
        if (m_edits[type] == source) {
            RegisterRow(type);
            return;
        }
    }
}

void ShortcutOption::FitEdits()
{
    // Starting from the minimum each time lets the column shrink again once a long text is gone. A
    // text of 150 px needs 150 + 42 = 192; one of 100 px needs 142, so 160 stays.
    int width = kEditWidth;
    for (ShortcutLineEdit* edit : m_edits) {
        // A text change while the constructor still runs would meet rows not made yet, whose
        // entries are null.
        if (edit)
            width = qMax(width, edit->fontMetrics().horizontalAdvance(edit->text()) + kEditTextRoom);
    }
    for (ShortcutLineEdit* edit : m_edits) {
        if (edit && edit->width() != width)
            edit->setFixedWidth(width);
    }
}

void ShortcutOption::RegisterRow(int type)
{
    const bool ok = CSettingManager::getInstance()->RegisterOneShortcuts(
        static_cast<CShortcutManager::ShortcutType>(type), m_edits[type]->portableText());
    // Border state and icon follow the latest answer together, so a later success takes the mark
    // away again.
    PXBase::CPublicFunction::RefreshStyle(m_edits[type], "error", !ok);
    m_tips[type]->setVisible(!ok);
}
