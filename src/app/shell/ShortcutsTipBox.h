#pragma once

#include "PXDialog.h"

class CDialogTitleBar;
class QPlainTextEdit;

// Tells the user which global hot keys could not be registered (another
// program holds them) and offers to change them. Run with exec(): Accepted
// ("Yes") means the user wants to change them now.
class ShortcutsTipBox : public PXDialog
{
    Q_OBJECT

public:
    explicit ShortcutsTipBox(QWidget* parent = nullptr);
    ~ShortcutsTipBox() override;

    // One hot key's display name per line.
    void SetShortcuts(const QStringList& shortcuts);

private:
    void InitView();

    CDialogTitleBar* m_pTitleBar = nullptr;
    QPlainTextEdit* m_pTextEdit = nullptr;
};
