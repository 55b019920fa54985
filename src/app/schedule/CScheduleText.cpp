/*
 * Turns the fields of a plan into the texts shown to the user: start time, repeat kind, state and
 * duration. GetShowTime chooses its form by the repeat kind and hands monthly plans to dayOfMonth,
 * the one text here that depends on the language's name rather than on tr(). Values outside the
 * known kinds give an empty string.
 */
#include "schedule/CSchedule.h"

#include <QObject>

#include "PXApplication.h"

namespace {

// "st", "nd", "rd" by the last digit, except the teens, which all take "th".
QString englishDaySuffix(int day)
{
    // The teens are tested first: 11 gives 11th, while 21 gives 21st and 112 gives 112th.
    if (day % 100 >= 11 && day % 100 <= 13)
        return QStringLiteral("th");
    switch (day % 10) {
    case 1: return QStringLiteral("st");
    case 2: return QStringLiteral("nd");
    case 3: return QStringLiteral("rd");
    default: return QStringLiteral("th");
    }
}

} // namespace

// Days run from 1 for Monday to 7 for Sunday, the numbering of QDate::dayOfWeek.
QString WeekdayString(int weekday)
{
    switch (weekday) {
    case 1: return QObject::tr("Monday");
    case 2: return QObject::tr("Tuesday");
    case 3: return QObject::tr("Wednesday");
    case 4: return QObject::tr("Thursday");
    case 5: return QObject::tr("Friday");
    case 6: return QObject::tr("Saturday");
    case 7: return QObject::tr("Sunday");
    default: return QString();
    }
}

// Day 3 at 14:30 reads "3rd, 14:30" in English, "3., 14:30 Uhr" in German and "3e, 14:30" in
// French; another language gives an empty text.
QString dayOfMonth(int day, const QString& time, const QString& language)
{
    QString daySuffix;
    QString timeSuffix;
    if (language == QLatin1String("English")) {
        daySuffix = englishDaySuffix(day);
    } else if (language == QLatin1String("German")) {
        daySuffix = QStringLiteral(".");
        timeSuffix = QStringLiteral(" Uhr");
    } else if (language == QLatin1String("French")) {
        daySuffix = day == 1 ? QStringLiteral("er") : QStringLiteral("e");
    } else {
        return QString();
    }
    return QStringLiteral("%1%2, %3%4").arg(day).arg(daySuffix, time, timeSuffix);
}

QString CSchedule::GetShowTime() const
{
    // Without an application object the language is empty, which leaves only monthly plans without
    // a text.
    const QString language = PXApplication::s_instance ? PXApplication::s_instance->CurrentLanguage() : QString();
    return GetShowTime(language);
}

QString CSchedule::GetShowTime(const QString& language) const
{
    // Takes everything after the first space, so the stored start must be a date, one space and
    // the time.
    const QString timeOfDay = m_strStartTime.isEmpty() ? QString() : m_strStartTime.section(QLatin1Char(' '), 1);
    switch (m_enRepeat) {
    case EN_REPEAT_NEVER:
        return m_strStartTime;
    case EN_REPEAT_DAILY:
        return timeOfDay;
    case EN_REPEAT_WEEKLY:
        return QStringLiteral("%1 %2").arg(WeekdayString(m_nWeekday), timeOfDay);
    case EN_REPEAT_MONTHLY:
        return dayOfMonth(m_nDayOfMonth, timeOfDay, language);
    default:
        return QString();
    }
}

QString CSchedule::GetRepeatString() const
{
    switch (m_enRepeat) {
    case EN_REPEAT_NEVER: return QObject::tr("Never");
    case EN_REPEAT_DAILY: return QObject::tr("Daily");
    case EN_REPEAT_WEEKLY: return QObject::tr("Weekly");
    case EN_REPEAT_MONTHLY: return QObject::tr("Monthly");
    default: return QString();
    }
}

QString CSchedule::GetStateString() const
{
    switch (m_enState) {
    case EN_STATE_ACTIVE: return QObject::tr("Active");
    case EN_STATE_INACTIVE: return QObject::tr("Inactive");
    case EN_STATE_EXPIRED: return QObject::tr("Expired");
    default: return QString();
    }
}

QString CSchedule::GetDurationString() const
{
    // Two digits are a minimum, not a limit: 3725 s gives 01:02:05 and 360000 s gives 100:00:00.
    return QStringLiteral("%1:%2:%3")
        .arg(m_nDuration / 3600, 2, 10, QLatin1Char('0'))
        .arg(m_nDuration % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(m_nDuration % 60, 2, 10, QLatin1Char('0'));
}
