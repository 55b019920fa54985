#include "schedule/CScheduleHandler.h"

CScheduleHandler* CScheduleHandler::getInstance(QObject*)
{
    static CScheduleHandler instance;
    return &instance;
}

CScheduleHandler::CScheduleHandler()
{
    ReadSchedules();
}

CScheduleHandler::~CScheduleHandler() = default;

int CScheduleHandler::GetScheduleCount() const
{
    return m_schedules.size();
}

CSchedule CScheduleHandler::GetSchedule(int index) const
{
    return m_schedules.value(index);
}

void CScheduleHandler::AddSchedule(const CSchedule& plan)
{
    m_schedules.prepend(plan);
    WriteSchedules();
}

void CScheduleHandler::ModifySchedule(int index, const CSchedule& plan)
{
    if (index >= 0 && index < m_schedules.size())
        m_schedules[index] = plan;
    WriteSchedules();
}

bool CScheduleHandler::ModifySchedule(const CSchedule& plan)
{
    const int index = m_schedules.indexOf(plan);
    if (index >= 0)
        m_schedules[index] = plan;
    WriteSchedules();
    return true;
}

void CScheduleHandler::ModifySchedule(int index, ENColumn column, const QVariant& value)
{
    if (index >= 0 && index < m_schedules.size()) {
        CSchedule& plan = m_schedules[index];
        switch (column) {
        case EN_COLUMN_NAME: plan.m_strTaskName = value.toString(); break;
        case EN_COLUMN_START: plan.m_strStartTime = value.toString(); break;
        case EN_COLUMN_DURATION: plan.m_nDuration = value.toInt(); break;
        case EN_COLUMN_REPEAT: plan.m_enRepeat = ENRepeat(value.toInt()); break;
        case EN_COLUMN_STATE: plan.m_enState = ENState(value.toInt()); break;
        default: break;
        }
    }
    WriteSchedules();
}

void CScheduleHandler::DeleteSchedule(int index)
{
    if (index >= 0 && index < m_schedules.size())
        m_schedules.removeAt(index);
    WriteSchedules();
}

void CScheduleHandler::DeleteAllSchedule()
{
    m_schedules.clear();
    WriteSchedules();
}

void CScheduleHandler::SetScheduleTips(int index, const QString& tips)
{
    if (index >= 0 && index < m_schedules.size())
        m_schedules[index].m_strTips = tips;
}

void CScheduleHandler::SetScheduleState(int index, ENState state)
{
    if (index < 0 || index >= m_schedules.size())
        return;
    m_schedules[index].m_enState = state;
    WriteSchedules();
}

QStringList CScheduleHandler::GetConflictSchedule(const CSchedule& candidate, int skip) const
{
    QStringList names;
    for (int i = 0; i < m_schedules.size(); ++i) {
        const CSchedule& plan = m_schedules.at(i);
        if (i == skip || plan.m_enState == EN_STATE_EXPIRED)
            continue;
        if (plan.IsConflict(candidate))
            names.append(plan.m_strTaskName);
    }
    return names;
}

bool CScheduleHandler::GetRecentSchedule(CSchedule& plan, QDateTime& start)
{
    return GetRecentSchedule(plan, start, QDateTime::currentDateTime());
}

bool CScheduleHandler::GetRecentSchedule(CSchedule& plan, QDateTime& start, const QDateTime& now)
{
    if (m_schedules.isEmpty())
        return false;
    start = now.addYears(1000);
    int found = -1;
    for (int i = 0; i < m_schedules.size(); ++i) {
        CSchedule& candidate = m_schedules[i];
        if (candidate.m_enState == EN_STATE_EXPIRED)
            continue;
        const QDateTime next = candidate.GetRecentStartTime(now);
        if (candidate.m_enRepeat == EN_REPEAT_NEVER && next < now) {
            candidate.m_enState = EN_STATE_EXPIRED;
            continue;
        }
        // A start that cannot be computed never comes.
        if (!next.isValid() || candidate.m_enState != EN_STATE_ACTIVE || !(next < start))
            continue;
        start = next;
        found = i;
    }
    plan = m_schedules.at(found >= 0 ? found : 0);
    return found >= 0;
}

int CScheduleHandler::GetActivatedScheduleCount() const
{
    int count = 0;
    for (const CSchedule& plan : m_schedules) {
        if (plan.m_enState == EN_STATE_ACTIVE)
            ++count;
    }
    return count;
}

void CScheduleHandler::InactiveAllSchedule()
{
    for (CSchedule& plan : m_schedules) {
        if (plan.m_enState == EN_STATE_ACTIVE)
            plan.m_enState = EN_STATE_INACTIVE;
    }
    WriteSchedules();
}
