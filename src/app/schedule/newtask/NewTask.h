#pragma once

#include <QDateTime>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "schedule/CSchedule.h"
#include "schedule/newtask/UINewTask.h"

class QLabel;
class SelectRectFrame;

// The editor of one recording plan, a child of the main window laid over a
// mask: name, start, an end time or a duration, repeat, the area (a whole
// screen, a region drawn with the region picker or one of the last three
// regions) and what the computer does afterwards. Save checks the name and
// the times and signals the page, which reads the plan back, checks it
// against the stored ones and stores it. GUI thread only.
class NewTask : public QWidget
{
    Q_OBJECT

public:
    // Plans entered here last 5 s to 86399 s.
    static constexpr int kMinDurationSecs = 5;
    static constexpr int kMaxDurationSecs = 86399;
    static constexpr int kMaxRecentRegions = 3;

    explicit NewTask(QWidget* parent = nullptr);
    ~NewTask() override;

    // count: the plans the page already lists.
    void CreateSchedule(int count);
    void EditSchedule(const CSchedule& plan);
    void DuplicateSchedule(const CSchedule& plan);
    // The plan comes out active, with empty tips; its file is not touched.
    void GetScheduleData(CSchedule& plan);
    void ShowMask(QWidget* parent);
    void ShowErr(const QString& text);
    bool CheckTaskName();
    bool CheckDateTime();
    // Selects the whole screen (a null rect) or the region, adding a region
    // not yet listed at the front of the recent ones.
    void AddSelectRect(const QRect& rect, int screen);
    // The screen under the centre of the top-level window: 0 when none is
    // there, -1 when it is not in the application's list.
    int IndexOfScreen() const;

    UINewTask& Form() { return ui; }
    // The open region picker, if any.
    SelectRectFrame* Picker() const { return m_pPicker; }

    // Screen index and screen-local region, newest first; shared by every
    // window of the process, never stored.
    static QList<QPair<int, QRect>> s_listRect;

signals:
    void SignalClickedCreate();
    void SignalScheduleSelectRect(bool bStart);

public slots:
    void SlotClickedCreate();
    void SlotTimeToggled(bool on);
    void SlotSelectChanged(int index);
    void SlotStartDateTimeChanged(QDateTime start);
    void SlotEndDateTimeChanged(QDateTime end);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FillRegions();
    void ListRecentRegions();
    void FillFrom(const CSchedule& plan, const QDateTime& start);
    QString TaskName() const;
    int DurationSecs() const;
    int ScreenCount() const;
    void SetError(QWidget* edit, bool error);
    void ClosePicker();

    UINewTask ui;
    QPointer<QLabel> m_pMask;
    QPointer<SelectRectFrame> m_pPicker;
};
