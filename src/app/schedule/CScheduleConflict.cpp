#include "schedule/CSchedule.h"

#include <QtGlobal>

namespace {

constexpr qint64 kDaySeconds = 86400;
constexpr qint64 kWeekSeconds = 7 * kDaySeconds;

qint64 secondOfDay(const QDateTime& start)
{
    return start.time().msecsSinceStartOfDay() / 1000;
}

// Two windows [s, e] on a circle of the given length: a window that runs
// past the end continues from 0. Without a length the line does not wrap.
bool overlapOnCircle(qint64 s1, qint64 e1, qint64 s2, qint64 e2, qint64 length)
{
    if (e1 >= s2 && e2 >= s1)
        return true;
    if (length <= 0)
        return false;
    return e1 - length >= s2 || e2 - length >= s1;
}

bool isKnownRepeat(int repeat)
{
    return repeat >= EN_REPEAT_NEVER && repeat <= EN_REPEAT_MONTHLY;
}

using FrameCheck = bool (*)(const QDateTime&, int, const QDateTime&, int);

FrameCheck frameOf(int repeat)
{
    switch (repeat) {
    case EN_REPEAT_DAILY: return check_daily_conflict;
    case EN_REPEAT_WEEKLY: return check_weekly_conflict;
    case EN_REPEAT_MONTHLY: return check_monthly_conflict;
    default: return check_never_conflict;
    }
}

} // namespace

bool check_never_conflict(const QDateTime& start1, int duration1, const QDateTime& start2, int duration2)
{
    const QDateTime end1 = start1.addSecs(duration1);
    const QDateTime end2 = start2.addSecs(duration2);
    return end1 >= start2 && end2 >= start1;
}

bool check_daily_conflict(const QDateTime& start1, int duration1, const QDateTime& start2, int duration2)
{
    const qint64 s1 = secondOfDay(start1);
    const qint64 s2 = secondOfDay(start2);
    return overlapOnCircle(s1, s1 + duration1, s2, s2 + duration2, kDaySeconds);
}

bool check_weekly_conflict(const QDateTime& start1, int duration1, const QDateTime& start2, int duration2)
{
    const qint64 s1 = (start1.date().dayOfWeek() - 1) * kDaySeconds + secondOfDay(start1);
    const qint64 s2 = (start2.date().dayOfWeek() - 1) * kDaySeconds + secondOfDay(start2);
    return overlapOnCircle(s1, s1 + duration1, s2, s2 + duration2, kWeekSeconds);
}

bool check_monthly_conflict(const QDateTime& start1, int duration1, const QDateTime& start2, int duration2)
{
    const qint64 s1 = (start1.date().day() - 1) * kDaySeconds + secondOfDay(start1);
    const qint64 s2 = (start2.date().day() - 1) * kDaySeconds + secondOfDay(start2);
    return overlapOnCircle(s1, s1 + duration1, s2, s2 + duration2, 0);
}

bool CSchedule::IsConflict(const CSchedule& other) const
{
    if (!isKnownRepeat(m_enRepeat) || !isKnownRepeat(other.m_enRepeat))
        return false;
    const QDateTime start1 = GetStartTime();
    const QDateTime start2 = other.GetStartTime();
    // A start that does not parse never runs, so it holds no time.
    if (!start1.isValid() || !start2.isValid())
        return false;

    if (m_enRepeat == EN_REPEAT_NEVER && other.m_enRepeat == EN_REPEAT_NEVER)
        return check_never_conflict(start1, m_nDuration, start2, other.m_nDuration);

    if (m_enRepeat == EN_REPEAT_NEVER || other.m_enRepeat == EN_REPEAT_NEVER) {
        // A one-off run that ends before the repeating plan's first start
        // cannot meet any of its occurrences.
        const bool firstIsOnce = m_enRepeat == EN_REPEAT_NEVER;
        const QDateTime& onceStart = firstIsOnce ? start1 : start2;
        const int onceDuration = firstIsOnce ? m_nDuration : other.m_nDuration;
        const QDateTime& repeatStart = firstIsOnce ? start2 : start1;
        if (onceStart.addSecs(onceDuration) < repeatStart)
            return false;
        const int repeat = firstIsOnce ? other.m_enRepeat : m_enRepeat;
        return frameOf(repeat)(start1, m_nDuration, start2, other.m_nDuration);
    }

    // Two repeating plans meet in the frame of the more frequent one.
    return frameOf(qMin(int(m_enRepeat), int(other.m_enRepeat)))(start1, m_nDuration, start2, other.m_nDuration);
}
