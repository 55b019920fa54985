#include "keys/KeyWordWidget.h"

#include <QHBoxLayout>
#include <QTimer>

#include "keys/KeyWordLabel.h"

namespace {
constexpr int kBackMargin = 16;
constexpr int kLabelSpacing = 12;
}

KeyWordWidget::KeyWordWidget(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint
                   | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("KeyWordWidget"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pBack = new QWidget(this);
    m_pBack->setObjectName(QStringLiteral("widget_bk"));
    m_pBack->setAttribute(Qt::WA_StyledBackground);
    layout->addWidget(m_pBack);
    layout->addStretch();

    m_pBackLayout = new QHBoxLayout(m_pBack);
    m_pBackLayout->setContentsMargins(kBackMargin, kBackMargin, kBackMargin, kBackMargin);
    m_pBackLayout->setSpacing(kLabelSpacing);
    setMinimumHeight(kMinHeight);
}

QString KeyWordWidget::MouseText(unsigned int button)
{
    switch (button) {
    case 1: return QObject::tr("Left");
    case 2: return QObject::tr("Right");
    case 4: return QObject::tr("Scroll Wheel");
    case 8: return QObject::tr("Scroll Wheel Up");
    case 16: return QObject::tr("Scroll Wheel Down");
    default: return QString();
    }
}

KeyWordLabel* KeyWordWidget::AppendLabel(unsigned long keyCode, const QString& text)
{
    auto* label = new KeyWordLabel(keyCode, m_pBack);
    label->setObjectName(QStringLiteral("label_key"));
    label->setText(text);
    connect(label, SIGNAL(SignalKeyTimeOut()), this, SLOT(SlotKeyTimeOut()));
    label->setAlignment(Qt::AlignCenter);
    m_pBackLayout->addWidget(label);
    m_listLabels.append(label);
    show();
    return label;
}

void KeyWordWidget::AddKeyWord(bool keyDown, unsigned long keyCode)
{
    if (keyDown) {
        // A held key repeats its key-down: the newest label already shows it.
        if (!m_listLabels.isEmpty() && m_listLabels.last()->KeyCode() == keyCode)
            return;
        AppendLabel(keyCode, QString());
        QTimer::singleShot(kOverflowCheckMs, this, SLOT(SlotCalContent()));
        return;
    }
    for (KeyWordLabel* label : qAsConst(m_listLabels)) {
        if (label->KeyCode() == keyCode && !label->IsKeyUp())
            label->KeyUp();
    }
}

void KeyWordWidget::AddMouseClick(unsigned int button)
{
    const QString text = MouseText(button);
    if (text.isEmpty())
        return;
    AppendLabel(button, text)->KeyUp();
}

void KeyWordWidget::ClearWord()
{
    for (KeyWordLabel* label : qAsConst(m_listLabels)) {
        m_pBackLayout->removeWidget(label);
        delete label;
    }
    m_listLabels.clear();
}

void KeyWordWidget::SlotKeyTimeOut()
{
    auto* label = qobject_cast<KeyWordLabel*>(sender());
    if (!label)
        return;
    m_pBackLayout->removeWidget(label);
    m_listLabels.removeOne(label);
    label->hide();
    label->deleteLater();
    if (m_listLabels.isEmpty())
        hide();
}

void KeyWordWidget::SlotCalContent()
{
    if (m_pBack->width() >= width())
        RemoveFirstOne();
}

void KeyWordWidget::RemoveFirstOne()
{
    if (m_listLabels.size() <= kKeepLabels)
        return;
    KeyWordLabel* label = m_listLabels.takeFirst();
    m_pBackLayout->removeWidget(label);
    delete label;
}
