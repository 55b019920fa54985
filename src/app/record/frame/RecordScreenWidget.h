#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "TransparentWidget.h"

class RecordToolbar;

// The click-through window over the recorded screen while a recording
// runs: the dashed line around the region and the recording toolbar placed
// beside it. The toolbar's requests come out as the frame's signals for
// the recording panel; exit and re-record are confirmed first.
// GUI thread only.
class RecordScreenWidget : public TransparentWidget
{
    Q_OBJECT

public:
    explicit RecordScreenWidget(bool onTop, QWidget* parent = nullptr);
    ~RecordScreenWidget() override;

    // region in the covered screen's coordinates; a negative screen covers
    // the whole desktop.
    void SetRECRegion(const QRect& region, bool full, int screen);
    QRect GetRECRegion() const { return m_rectRegion; }
    void StopRecord();
    void PauseOrResumeRecord();
    void CloseRecord();
    void SetRecordDuration(int seconds);
    int GetRecordDuration() const;
    void InterruptRecord(bool interrupt);
    void ResumeInterrupt(bool silent);
    void SetToolBarVisible(bool visible);
    void ActivateToolbar();
    RecordToolbar* Toolbar() const { return m_pToolbar; }

    // Where the toolbar of tbSize goes for a region of a frame of
    // frameSize (both in the covered screen's coordinates, before the
    // screen's origin is added).
    static QPoint ToolbarPosInRegion(const QRect& region, const QSize& tbSize, const QSize& frameSize);

signals:
    void SignalStopRecordScreen(bool bTip);
    void SignalPauseRecordScreen();
    void SignalResumeRecordScreen();
    void SignalQuitRecordScreen();
    void SignalReRecordScreen();
    void SignalScreenShot();
    void SignalScreenShotFinished(const QString& path);
    void SignalToolbarStateChange(bool bIsMinimized);
    void SignalAdjustWebcamToolBar();
    void SignalShapeChanged(int nShape);
    void SignalFlipChanged(int nFlip);
    void SignalRecognizeChanged(int nCode);
    void SignalSelectBk(const QString& path);
    void SignalClickedBk();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PlaceToolbar();
    void ApplyMask();
    void Confirm(const QString& text, void (RecordScreenWidget::*accepted)());

    RecordToolbar* m_pToolbar = nullptr;
    QRect m_rectRegion;
    int m_nScreen = -1;
    bool m_bFull = false;
};
