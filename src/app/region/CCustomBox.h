#pragma once

#include <QLabel>
#include <QSize>

#include "PXDialog.h"

class CDialogTitleBar;
class QLineEdit;
class QPushButton;

// The small modal dialog behind the region menu's "Custom" entry: a width,
// a height and an aspect lock. The last confirmed size and lock are kept
// for the rest of the process and shown again at the next opening.
class CCustomBox : public PXDialog
{
    Q_OBJECT

public:
    explicit CCustomBox(QWidget* parent = nullptr);

    // Shows the remembered size, or `size` before anything was confirmed,
    // and the remembered lock.
    void SetCustomSize(const QSize& size);
    // The entered size, remembered with the lock; call it after accept().
    QSize GetCustomSize();

    // The largest side a field takes: larger than any screen or capture.
    static constexpr int kMaxSide = 16384;

    QLineEdit* WidthEdit() const { return m_pWidthEdit; }
    QLineEdit* HeightEdit() const { return m_pHeightEdit; }
    QPushButton* KeepButton() const { return m_pKeepButton; }
    QPushButton* OkButton() const { return m_pOkButton; }
    QPushButton* CancelButton() const { return m_pCancelButton; }

public Q_SLOTS:
    void SlotKeepClicked();
    void SlotScaleLineEdits(const QString& text);

private:
    void InitView();
    void InitConnect();
    void UpdateOkEnabled();
    static int FieldValue(const QLineEdit* edit);

    CDialogTitleBar* m_pTitleBar = nullptr;
    QLineEdit* m_pWidthEdit = nullptr;
    QLineEdit* m_pHeightEdit = nullptr;
    QPushButton* m_pKeepButton = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    double m_dRatio = 0.0;
};
