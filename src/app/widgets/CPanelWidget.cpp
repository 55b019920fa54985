#include "widgets/CPanelWidget.h"

CPanelWidget::CPanelWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
}

void CPanelWidget::enterEvent(QEvent* event)
{
    emit SignalEnterEvent();
    QWidget::enterEvent(event);
}

void CPanelWidget::leaveEvent(QEvent* event)
{
    emit SignalLeaveEvent();
    QWidget::leaveEvent(event);
}
