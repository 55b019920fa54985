#pragma once

#include "BubbleWidget.h"

class QLabel;
class QPushButton;

// The speech bubble of the first-run guide: the step's explanation, "Skip"
// (steps 1 and 2) and the button to the next step, "Got It!" on the last.
class BubbleGuidWidget : public BubbleWidget
{
    Q_OBJECT

public:
    explicit BubbleGuidWidget(QWidget* parent = nullptr);

    // Texts of step 1, 2 or 3; any other step changes nothing.
    void UpdateStepContent(int step);
    void UpdateText();
    // The constructor's connections once more; nothing needs it.
    void InitConnect();

    int Step() const { return m_nStep; }

    static constexpr int kSteps = 3;
    // The guide moves the highlight once the bubble shows its new texts.
    static constexpr int kNextDelayMs = 10;

signals:
    void SignalSkipGuid();
    void SignalClickNext();

public slots:
    void SlotClickNext();

protected:
    void changeEvent(QEvent* event) override;

private:
    void InitView();

    QLabel* m_pLabelText = nullptr;
    QLabel* m_pLabelSkip = nullptr;
    QPushButton* m_pButtonNext = nullptr;
    int m_nStep = 1;
};
