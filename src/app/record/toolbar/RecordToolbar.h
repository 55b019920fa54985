#pragma once

#include <QMap>
#include <QPoint>
#include <QString>
#include <QVariant>

#include "record/toolbar/UIRecordToolbar.h"
#include "record/toolbar/WebcamToolButtons.h"
#include "widgets/MoveableWidget.h"

class QAbstractButton;
class QButtonGroup;

// The floating bar of a running recording: elapsed time, screenshot,
// pause, re-record, stop, minimise and exit, and behind the fold button
// either the drawing tools or the webcam tools. It never talks to the
// engine: clicks and hot keys become signals, and the owner feeds the time
// back. The toolbar built last receives the annotation hot keys.
// GUI thread only.
class RecordToolbar : public MoveableWidget
{
    Q_OBJECT

public:
    // What the fold button opens.
    enum NoteState { NoteAnnotation = 0, NoteWebcam = 1, NoteOff = 2 };

    // Bar widths: folded, unfolded with the drawing tools, with the webcam tools.
    static constexpr int kFoldedWidth = 348;
    static constexpr int kPaintWidth = 665;
    static constexpr int kWebcamWidth = 530;
    static constexpr int kHeight = 40;
    // Hot-key commands of the annotation bar and its tools.
    static constexpr int kCommandAnnotationBar = 70006;
    static constexpr int kCommandLastTool = 70012;

    explicit RecordToolbar(bool onTop, QWidget* parent = nullptr);
    ~RecordToolbar() override;

    void StopRecord();
    void CloseRecord();
    void PauseOrResumeRecord();
    void ResetToolbar();
    void SetDuration(int seconds);
    int GetDuration() const;
    void SetNoteState(int state);
    int NoteStateValue() const { return m_nNoteState; }
    bool IsToolbarExpand() const;
    void InitWebcamSetting(const QMap<QString, QVariant>& map);
    void SetRecognize(int code);
    void GetSelectedButton(int& id, QPoint& pos) const;
    void UndoAnnotation();
    void ClearAnnotation();
    void InterruptRecord(bool interrupt);
    void ResumeInterrupt(bool silent);
    void UpdateText();
    void ToggleAnnotationBar();
    void SelectPaintTool(int id);
    void EnableIgnoresMouseEvents(bool ignore);
    QPoint PointOfBkButton() const;
    int RecCode() const { return m_webcam.RecCode(); }

    // "hh:mm:ss", hours unbounded.
    static QString DurationText(int seconds);

signals:
    void SignalScreenShot();
    void SignalRecordStart(bool bStart);
    void SignalRecordReRecord();
    void SignalRecordStop();
    void SignalRecordClose();
    void SignalRecordMin();
    void SignalShowNoteCanvas(bool bShow);
    void SignalRecordClear();
    void SignalRecordUndo();
    void SignalShowPalette(int nButtonID, const QPoint& pos);
    void SignalIgnoresMouseEvents(bool bFlag);
    void SignalShapeChanged(int nShape);
    void SignalFlipChanged(int nFlip);
    void SignalRecognizeChanged(int nCode);
    void SignalClickedBk();
    void SignalWindowStateChange(bool bIsMinimized);

protected:
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The annotation hot keys reach the toolbar on the screen: one built
    // ahead and still hidden must not take them.
    void showEvent(QShowEvent* event) override;

private slots:
    void SlotShowPaintTool(bool show);
    void SlotGroupButtonClicked(QAbstractButton* button);
    void SlotBkButtonClicked(QAbstractButton* button);
    void SlotClickedCursor();
    void SlotClickedMin();
    void SlotShapeChanged();
    void SlotFlipChanged();

private:
    void UpdateFoldTip();
    QString HotKeyTip(const QString& text, const QString& key) const;

    UIRecordToolbar ui;
    QButtonGroup* m_pPaintGroup = nullptr;
    WebcamToolButtons m_webcam;
    bool m_bInterrupted = false;
    int m_nNoteState = NoteAnnotation;
    // The tool the last tool click selected, -1 when it deselected.
    static int s_iLastId;
};
