#pragma once

#include <QMap>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include "TransparentWidget.h"

class CCanvasWorkPlace;
class CPointerCatcher;
class CErrorWidget;
class CPaletteWidget;
class PopupWidget;
class RecordToolbar;

// The click-through window over the recorded screen while a recording
// runs: the dashed line around the region, the recording toolbar placed
// beside it, and the drawing canvas with its palette over the region. The
// toolbar's requests come out as the frame's signals for the recording
// panel; exit and re-record are confirmed first. GUI thread only.
class RecordScreenWidget : public TransparentWidget
{
    Q_OBJECT

public:
    explicit RecordScreenWidget(bool onTop, QWidget* parent = nullptr);
    ~RecordScreenWidget() override;

    // For a frame built ahead of its recording: styles the frame and the
    // toolbar and makes their native windows, so that showing them later
    // only places and maps them; its icons and its picture's memory are
    // made ready too. A piece a call, each short enough for one
    // turn of the event loop on a busy machine (all in one took 20 ms on a
    // quiet one); true while pieces remain.
    bool PrepareNextWindowPiece();

    // After its recording stopped: the frame, its toolbar and what they
    // showed are hidden and the drawing cleared, ready to cover the next
    // recording as a frame built ahead does (its windows, styles, icons and
    // picture's memory kept: building them again held the GUI thread for
    // tens of milliseconds a piece on a busy machine, and freeing them at
    // the stop as long). False, changing nothing, for a frame that must go
    // instead: a screenshot or a question still open, or a window or
    // webcam-only recording's toolbar.
    bool Recycle();

    // region in the covered screen's coordinates; a negative screen covers
    // the whole desktop.
    void SetRECRegion(const QRect& region, bool full, int screen);
    // A window recording: the desktop is covered and the window framed as
    // it lies now; a window that moves later is not followed.
    void StartCapWindow(WId window);
    void AdjustWebcamToolBar(const QRect& webcam);
    QRect GetRECRegion() const { return m_rectRegion; }
    // What the engine records of it: the frame's line runs one pixel
    // outside a region (or window), a whole screen has none.
    QRect GetRecordedRegion() const;
    // The region in global (desktop) coordinates, as other windows of ours
    // are placed.
    QRect GetGlobalRECRegion() const;
    void StopRecord();
    void PauseOrResumeRecord();
    void CloseRecord();
    void SetRecordDuration(int seconds);
    int GetRecordDuration() const;
    void InterruptRecord(bool interrupt);
    void ResumeInterrupt(bool silent);
    void SetToolBarVisible(bool visible);
    void ActivateToolbar();
    void SetRecognize(int code);
    void SetNoteCanvasVisible(bool visible);
    // Writes the framed pixels to path 100 ms later and then emits
    // SignalScreenShotFinished(path); nothing is emitted when the grab or
    // the save fails, or when there is no region.
    void TakeScreenShot(const QString& path);
    // A toast over the anchor (global coordinates); texts within its five
    // seconds pile up as lines.
    void PopupError(const QRect& anchor, const QString& text);
    void InitWebcamSetting(const QMap<QString, QVariant>& settings);
    void InitSelectBox(const QString& background);
    void PopupSelectBox();
    void ClearData();
    void refreshPalette(const QPoint& pos);

    RecordToolbar* Toolbar() const { return m_pToolbar; }
    CCanvasWorkPlace* Canvas() const { return m_pCanvas; }
    CPaletteWidget* Palette() const;
    CErrorWidget* ErrorToast() const { return m_pErrorWidget; }
    PopupWidget* Popup() const { return m_pPopup; }
    WId CapturedWindow() const { return m_capturedWindow; }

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void SlotRecordStart(bool pause);
    void SlotRecordStop();
    void SlotRecordReRecord();
    void SlotRecordClose();
    void SlotRecordClear();
    void SlotRecordUndo();
    void SlotShowNoteCanvas(bool show);
    void SlotIgnoresMouseEvents(bool ignore);
    void SlotShowPalette(int tool, const QPoint& pos);
    void SlotCapWindowTimeOut();
    void SlotShortcutUndo();
    void SlotShortcutClear();

private:
    void PlaceToolbar();
    // One band of the picture's memory; true while bands remain.
    bool PrepareBackingStore(int band);
    void ApplyMask();
    void InitNoteCanvas();
    void UpdateCanvasMask();
    void ApplyCanvasInput();
    void PlacePalette(int tool, const QPoint& pos);
    QRect CanvasGeometry() const;
    bool HasFrame() const;
    void FinishScreenShot(const QString& path);
    QPixmap GrabRegion() const;
    void Confirm(const QString& text, void (RecordScreenWidget::*accepted)());

    RecordToolbar* m_pToolbar = nullptr;
    CCanvasWorkPlace* m_pCanvas = nullptr;
    mutable CPaletteWidget* m_pPalette = nullptr;
    CPointerCatcher* m_pCatcher = nullptr;
    QTimer m_maskTimer;
    // A drawing tool is chosen: the canvas takes the pointer.
    bool m_bCanvasTakesPointer = false;
    PopupWidget* m_pPopup = nullptr;
    CErrorWidget* m_pErrorWidget = nullptr;
    QTimer m_windowTimer;
    WId m_capturedWindow = 0;
    QRect m_rectRegion;
    int m_nScreen = -1;
    bool m_bFull = false;
    // Screenshots waiting for their grab; the frame is not painted meanwhile.
    int m_nShooting = 0;
    bool m_bToolbarWasShown = false;
    bool m_bPaletteWasShown = false;
    int m_nPreparedPieces = 0;
};
