#pragma once

#include <QLabel>   // PXDialog.h needs it whole for its inline Mask()
#include <QString>

#include "PXDialog.h"

class CClearEdit;
class CDialogTitleBar;
class QKeyEvent;
class QLabel;
class QPushButton;

// The box in which the user renames a recording: only the base name is
// edited, folder and extension stay. It checks the name and renames the
// file itself, staying open with a tip until that succeeds or the user
// cancels. Run with exec(); after Accepted, NewPath() is the file's new
// path, or empty when the name was left as it was. GUI thread.
class CRenameBox : public PXDialog
{
    Q_OBJECT

public:
    explicit CRenameBox(QWidget* parent = nullptr);

    void SetNewName(const QString& path);
    QString NewPath() const { return m_strNewPath; }
    QString Tip() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private Q_SLOTS:
    void SlotClickedOK();

private:
    void InitView();
    void InitConnect();

    QString m_strOldPath;
    QString m_strNewPath;
    CDialogTitleBar* m_pTitleBar = nullptr;
    CClearEdit* m_pEdit = nullptr;
    QLabel* m_pTip = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
