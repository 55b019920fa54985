#include "widgets/ImageWidget.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>

namespace {

const qreal kStartOpacity = 0.1;
const int kRadius = 8;
const int kMargin = 8;
// Room under the picture for the line of text.
const int kTextBand = 40;
const int kTextBaselineFromBottom = 12;

} // namespace

ImageWidget::ImageWidget(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Window | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(kStartOpacity);
    setGraphicsEffect(effect);
}

void ImageWidget::setImage(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

void ImageWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath path;
    path.addRoundedRect(rect(), kRadius, kRadius);
    painter.fillPath(path, QColor(39, 40, 51));
    if (!m_pixmap.isNull()) {
        painter.drawPixmap(QRect(kMargin, kMargin, width() - 2 * kMargin, height() - kTextBand), m_pixmap);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(kMargin, height() - kTextBaselineFromBottom), QObject::tr("Full-screen snapshot saved!"));
    }
    painter.end();
    QWidget::paintEvent(event);
}

void ImageWidget::StartShowAnimation()
{
    auto* group = new QParallelAnimationGroup(this);
    connect(group, &QAbstractAnimation::finished, group, &QObject::deleteLater);
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(1.0);
    setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity");
    fade->setDuration(kFadeInMs);
    fade->setStartValue(kStartOpacity);
    fade->setEndValue(1.0);
    fade->setEasingCurve(QEasingCurve::OutQuad);
    auto* sequence = new QSequentialAnimationGroup(this);
    sequence->addAnimation(fade);
    group->addAnimation(sequence);
    group->start();
    StartTimer(kShowMs);
}

void ImageWidget::StartTimer(int msec)
{
    if (!m_pTimer) {
        m_pTimer = new QTimer(this);
        m_pTimer->setSingleShot(true);
        connect(m_pTimer, &QTimer::timeout, this, &ImageWidget::StartMoveAnimation);
    }
    if (!m_pTimer->isActive())
        m_pTimer->start(msec);
}

void ImageWidget::StopTimer()
{
    if (m_pTimer && m_pTimer->isActive())
        m_pTimer->stop();
}

void ImageWidget::StartMoveAnimation()
{
    auto* group = new QParallelAnimationGroup(this);
    connect(group, &QAbstractAnimation::finished, this, &QObject::deleteLater);
    connect(group, &QAbstractAnimation::finished, group, &QObject::deleteLater);
    const QRect from = geometry();
    const QRect to(from.right() + 1, from.top(), from.width(), from.height());
    auto* slide = new QPropertyAnimation(this, "geometry");
    slide->setDuration(kSlideMs);
    slide->setStartValue(from);
    slide->setEndValue(to);
    slide->setEasingCurve(QEasingCurve::OutQuad);
    auto* sequence = new QSequentialAnimationGroup(this);
    sequence->addAnimation(slide);
    group->addAnimation(sequence);
    group->start();
}

void ImageWidget::enterEvent(QEvent* event)
{
    StopTimer();
    QWidget::enterEvent(event);
}

void ImageWidget::leaveEvent(QEvent* event)
{
    StartTimer(kAfterLeaveMs);
    QWidget::leaveEvent(event);
}

void ImageWidget::mousePressEvent(QMouseEvent* event)
{
    StopTimer();
    StartMoveAnimation();
    emit SignalMouseClicked();
    QWidget::mousePressEvent(event);
}
