/*
 * Shows the plans, tracks the hovered row and turns clicks and menu choices into model changes or
 * signals. Switching a plan off, deleting it and clearing its error happen here through the model;
 * editing, duplicating and activating are only signalled, for a listener to carry out. The menu
 * slots act on the selected row, so the row must be selected before the menu opens. Delegate
 * clicks arrive through queued connections and carry their own index.
 */
#include "schedule/page/ScheduleTableView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QUrl>

#include "CPublicFunction.h"
#include "CStyleMenu.h"
#include "ConfigManager.h"
#include "PXApplication.h"
#include "PXMessageBox.h"
#include "schedule/page/RecordStateDelegate.h"
#include "schedule/page/ScheduleTableModel.h"

namespace {
QIcon menuIcon(const char* name)
{
    return QIcon(ScheduleTableModel::IconPath(QLatin1String(name)));
}

QWidget* mainWindow(QWidget* fallback)
{
    // Both the application object and its main window may be absent, in which case the window
    // holding the given widget serves as the parent.
    if (PXApplication::s_instance && PXApplication::s_instance->m_pMainWindow)
        return PXApplication::s_instance->m_pMainWindow;
    return fallback->window();
}
}

ScheduleTableView::ScheduleTableView(QWidget* parent) : QTableView(parent)
{
    InitView();
    InitMenu();
}

ScheduleTableView::~ScheduleTableView()
{
    // The model is a child of this view and is deleted only in the QObject base destructor.
    // Detaching it here ends the view's use of it before that.
    setModel(nullptr);
}

void ScheduleTableView::InitView()
{
    m_pModel = new ScheduleTableModel(this);
    // The model must be set before the per-column calls below, because the header has no sections
    // to size until it knows the columns.
    setModel(m_pModel);
    setShowGrid(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Must follow the line above, which sets the mode of all sections and would undo this one. The
    // name column then takes the width the others leave.
    horizontalHeader()->setSectionResizeMode(ScheduleTableModel::ColumnName, QHeaderView::Stretch);
    setColumnWidth(ScheduleTableModel::ColumnStart, kStartColumnWidth);
    setColumnWidth(ScheduleTableModel::ColumnSwitch, kSwitchColumnWidth);
    horizontalHeader()->setFixedHeight(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Without tracking, moves arrive only while a button is held, and the hover mark would not
    // follow the pointer.
    setMouseTracking(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pDelegate = new RecordStateDelegate(this);
    setItemDelegate(m_pDelegate);
    // Message boxes and state changes wait until the mouse event is over.
    connect(m_pDelegate, &RecordStateDelegate::SignalClickedTips, this, &ScheduleTableView::SlotClickedTips,
            Qt::QueuedConnection);
    connect(m_pDelegate, &RecordStateDelegate::SignalClickedSwitch, this, &ScheduleTableView::SlotClickedSwitch,
            Qt::QueuedConnection);
}

void ScheduleTableView::InitMenu()
{
    m_pMenu = new CStyleMenu(this);
    // The actions start without text; UpdateText names them at the end of this method and again on
    // each language change.
    m_pActionEdit = m_pMenu->addAction(menuIcon("menu_icon_edit_s.svg"), QString());
    m_pMenu->addSeparator();
    m_pActionDuplicate = m_pMenu->addAction(menuIcon("menu_icon_copy.svg"), QString());
    m_pMenu->addSeparator();
    m_pActionPlay = m_pMenu->addAction(menuIcon("menu_icon_play.svg"), QString());
    m_pActionFolder = m_pMenu->addAction(menuIcon("menu_icon_folder.svg"), QString());
    m_pMenu->addSeparator();
    m_pActionDelete = m_pMenu->addAction(menuIcon("menu_icon_delete.svg"), QString());
    // One connection serves the whole menu, and the slot tells the actions apart by pointer.
    connect(m_pMenu, &QMenu::triggered, this, &ScheduleTableView::SlotContextMenuTriggered);
    UpdateText();
}

void ScheduleTableView::UpdateText()
{
    m_pActionEdit->setText(QObject::tr("Edit"));
    m_pActionDuplicate->setText(QObject::tr("Duplicate"));
    m_pActionPlay->setText(QObject::tr("Play"));
    m_pActionFolder->setText(QObject::tr("Open Folder"));
    m_pActionDelete->setText(QObject::tr("Delete"));
}

void ScheduleTableView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QTableView::changeEvent(event);
}

void ScheduleTableView::repaintRow(int row)
{
    // The hover row is -1 when there is none, so callers can pass the previous row unchecked.
    if (row < 0)
        return;
    for (int column = 0; column < m_pModel->columnCount(); ++column)
        update(m_pModel->index(row, column));
}

void ScheduleTableView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid()) {
        const int previous = m_nHoverRow;
        m_nHoverRow = index.row();
        m_nHoverColumn = index.column();
        // Going from row 2 to row 3 repaints both, one to lose the mark and one to gain it. Moves
        // within a row repaint nothing here, though the hovered column is still updated.
        if (previous != m_nHoverRow) {
            repaintRow(previous);
            repaintRow(m_nHoverRow);
        }
        // The item view hands presses to the delegate but not moves; the
        // delegate sets the pointer over the switch and the error icon.
        QStyleOptionViewItem option = viewOptions();
        // viewOptions describes the view in general, so the cell's own rectangle has to be filled
        // in before the delegate can compare the pointer with it.
        option.rect = visualRect(index);
        m_pDelegate->editorEvent(event, m_pModel, option, index);
    } else if (m_nHoverRow >= 0) {
        // The pointer is over the view but below or beside the cells. The hovered column keeps its
        // old value, so it means something only while the row is not -1.
        const int previous = m_nHoverRow;
        m_nHoverRow = -1;
        repaintRow(previous);
    }
}

