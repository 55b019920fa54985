#pragma once

#include <QPixmap>
#include <QWidget>

class QTimer;

// The toast that confirms a full-screen screenshot in the corner of the
// primary screen: it fades in, stays 3.5 s (or while the pointer is over
// it, and 2 s after the pointer leaves), then slides out to the right and
// deletes itself; a click slides it out at once. The owner sets its
// geometry and shows it before StartShowAnimation.
class ImageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageWidget(QWidget* parent = nullptr);

    void setImage(const QPixmap& pixmap);
    void StartShowAnimation();
    void StartMoveAnimation();
    // Starts the countdown to the slide-out unless it runs already.
    void StartTimer(int msec);
    void StopTimer();

    static constexpr int kFadeInMs = 500;
    static constexpr int kShowMs = 3500;
    static constexpr int kAfterLeaveMs = 2000;
    static constexpr int kSlideMs = 500;

signals:
    void SignalMouseClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    QTimer* m_pTimer = nullptr;
};
