#include "webcam/guide/WebcamGuidBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QVBoxLayout>

namespace {
QLabel* textLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
    return label;
}

QLabel* picture(QWidget* parent, const char* name, int width, int height)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(width, height);
    return label;
}

QWidget* panel(QWidget* parent, QHBoxLayout** row)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QStringLiteral("widget_panel"));
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setFixedHeight(132);
    *row = new QHBoxLayout(widget);
    (*row)->setSpacing(0);
    (*row)->setContentsMargins(0, 16, 0, 16);
    return widget;
}
} // namespace

WebcamGuidBox::WebcamGuidBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_DeleteOnClose);
}

void WebcamGuidBox::ShowBox()
{
    setVisible(true);
    raise();
    CreateContent();
    StartAnimation(true);
}

void WebcamGuidBox::CreateContent()
{
    if (m_pBack)
        return;
    m_pBack = new QWidget(this);
    m_pBack->setObjectName(QStringLiteral("widget_back"));
    m_pBack->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(m_pBack);
    column->setContentsMargins(24, 40, 24, 24);
    column->setSpacing(20);

    auto* close = new QPushButton(m_pBack);
    close->setObjectName(QStringLiteral("close_button"));
    close->setFixedSize(24, 24);
    close->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    close->move(width() - 34, 8);
    close->show();
    connect(close, &QPushButton::clicked, this, &WebcamGuidBox::SlotClickedClose);

    column->addWidget(textLabel(m_pBack, QStringLiteral("label_title"),
                                QObject::tr("How to use Green Screen to change webcam background?")));
    column->addWidget(textLabel(
        m_pBack, QStringLiteral("label_step"),
        QStringLiteral("%1\n%2").arg(
            QObject::tr("Step 1: Hang a green screen background with you or the subject between the camera and screen."),
            QObject::tr("Tip: Smooth out the green screen for effective recognition."))));
    QHBoxLayout* row = nullptr;
    QWidget* first = panel(m_pBack, &row);
    row->addWidget(picture(first, "label_green", 160, 100));
    column->addWidget(first);
    column->addWidget(textLabel(m_pBack, QStringLiteral("label_step"),
                                QObject::tr("Step 2: Choose Green Screen Recognition, choose your background picture, check "
                                   "the effect. Once you're ready, apply the settings, and you're done.")));
    QWidget* second = panel(m_pBack, &row);
    row->addWidget(picture(second, "label_feature", 160, 100));
    row->addWidget(picture(second, "label_to", 16, 16));
    row->addWidget(picture(second, "label_demo", 160, 100));
    column->addWidget(second);
    m_pBack->show();
}

void WebcamGuidBox::StartAnimation(bool show)
{
    if (!m_pBack)
        return;
    const int w = width();
    const int h = height();
    auto* group = new QParallelAnimationGroup(m_pBack);
    auto* sequence = new QSequentialAnimationGroup(group);
    auto* slide = new QPropertyAnimation(m_pBack, "geometry", sequence);
    slide->setDuration(kSlideMs);
    slide->setEasingCurve(QEasingCurve::InQuad);
    slide->setStartValue(QRect(0, h - kPanelHeight, w, kPanelHeight));
    slide->setEndValue(QRect(0, h, w, 0));
    sequence->addAnimation(slide);
    group->addAnimation(sequence);
    if (!show)
        connect(group, &QAbstractAnimation::finished, this, &QWidget::close);
    group->setDirection(show ? QAbstractAnimation::Backward : QAbstractAnimation::Forward);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void WebcamGuidBox::SlotClickedClose()
{
    StartAnimation(false);
}
