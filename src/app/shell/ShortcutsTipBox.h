#pragma once

#include "PXDialog.h"

class CDialogTitleBar;
class QLabel;
class QPlainTextEdit;

// Tells the user which global hot keys could not be registered (another
// program holds them, or their stored combination cannot be read) and
// offers to change them. Run with exec(): Accepted ("Yes") means the user
// wants to change them now.
class ShortcutsTipBox : public PXDialog
{
    Q_OBJECT

public:
    explicit ShortcutsTipBox(QWidget* parent = nullptr);
    ~ShortcutsTipBox() override;

    // One hot key's display name per line: those another program may hold,
    // then those whose combination could not be read (UnreadableRow).
    void SetShortcuts(const QStringList& shortcuts, const QStringList& unreadable = QStringList());
    // The line of a hot key whose stored combination could not be read.
    static QString UnreadableRow(const QString& label);

private:
    void InitView();

    CDialogTitleBar* m_pTitleBar = nullptr;
    QLabel* m_pHeading = nullptr;
    QPlainTextEdit* m_pTextEdit = nullptr;
};