void ScheduleTableView::leaveEvent(QEvent* event)
{
    QTableView::leaveEvent(event);
    // No further move event comes once the pointer is outside, so the mark has to be taken off
    // here.
    if (m_nHoverRow >= 0) {
        const int previous = m_nHoverRow;
        m_nHoverRow = -1;
        repaintRow(previous);
    }
}

bool ScheduleTableView::PrepareMenu(const QModelIndex& index)
{
    if (!index.isValid())
        return false;
    const CSchedule plan = m_pModel->getSchedule(index);
    // An expired plan cannot be edited. Play and Open Folder need only a recorded path at this
    // point; whether the file still exists is checked when they are chosen.
    m_pActionEdit->setEnabled(plan.m_enState != EN_STATE_EXPIRED);
    m_pActionPlay->setEnabled(!plan.m_strFile.isEmpty());
    m_pActionFolder->setEnabled(!plan.m_strFile.isEmpty());
    m_pActionDuplicate->setEnabled(true);
    m_pActionDelete->setEnabled(true);
    return true;
}

void ScheduleTableView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    // A right click outside the rows opens no menu.
    if (!PrepareMenu(index))
        return;
    // The action slots read the selection, not the click position, so the clicked row is selected
    // first. popup returns at once and the choice arrives later through triggered.
    selectRow(index.row());
    m_pMenu->popup(event->globalPos());
}

void ScheduleTableView::SlotContextMenuTriggered(QAction* action)
{
    if (action == m_pActionEdit)
        SlotActionEdit();
    else if (action == m_pActionDuplicate)
        SlotActionDuplicate();
    else if (action == m_pActionPlay)
        SlotActionOpenFile();
    else if (action == m_pActionFolder)
        SlotActionOpenFolder();
    else if (action == m_pActionDelete)
        SlotActionDelete();
}

