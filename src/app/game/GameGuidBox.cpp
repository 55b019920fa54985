#include "game/GameGuidBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSequentialAnimationGroup>
#include <QVBoxLayout>

#include "settings/CSettingManager.h"

GameGuidBox::GameGuidBox(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("GameGuidBox"));
}

void GameGuidBox::ShowBox()
{
    setVisible(true);
    raise();
    CreateContent();
    StartAnimation(true);
}

void GameGuidBox::CreateContent()
{
    const QString hotKey = CSettingManager::getInstance()->GetShortcutsNativeText(QStringLiteral("Start_Stop"));
    if (m_pBack)
        return;
    m_pBack = new QWidget(this);
    m_pBack->setObjectName(QStringLiteral("widget_back"));
    m_pBack->setAttribute(Qt::WA_StyledBackground);
    m_pBack->show();
    auto* column = new QVBoxLayout(m_pBack);
    column->setContentsMargins(24, 32, 24, 24);
    column->setSpacing(10);

    auto* close = new QPushButton(m_pBack);
    close->setObjectName(QStringLiteral("close_button"));
    close->setFixedSize(24, 24);
    close->setCursor(Qt::PointingHandCursor);
    close->move(width() - 58, 4);
    close->show();
    connect(close, &QPushButton::clicked, this, &GameGuidBox::SlotClickedClose);

    auto* title = new QLabel(QObject::tr("How to record a gameplay"), m_pBack);
    title->setObjectName(QStringLiteral("label_gray"));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addWidget(title);

    auto* panel = new QWidget(m_pBack);
    panel->setObjectName(QStringLiteral("widget_panel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    auto* panelRow = new QHBoxLayout(panel);
    panelRow->setSpacing(0);
    panelRow->setContentsMargins(16, 16, 16, 16);
    auto* steps = new QLabel(QObject::tr("Step 1. Launch and enter a game;") + "\n"
                                 + QObject::tr("Step 2. Select the game and click REC or press %1 to start recording.")
                                       .arg(hotKey),
                             panel);
    steps->setObjectName(QStringLiteral("label_steps"));
    steps->setWordWrap(true);
    panelRow->addWidget(steps);
    column->addWidget(panel);

    auto* tipRow = new QHBoxLayout;
    tipRow->setContentsMargins(0, 0, 0, 0);
    tipRow->setSpacing(4);
    auto* icon = new QLabel(m_pBack);
    icon->setObjectName(QStringLiteral("icon_tip"));
    icon->setFixedSize(20, 20);
    tipRow->addWidget(icon, 0, Qt::AlignTop);
    auto* tips = new QLabel(m_pBack);
    tips->setObjectName(QStringLiteral("label_gray"));
    tips->setWordWrap(true);
    tips->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QStringList lines = {
        QObject::tr("1. Keep the window open for accurate game or process detection;"),
        QObject::tr("2. Maintain the game or process window size during recording for optimal quality;"),
        QObject::tr("3. Set the frame rate to 60 fps in <b>Settings > Video</b> for optimal game recording quality."),
    };
    QString rich;
    for (const QString& line : lines)
        rich += QStringLiteral("<p style='line-height:100%;'>") + line + QStringLiteral("</p>");
    tips->setText(rich);
    tipRow->addWidget(tips, 1, Qt::AlignTop);
    column->addLayout(tipRow, 1);
}

void GameGuidBox::StartAnimation(bool open)
{
    auto* slide = new QPropertyAnimation(m_pBack, "geometry");
    slide->setDuration(kSlideMs);
    slide->setEasingCurve(QEasingCurve::InQuad);
    slide->setStartValue(QRect(0, height() - kPanelHeight, width(), kPanelHeight));
    slide->setEndValue(QRect(0, height(), width(), 0));
    auto* sequence = new QSequentialAnimationGroup;
    sequence->addAnimation(slide);
    auto* group = new QParallelAnimationGroup(this);
    group->addAnimation(sequence);
    group->setLoopCount(1);
    // Opening plays the closing slide backward: up from the bottom edge.
    group->setDirection(open ? QAbstractAnimation::Backward : QAbstractAnimation::Forward);
    if (!open)
        connect(group, &QAbstractAnimation::finished, this, &QWidget::close);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void GameGuidBox::SlotClickedClose()
{
    StartAnimation(false);
}
