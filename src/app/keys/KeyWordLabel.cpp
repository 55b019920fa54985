#include "keys/KeyWordLabel.h"

#include <QTimer>

KeyWordLabel::KeyWordLabel(unsigned long key, QWidget* parent)
    : QLabel(parent)
    , m_nKeyCode(key)
{
    setFixedHeight(kHeight);
    setMinimumWidth(kMinWidth);
}

KeyWordLabel::~KeyWordLabel()
{
    if (m_pTimer)
        m_pTimer->stop();
}

void KeyWordLabel::KeyUp()
{
    if (!m_pTimer) {
        m_pTimer = new QTimer(this);
        m_pTimer->setSingleShot(true);
        connect(m_pTimer, SIGNAL(timeout()), this, SIGNAL(SignalKeyTimeOut()));
    }
    if (!m_pTimer->isActive())
        m_pTimer->start(kRemoveMs);
}

bool KeyWordLabel::IsKeyUp() const
{
    return m_pTimer && m_pTimer->isActive();
}
