#include "panel/CTipWidget.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>

CTipWidget::CTipWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName("main_layout");
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_pText = new QLabel;
    m_pText->setObjectName("label_text");
    m_pText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pText->setWordWrap(false);
    m_pLink = new QLabel;
    m_pLink->setObjectName("label_text");
    m_pLink->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pLink->setText(QString("<a style='color: #07BE8B;' href = folder >%1</a>").arg(QObject::tr("Open Folder") + " >"));
    layout->addWidget(m_pText);
    layout->addWidget(m_pLink);
    connect(m_pLink, &QLabel::linkActivated, this, [this]() {
        Q_EMIT SignalClickedLink();
        deleteLater();
    });

    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0.1);
    setGraphicsEffect(effect);
}

void CTipWidget::SetText(const QString& text)
{
    m_pText->setText(text);
}

void CTipWidget::StartShowAnimation()
{
    auto* group = new QParallelAnimationGroup(this);
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(1);
    setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity");
    fade->setDuration(kFadeInMs);
    fade->setStartValue(0.1);
    fade->setEndValue(1.0);
    fade->setEasingCurve(QEasingCurve::OutQuad);
    auto* sequence = new QSequentialAnimationGroup(this);
    sequence->addAnimation(fade);
    group->addAnimation(sequence);
    group->start(QAbstractAnimation::DeleteWhenStopped);
    StartTimer(kShowMs);
}

void CTipWidget::StartTimer(int ms)
{
    if (!m_pTimer) {
        m_pTimer = new QTimer(this);
        m_pTimer->setSingleShot(true);
        connect(m_pTimer, &QTimer::timeout, this, &QObject::deleteLater);
    }
    if (!m_pTimer->isActive())
        m_pTimer->start(ms);
}

void CTipWidget::StopTimer()
{
    if (m_pTimer && m_pTimer->isActive())
        m_pTimer->stop();
}

bool CTipWidget::IsTimerActive() const
{
    return m_pTimer && m_pTimer->isActive();
}

void CTipWidget::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    StopTimer();
}

void CTipWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    StartTimer(kAfterLeaveMs);
}
