#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>

#include "schedule/CSchedule.h"

class CScheduleHandler;

// The schedule table's rows over the process's plan store: row n is the
// store's plan n, so the model keeps no rows of its own. Changes that add or
// remove rows go through here so the view hears of them. GUI thread only.
class ScheduleTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { ColumnName = 0, ColumnStart, ColumnDuration, ColumnRepeat, ColumnState, ColumnSwitch, ColumnCount };

    explicit ScheduleTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The view never edits cells; this changes one field through the store.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The new plan becomes row 0.
    void appendSchedule(const CSchedule& plan);
    void removeSchedule(const QModelIndex& index);
    void modifySchedule(int row, const CSchedule& plan);
    CSchedule getSchedule(const QModelIndex& index) const;
    CSchedule getSchedule(int row) const;
    // In memory only.
    void SetScheduleTips(const QModelIndex& index, const QString& tips);
    // Reports the cell one column left of index as changed: the status text
    // when the switch cell is given.
    void SetScheduleState(const QModelIndex& index, ENState state);
    void ClearAllSchedule();
    QStringList GetConflictSchedule(const CSchedule& plan, int skip) const;

    // The switch of a state; states a hand-edited file may carry beyond the
    // three known ones get the inactive picture, which is what the store
    // reads them as.
    static QString StateIconName(int state);
    static QString IconPath(const QString& name);

    static const char* const s_StateIcon[3];

private:
    bool validRow(int row) const;

    CScheduleHandler* m_pHandler = nullptr;
};
