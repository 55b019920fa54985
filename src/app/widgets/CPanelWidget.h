#pragma once

#include <QWidget>

// A styled panel that tells when the pointer enters and leaves it (the
// device rows of the recording pages light up under the pointer).
class CPanelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CPanelWidget(QWidget* parent = nullptr);

signals:
    void SignalEnterEvent();
    void SignalLeaveEvent();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
