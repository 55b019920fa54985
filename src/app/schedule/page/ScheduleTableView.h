#pragma once

#include <QTableView>

class CStyleMenu;
class QAction;
class RecordStateDelegate;
class ScheduleTableModel;

// The schedule page's table of plans: six columns, a switch that turns a
// plan off or on, an error icon that shows why a run failed, the hovered
// row marked, and a menu with Edit, Duplicate, Play, Open Folder and
// Delete. It creates its own model and delegate. GUI thread only.
class ScheduleTableView : public QTableView
{
    Q_OBJECT

public:
    static constexpr int kStartColumnWidth = 150;
    static constexpr int kSwitchColumnWidth = 60;
    static constexpr int kRowHeight = 36;
    static constexpr int kMessageWidth = 380;

    explicit ScheduleTableView(QWidget* parent = nullptr);
    ~ScheduleTableView() override;

    ScheduleTableModel* Model() const { return m_pModel; }
    int HoveredRow() const { return m_nHoverRow; }
    int HoveredColumn() const { return m_nHoverColumn; }
    CStyleMenu* Menu() const { return m_pMenu; }
    QAction* ActionEdit() const { return m_pActionEdit; }
    QAction* ActionDuplicate() const { return m_pActionDuplicate; }
    QAction* ActionPlay() const { return m_pActionPlay; }
    QAction* ActionOpenFolder() const { return m_pActionFolder; }
    QAction* ActionDelete() const { return m_pActionDelete; }
    // Enables the menu's actions for the plan at index; false when there is
    // no plan there.
    bool PrepareMenu(const QModelIndex& index);

signals:
    void SignalEditSchedule(int nIndex);
    void SignalDuplicateSchedule(int nIndex);
    void SignalActivateSchedule(QModelIndex index);
    void SignalScheduleChanged();

public slots:
    void SlotClickedTips(QModelIndex index);
    void SlotClickedSwitch(QModelIndex index);
    void SlotActionEdit();
    void SlotActionDuplicate();
    void SlotActionOpenFile();
    void SlotActionOpenFolder();
    void SlotActionDelete();
    void SlotContextMenuTriggered(QAction* action);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitView();
    void InitMenu();
    void UpdateText();
    void repaintRow(int row);
    int selectedRow() const;
    // The plan's last file, when it is still a file; otherwise the user is
    // told and the plan forgets it.
    bool existingFile(int row, QString& file);

    ScheduleTableModel* m_pModel = nullptr;
    RecordStateDelegate* m_pDelegate = nullptr;
    CStyleMenu* m_pMenu = nullptr;
    QAction* m_pActionEdit = nullptr;
    QAction* m_pActionDuplicate = nullptr;
    QAction* m_pActionPlay = nullptr;
    QAction* m_pActionFolder = nullptr;
    QAction* m_pActionDelete = nullptr;
    int m_nHoverRow = -1;
    int m_nHoverColumn = -1;
};
