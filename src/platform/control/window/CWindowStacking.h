#pragma once

#include <QObject>

// Keeps the windows with a raised level above the ordinary ones (and the
// pop-up level above the floating one) where no window manager does it: on
// every change of level and whenever another window of the program is shown,
// the raised windows are restacked in level order. Windows of one level keep
// the order in which the program last showed or raised them: the countdown
// stays over the region overlay it was shown above, the main view over the
// overlay it was raised above.
class CWindowStacking : public QObject
{
    Q_OBJECT

public:
    static CWindowStacking* instance();
    void restackSoon();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void restack();

private:
    CWindowStacking();
    bool m_pending = false;
    // Counts the shows and raises, to order a level's windows by the last.
    quint64 m_nTurn = 0;
};
