#include "settings/pages/ShortcutOption.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStyle>

#include "CPublicFunction.h"
#include "settings/CSettingManager.h"
#include "settings/pages/ShortcutLineEdit.h"

namespace {

// The edits are this wide unless a text needs more; then all of them grow
// alike, so the column stays straight and no combination is cut.
constexpr int kEditWidth = 160;
constexpr int kEditHeight = 28;
// Beside its text an edit keeps its borders, the style's left padding, the
// right padding a marked edit gives the conflict mark, Qt's text margins
// and a pixel either side.
constexpr int kEditTextRoom = 2 + 8 + 24 + 4 + 2;
// A label given up for a long combination keeps this much: two lines of a
// long label's words.
constexpr int kMinLabelWidth = 140;

} // namespace

ShortcutOption::ShortcutOption(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    m_pGrid = grid;
    grid->setSpacing(8);
    grid->setContentsMargins(16, 0, 16, 0);
    for (int type = 0; type < kRowCount; ++type) {
        auto* label = new QLabel(CShortcutManager::ShortcutLabel(static_cast<CShortcutManager::ShortcutType>(type)), this);
        grid->addWidget(label, type, 0);
        m_labels[type] = label;

        auto* edit = new ShortcutLineEdit(this);
        edit->setObjectName(QStringLiteral("line_edit"));
        edit->setFixedSize(kEditWidth, kEditHeight);
        edit->setReadOnly(true);
        connect(edit, SIGNAL(editingFinished()), this, SLOT(SlotEditFinished()));
        connect(edit, &QLineEdit::textChanged, this, &ShortcutOption::FitEdits);
        grid->addWidget(edit, type, 1);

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
    return type >= 0 && type < kRowCount && m_edits[type]->property("error").toBool();
}

void ShortcutOption::SlotEditFinished()
{
    QObject* source = sender();
    for (int type = 0; type < kRowCount; ++type) {
        if (m_edits[type] == source) {
            RegisterRow(type);
            return;
        }
    }
}

void ShortcutOption::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitEdits();
}

ShortcutOption::RowWidths ShortcutOption::NaturalWidths() const
{
    int labelWidth = 0;
    int editWidth = kEditWidth;
    for (int type = 0; type < kRowCount; ++type) {
        if (!m_edits[type] || m_edits[type]->isHidden())
            continue;
        // On one line, as the label measures its text (not as wrapped now).
        const QLabel* label = m_labels[type];
        const QMargins m = label->contentsMargins();
        labelWidth = qMax(labelWidth, label->fontMetrics().size(0, label->text()).width() + m.left() + m.right()
                                          + 2 * label->margin());
        editWidth = qMax(editWidth, m_edits[type]->fontMetrics().horizontalAdvance(m_edits[type]->text()) + kEditTextRoom);
    }
    return {labelWidth, editWidth};
}

int ShortcutOption::RowFrame() const
{
    const QMargins margins = m_pGrid->contentsMargins();
    return margins.left() + margins.right() + m_pGrid->horizontalSpacing();
}

QSize ShortcutOption::sizeHint() const
{
    // Labels on one line and every combination whole, whatever room the
    // page was last given: a hint that followed the wrapping would have the
    // dialog, which takes its pages' hints, and the page chase each other.
    // The settings dialog scrolls its pages: its bar takes a strip of the
    // width asked for.
    const RowWidths natural = NaturalWidths();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QSize(RowFrame() + natural.label + natural.edit + bar, m_pGrid->sizeHint().height());
}

QSize ShortcutOption::minimumSizeHint() const
{
    return QSize(RowFrame() + kMinLabelWidth + kEditWidth, m_pGrid->minimumSize().height());
}

void ShortcutOption::FitEdits()
{
    // Fitting resizes the rows, which may lay the page out again at once.
    if (m_bFitting)
        return;
    const QScopedValueRollback<bool> fitting(m_bFitting, true);
    const RowWidths natural = NaturalWidths();
    int labelWidth = natural.label;
    int editWidth = natural.edit;
    // What a row has between the page's margins; nothing is known of it
    // before the page is laid out.
    const int room = width() - RowFrame();
    const bool crowded = testAttribute(Qt::WA_Resized) && labelWidth + editWidth > room;
    if (crowded) {
        // The combination as far as the labels can give way, the labels
        // wrapping; beyond that the edit shows its start and says the rest
        // in its tool tip.
        editWidth = qMax(kEditWidth, qMin(editWidth, room - kMinLabelWidth));
        labelWidth = qMax(0, room - editWidth);
    }
    for (int type = 0; type < kRowCount; ++type) {
        QLabel* label = m_labels[type];
        ShortcutLineEdit* edit = m_edits[type];
        if (!label || !edit)
            continue;
        label->setWordWrap(crowded);
        if (crowded) {
            label->setFixedWidth(labelWidth);
        } else {
            label->setMinimumWidth(0);
            label->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        if (edit->width() != editWidth)
            edit->setFixedWidth(editWidth);
        const bool cut = edit->fontMetrics().horizontalAdvance(edit->text()) + kEditTextRoom > editWidth;
        edit->setToolTip(cut ? edit->text() : QString());
        if (cut)
            edit->setCursorPosition(0);
    }
    updateGeometry();
}

void ShortcutOption::RegisterRow(int type)
{
    const bool ok = CSettingManager::getInstance()->RegisterOneShortcuts(
        static_cast<CShortcutManager::ShortcutType>(type), m_edits[type]->portableText());
    PXBase::CPublicFunction::RefreshStyle(m_edits[type], "error", !ok);
    m_tips[type]->setVisible(!ok);
}
