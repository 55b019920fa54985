#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The note after a screenshot: where it went and a link to the folder. It
// fades in and removes itself a few seconds later unless the mouse rests on
// it; a click on the link removes it at once.
class CTipWidget : public QWidget
{
    Q_OBJECT

public:
    // How long a tip stays after it was shown, and after the mouse left it.
    static constexpr int kShowMs = 3500;
    static constexpr int kAfterLeaveMs = 2000;
    static constexpr int kFadeInMs = 500;

    explicit CTipWidget(QWidget* parent = nullptr);

    void SetText(const QString& text);
    void StartShowAnimation();
    void StartTimer(int ms);
    void StopTimer();
    bool IsTimerActive() const;

Q_SIGNALS:
    void SignalClickedLink();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QLabel* m_pText = nullptr;
    QLabel* m_pLink = nullptr;
    QTimer* m_pTimer = nullptr;
};
