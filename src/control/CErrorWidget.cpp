#include "CErrorWidget.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>

namespace {
// Quick enough not to delay the message, slow enough to draw the eye.
const int kFadeInMs = 400;
// Long enough to read a sentence or two, short enough not to linger.
const int kVisibleMs = 5000;
}

CErrorWidget::CErrorWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);

    auto* layout = new QHBoxLayout(this);
    layout->setObjectName("main_layout");
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);

    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setObjectName("label_icon");
    m_pIconLabel->setFixedSize(16, 16);
    layout->addWidget(m_pIconLabel);
    m_pIconLabel->hide();

    m_pMessageLabel = new QLabel(this);
    m_pMessageLabel->setObjectName("label_message");
    m_pMessageLabel->setWordWrap(true);
    m_pMessageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pMessageLabel->adjustSize();
    layout->addWidget(m_pMessageLabel);

    layout->setSizeConstraint(QLayout::SetFixedSize);

    InitAnimation();
    // Created ahead, it must not appear with its window: only ShowAnimation
    // shows it.
    hide();
}

void CErrorWidget::InitAnimation()
{
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(1.0);
    setGraphicsEffect(effect);

    auto* fade = new QPropertyAnimation(effect, "opacity", this);
    fade->setDuration(kFadeInMs);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);

    auto* sequence = new QSequentialAnimationGroup(this);
    sequence->addAnimation(fade);
    auto* group = new QParallelAnimationGroup(this);
    group->addAnimation(sequence);
    m_pShowAnimation = group;
}

void CErrorWidget::SetErrText(const QString& text)
{
    m_pMessageLabel->setText(text);
    AdjustLabel();
}

void CErrorWidget::AddErrText(const QString& text)
{
    if (!isVisible())
        m_pMessageLabel->clear();
    const QString old = m_pMessageLabel->text();
    m_pMessageLabel->setText(old.isEmpty() ? text : QString("%1\n%2").arg(old, text));
    AdjustLabel();
}

void CErrorWidget::ShowAnimation(bool bAnimation)
{
    show();
    if (m_pHideTimer && m_pHideTimer->isActive())
        m_pHideTimer->stop();
    if (!bAnimation)
        return;

    if (isWindow()) {
        // A window of its own would fade through an offscreen picture with
        // an alpha channel, which shows black where no compositing manager
        // blends it: it appears at once instead.
        if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect()))
            effect->setOpacity(1.0);
    } else {
        m_pShowAnimation->setDirection(QAbstractAnimation::Forward);
        m_pShowAnimation->setLoopCount(1);
        m_pShowAnimation->start();
    }

    if (!m_pHideTimer) {
        m_pHideTimer = new QTimer(this);
        m_pHideTimer->setSingleShot(true);
        connect(m_pHideTimer, &QTimer::timeout, this, &QWidget::hide);
    }
    m_pHideTimer->start(kVisibleMs);
}

void CErrorWidget::SetWidgetMaxWidth(int width)
{
    m_nMaxWidth = width;
    m_pMessageLabel->setMaximumWidth(width);
}

void CErrorWidget::SetWidgetFixedWidth(int width)
{
    m_pMessageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pMessageLabel->setFixedWidth(width);
}

void CErrorWidget::SetErrLabelWrap(bool wrap)
{
    m_pMessageLabel->setWordWrap(wrap);
}

void CErrorWidget::SetIconVisible(bool visible)
{
    m_pIconLabel->setVisible(visible);
}

void CErrorWidget::AdjustLabel()
{
    if (m_nMaxWidth <= 0)
        return;
    const QFontMetrics fm(m_pMessageLabel->font());
    const int lineHeight = fm.height();
    const QRect bounds = fm.boundingRect(QRect(0, 0, m_nMaxWidth, lineHeight), Qt::TextWordWrap,
                                         m_pMessageLabel->text());
    // Any text taller than one line has wrapped. Dividing the height by the
    // line height instead would count two lines as one with fonts whose
    // leading is negative (two lines are then 2 x height - 1 high), and such
    // a message would be clipped to one line.
    const bool bWrapped = bounds.height() > lineHeight;
    if (!bWrapped) {
        m_pMessageLabel->setWordWrap(false);
        m_pMessageLabel->setMaximumWidth(m_nMaxWidth);
        m_pMessageLabel->setMinimumWidth(0);
    } else {
        m_pMessageLabel->setWordWrap(true);
        m_pMessageLabel->setFixedWidth(m_nMaxWidth);
    }
}
