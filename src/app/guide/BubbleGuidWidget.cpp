#include "guide/BubbleGuidWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

BubbleGuidWidget::BubbleGuidWidget(QWidget* parent)
    : BubbleWidget(false, parent)
{
    setAttribute(Qt::WA_StyledBackground);
    InitView();
    InitConnect();
    UpdateStepContent(1);
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void BubbleGuidWidget::InitView()
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(20);
    m_pLabelText = new QLabel(content);
    m_pLabelText->setObjectName(QStringLiteral("label_text"));
    m_pLabelText->setMinimumWidth(240);
    m_pLabelText->setWordWrap(true);
    layout->addWidget(m_pLabelText);

    auto* row = new QHBoxLayout();
    row->setSpacing(20);
    row->addStretch();
    m_pLabelSkip = new QLabel(content);
    m_pLabelSkip->setObjectName(QStringLiteral("label_skip"));
    row->addWidget(m_pLabelSkip);
    m_pButtonNext = new QPushButton(content);
    m_pButtonNext->setObjectName(QStringLiteral("button_ok"));
    m_pButtonNext->setFixedHeight(32);
    m_pButtonNext->setMinimumWidth(100);
    m_pButtonNext->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    row->addWidget(m_pButtonNext);
    layout->addLayout(row);
    SetContentWidget(content);
}

void BubbleGuidWidget::InitConnect()
{
    connect(m_pLabelSkip, &QLabel::linkActivated, this, &QWidget::close, Qt::UniqueConnection);
    connect(m_pLabelSkip, &QLabel::linkActivated, this, &BubbleGuidWidget::SignalSkipGuid, Qt::UniqueConnection);
    connect(m_pButtonNext, &QPushButton::clicked, this, &BubbleGuidWidget::SlotClickNext, Qt::UniqueConnection);
}

void BubbleGuidWidget::UpdateStepContent(int step)
{
    if (step == 1 || step == 2) {
        m_pLabelText->setText(step == 1 ? QObject::tr("Select a recording mode here.")
                                        : QObject::tr("Click here to start recording."));
        m_pLabelSkip->setText(QStringLiteral("<a style='color: #07BE8B;' href = Skip>%1</a>").arg(QObject::tr("Skip")));
        m_pLabelSkip->show();
        m_pButtonNext->setText(QStringLiteral("%1 (%2/3)").arg(QObject::tr("Next")).arg(step));
    } else if (step == 3) {
        m_pLabelText->setText(QObject::tr("Explore more features here."));
        m_pLabelSkip->hide();
        m_pButtonNext->setText(QObject::tr("Got It!"));
    }
}

void BubbleGuidWidget::UpdateText()
{
    UpdateStepContent(m_nStep);
}

void BubbleGuidWidget::SlotClickNext()
{
    if (m_nStep < kSteps) {
        ++m_nStep;
        UpdateStepContent(m_nStep);
        QTimer::singleShot(kNextDelayMs, this, &BubbleGuidWidget::SignalClickNext);
    } else {
        emit SignalSkipGuid();
        close();
    }
}

void BubbleGuidWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    BubbleWidget::changeEvent(event);
}
