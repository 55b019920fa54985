#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>

class QMovie;
class QTimer;

// A busy indicator over a page: a spinner in a small box with the page
// dimmed around it. It stops by itself after three minutes at the latest,
// so a file that never arrives cannot leave the page dimmed. The owner
// shows the box, calls StartLoad, then AdjustParentSize, and later StopLoad
// and hides it.
class LoadBox : public QWidget
{
    Q_OBJECT

public:
    explicit LoadBox(QWidget* parent = nullptr);
    ~LoadBox() override;

    // The mask is made on the first call as a child of maskParent,
    // "label_mask_ex" (bottom corners rounded) or "label_mask_no", and kept
    // with that name. A running time-out is not restarted.
    void StartLoad(QWidget* maskParent, bool roundedBottom);
    void StopLoad();
    // Centres the box in its parent and spreads the mask over the mask's
    // parent, while both are shown.
    void AdjustParentSize();

    QLabel* Mask() const { return m_pMask; }
    QMovie* Movie() const { return m_pMovie; }
    QTimer* TimeOut() const { return m_pTimer; }

    static constexpr int kTimeOutMs = 180000;
    static const char* const kMoviePath;

private:
    void InitView();
    void SlotTimeOut();

    QLabel* m_pLabelLoading = nullptr;
    QMovie* m_pMovie = nullptr;
    // Guarded: the dimmed page may go first and take its mask with it.
    QPointer<QLabel> m_pMask;
    QTimer* m_pTimer = nullptr;
};
