#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "schedule/CSchedule.h"

class QXmlStreamWriter;

// The columns of the schedule table, as the column-wise change reads them.
enum ENColumn : int
{
    EN_COLUMN_NAME = 0,
    EN_COLUMN_START = 1,
    EN_COLUMN_DURATION = 2,
    EN_COLUMN_REPEAT = 3,
    EN_COLUMN_STATE = 4,
};

// The process's recording plans, in display order (row n of the table is
// plan n), loaded from "<cache>/schedule/schedule.xml" once and written back
// whole after every change that persists. It also answers what the page and
// the timers ask of the whole list: overlaps, the next plan, the active count.
//
// GUI thread only; no lock.
class CScheduleHandler : public QObject
{
    Q_OBJECT

public:
    // The one store of the process, created (and loaded) by the first call.
    // The argument is ignored: the store has no parent.
    static CScheduleHandler* getInstance(QObject* parent = nullptr);

    // Loads the file (ReadSchedules). Tests build stores of their own to
    // read what an earlier one wrote, as a restart would.
    CScheduleHandler();
    // Writes nothing.
    ~CScheduleHandler() override;

    static QString ScheduleFilePath();

    // Appends the file's plans. A missing file gives none. A file that
    // cannot be read to its end (cut short, malformed, nested deeper than the
    // store writes, or too large to be a list of plans) gives the plans
    // before the fault and is renamed beside itself with the time, before
    // any write could replace it. A state other than the three known ones
    // reads as inactive; a screen the application lacks reads as screen 0
    // and the region is clipped to that screen (a region left empty by it
    // becomes the whole screen).
    void ReadSchedules();
    // The path an unreadable file was renamed to, once; empty afterwards and
    // when nothing was set aside.
    QString TakeSetAsideFile();
    // Replaces the file with the list, in UTF-8 whatever the locale, through
    // a file beside it renamed over it: a crash leaves the old or the new
    // file whole. An unwritable folder or a full disk leaves the old file
    // (logged); the list keeps the change.
    void WriteSchedules();

    int GetScheduleCount() const;
    // The caller passes 0 <= index < count.
    CSchedule GetSchedule(int index) const;
    void AddSchedule(const CSchedule& plan);   // becomes index 0
    void ModifySchedule(int index, const CSchedule& plan);
    // Replaces the first plan with the same id; an unknown id changes
    // nothing. Writes in both cases and returns true.
    bool ModifySchedule(const CSchedule& plan);
    // Name and start as text (the start stored unparsed), duration, repeat
    // and state as ints; another column changes nothing. Writes always.
    void ModifySchedule(int index, ENColumn column, const QVariant& value);
    // An index out of range removes nothing; writes always.
    void DeleteSchedule(int index);
    void DeleteAllSchedule();
    // In memory only; reaches the file with the next write.
    void SetScheduleTips(int index, const QString& tips);
    // Saved at once, so a plan switched off stays off after a restart.
    void SetScheduleState(int index, ENState state);

    // Names of the stored plans the candidate overlaps, in list order,
    // passing over the plan at skip (-1: none) and every expired plan.
    QStringList GetConflictSchedule(const CSchedule& candidate, int skip) const;
    // The active plan that starts next and its start; ties go to the lower
    // index. One-off plans whose start has passed are marked expired on the
    // way, in memory. False when no plan qualifies: plan is then the first
    // stored plan and start lies 1000 years ahead; with no plans at all both
    // stay untouched.
    bool GetRecentSchedule(CSchedule& plan, QDateTime& start, const QDateTime& now);
    bool GetRecentSchedule(CSchedule& plan, QDateTime& start);
    int GetActivatedScheduleCount() const;
    void InactiveAllSchedule();

private:
    QList<CSchedule> m_schedules;
    QString m_strSetAsideFile;
};

// One "schedule" element with the plan's twelve attributes, inside the
// element the writer has open.
void AddScheduleToElement(QXmlStreamWriter& writer, const CSchedule& plan);
