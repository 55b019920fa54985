#include "schedule/page/RecordStateDelegate.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

#include "schedule/CSchedule.h"
#include "schedule/page/ScheduleTableModel.h"
#include "schedule/page/ScheduleTableView.h"

namespace {
constexpr int kSwitchWidth = 32;
constexpr int kSwitchHeight = 16;
constexpr int kTipsSize = 16;
constexpr int kTipsLeft = 8;

bool isExpired(const QModelIndex& index)
{
    auto* model = qobject_cast<const ScheduleTableModel*>(index.model());
    return model && model->getSchedule(index.row()).m_enState == EN_STATE_EXPIRED;
}

QPoint eventPos(QEvent* event)
{
    return static_cast<QMouseEvent*>(event)->pos();
}
}

RecordStateDelegate::RecordStateDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QRect RecordStateDelegate::SwitchRect(const QRect& cell)
{
    const int cx = (cell.left() + cell.right()) / 2;
    const int cy = (cell.top() + cell.bottom()) / 2;
    return QRect(QPoint(cx - kSwitchWidth / 2, cy - kSwitchHeight / 2),
                 QPoint(cx + kSwitchWidth / 2 - 1, cy + kSwitchHeight / 2 - 1));
}

QRect RecordStateDelegate::TipsRect(const QRect& cell)
{
    return QRect(cell.left() + kTipsLeft, cell.top() + (cell.height() - kTipsSize) / 2, kTipsSize, kTipsSize);
}

void RecordStateDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    auto* view = qobject_cast<const ScheduleTableView*>(option.widget);
    if (view && !(opt.state & QStyle::State_Selected)) {
        const bool hovered = view->selectionBehavior() == QAbstractItemView::SelectColumns
            ? index.column() == view->HoveredColumn()
            : index.row() == view->HoveredRow();
        if (hovered)
            opt.state |= QStyle::State_MouseOver;
        else
            opt.state &= ~QStyle::State_MouseOver;
    }
    if (index.column() != ScheduleTableModel::ColumnSwitch) {
        QStyledItemDelegate::paint(painter, opt, index);
        return;
    }
    // The switch cell's display value is a picture, not a text.
    QStyleOptionViewItem background(opt);
    initStyleOption(&background, index);
    background.text.clear();
    background.icon = QIcon();
    background.features &= ~QStyleOptionViewItem::HasDecoration;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : nullptr;
    if (style)
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
    const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DisplayRole));
    icon.paint(painter, SwitchRect(option.rect), Qt::AlignCenter, QIcon::Normal, QIcon::On);
}

void RecordStateDelegate::setViewCursor(const QStyleOptionViewItem& option, Qt::CursorShape shape) const
{
    if (auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        view->viewport()->setCursor(shape);
}

bool RecordStateDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                      const QModelIndex& index)
{
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove;
    if (index.column() == ScheduleTableModel::ColumnSwitch) {
        if (isExpired(index))
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        const bool inside = mouse && SwitchRect(option.rect).contains(eventPos(event));
        if (event->type() == QEvent::MouseButtonPress && inside) {
            emit SignalClickedSwitch(index);
            return true;
        }
        setViewCursor(option, event->type() == QEvent::MouseMove && inside ? Qt::PointingHandCursor
                                                                              : Qt::ArrowCursor);
    } else if (index.column() == ScheduleTableModel::ColumnName && !index.data(Qt::DecorationRole).isNull()) {
        const bool inside = mouse && TipsRect(option.rect).contains(eventPos(event));
        if (event->type() == QEvent::MouseButtonPress && inside) {
            setViewCursor(option, Qt::ArrowCursor);
            emit SignalClickedTips(index);
            return true;
        }
        setViewCursor(option, event->type() == QEvent::MouseMove && inside ? Qt::PointingHandCursor
                                                                              : Qt::ArrowCursor);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