int ScheduleTableView::selectedRow() const
{
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    // Selection is by single whole row, so the selected cells share one row and the first is
    // enough. -1 means nothing is selected.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ScheduleTableView::SlotActionEdit()
{
    const int row = selectedRow();
    if (row >= 0)
        emit SignalEditSchedule(row);
}

void ScheduleTableView::SlotActionDuplicate()
{
    const int row = selectedRow();
    if (row >= 0)
        emit SignalDuplicateSchedule(row);
}

bool ScheduleTableView::existingFile(int row, QString& file)
{
    CSchedule plan = m_pModel->getSchedule(row);
    file = plan.m_strFile;
    // Only a regular file is handed on: the path comes from the plan file,
    // which may have been edited by hand.
    const QFileInfo info(file);
    if (!file.isEmpty() && info.exists() && info.isFile())
        return true;
    PXMessageBox::informationEx(mainWindow(this), QString(),
                                QObject::tr("The file you are trying to open does't exist. It might have been "
                                            "moved, rename, or deleted."),
                                QDialogButtonBox::Ok, kMessageWidth);
    // The copy loses its path and is written back whole, so PrepareMenu then finds an empty path
    // and disables Play and Open Folder for this plan.
    plan.m_strFile.clear();
    m_pModel->modifySchedule(row, plan);
    return false;
}

void ScheduleTableView::SlotActionOpenFile()
{
    const int row = selectedRow();
    QString file;
    if (row >= 0 && existingFile(row, file))
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void ScheduleTableView::SlotActionOpenFolder()
{
    const int row = selectedRow();
    QString file;
    if (row >= 0 && existingFile(row, file))
        PXBase::CPublicFunction::OpenFolderAndSelectFile(file);
}

void ScheduleTableView::SlotActionDelete()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const int answer = PXMessageBox::informationEx(window(), QString(),
                                                   QObject::tr("Are you sure to delete the selected task?"),
                                                   QDialogButtonBox::Yes | QDialogButtonBox::Cancel, kMessageWidth);
    // Only this result goes on to the deletion; any other answer leaves the plan in place.
    if (answer != PXMessageBox::ResultThird)
        return;
    m_pModel->removeSchedule(m_pModel->index(row, 0));
    // Sent after the row has gone, so a listener that reads the model sees the remaining plans.
    emit SignalScheduleChanged();
}

// An inactive plan is not switched on here: the signal leaves that to its listener. An active plan
// is switched off directly and the change reported, and an expired one ignores the click.
void ScheduleTableView::SlotClickedSwitch(QModelIndex index)
{
    // The index was queued and is not persistent. If its row has left the table in the meantime,
    // getSchedule gives a default plan.
    if (!index.isValid())
        return;
    const CSchedule plan = m_pModel->getSchedule(index);
    if (plan.m_enState == EN_STATE_INACTIVE) {
        emit SignalActivateSchedule(index);
    } else if (plan.m_enState == EN_STATE_ACTIVE) {
        m_pModel->SetScheduleState(index, EN_STATE_INACTIVE);
        emit SignalScheduleChanged();
    }
}

void ScheduleTableView::SlotClickedTips(QModelIndex index)
{
    if (!index.isValid())
        return;
    const CSchedule plan = m_pModel->getSchedule(index);
    // Built by hand because the label's text format has to be set before the text goes in.
    auto* box = new PXMessageBox(window(), QString(), QString(), QDialogButtonBox::Ok);
    // The tip may come from a hand-edited file: it is shown as it stands,
    // never as markup.
    if (auto* text = box->findChild<QLabel*>(QStringLiteral("box_text")))
        text->setTextFormat(Qt::PlainText);
    box->SetText(QObject::tr("Failed to record in") + plan.m_strTips);
    box->SetBoxWidth(kMessageWidth);
    box->ShowMask(window());
    box->exec();
    delete box;
    // Once the message has been closed the tip is emptied, which removes the error icon. The model
    // sends no notice for tips, so the cell is repainted explicitly.
    m_pModel->SetScheduleTips(index, QString());
    update(index);
}
