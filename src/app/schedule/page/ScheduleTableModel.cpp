/*
 * Answers Qt's model calls straight from the CScheduleHandler singleton, so each row check and
 * each read sees the store as it is at that moment. Reading takes a copy of the plan and picks a
 * string or icon by column and role. Adding and removing bracket the store call with Qt's begin
 * and end notices, while a state change emits dataChanged afterwards. modifySchedule and
 * SetScheduleTips emit nothing, so a caller that needs a repaint must ask for it.
 */
#include "schedule/page/ScheduleTableModel.h"

#include "ConfigManager.h"
#include "schedule/CScheduleHandler.h"

const char* const ScheduleTableModel::s_StateIcon[3] = {"icon_activated.svg", "icon_inactive.svg",
                                                        "icon_expired.svg"};

ScheduleTableModel::ScheduleTableModel(QObject* parent)
    : QAbstractTableModel(parent), m_pHandler(CScheduleHandler::getInstance())
{
}

QString ScheduleTableModel::IconPath(const QString& name)
{
    return ConfigManager::getInstance()->m_strSkinPath + QStringLiteral("/resoures/schedule/") + name;
}

QString ScheduleTableModel::StateIconName(int state)
{
    // The state becomes an array index, so a value such as -1 or 3 has to be replaced before the
    // lookup below.
    if (state < 0 || state > 2)
        state = EN_STATE_INACTIVE;
    return QLatin1String(s_StateIcon[state]);
}

bool ScheduleTableModel::validRow(int row) const
{
    return row >= 0 && row < m_pHandler->GetScheduleCount();
}

int ScheduleTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children; answering 0 keeps this a flat table.
    return parent.isValid() ? 0 : m_pHandler->GetScheduleCount();
}

int ScheduleTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ScheduleTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !validRow(index.row()))
        return QVariant();
    // Answered before the plan is copied, since alignment is the same for each cell.
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    const CSchedule plan = m_pHandler->GetSchedule(index.row());
    switch (index.column()) {
    case ColumnName:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return plan.m_strTaskName;
        // The error icon depends on the tip text alone: emptying the tip removes the icon.
        if (role == Qt::DecorationRole && !plan.m_strTips.isEmpty())
            return QIcon(IconPath(QStringLiteral("icon_error.svg")));
        break;
    case ColumnStart:
        if (role == Qt::DisplayRole)
            return plan.GetShowTime();
        break;
    case ColumnDuration:
        if (role == Qt::DisplayRole)
            return plan.GetDurationString();
        break;
    case ColumnRepeat:
        if (role == Qt::DisplayRole)
            return plan.GetRepeatString();
        break;
    case ColumnState:
        if (role == Qt::DisplayRole)
            return plan.GetStateString();
        break;
    case ColumnSwitch:
        // The picture is handed out under DisplayRole, not DecorationRole, so whatever draws this
        // column has to ask for it there.
        if (role == Qt::DisplayRole)
            return QIcon(IconPath(StateIconName(plan.m_enState)));
        break;
    default:
        break;
    }
    return QVariant();
}

bool ScheduleTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role == Qt::EditRole || !validRow(index.row()))
        return false;
    m_pHandler->ModifySchedule(index.row(), ENColumn(index.column()), value);
    emit dataChanged(index, index);
    return true;
}

QVariant ScheduleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Rows count from 0 but are labelled from 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case ColumnName: return QObject::tr("Task Name");
    case ColumnStart: return QObject::tr("Start Time");
    case ColumnDuration: return QObject::tr("Duration");
    case ColumnRepeat: return QObject::tr("Repeat");
    case ColumnState: return QObject::tr("Status");
    case ColumnSwitch: return QString();
    default: return QVariant();
    }
}

void ScheduleTableModel::appendSchedule(const CSchedule& plan)
{
    // Row 0 is announced before the store grows. The store has to put the plan in front to match,
    // or the view's rows and selection would point at the wrong plans.
    beginInsertRows(QModelIndex(), 0, 0);
    m_pHandler->AddSchedule(plan);
    endInsertRows();
}

void ScheduleTableModel::removeSchedule(const QModelIndex& index)
{
    if (!index.isValid() || !validRow(index.row()))
        return;
    // The notice must come while the row still exists, and the check above keeps a row outside the
    // store from being announced.
    beginRemoveRows(QModelIndex(), index.row(), index.row());
    m_pHandler->DeleteSchedule(index.row());
    endRemoveRows();
}

void ScheduleTableModel::modifySchedule(int row, const CSchedule& plan)
{
    if (validRow(row))
        m_pHandler->ModifySchedule(row, plan);
}

CSchedule ScheduleTableModel::getSchedule(const QModelIndex& index) const
{
    // An invalid index has row -1, which the overload below turns into a default plan.
    return getSchedule(index.row());
}

CSchedule ScheduleTableModel::getSchedule(int row) const
{
    return validRow(row) ? m_pHandler->GetSchedule(row) : CSchedule();
}

void ScheduleTableModel::SetScheduleTips(const QModelIndex& index, const QString& tips)
{
    if (index.isValid() && validRow(index.row()))
        m_pHandler->SetScheduleTips(index.row(), tips);
}

void ScheduleTableModel::SetScheduleState(const QModelIndex& index, ENState state)
{
    if (!index.isValid() || !validRow(index.row()))
        return;
    m_pHandler->SetScheduleState(index.row(), state);
    // For the switch in column 5 the changed range is columns 4 to 5. For column 0 the clamp
    // avoids -1, which would give an invalid index.
    const QModelIndex status = this->index(index.row(), qMax(0, index.column() - 1));
    emit dataChanged(status, index);
}

void ScheduleTableModel::ClearAllSchedule()
{
    const int count = m_pHandler->GetScheduleCount();
    // With an empty store the last row below would be -1, which is no range to announce.
    if (count <= 0)
        return;
    beginRemoveRows(QModelIndex(), 0, count - 1);
    m_pHandler->DeleteAllSchedule();
    endRemoveRows();
}

QStringList ScheduleTableModel::GetConflictSchedule(const CSchedule& plan, int skip) const
{
    return m_pHandler->GetConflictSchedule(plan, skip);
}
