#pragma once

#include <QStyledItemDelegate>

// Paints the schedule table's cells with the whole hovered row marked, the
// switch picture of the last column, and turns presses on the switch and on
// the first column's error icon into signals. GUI thread only.
class RecordStateDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit RecordStateDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // 32 x 16 around the cell's centre.
    static QRect SwitchRect(const QRect& cell);
    // 16 x 16, 8 px in from the cell's left edge, centred in height.
    static QRect TipsRect(const QRect& cell);

signals:
    void SignalClickedTips(QModelIndex index);
    void SignalClickedSwitch(QModelIndex index);

private:
    void setViewCursor(const QStyleOptionViewItem& option, Qt::CursorShape shape) const;
};
