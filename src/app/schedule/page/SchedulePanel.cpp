#include "schedule/page/SchedulePanel.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include "CGaReportManager.h"
#include "PXMessageBox.h"
#include "schedule/CScheduleHandler.h"
#include "schedule/newtask/NewTask.h"
#include "schedule/page/ScheduleTableModel.h"
#include "schedule/page/ScheduleTableView.h"
#include "schedule/picker/SelectRectFrame.h"

namespace {
constexpr int kHomeFace = 0;
constexpr int kTableFace = 1;
}

SchedulePanel::SchedulePanel(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    InitConnect();
    UpdateData();
    // After the window it belongs to has been shown.
    QTimer::singleShot(0, this, &SchedulePanel::TellSetAsideFile);
}

void SchedulePanel::TellSetAsideFile()
{
    const QString kept = CScheduleHandler::getInstance()->TakeSetAsideFile();
    if (kept.isEmpty())
        return;
    PXMessageBox* box = NewSetAsideBox(window(), kept);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->ShowMask(window());
    box->setModal(true);
    box->show();
}

PXMessageBox* SchedulePanel::NewSetAsideBox(QWidget* parent, const QString& kept)
{
    auto* box = new PXMessageBox(parent,
                                 QObject::tr("The list of scheduled recordings could not be read completely. The "
                                             "tasks that could be read are shown; the file as it was is kept as %1.")
                                     .arg(kept),
                                 QString(), QObject::tr("OK"));
    box->setMinimumWidth(kMessageWidth);
    return box;
}

SchedulePanel::~SchedulePanel() = default;

NewTask* SchedulePanel::CurrentNewTask() const
{
    return m_pNewTask.data();
}

void SchedulePanel::InitConnect()
{
    connect(ui.button_tool, &QPushButton::clicked, this, &SchedulePanel::SlotClickedAdd);
    connect(ui.button_new, &QPushButton::clicked, this, &SchedulePanel::SlotClickedAdd);
    connect(ui.button_clear, &QPushButton::clicked, this, &SchedulePanel::SlotClickedClear);
    connect(ui.button_refresh, &QPushButton::clicked, this, &SchedulePanel::SignalRefreshSchedule);
    connect(ui.tableView, &ScheduleTableView::SignalEditSchedule, this, &SchedulePanel::SlotEditSchedule);
    connect(ui.tableView, &ScheduleTableView::SignalDuplicateSchedule, this, &SchedulePanel::SlotDuplicateSchedule);
    connect(ui.tableView, &ScheduleTableView::SignalActivateSchedule, this, &SchedulePanel::SlotActivateSchedule);
    connect(ui.tableView, &ScheduleTableView::SignalScheduleChanged, this, &SchedulePanel::SignalScheduleChanged);
}

bool SchedulePanel::IsSelectFrameOpen()
{
    return SelectRectFrame::m_bOpen;
}

void SchedulePanel::UpdateData()
{
    ui.stackedWidget->setCurrentIndex(ui.tableView->Model()->rowCount() > 0 ? kTableFace : kHomeFace);
}

void SchedulePanel::SlotClickedAdd()
{
    ShowNewTask(ModeCreate, 0);
}

void SchedulePanel::SlotEditSchedule(int row)
{
    ShowNewTask(ModeEdit, row);
}

void SchedulePanel::SlotDuplicateSchedule(int row)
{
    ShowNewTask(ModeDuplicate, row);
}

void SchedulePanel::ShowNewTask(int mode, int row)
{
    QWidget* top = window();
    auto* task = new NewTask(top);
    m_pNewTask = task;
    connect(task, &NewTask::SignalClickedCreate, this, [this, task, mode, row] {
        CSchedule plan;
        task->GetScheduleData(plan);
        if (SaveSchedule(mode, row, plan))
            task->close();
    });
    connect(task, &NewTask::SignalScheduleSelectRect, this, &SchedulePanel::SignalScheduleSelectRect,
            Qt::QueuedConnection);
    ScheduleTableModel* model = ui.tableView->Model();
    if (mode == ModeEdit)
        task->EditSchedule(model->getSchedule(row));
    else if (mode == ModeDuplicate)
        task->DuplicateSchedule(model->getSchedule(row));
    else
        task->CreateSchedule(model->rowCount());
    task->ShowMask(top);
    task->raise();
    task->show();
    task->move((top->width() - task->width()) / 2, (top->height() - task->height()) / 2);
}

bool SchedulePanel::SaveSchedule(int mode, int row, const CSchedule& plan)
{
    ScheduleTableModel* model = ui.tableView->Model();
    const QStringList conflicts = model->GetConflictSchedule(plan, mode == ModeEdit ? row : -1);
    if (!conflicts.isEmpty()) {
        PXMessageBox::informationEx(window(), QString(),
                                    QObject::tr("Failed to create, the recording time of the task overlaps with")
                                        + QStringLiteral(" ") + conflicts.join(QStringLiteral(",")),
                                    QDialogButtonBox::Ok, kMessageWidth);
        return false;
    }
    if (mode == ModeEdit) {
        model->modifySchedule(row, plan);
    } else {
        PXBase::CGaReportManager::getInstance()->SendGaReport(QStringLiteral("Scheduled_Recording"), QString());
        model->appendSchedule(plan);
        if (ui.stackedWidget->currentIndex() == kHomeFace)
            ui.stackedWidget->setCurrentIndex(kTableFace);
    }
    emit SignalScheduleChanged();
    return true;
}

void SchedulePanel::SlotClickedClear()
{
    const int answer = PXMessageBox::informationEx(
        window(), QString(),
        QObject::tr("Are you sure to clear all the scheduled recordings? Any unstarted recordings will be "
                    "cancelled and removed if you click Yes."),
        QDialogButtonBox::Yes | QDialogButtonBox::Cancel, kMessageWidth);
    if (answer != PXMessageBox::ResultThird)
        return;
    ui.tableView->Model()->ClearAllSchedule();
    UpdateData();
    emit SignalScheduleChanged();
}

void SchedulePanel::SlotActivateSchedule(QModelIndex index)
{
    ui.tableView->Model()->SetScheduleState(index, EN_STATE_ACTIVE);
    emit SignalScheduleChanged();
}

void SchedulePanel::UpdateText()
{
    ui.retranslateUi();
}

void SchedulePanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QWidget::changeEvent(event);
}
