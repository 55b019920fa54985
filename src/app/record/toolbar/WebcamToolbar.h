#pragma once

#include <QMap>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "record/toolbar/UIWebcamToolbar.h"
#include "record/toolbar/WebcamToolButtons.h"

class QAbstractButton;
class QTimer;

// The tool window under the webcam preview: flip, background recognition
// and background picture, without opening the webcam settings. It hides
// itself a moment after the pointer has left it (and the preview, which
// drives the same timer). GUI thread only.
class WebcamToolbar : public QWidget
{
    Q_OBJECT

public:
    // How long the bar lingers once the pointer has left it.
    static constexpr int kHideDelayMs = 200;

    explicit WebcamToolbar(QWidget* parent = nullptr);

    void InitSetting(const QMap<QString, QVariant>& map);
    void SetRecognize(int code);
    // Starts the hide countdown unless one runs or auto-hiding is off.
    void StartTimer(int ms);
    void StopTimer();
    void UpdateText();
    int GetShapeCode() const;
    int GetRecCode() const;
    QPoint PointOfBkButton() const;
    void InitToolBar();

    // Off while the preview's background picker is open.
    bool m_bAutoHide = true;

signals:
    void SignalClickedClose();
    void SignalShapeChanged(int nShape);
    void SignalFlipChanged(int nFlip);
    void SignalRecognizeChanged(int nCode);
    void SignalClickedBk();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void SlotShapeChanged();
    void SlotFlipChanged();
    void SlotBkButtonClicked(QAbstractButton* button);

private:
    UIWebcamToolbar ui;
    WebcamToolButtons m_webcam;
    QTimer* m_pHideTimer = nullptr;
};
