#pragma once

#include <QLabel>
#include <QList>
#include <QString>
#include <QVariantMap>

#include "PXDialog.h"
#include "services/review/UIReviewWidget.h"

class CReviewHandler;
class QAbstractButton;
class QButtonGroup;

// The rating prompt: one to five stars, reasons to tick, a comment, and
// "Not Interested". It always ends rejected: when the rating request ends,
// or a second after "Not Interested" with nothing chosen. GUI thread only.
class ReviewWidget : public PXDialog
{
    Q_OBJECT

public:
    enum ChoiceBit { StarChosen = 1, ReasonTicked = 2, CommentWritten = 4 };

    explicit ReviewWidget(QWidget* parent);
    ~ReviewWidget() override;

    void SetDeviceTypeString(const QString& device);
    void SetUser(const QString& user);
    void LoadReviewData();
    void InitConnect();
    void InitHandler() {}
    void ClearReviewData();
    void UpdateReviewText(int starId);
    void UpdateSubmitState();
    void SubmitReviewContent();

    int ChoiceState() const { return m_nState; }
    const UIReviewWidget& Form() const { return ui; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void SlotReviewButtonClicked(QAbstractButton* button);
    void SlotItemButtonClicked(QAbstractButton* button);
    void SlotEditTextChanged();
    void SlotClickSubmit();
    void SlotClickLink();

private:
    void SetBit(int bit, bool on);

    UIReviewWidget ui;
    QButtonGroup* m_pStarGroup = nullptr;
    QButtonGroup* m_pItemGroup = nullptr;
    QList<QVariantMap> m_listRates;
    QList<QVariantMap> m_listItems;
    int m_nState = 0;
    CReviewHandler* m_pHandler = nullptr;
};
