#pragma once

#include <QModelIndex>
#include <QPointer>
#include <QWidget>

#include "schedule/CSchedule.h"
#include "schedule/page/SchedulePanelForm.h"

class NewTask;
class PXMessageBox;

// The main view's page of recording plans: a home face inviting the first
// plan, and a table face with New Task, Clear All and Refresh over the
// plan table. It opens the new-task window to create, edit or duplicate a
// plan, refuses a plan that overlaps stored ones, stores the others, and
// tells the main view of every change. GUI thread only.
class SchedulePanel : public QWidget
{
    Q_OBJECT

public:
    enum Mode { ModeCreate = 0, ModeEdit = 1, ModeDuplicate = 2 };
    static constexpr int kMessageWidth = 380;

    explicit SchedulePanel(QWidget* parent = nullptr);
    ~SchedulePanel() override;

    // A region picker of a new-task window is open.
    static bool IsSelectFrameOpen();

    void ShowNewTask(int mode, int row);
    // Stores the plan unless it overlaps stored ones (then the user is told
    // which); true when stored.
    bool SaveSchedule(int mode, int row, const CSchedule& plan);
    // The table face when there are plans, the home face otherwise.
    void UpdateData();
    void UpdateText();
    void InitView() {}
    void InitConnect();

    // Tells the user, once a process, that the plan file was unreadable and
    // where it was kept.
    void TellSetAsideFile();
    // The box that tells it, not yet shown.
    static PXMessageBox* NewSetAsideBox(QWidget* parent, const QString& kept);

    Ui_SchedulePanel& Form() { return ui; }
    // The window the last ShowNewTask opened, while it is open.
    NewTask* CurrentNewTask() const;

signals:
    void SignalScheduleChanged();
    void SignalScheduleSelectRect(bool bStart);
    void SignalRefreshSchedule();

public slots:
    void SlotClickedAdd();
    void SlotClickedClear();
    void SlotEditSchedule(int row);
    void SlotDuplicateSchedule(int row);
    void SlotActivateSchedule(QModelIndex index);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui_SchedulePanel ui;
    QPointer<NewTask> m_pNewTask;
};
