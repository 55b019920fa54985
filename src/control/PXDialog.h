#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>

// The base of every dialog: at each show it takes the program's dialog look
// (its title, where it has one, in a transparent title strip on a dark
// background, window buttons), and it can dim another widget, usually the window it opens
// over, with a mask while it is open.
class PXDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PXDialog(QWidget* parent = nullptr);
    ~PXDialog() override;

    // The native look without a show.
    void InitUI();
    // Lays the mask ("label_mask_no") over the widget, at its size of the
    // moment. Ignored while a mask is shown, and for a null widget.
    void ShowMask(QWidget* widget);
    QLabel* Mask() const { return m_pMask; }
    // The close window button; a value given before the first show is
    // applied when the dialog gets its look.
    void setCloseBtnEnabled(bool enabled);

    // The dialog's background behind its title strip, about rgb(30, 30, 30).
    static const QColor BackgroundColor;

public Q_SLOTS:
    void SlotHideMask();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Guarded: the masked widget may go first and take the mask with it.
    QPointer<QLabel> m_pMask;
    int m_nCloseBtnEnabled = -1;   // -1: never set
};
