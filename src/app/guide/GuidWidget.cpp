#include "guide/GuidWidget.h"

#include "guide/BubbleGuidWidget.h"

#include "CPublicFunction.h"
#include "ConfigManager.h"

#include <QPainter>
#include <QPainterPath>
#include <QSettings>

namespace {

const char kShowGuidKey[] = "ShowGuid";
const qreal kCornerRadius = 8;

} // namespace

GuidWidget::GuidWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    ShowBubbleWidget();
    SlotUpdateBubbleGuid();
}

bool GuidWidget::IsNeedShow()
{
    const QString folder = ConfigManager::getInstance()->CacheDirPath() + QStringLiteral("/record");
    PXBase::CPublicFunction::MakeDirPath(folder);
    QSettings settings(folder + QStringLiteral("/game.ini"), QSettings::IniFormat);
    if (settings.contains(QLatin1String(kShowGuidKey)))
        return false;
    settings.setValue(QLatin1String(kShowGuidKey), true);
    settings.sync();
    return true;
}

void GuidWidget::ShowBubbleWidget()
{
    if (!m_pBubble) {
        m_pBubble = new BubbleGuidWidget(this);
        connect(m_pBubble, &BubbleGuidWidget::SignalSkipGuid, this, &QWidget::close);
        connect(m_pBubble, &BubbleGuidWidget::SignalClickNext, this, &GuidWidget::SlotUpdateBubbleGuid);
    }
    m_pBubble->show();
}

void GuidWidget::InitConnect()
{
}

void GuidWidget::SlotUpdateBubbleGuid()
{
    if (!m_pBubble)
        return;
    struct Step
    {
        QRect highlight;
        bool ellipse;
        BubbleWidget::Derection arrow;
        QPoint tip;
    };
    // The mode buttons, the panel's record button, the recordings-list
    // button, in the main view's coordinates.
    const Step steps[] = {
        {QRect(QPoint(8, 42), QPoint(55, 209)), false, BubbleWidget::Left, QPoint(68, 122)},
        {QRect(QPoint(695, 60), QPoint(830, 195)), true, BubbleWidget::Right, QPoint(690, 122)},
        {QRect(QPoint(12, 222), QPoint(m_nSelectWidth + 11, 253)), false, BubbleWidget::Bottom, QPoint(88, 218)},
    };
    const int step = m_pBubble->Step();
    if (step >= 1 && step <= BubbleGuidWidget::kSteps) {
        const Step& s = steps[step - 1];
        m_rectSelect = s.highlight;
        m_bEllipse = s.ellipse;
        m_pBubble->setDerection(s.arrow);
        m_pBubble->myMove(s.tip.x(), s.tip.y());
    }
    update();
}

void GuidWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    DrawBackArea(painter);
    DrawSelectArea(painter);
    painter.end();
    QWidget::paintEvent(event);
}

void GuidWidget::DrawBackArea(QPainter& painter)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath path;
    if (m_bEllipse)
        path.addEllipse(m_rectSelect);
    else
        path.addRoundedRect(m_rectSelect, kCornerRadius, kCornerRadius);
    path.moveTo(0, 0);
    path.addRect(rect());
    path.setFillRule(Qt::OddEvenFill);
    const QColor shade(0, 0, 0, 150);
    painter.setBrush(shade);
    painter.setPen(shade);
    painter.drawPath(path);
    painter.restore();
}

void GuidWidget::DrawSelectArea(QPainter& painter)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPen pen(QColor(QStringLiteral("#12D49E")), 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (m_bEllipse)
        painter.drawEllipse(m_rectSelect);
    else
        painter.drawRoundedRect(m_rectSelect, kCornerRadius, kCornerRadius);
    painter.restore();
}
