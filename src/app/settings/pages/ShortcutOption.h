#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "settings/CShortcutManager.h"

class QGridLayout;
class QLabel;
class ShortcutLineEdit;

// The "Shortcuts" page: one row per hot-key type with its label, a
// capturing edit and a warning mark inside the edit. A row is registered
// with the system through the settings store as soon as its editing
// finishes, and marked when the system refuses the combination (another
// program, or another hot key of this one, holds it). Storing the texts is
// the dialog's business (GetOption on Apply).
class ShortcutOption : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRowCount = CShortcutManager::kShortcutCount;

    explicit ShortcutOption(QWidget* parent = nullptr);

    // Shows the texts of the "ShortcutsMac" group; registers nothing.
    void SetOption(const QMap<QString, QVariant>& shortcuts);
    // All thirteen keys, each the row's portable text.
    QMap<QString, QVariant> GetOption() const;
    // Registers and marks every row.
    void SetRegisterHwnd(unsigned long long handle);

    ShortcutLineEdit* Edit(int type) const;
    bool IsMarked(int type) const;

    // The page asks for the room of its labels on one line beside its
    // longest combination, and makes do with less.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void SlotEditFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void RegisterRow(int type);
    // Widens the edits to the longest text shown, within the page: where
    // the labels and the edits do not fit side by side, the labels wrap.
    void FitEdits();
    struct RowWidths
    {
        int label;
        int edit;
    };
    // The widest label on one line and the edit the longest combination
    // needs.
    RowWidths NaturalWidths() const;
    // A row's margins and the spacing between its label and its edit.
    int RowFrame() const;

    QGridLayout* m_pGrid = nullptr;
    bool m_bFitting = false;
    QLabel* m_labels[kRowCount] = {};
    ShortcutLineEdit* m_edits[kRowCount] = {};
    QLabel* m_tips[kRowCount] = {};
    // Kept for the platforms whose hot keys belong to a window; X grabs
    // belong to the display.
    unsigned long long m_hwnd = 0;
};
