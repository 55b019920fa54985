#include "webcam/background/PopupWidget.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "webcam/background/BackgroundSelectBox.h"

PopupWidget::PopupWidget(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_pSelectBox = new BackgroundSelectBox(this);
    m_pSelectBox->layout()->setContentsMargins(12, 12, 12, 12);
    m_pSelectBox->setFixedSize(kWidth, kHeight);
    layout->addWidget(m_pSelectBox);

    connect(m_pSelectBox, &BackgroundSelectBox::SignalSelectBk, this, &PopupWidget::SignalSelectBk);
    connect(m_pSelectBox, &BackgroundSelectBox::SignalClickedAdd, this, [this](bool bEnd) { m_bCloseAllowed = bEnd; });
}

void PopupWidget::SelectBk(const QString& path)
{
    m_pSelectBox->SelectBk(path);
}

void PopupWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!m_bCloseAllowed)
        return;
    hide();
    emit SignalPopupClose();
}
